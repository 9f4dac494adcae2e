/*
 * Builds buttons from themed art and lays text or a price on them. makeButton gives the bare
 * button, and the labelled, video, price and toggle kinds all start from it. Labels and prices are
 * drawn twice, a coloured line slightly higher and then a white one over it, which gives the edge.
 * addButton places a finished button in a parent and wires its click.
 */
#include "game/hud/kit/Buttons.h"

#include "game/Assets.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

constexpr Rgb BLUE_SHADE = 0x2780B7;
constexpr Rgb GREEN_SHADE = 0x25AD5F;
constexpr Rgb GOLD_SHADE = 0xF29B12;
constexpr double SHADE_LIFT = 2;
/// A button's face stands on a base, so its middle lies this much above the middle of the picture.
constexpr double FACE_LIFT = 3;
constexpr double SIDE_MARGIN = 8;
constexpr double VIDEO_ICON_WIDTH = 40;
/// Room for one line of any of the fonts, and not for two.
constexpr double LINE_ROOM = 1.6;

// Finds the hue in the symbol name of the background, which must be the first child of the up
// state. "BtnBigBlue" gives BLUE_SHADE; a name with none of the three hues gives nothing, and the
// label then has no edge.
std::optional<Rgb> shadeOf(const KlnButton& button) {
    const auto& background = static_cast<const Picture&>(*button.upState()->asContainer()->childAt(0));
    for (const auto& [hue, shade] : {std::pair{"Blue", BLUE_SHADE}, {"Green", GREEN_SHADE}, {"Gold", GOLD_SHADE}})
        if (background.bitmap->caption.symbol.find(hue) != std::string::npos)
            return shade;
    return std::nullopt;
}

} // namespace

ButtonPtr makeButton(std::string_view symbol, const ButtonStyle& style) {
    const auto art = [&](Look look) { return themedArt(symbol, look, {.scale = style.scale}); };
    auto button = std::make_shared<KlnButton>(art(Look::Up), art(style.pressedLook), art(Look::Disabled));
    button->setOffsets(0, style.pressOffset);
    return button;
}

void addLabel(KlnButton& button, const std::string& text, double size, double indent) {
    // The width is worked out once, before any text is added, so both layers get the same one. A
    // button 200 units wide with an indent of 40 leaves 200 - 40 - 16 = 144.
    const auto addLayer = [&, width = inUnits(button.width()) - indent - 2 * SIDE_MARGIN](Rgb color, double lift) {
        const auto nbLines = std::ranges::count(text, '\n') + 1;
        // One line at size 30 gets 30 * 1.6 = 48 units, unless the button less 3 units at both top
        // and bottom is lower than that.
        const double height = std::min(nbLines * size * LINE_ROOM, inUnits(button.height()) - 2 * FACE_LIFT);
        const TextStyle style{.size = size, .color = color, .width = width, .height = height};
        // Half the indent is enough, since the text is centred: the space kept free on the left
        // moves its middle by half as much.
        button.addText(text, KlnButton::ALL, style.options(), {.xOffset = indent / 2, .yOffset = -lift});
    };
    // The shade goes in first, 5 units up, so that the white text at 3 units covers all but its
    // upper edge.
    if (const auto shade = shadeOf(button))
        addLayer(*shade, FACE_LIFT + SHADE_LIFT);
    addLayer(WHITE, FACE_LIFT);
}

ButtonPtr labelledButton(std::string_view symbol, const std::string& text, double size, const ButtonStyle& style) {
    ButtonPtr button = makeButton(symbol, style);
    addLabel(*button, text, size);
    return button;
}

ButtonPtr videoButton(const std::string& text, double size) {
    ButtonPtr button = makeButton("BtnRewardedAd");
    addLabel(*button, text, size, VIDEO_ICON_WIDTH);
    return button;
}

ButtonPtr priceButton(std::string_view symbol, int price, double size, double coinScale, const ButtonStyle& style) {
    ButtonPtr button = makeButton(symbol, style);
    showPrice(*button, price, size, coinScale);
    return button;
}

void showPrice(KlnButton& button, int price, double size, double coinScale) {
    // A button may be given a new price, so the old lines have to go before the new ones are
    // added.
    button.clearStates();
    const auto addLayer = [&](Rgb color, const char* coin, double lift) {
        const BitmapPtr line = textWithIcon(KlnU::getComaFormat(price), themedArt(coin, {.scale = coinScale}),
                                            {.size = size, .color = color});
        button.addImage(line, KlnButton::ALL, {.yOffset = -lift});
    };
    // The shade line has an icon too, because digits alone would be centred elsewhere than those
    // of the white line.
    addLayer(GOLD_SHADE, "CoinInvisible", FACE_LIFT + SHADE_LIFT);
    addLayer(WHITE, "Coin", FACE_LIFT);
}

ButtonPtr toggleButton(std::string_view symbol, bool isOn, double scale, Owner& owner,
                       std::function<void(bool)> onToggle) {
    ButtonPtr button = makeButton(symbol, {.scale = scale});
    button->setSelected(isOn);
    // The look flips on the press, and a finger that slides off sends no click, so the setting follows the press too.
    button->on(EventType::PointerDown, owner,
               [&toggle = *button, onToggle = std::move(onToggle)] { onToggle(toggle.selected()); });
    return button;
}

ButtonPtr addButton(Container& parent, ButtonPtr button, Point position, std::function<void()> action) {
    button->setPosition(scaled(position));
    button->on(EventType::Click, parent, std::move(action));
    return parent.addChild(std::move(button));
}

ButtonPtr addButton(Container& parent, ButtonPtr button, Point position, std::string sound,
                    std::function<void()> action) {
    // Wraps sound and action into one callback for the overload above. The sound comes first, so
    // it has been started before the action changes anything.
    return addButton(parent, std::move(button), position, [sound = std::move(sound), action = std::move(action)] {
        playSound(sound);
        action();
    });
}

} // namespace game
