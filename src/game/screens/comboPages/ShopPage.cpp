/*
 * Gives the shop's pages their title, paragraphs, offer button, tap handling and a common way to
 * finish a purchase. A tap spans two events: the press stores its position in a field shared by
 * all the page's buttons, and the click is measured against it.
 */
#include "game/screens/comboPages/ShopPage.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"

#include <cmath>

namespace game {
namespace {

constexpr TextStyle TITLE = {.size = 48, .width = ShopPage::WIDTH, .height = 70};
constexpr double TITLE_Y = 8;
/// How far sideways a finger may travel and still be tapping.
constexpr double TAP_SLACK = 20;

} // namespace

ShopPage::ShopPage(ComboScreen& comboScreen, TextKey title) : _comboScreen(comboScreen) {
    addText(*this, Locale::text(title), TITLE, {0, TITLE_Y});
}

void ShopPage::addParagraph(TextKey text, double y, double height) {
    addText(*this, Locale::text(text), {.size = TEXT_SIZE, .width = WIDTH, .height = height}, {0, y});
}

void ShopPage::addOfferButton(const ButtonPtr& button, double y, std::function<void()> onTapped) {
    placeCentered(*addChild(button), y);
    onTap(*button, std::move(onTapped));
}

void ShopPage::onTap(KlnButton& button, std::function<void()> onTapped) {
    button.on(EventType::PointerDown, *this, [this](Event& press) { _pressPosition = press.position; });
    button.on(EventType::Click, *this, [this, onTapped = std::move(onTapped)](Event& click) {
        // Only sideways travel counts, and the limit itself still passes: 20 units are a tap, 21
        // are a swipe and do nothing.
        if (std::abs(click.position.x - _pressPosition.x) <= scaled(TAP_SLACK))
            onTapped();
    });
}

void ShopPage::setPaging(bool isOn) {
    if (isOn)
        _comboScreen.marketSwipe().enable();
    else
        _comboScreen.marketSwipe().disable();
}

void ShopPage::saveAndReopenShop() {
    // Callers change the profile before this, and the save comes before the switch.
    saveProfile();
    goTo<ComboScreen>();
}

} // namespace game
