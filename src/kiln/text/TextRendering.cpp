#include "kiln/text/TextRendering.h"

#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/text/TextLayout.h"

#include <cmath>

namespace kiln {
namespace {

using enum TextAlignments::Alignment;

/// In pixels, on every side of the text.
constexpr int MARGIN = 2;
constexpr double MIN_FONT_SIZE = 4;

TextFormat formatOf(const TextAppearance& appearance) {
    const TextAlign align = appearance.hAlign == LEFT    ? TextAlign::Left
                            : appearance.hAlign == RIGHT ? TextAlign::Right
                                                         : TextAlign::Center;
    return {appearance.font, appearance.color, align};
}

/// Lines wrap this far inside each side of the box: the margin in reference units, so that a text takes the same
/// share of its box, and breaks the same way, at every size; never less than the margin that it is drawn at.
double wrapMargin() {
    return std::max<double>(MARGIN, scaled(MARGIN));
}

TextLayout shrinkToFit(const std::string& text, const TextAppearance& appearance, Size box) {
    const double maxWidth = box.width - 2 * wrapMargin();
    // A text set against the top or the bottom starts a margin away from it; a centred one may fill the box.
    const int maxHeight = box.height - (appearance.vAlign == MIDDLE ? 0 : MARGIN);
    TextFormat format = formatOf(appearance);
    TextLayout layout(runtime().fonts(), text, format, maxWidth);
    while ((layout.width() > maxWidth || layout.height() > maxHeight) && format.font.size > MIN_FONT_SIZE) {
        log::debug("RESIZE text size for ", text, " ", format.font.size);
        format.font.size = std::trunc(format.font.size) - 1;
        layout = TextLayout(runtime().fonts(), text, format, maxWidth);
    }
    return layout;
}

/// The picture's size for a text drawn without a box.
Size paddedSize(const TextLayout& layout) {
    return {layout.width() + 2 * MARGIN, layout.height() + 2 * MARGIN};
}

int topOfText(int textHeight, int boxHeight, TextAlignments::Alignment vAlign) {
    const int spare = boxHeight - textHeight;
    return vAlign == TOP ? MARGIN : vAlign == BOTTOM ? spare - MARGIN : spare / 2;
}

Bitmap drawLines(const TextLayout& layout, Size size, int top) {
    Bitmap picture = blankBitmap(size.width, size.height);
    layout.draw(picture, Rect::fromEdges(MARGIN, top, size.width - MARGIN, size.height));
    return picture;
}

} // namespace

TextLayout layOutText(const std::string& text, const TextAppearance& appearance, std::optional<Size> box) {
    return box ? shrinkToFit(text, appearance, *box) : TextLayout(runtime().fonts(), text, formatOf(appearance));
}

Bitmap renderText(const std::string& text, const TextAppearance& appearance, std::optional<Size> box) {
    const TextLayout layout = layOutText(text, appearance, box);
    const Size size = box.value_or(paddedSize(layout));
    const int top = topOfText(layout.height(), size.height, appearance.vAlign);

    Bitmap picture = drawLines(layout, size, top);
    if (box && appearance.vAlign == MIDDLE && appearance.isFramed && layout.font().hasMisleadingLineBox()) {
        const Rect ink = picture.visibleBounds();
        const int shift = topOfText(static_cast<int>(ink.height), size.height, MIDDLE) - static_cast<int>(ink.y);
        if (!ink.isEmpty() && shift != 0)
            picture = drawLines(layout, size, top + shift);
    }
    for (const Glow& glow : appearance.glows)
        applyGlow(picture, glow);
    picture.caption.text = text;
    return picture;
}

Size measureText(const std::string& text, const TextAppearance& appearance) {
    return paddedSize(layOutText(text, appearance, std::nullopt));
}

Bitmap blankBitmap(double width, double height) {
    const auto side = [](double length) { return static_cast<int>(std::clamp<double>(length, 1, Bitmap::MAX_SIDE)); };
    return {side(width), side(height)};
}

} // namespace kiln
