/*
 * Builds a column of settings for sound, colour-blind mode and language, then a row of two links
 * and the home button. The screen keeps no state of its own: each control gets a callback that
 * applies the change, and the switches read the profile only for their starting position. Captions
 * are looked up once, during the build, so a change of language opens the screen afresh.
 */
#include "game/screens/OptionsScreen.h"

#include "game/Locale.h"
#include "game/Preferences.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/screens/Routes.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace game {
namespace {

constexpr double TITLE_Y = 20;
constexpr double SOUND_Y = 90;
constexpr double DALTO_Y = 220;
constexpr double LANGUAGE_Y = 350;
/// From the top of a caption.
constexpr double CONTROL_DROP = 70;
constexpr double SWITCH_SCALE = 0.8;
constexpr double LINKS_Y = 520;
constexpr double PRIVACY_X = 140;
constexpr double LESSONS_X = 340;
constexpr double LINK_TEXT_SIZE = 18;
/// The pixel buttons' face is shallower, and the pixel face's letters sit low in their lines: two lines need a size
/// less to stay clear of the button's bottom band.
constexpr double PIXEL_LINK_TEXT_SIZE = 16;
constexpr double HOME_Y = 640;

void openPrivacyPolicy() {
    const Services& services = runtime().services();
    services.browser->open(services.settings.privacyAddress);
}

// The language has to be set before the screen opens again, because the new one reads its captions
// and its flag from Locale as it builds itself.
void switchLanguage() {
    setLanguage(Locale::nextLanguage());
    goTo<OptionsScreen>();
}

} // namespace

void OptionsScreen::initialize() {
    DorvScreen::initialize();
    addText(*this, Locale::text(OPTIONS_TITLE), {.size = 48, .width = 480, .height = 80})->y = TITLE_Y;
    // The profile records that the sound is off while the switch shows that it is on, hence the
    // negation here and none for the colour-blind flag.
    addSwitch(OPTIONS_SOUND, SOUND_Y, !player().isSoundOff, setSoundOn);
    addSwitch(OPTIONS_DALTO, DALTO_Y, player().isColorBlind, setColorBlind);
    addLanguageButton();
    addLink(PRIVACY_POLICY, PRIVACY_X, openPrivacyPolicy);
    addLink(OPTIONS_TUTO, LESSONS_X, goToLessons);
    addHomeButton();
}

void OptionsScreen::addSetting(TextKey caption, double top, const ButtonPtr& control) {
    addPlatedText(*this, Locale::text(caption), {.size = 24, .width = 480, .height = 80}, {0, top});
    placeCentered(*addChild(control), top + CONTROL_DROP);
}

void OptionsScreen::addSwitch(TextKey caption, double top, bool isOn, void (*apply)(bool)) {
    addSetting(caption, top, toggleButton("BtnOnOff", isOn, SWITCH_SCALE, *this, apply));
}

void OptionsScreen::addLanguageButton() {
    // The empty position is provisional, since addSetting places the button under its caption.
    const ButtonPtr button = addButton(*this, makeButton("BtnSquareBlue"), {}, "sndUIBtnClick", switchLanguage);
    // Language 0 shows frame 1 of the flags, language 1 shows frame 2, and so on.
    button->addImage(KlnSwf::getBmpAtFrame("Flag", Locale::lang + 1), KlnButton::ALL, {.yOffset = -2});
    addSetting(OPTIONS_LOCALE, LANGUAGE_Y, button);
}

void OptionsScreen::addLink(TextKey label, double centerX, std::function<void()> action) {
    const double size = sizeForFace(LINK_TEXT_SIZE, PIXEL_LINK_TEXT_SIZE);
    const ButtonPtr button = labelledButton("BtnBigBlue", Locale::text(label), size);
    // Links are placed by their middle: 140 and 340 lie 100 units to either side of 240, the
    // middle of the 480-unit captions.
    centerOnX(*addButton(*this, button, {0, LINKS_Y}, std::move(action)), scaled(centerX));
}

void OptionsScreen::addHomeButton() {
    align(*addButton(*this, makeButton("BtnHome"), {0, HOME_Y}, "sndUIReturnHome", goToWorld), CENTER);
}

} // namespace game
