#pragma once

#include "game/TextKey.h"
#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Widget.h"
#include "game/screens/ComboScreen.h"
#include "game/screens/DoubleTapGuard.h"

namespace game {

/// The base of the shop's pages. A page builds itself at once, and lives inside its shop.
class ShopPage : public Widget {
public:
    static constexpr int WIDTH = 480;

protected:
    static constexpr double TEXT_SIZE = 24;

    ShopPage(ComboScreen& comboScreen, TextKey title);

    /// Across the page. Lengths are reference units.
    void addParagraph(TextKey text, double y, double height);
    /// Centred on the page, its top at `y` units.
    void addOfferButton(const ButtonPtr& button, double y, std::function<void()> onTapped);
    /// Listens to clicks, but for those that end a swipe: the page follows the finger, and so does the button.
    void onTap(KlnButton& button, std::function<void()> onTapped);

    /// Over the whole shop. A double tap that opens it does not go on to press one of its buttons.
    template <class Popup, class... Args>
    void openPopup(Args&&... args) {
        _comboScreen.add<Popup>(std::forward<Args>(args)...);
        guardAgainstDoubleTap();
    }

    void setPaging(bool isOn);
    /// Saves the profile, and switches to a new shop that shows it.
    static void saveAndReopenShop();

    ComboScreen& _comboScreen;

private:
    /// On the stage.
    Point _pressPosition;
};

/// For the one button of a page that sells one thing.
constexpr ButtonStyle OFFER_BUTTON = {.scale = 1.1};

} // namespace game
