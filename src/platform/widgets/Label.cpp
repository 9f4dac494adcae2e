/*
 * Draws a text into a new bitmap when it changes and keeps the text as that bitmap's caption,
 * where text() reads it.
 */
#include "platform/widgets/Label.h"

#include "platform/Runtime.h"
#include "platform/text/TextLayout.h"

namespace platform {

Label::Label(const std::string& text, TextFormat format, std::optional<double> wrapWidth)
    : _format(std::move(format)), _wrapWidth(wrapWidth) {
    setText(text);
}

void Label::setText(const std::string& text) {
    // The constructor's call finds no bitmap yet, which text() would need.
    if (bitmap && text == this->text())
        return;
    const TextLayout layout(runtime().fonts(), text, _format, _wrapWidth);
    Bitmap pixels(std::clamp(layout.width(), 1, Bitmap::MAX_SIDE), std::clamp(layout.height(), 1, Bitmap::MAX_SIDE));
    layout.draw(pixels, pixels.rect());
    pixels.caption.text = text;
    bitmap = share(std::move(pixels));
}

} // namespace platform
