/*
 * Dresses the game's dialogs: a themed panel, banners slipped in just under the title, a close
 * button and a coin counter. A subclass asks for these pieces while it is being built, in the
 * order that suits it. Their final stacking is settled later, when the popup reaches the stage.
 */
#include "game/hud/popups/DorvPopup.h"

#include "game/hud/kit/Pictures.h"

namespace game {
namespace {

constexpr double TITLE_BANNER_RISE = 1;
constexpr double COIN_BANNER_RISE = 40;
constexpr double TITLE_SIZE = 28;
constexpr int TITLE_HEIGHT = 56;
/// Keeps a long title clear of the close button.
constexpr int TITLE_MARGIN = 46;
constexpr int CLOSE_BUTTON_INSET = 12;

// Zero or less stands for a side left out of the style and gives an empty optional; 344.0 gives
// 344, and a fraction is cut off.
std::optional<int> ifGiven(double length) {
    return length > 0 ? std::optional(static_cast<int>(length)) : std::nullopt;
}

} // namespace

DorvPopup::DorvPopup(std::string_view panel, const DialogOptions& options)
    : KlnPopup(themedArt(panel), {.heightTitleZone = options.heightTitleZone,
                                  .marginH = options.marginH,
                                  .marginV = options.marginV,
                                  .bgColor = options.bgColor}) {
    if (options.addBlueBanner)
        _blueBanner = addBanner("LevelBannerBlue", TITLE_BANNER_RISE);
    // Waiting for the stage also lets the call reach a subclass's override, which a virtual call
    // made from this constructor would not.
    once(EventType::AddedToStage, *this, [this] { onAdded(); });
}

// The margin comes off both sides: a popup 400 units wide leaves the title 400 - 2 * 46 = 308.
void DorvPopup::addTitle(std::string title) {
    addText(TITLE_TEXT, std::move(title),
            {.font = Skin::theme().font,
             .size = TITLE_SIZE,
             .color = WHITE,
             .width = static_cast<int>(inUnits(w)) - 2 * TITLE_MARGIN,
             .height = TITLE_HEIGHT});
}

std::shared_ptr<KlnText> DorvPopup::addContent(std::string text, const TextStyle& style, int y) {
    const TextOptions look = style.options();
    return addText(CONTENT_TEXT, std::move(text),
                   {.font = look.font,
                    .size = look.size,
                    .color = look.color,
                    .width = ifGiven(style.width),
                    .height = ifGiven(style.height),
                    .y = y,
                    .hAlign = look.hAlign,
                    .vAlign = look.vAlign});
}

ButtonPtr DorvPopup::addCloseButton(std::function<void()> callBack, const PopupButtonOptions& options) {
    _closeButton = addButton(makeButton("BtnClose"), std::move(callBack), NONE, options);
    positionButton(*_closeButton, TOP_RIGHT, CLOSE_BUTTON_INSET);
    return _closeButton;
}

void DorvPopup::addTotalCoins() {
    const auto banner = addBanner("LevelBannerBlack", COIN_BANNER_RISE);
    totalCoins = add<TotalCoins>();
    totalCoins->setPosition({-banner->width() / 2, banner->y});
}

// Taking the index of the title's container puts the banner right behind the title. Heights grow
// downwards, so the rise is subtracted.
std::shared_ptr<Picture> DorvPopup::addBanner(std::string_view symbol, double heightAbovePanel) {
    auto banner = std::make_shared<Picture>(themedArt(symbol));
    banner->setPosition(popupBG().position() - scaled({0, heightAbovePanel}));
    addChildAt(banner, indexOf(*containerTitle));
    return banner;
}

void DorvPopup::onAdded() {
    // The order of this list is the drawing order: the title must come after the blue banner, or
    // the banner would cover it.
    for (const NodePtr& piece : std::initializer_list<NodePtr>{_blueBanner, containerTitle, _closeButton, totalCoins})
        if (piece)
            addChild(piece);
}

} // namespace game
