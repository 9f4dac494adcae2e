#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Property values by name; custom properties keep their leading "--".
using Declarations = std::map<std::string, std::string>;
/// The classes of an element and of its ancestors, the root's first.
using ClassPath = std::vector<std::vector<std::string>>;

/// The part of CSS that the art uses: `:root`, class selectors (compound and descendant), and custom properties.
class Stylesheet {
public:
    /// Adds rules after those already read. Throws std::runtime_error on anything outside the subset.
    void append(std::string_view css);

    /// Whether any selector mentions the class.
    bool knowsClass(const std::string& name) const { return _classes.contains(name); }
    /// What the rules give the last element of the path: more classes win, then the later rule.
    Declarations match(const ClassPath& path) const;

private:
    struct Rule {
        /// Empty for `:root`.
        ClassPath selector;
        std::size_t specificity;
        Declarations declarations;
    };

    void addRule(std::string_view selector, const Declarations& declarations);

    /// Weakest first.
    std::vector<Rule> _rules;
    std::set<std::string> _classes;
};

/// Reads "name: value; name: value".
Declarations parseDeclarations(std::string_view text);

/// Replaces each var(--name) or var(--name, fallback). Throws std::runtime_error for one that has no value.
std::string substituteVariables(std::string value, const Declarations& variables);

} // namespace platform
