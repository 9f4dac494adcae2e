/*
 * Checks the game's texts from the file up to their use: that keys and translations are complete,
 * that the fonts can draw them, that the language is chosen and followed, and that lesson texts
 * are read as the right kind of lesson. ALL_KEYS is the common list that the checks run over, in
 * each language. Locale::lang is shared state, so a test that needs a language other than the
 * starting English sets it first.
 */
#include "game/Locale.h"

#include "game/meta/Lesson.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "support/EnglishTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;
using Kind = Lesson::Kind;
using Demonstration = Lesson::Demonstration;
using LocaleTest = EnglishTest;

// The include is expanded with TEXT_KEY turned into a string, so a key declared there joins the
// checks below without a change here.
const std::vector<std::string> ALL_KEYS = {
#define TEXT_KEY(name) #name,
#include "game/TextKeys.inc"
#undef TEXT_KEY
};

// Compares in both directions. The first loop refuses a key in the file that is not declared, or
// one with too few or too many translations. The second refuses a declared key whose text is
// empty, and one absent from the file makes Locale::text throw.
TEST_F(LocaleTest, TheFileHasExactlyTheDeclaredKeys) {
    const Json file = Json::parse(runtime.assets().read("texts.json"));
    for (const auto& [key, entry] : file.items()) {
        EXPECT_THAT(ALL_KEYS, Contains(key));
        EXPECT_EQ(entry.size(), Locale::NB_LANGUAGES) << key;
    }
    for (const std::string& key : ALL_KEYS)
        for (int language = 0; language < Locale::NB_LANGUAGES; ++language)
            EXPECT_NE(Locale::text(key, language), "") << key;
}

// Texts are decoded to code points first, since an accented letter takes several bytes in UTF-8
// but needs one glyph. A line break is exempt because it is never drawn.
TEST_F(LocaleTest, EveryFontHasEveryCharacter) {
    for (const std::string& file : runtime.assets().namesStartingWith("fonts/")) {
        const Font font(runtime.assets().read(file), {});
        for (const std::string& key : ALL_KEYS)
            for (int language = 0; language < Locale::NB_LANGUAGES; ++language)
                for (const char32_t character : decodeUtf8(Locale::text(key, language)))
                    EXPECT_TRUE(character == '\n' || font.hasGlyph(character)) << file << ", " << key;
    }
}

TEST_F(LocaleTest, FollowsTheCurrentLanguage) {
    EXPECT_EQ(Locale::text(MISS_COLLECT), "Collect ");
    Locale::lang = Locale::nextLanguage();
    EXPECT_EQ(Locale::text(MISS_COLLECT), "Récupérez ");
    // A key put together at run time must find its text just as a declared constant does.
    EXPECT_EQ(Locale::text(std::string("BOOST_NAME_") + "DELONE"), "Le Nettoyeur");
    EXPECT_EQ(Locale::nextLanguage(), Locale::ENGLISH);
}

TEST_F(LocaleTest, RefusesAnUnknownKeyAndAnUnchosenLanguage) {
    // The message has to name the key, so that a mistyped one can be found from the error alone.
    // An unchosen language is a separate error, even for a key that exists.
    EXPECT_THAT([] { Locale::text("BOOST_BOMB"); }, ThrowsMessage<std::out_of_range>(HasSubstr("BOOST_BOMB")));
    Locale::lang = Locale::UNCHOSEN;
    EXPECT_THROW(Locale::text(OK), std::logic_error);
}

TEST_F(LocaleTest, ChoosesFrenchOnlyOnAFrenchDevice) {
    // A region after the language and capital letters make no difference. An empty code counts as
    // not French and gives English.
    for (const char* code : {"fr", "fr-CA", "FR"})
        EXPECT_EQ(Locale::languageOfDevice(code), Locale::FRENCH) << code;
    for (const char* code : {"en-GB", "de", ""})
        EXPECT_EQ(Locale::languageOfDevice(code), Locale::ENGLISH) << code;
}

// Lists the keys whose texts are commands to the lesson reader, with the lesson expected from
// each. A key left out is expected to be plain prose, so a new command text needs an entry here.
std::map<std::string, Lesson> keysThatAreMoreThanProse() {
    std::map<std::string, Lesson> lessons = {
        {"TUTO_COMBO_FIRST_TIME", {.kind = Kind::ComboUnlocked, .number = 2}},
        {"TUTO_PATTERN", {.kind = Kind::Pattern}},
        {"TUTO_FIRST", {.kind = Kind::Demonstration, .demonstration = Demonstration::First}},
        {"TUTO_ANY_COMBO", {.kind = Kind::Demonstration, .demonstration = Demonstration::AnyCombo}},
        {"TUTO_LOCK", {.kind = Kind::Demonstration, .demonstration = Demonstration::Lock}},
        {"TUTO_SCREW", {.kind = Kind::Demonstration, .demonstration = Demonstration::Screw}},
        {"TUTO_COMBO", {.kind = Kind::Demonstration, .demonstration = Demonstration::Combo}},
    };
    // The first combo lesson has a key of its own and stands for number 2, so the numbered keys
    // begin at 3.
    for (int combo = 3; combo <= 11; ++combo)
        lessons["TUTO_COMBO_" + std::to_string(combo)] = {.kind = Kind::ComboUnlocked, .number = combo};
    for (int i = 0; i < 3; ++i) {
        lessons["TUTO_FORCED_" + std::to_string(i)] = {.kind = Kind::ForcedMove, .number = i};
        // The number in the key is the index into BOOSTER_TYPES, so reordering that array changes
        // which lesson each text must give.
        lessons["TUTO_BOOSTER_" + std::to_string(i)] = {.kind = Kind::Booster, .booster = BOOSTER_TYPES[i]};
    }
    return lessons;
}

TEST_F(LocaleTest, CommandWordsStartTheirLessonsAndNoProseIsMistakenForOne) {
    const std::map<std::string, Lesson> special = keysThatAreMoreThanProse();
    for (int language = 0; language < Locale::NB_LANGUAGES; ++language)
        for (const std::string& key : ALL_KEYS) {
            // TUTO_COMBO_4, for example, must read as ComboUnlocked with number 4 in each
            // language, while a key outside the map must read as Text with the other fields at
            // their defaults. FieldsAre matches by position and needs one matcher per field, so it
            // follows the declaration of Lesson.
            const Lesson expected = special.contains(key) ? special.at(key) : Lesson{.kind = Kind::Text};
            EXPECT_THAT(Lesson::read(Locale::text(key, language), language),
                        FieldsAre(expected.kind, expected.number, expected.booster, expected.demonstration))
                << key;
        }
    EXPECT_EQ(Lesson::read("0").kind, Kind::None);
}

} // namespace
} // namespace game
