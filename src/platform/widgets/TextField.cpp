/*
 * Edits a line of text, or shows a wrapped one, inside a clipped box. The caret's visibility
 * doubles as the focus: a press sets or clears it, and typed text and keys are ignored without it.
 * Changes go through setText(), which places label and caret anew.
 */
#include "platform/widgets/TextField.h"

#include "platform/Runtime.h"
#include "platform/core/Strings.h"

namespace platform {
namespace {

constexpr double PADDING = 2;
constexpr std::size_t MAX_TYPED_LENGTH = 200;

} // namespace

TextField::TextField(Size size, const TextFormat& format, Kind kind) : _kind(kind) {
    arePointerChildrenEnabled = false;
    clipRect = Rect::fromSize(size);
    add<Shape>()->fillRect(*clipRect, 0xFFFFFFFF);
    _label = add<Label>("", format, kind == Kind::ReadOnly ? std::optional(size.width - 2 * PADDING) : std::nullopt);
    _label->y = kind == Kind::ReadOnly ? PADDING : (size.height - _label->height()) / 2;
    _caret = add<Shape>();
    _caret->fillRect({0, _label->y, 1, _label->height()}, withAlpha(format.color));
    _caret->isVisible = false;
    // The label is empty already; this call puts it and the caret in place.
    setText("");
    if (kind == Kind::Editable)
        listenToKeyboard();
}

void TextField::setText(const std::string& text) {
    _label->setText(text);
    // A line too long for the box slides left, so that the end being typed stays in view.
    const double overflow = _label->width() + 2 * PADDING - clipRect->width;
    // In a box 100 wide, a text of 120 overflows by 24, so x is -22 and the text ends at 98, one
    // padding from the edge.
    _label->x = PADDING - (_kind == Kind::Editable ? std::max(overflow, 0.0) : 0);
    _caret->x = _label->bounds().right();
}

void TextField::listenToKeyboard() {
    runtime().pointer().pressing.connect(*this, [this](Container& target) { _caret->isVisible = &target == this; });
    runtime().textTyped.connect(*this, [this](const std::string& typed) { type(typed); });
    runtime().systemKeyDown.connect(*this, [this](KeyEvent& event) { onKeyDown(event); });
}

void TextField::type(const std::string& typed) {
    if (!hasFocus())
        return;
    // Decoded first, so that the limit counts characters and not bytes.
    std::u32string characters = decodeUtf8(text() + typed);
    // Drops control characters such as line breaks, which would break the single line.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    setText(encodeUtf8(characters.substr(0, MAX_TYPED_LENGTH)));
}

void TextField::onKeyDown(KeyEvent& event) {
    // Back is left to other listeners even while the field has the focus.
    if (!hasFocus() || event.key == Key::Back)
        return;
    event.stop();
    if (event.key == Key::Enter)
        _caret->isVisible = false;
    // Removing a whole character keeps the UTF-8 valid: "é" takes two bytes.
    if (const std::u32string characters = decodeUtf8(text()); event.key == Key::Backspace && !characters.empty())
        setText(encodeUtf8(characters.substr(0, characters.size() - 1)));
}

} // namespace platform
