/*
 * Finds a text by its key and language in a table built from texts.json. The table is read at the
 * first lookup, which therefore needs a current runtime, and is then kept for the rest of the
 * process, even across runtimes.
 */
#include "game/Locale.h"

#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"

namespace game {
namespace {

/// By language index: the name of the language's member in an entry of the file.
constexpr std::array<const char*, Locale::NB_LANGUAGES> LANGUAGE_CODES = {"en", "fr"};

using TextTable = std::map<std::string, std::array<std::string, Locale::NB_LANGUAGES>, std::less<>>;

TextTable readTexts() {
    const Json file = Json::parse(runtime().assets().read("texts.json"));
    TextTable table;
    for (const auto& [key, entry] : file.items())
        for (int language = 0; language < Locale::NB_LANGUAGES; ++language)
            table[key][language] = entry.at(LANGUAGE_CODES[language]);
    return table;
}

} // namespace

const std::string& Locale::text(std::string_view key, int language) {
    static const TextTable texts = readTexts();
    const auto entry = texts.find(key);
    if (entry == texts.end())
        throw std::out_of_range("no text has the key " + quoteExcerpt(key));
    // UNCHOSEN is -1, so it is stopped here before it can serve as an array index.
    if (language < 0 || language >= NB_LANGUAGES)
        throw std::logic_error("the text " + entry->first + " is asked for before a language is chosen");
    return entry->second[language];
}

int Locale::languageOfDevice(std::string_view languageCode) {
    // Case and position do not matter: "fr-CA" and "FR" both give French, while "en-US" or an
    // empty code gives English.
    return toLower(languageCode).find(LANGUAGE_CODES[FRENCH]) != std::string::npos ? FRENCH : ENGLISH;
}

} // namespace game
