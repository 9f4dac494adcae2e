#pragma once

#include "platform/scene/Container.h"
#include "platform/scene/Shape.h"
#include "platform/widgets/Label.h"

namespace platform {

/// A text in a white box. An editable one takes the keyboard from a press on it until Enter or a press elsewhere.
class TextField : public Container {
public:
    enum class Kind { Editable, ReadOnly };

    TextField(Size size, const TextFormat& format, Kind kind = Kind::Editable);

    const std::string& text() const { return _label->text(); }
    void setText(const std::string& text);
    bool hasFocus() const { return _caret->isVisible && isOnStage(); }

private:
    void listenToKeyboard();
    void type(const std::string& typed);
    void onKeyDown(KeyEvent& event);

    Kind _kind;
    std::shared_ptr<Label> _label;
    std::shared_ptr<Shape> _caret;
};

} // namespace platform
