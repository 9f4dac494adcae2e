#pragma once

#include "game/hud/TotalCoins.h"
#include "game/hud/kit/Buttons.h"
#include "kiln/ui/KlnPopup.h"

namespace game {

constexpr Argb DARK_TINT = 0xAA000000;

/// The defaults are those of the small dialogs. Lengths are reference units.
struct DialogOptions {
    int heightTitleZone = 80;
    int marginH = 0;
    std::optional<int> marginV;
    std::optional<Argb> bgColor = DARK_TINT;
    bool addBlueBanner = true;
};

/// For the dialogs that sell something, on the medium panel.
constexpr DialogOptions SHOP_DIALOG = {.heightTitleZone = 56, .marginV = 50};

/// The base of the game's dialogs: a themed panel, with a banner behind its title and, if asked, the coin counter
/// above.
class DorvPopup : public KlnPopup {
public:
    explicit DorvPopup(std::string_view panel, const DialogOptions& options = {});

    /// Null until addTotalCoins.
    std::shared_ptr<TotalCoins> totalCoins;

    /// White, on the banner.
    void addTitle(std::string title);
    /// Centred, its top `y` units into the content area. A side left out of the style takes the room that there is.
    std::shared_ptr<KlnText> addContent(std::string text, const TextStyle& style, int y = 0);
    /// The cross in the top right corner.
    ButtonPtr addCloseButton(std::function<void()> callBack, const PopupButtonOptions& options);
    void addTotalCoins();

protected:
    /// Runs once, on arrival on the stage, and brings the banner and the counter to the front. An override calls this
    /// first.
    virtual void onAdded();

    /// Null without a banner.
    std::shared_ptr<Picture> _blueBanner;

private:
    std::shared_ptr<Picture> addBanner(std::string_view symbol, double heightAbovePanel);

    ButtonPtr _closeButton;
};

} // namespace game
