/*
 * Draws a label and draws it again when a property changes. Setters go through `change`, which
 * compares, stores and calls redrawContents; that builds either a picture with renderText or an
 * object from a bitmap font's glyphs, and swaps it for the old one. _isBitmapFont, set when the
 * label gets its font name, picks between the two. Bitmap fonts live in one map shared by the
 * labels and are looked up by name at each composed draw, so a font must stay registered while its
 * labels can still be redrawn.
 */
#include "kiln/text/KlnText.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "kiln/text/KlnBitmapFont.h"
#include "platform/core/Log.h"
#include "platform/scene/Shape.h"

#include <stdexcept>

namespace kiln {
namespace {

std::map<std::string, std::shared_ptr<KlnBitmapFont>> bitmapFonts;

KlnText::Alignment checkedHAlign(KlnText::Alignment hAlign) {
    if (!KlnText::isHorizontal(hAlign))
        throw std::invalid_argument("Invalid horizontal align: " + KlnText::nameOf(hAlign));
    return hAlign;
}

// CENTER counts as horizontal only and MIDDLE as vertical only, so CENTER given here throws.
KlnText::Alignment checkedVAlign(KlnText::Alignment vAlign) {
    if (!KlnText::isVertical(vAlign))
        throw std::invalid_argument("Invalid vertical align: " + KlnText::nameOf(vAlign));
    return vAlign;
}

} // namespace

KlnText::KlnText(std::string text, const TextOptions& options)
    : _text(std::move(text)), _appearance{.font = {.name = options.font,
                                                   .size = scaled(options.size),
                                                   .isBold = options.bold},
                                          .color = options.color,
                                          .hAlign = checkedHAlign(options.hAlign),
                                          .vAlign = checkedVAlign(options.vAlign),
                                          .isFramed = options.isFramed},
      _box(options.boxInPixels()), _isAutoSized(options.followsText()),
      _isBitmapFont(bitmapFonts.contains(options.font)), _contents(add<Picture>()) {
    setInteractive(false);
    // _contents already holds an empty picture, since redrawContents takes a null one for a
    // disposed label and would draw nothing.
    redrawContents();
}

void KlnText::registerBitmapFont(std::shared_ptr<KlnBitmapFont> bitmapFont) {
    const std::string name = bitmapFont->name();
    log::debug("register ", name);
    // A font of the same name is replaced without being disposed, and its labels take the new one
    // at their next redraw.
    bitmapFonts[name] = std::move(bitmapFont);
}

void KlnText::unregisterBitmapFont(const std::string& name, bool dispose) {
    const auto entry = bitmapFonts.extract(name);
    if (entry && dispose)
        entry.mapped()->dispose();
}

void KlnText::resetBitmapFonts() {
    bitmapFonts.clear();
}

void KlnText::setFontName(std::string fontName) {
    // The flag must be right before `change` redraws. Giving the same name again does not look the
    // font up anew.
    if (fontName != this->fontName())
        _isBitmapFont = bitmapFonts.contains(fontName);
    change(_appearance.font.name, std::move(fontName));
}

void KlnText::setHAlign(Alignment hAlign) {
    change(_appearance.hAlign, checkedHAlign(hAlign));
}

void KlnText::setVAlign(Alignment vAlign) {
    change(_appearance.vAlign, checkedVAlign(vAlign));
}

Rect KlnText::inkBounds() const {
    const auto picture = std::dynamic_pointer_cast<Picture>(_contents);
    return picture ? picture->bitmap->visibleBounds() : localBounds();
}

void KlnText::addBackground(double xMargin, double yMargin, double radius, Rgb color, double alpha) {
    if (!std::dynamic_pointer_cast<Picture>(_contents))
        return;
    const Point margin = scaled(Point{xMargin, yMargin});
    const Rect ink = inkBounds();
    // With ink 100 wide and an xMargin of 20 at scale 1, the plate is 120 wide and starts 10 left
    // of the ink.
    Shape plate;
    // `radius` spans the whole corner ellipse.
    plate.fillRect({ink.x - margin.x / 2, ink.y - margin.y / 2, ink.width + margin.x, ink.height + margin.y},
                   withAlpha(color, alpha), scaled(radius) / 2);
    Bitmap background = blankBitmap(_box.width + 2 * margin.x, _box.height + 2 * margin.y);
    plate.drawInto(background);
    // At index 0 it lies under the text, and redraws leave it as it is, since they replace
    // _contents alone.
    addChildAt(std::make_shared<Picture>(share(std::move(background))), 0);
}

void KlnText::addGlowFilter(Rgb color, double alpha, double blurX, double blurY, double strength, bool inner) {
    _appearance.glows.push_back(
        {.color = color, .alpha = alpha, .blurX = blurX, .blurY = blurY, .strength = strength, .isInner = inner});
    redrawContents();
}

void KlnText::dispose() {
    cancelCallbacks();
    _contents.reset();
    discardChildren(*this);
}

double KlnText::referenceWidth() const {
    if (!_isAutoSized || _isBitmapFont)
        return width() / KlnCore::scale;
    TextAppearance atReference = _appearance;
    // The font size is held in pixels: 28 at scale 2 is kept as 56 and measured here at 28.
    atReference.font.size /= KlnCore::scale;
    return measureText(_text, atReference).width;
}

void KlnText::freezeBox() {
    change(_isAutoSized, false);
}

void KlnText::redrawContents() {
    if (!_contents)
        return;
    // The new contents are built first: if the bitmap font is no longer registered this throws,
    // and the old drawing stays on display.
    NodePtr contents = _isBitmapFont ? createComposedContents() : createRenderedContents();
    removeChild(*_contents);
    _contents = addChild(std::move(contents));
}

TextLayout KlnText::layout() const {
    return layOutText(_text, _appearance, drawnBox());
}

std::optional<Size> KlnText::drawnBox() const {
    return _isAutoSized ? std::nullopt : std::optional(_box);
}

NodePtr KlnText::createRenderedContents() {
    Bitmap picture = renderText(_text, _appearance, drawnBox());
    // Even a fixed box can change here, as blankBitmap cuts its sides to whole pixels within a
    // bitmap's limits.
    _box = picture.size();
    return std::make_shared<Picture>(share(std::move(picture)));
}

NodePtr KlnText::createComposedContents() {
    const auto entry = bitmapFonts.find(fontName());
    if (entry == bitmapFonts.end())
        throw std::invalid_argument("Bitmap font not registered: " + fontName());
    const KlnBitmapFont& font = *entry->second;
    const GlyphOptions options{.fontSize = fontSize(), .hAlign = hAlign(), .vAlign = vAlign(), .kerning = kerning()};
    if (_isAutoSized)
        _box = font.measure(_text, options);
    return font.createDisplayObject(_box.width, _box.height, _text, options);
}

} // namespace kiln
