/*
 * Builds a button from three containers, one per look, and fills them with pictures, texts or
 * nodes. The add methods convert their offsets to pixels and end in updateStates, which makes an
 * item for each chosen look, measures it and places it against the button's bounds. Selecting and
 * enabling change only which container the base button shows, so the contents need no rebuilding.
 */
#include "kiln/ui/KlnButton.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"

#include <cmath>
#include <utility>

namespace kiln {
namespace {

Point wholePixels(double x, double y) {
    return {std::trunc(x), std::trunc(y)};
}

ContentPlacement inPixels(const ContentPlacement& placement) {
    const Point offset = wholePixels(scaled(placement.xOffset), scaled(placement.yOffset));
    return {placement.centered, offset.x, offset.y};
}

// Makes the item for one look. Pictures and texts are made anew at each call, so the looks do not
// share them; a node is handed on as it is. A null picture or node counts as `nullptr` and empties
// the look.
struct ItemMaker {
    NodePtr operator()(std::nullptr_t) const { return nullptr; }
    NodePtr operator()(const BitmapPtr& pixels) const { return pixels ? std::make_shared<Picture>(pixels) : nullptr; }
    NodePtr operator()(const NodePtr& node) const { return node; }
    NodePtr operator()(const KlnButton::Text& text) const { return std::make_shared<KlnText>(text.text, text.options); }
};

/// A text in a bitmap font measures as its glyphs do, not as its box: this makes up for the difference.
Point correctedOffset(Point offset, const KlnButton::Content& content, const Node& item) {
    const auto* text = std::get_if<KlnButton::Text>(&content);
    if (!text || !static_cast<const KlnText&>(item).isBitmapFont() || text->options.followsText())
        return offset;
    const Size box = text->options.boxInPixels();
    // With a face 300 wide, a box of 200 and glyphs 150 wide, centring gives 75 and this adds -25,
    // so the glyphs start at 50, where the box would.
    return wholePixels(offset.x + (item.width() - box.width) / 2, offset.y + (item.height() - box.height) / 2);
}

} // namespace

KlnButton::KlnButton(BitmapPtr upState, BitmapPtr downState, BitmapPtr disabledState) {
    _up->add<Picture>(std::move(upState));
    _down->add<Picture>(std::move(downState));
    if (disabledState)
        _disabled->add<Picture>(std::move(disabledState));
    setStates(_up, _up, _down);
    hitArea = _up;
}

void KlnButton::setOffsets(int xOffsetOnPress, int yOffsetOnPress) {
    _pressOffset = wholePixels(scaled(xOffsetOnPress), scaled(yOffsetOnPress));
}

void KlnButton::setPivot(int x, int y) {
    for (const auto& [state, look] : looks())
        look->setPosition(wholePixels(x, y));
}

void KlnButton::centerPivot() {
    // The halves are cut to whole pixels: an up look 101 wide gives -50.
    setPivot(static_cast<int>(-_up->width() / 2), static_cast<int>(-_up->height() / 2));
}

void KlnButton::addImage(BitmapPtr bitmapData, States buttonState, const ContentPlacement& placement) {
    updateStates(std::move(bitmapData), buttonState, inPixels(placement));
}

void KlnButton::addDisplayObject(NodePtr displayObject, States buttonState, const ContentPlacement& placement) {
    updateStates(std::move(displayObject), buttonState, inPixels(placement));
}

void KlnButton::addText(std::string text, States buttonState, const TextOptions& options,
                        const ContentPlacement& placement) {
    updateStates(Text{std::move(text), options}, buttonState, inPixels(placement));
}

void KlnButton::updateStates(const Content& content, States buttonState, const ContentPlacement& placement) {
    // Measured once, or content that sticks out of the up look would land elsewhere in the down look.
    const Rect face = localBounds();
    for (const auto& [state, look] : looks()) {
        if (!(buttonState & state))
            continue;
        const NodePtr item = std::visit(ItemMaker{}, content);
        if (!item) {
            discardChildren(*look);
            continue;
        }
        const Point offset = Point{placement.xOffset, placement.yOffset} + (state == UPSTATE ? Point{} : _pressOffset);
        const Point spare{face.width - item->width(), face.height - item->height()};
        item->setPosition(correctedOffset(offset, content, *item) + spare * (placement.centered ? 0.5 : 0));
        look->addChild(item);
    }
}

void KlnButton::clearStates() {
    // A disabled look without a picture has no background, so there the first thing added is what
    // stays.
    for (const auto& [state, look] : looks())
        while (look->nbChildren() > 1)
            discard(*look->children().back());
}

void KlnButton::setSelected(bool isSelected) {
    // The exchange adds the listener on the first call only; a second one would flip the button
    // back at the same press.
    if (!std::exchange(_isToggle, true))
        on(EventType::PointerDown, *this, [this] { setSelected(!_isSelected); });
    _isSelected = isSelected;
    const Look& look = isSelected ? _down : _up;
    setStates(look, look, look);
}

void KlnButton::setEnabled(bool isEnabled) {
    setUpState(isEnabled ? _up : _disabled);
    SimpleButton::setEnabled(isEnabled);
}

void KlnButton::dispose() {
    cancelCallbacks();
    // The looks are emptied while the button still holds them. The reset of data below is what
    // tells a popup's handler that the button is gone.
    updateStates(nullptr, ALL);
    setStates(nullptr, nullptr, nullptr);
    hitArea.reset();
    data.reset();
}

std::array<std::pair<KlnButton::States, Container*>, 3> KlnButton::looks() const {
    return {{{UPSTATE, _up.get()}, {DOWNSTATE, _down.get()}, {DISABLEDSTATE, _disabled.get()}}};
}

} // namespace kiln
