#pragma once

#include "game/Game.h"
#include "game/TextKey.h"

#include <string>

namespace game {

/// Every text that the player reads, in every language. They come from assets/texts.json.
class Locale {
public:
    static constexpr int UNCHOSEN = -1;
    static constexpr int ENGLISH = 0;
    static constexpr int FRENCH = 1;
    static constexpr int NB_LANGUAGES = 2;

    Locale() = delete;

    /// The current language. Texts already drawn stay as they are when it changes.
    static inline int lang = UNCHOSEN;

    /// Throws std::logic_error while no language is chosen.
    static const std::string& text(TextKey key, int language = lang) { return text(key.name, language); }
    /// For a key built at run time. Throws std::out_of_range, naming the key, when there is no such text.
    static const std::string& text(std::string_view key, int language = lang);

    /// The language for a device whose language code is this ("fr-CA").
    static int languageOfDevice(std::string_view languageCode);
    /// The language that the options' flag button leads to.
    static int nextLanguage() { return (lang + 1) % NB_LANGUAGES; }
};

/// "Level 1" for level 0: the player counts from 1.
inline std::string levelTitle(int iLevel) {
    return Locale::text(LEVEL) + " " + std::to_string(iLevel + 1);
}

} // namespace game
