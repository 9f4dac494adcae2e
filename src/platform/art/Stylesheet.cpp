/*
 * Parses a small subset of CSS into rules and works out which declarations apply to an element.
 * Each append() sorts the rules from weakest to strongest, and match() relies on that order: it
 * simply lets later rules overwrite earlier ones. Variable references stay as text in the
 * declarations until substituteVariables() is called with the values in force.
 */
#include "platform/art/Stylesheet.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

std::string withoutComments(std::string_view css) {
    std::string text(css);
    for (auto start = text.find("/*"); start != text.npos; start = text.find("/*", start)) {
        const auto end = text.find("*/", start);
        text.erase(start, end == text.npos ? end : end + 2 - start);
    }
    return text;
}

bool hasAll(const std::vector<std::string>& classes, const std::vector<std::string>& wanted) {
    return std::ranges::all_of(wanted, [&](const auto& name) { return std::ranges::count(classes, name) > 0; });
}

// The last compound must fit the element itself, and the others must fit ancestors in order, with
// gaps allowed: ".a .b" fits a path of a, x, b. Taking the earliest ancestor that fits is enough,
// since it leaves the most for the rest. The path must not be empty.
bool matches(const ClassPath& selector, const ClassPath& path) {
    if (selector.empty())
        return path.size() == 1;
    if (!hasAll(path.back(), selector.back()))
        return false;
    auto wanted = selector.begin();
    for (auto ancestor = path.begin(); ancestor != path.end() - 1 && wanted != selector.end() - 1; ++ancestor)
        if (hasAll(*ancestor, *wanted))
            ++wanted;
    return wanted == selector.end() - 1;
}

} // namespace

void Stylesheet::append(std::string_view css) {
    for (const std::string& block : split(withoutComments(css), "}")) {
        if (trim(block).empty())
            continue;
        const auto halves = split(block, "{");
        // Exactly one opening brace is allowed per block, so nested blocks such as @media are
        // refused.
        if (halves.size() != 2)
            throw std::runtime_error("Malformed style rule: " + std::string(trim(block)));
        for (const std::string& selector : split(halves[0], ","))
            addRule(trim(selector), parseDeclarations(halves[1]));
    }
    // Being stable, the sort keeps the order of reading among rules with equally many classes, so
    // the later one wins a tie, even across sheets.
    std::ranges::stable_sort(_rules, {}, &Rule::specificity);
}

void Stylesheet::addRule(std::string_view selector, const Declarations& declarations) {
    Rule rule{.specificity = 0, .declarations = declarations};
    // `:root` becomes a rule without compounds and with specificity 0, weaker than any class.
    // ".a.b .c" becomes two compounds, {a, b} and {c}, with specificity 3.
    for (const std::string& compound : splitWords(selector == ":root" ? "" : selector)) {
        if (!compound.starts_with('.') || compound.find_first_of(":#[>+~*") != compound.npos)
            throw std::runtime_error("Unsupported selector: " + std::string(selector));
        const auto& classes = rule.selector.emplace_back(split(compound.substr(1), "."));
        _classes.insert(classes.begin(), classes.end());
        rule.specificity += classes.size();
    }
    _rules.push_back(std::move(rule));
}

Declarations Stylesheet::match(const ClassPath& path) const {
    Declarations result;
    // Below the root, an element without classes can match no rule, so the search is skipped.
    if (path.size() > 1 && path.back().empty())
        return result;
    for (const Rule& rule : _rules)
        if (matches(rule.selector, path))
            for (const auto& [name, value] : rule.declarations)
                result[name] = value;
    return result;
}

Declarations parseDeclarations(std::string_view text) {
    Declarations declarations;
    for (const std::string& declaration : split(text, ";")) {
        const auto halves = split(declaration, ":");
        // Only one colon is accepted, so a value that contains a colon is refused. When a name is
        // repeated, its last value stays.
        if (halves.size() == 2)
            declarations[std::string(trim(halves[0]))] = trim(halves[1]);
        else if (!trim(declaration).empty())
            throw std::runtime_error("Malformed style declaration: " + std::string(trim(declaration)));
    }
    return declarations;
}

std::string substituteVariables(std::string value, const Declarations& variables) {
    constexpr std::string_view OPENING = "var(";
    constexpr int MAX_SUBSTITUTIONS = 32;
    // From the right, so that a fallback is resolved before the reference that holds it.
    int nbDone = 0;
    for (auto start = value.rfind(OPENING); start != value.npos; start = value.rfind(OPENING)) {
        // No other reference follows the last opening, so the next parenthesis closes it. With --b
        // as 4px and no --a, "var(--a, var(--b))" becomes "var(--a, 4px)" and then "4px".
        const auto end = value.find(')', start);
        // A variable's value may hold references itself, and these are found on the next pass.
        // Variables that refer to each other would loop for ever, so the 33rd substitution throws.
        if (end == value.npos || ++nbDone > MAX_SUBSTITUTIONS)
            throw std::runtime_error("Malformed or circular variable in: " + value);
        const auto arguments = split(value.substr(start + OPENING.size(), end - start - OPENING.size()), ",");
        const auto found = variables.find(std::string(trim(arguments.front())));
        if (found == variables.end() && arguments.size() != 2)
            throw std::runtime_error("The stylesheet has no variable " + arguments.front());
        value.replace(start, end + 1 - start, found != variables.end() ? found->second : trim(arguments.back()));
    }
    return value;
}

} // namespace platform
