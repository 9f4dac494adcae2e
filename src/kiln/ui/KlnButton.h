#pragma once

#include "kiln/text/KlnText.h"
#include "platform/widgets/SimpleButton.h"

#include <any>
#include <array>
#include <variant>

namespace kiln {

/// Where something goes on a button.
struct ContentPlacement {
    /// Off: the offsets count from the button's top left corner.
    bool centered = true;
    double xOffset = 0;
    double yOffset = 0;
};

/// What a button carries for its owner.
struct ButtonData {
    // A popup keeps these four here and reads them at each click, so they may be changed later.
    std::function<void()> callBack;
    bool closePopup = false;
    std::string sound;
    EventType mouseEvent = EventType::Click;

    /// Free for any other use.
    std::map<std::string, std::any> values;
};

/// A push button with an up, a down and a disabled look, each a background picture under whatever is added to it.
///
///     button->setOffsets(0, 5);
///     button->addText("OK", KlnButton::BOTH, {.font = font, .size = 32, .color = 0xFFFFFF});
///     button->on(EventType::Click, *this, [this] { confirm(); });
class KlnButton : public SimpleButton, public IDisposable {
public:
    /// A choice of looks.
    enum States {
        UPSTATE = 1,
        DOWNSTATE = 2,
        DISABLEDSTATE = 4,
        BOTH = UPSTATE | DOWNSTATE,
        ALL = BOTH | DISABLEDSTATE,
    };

    struct Text {
        std::string text;
        TextOptions options;
    };
    using Content = std::variant<std::nullptr_t, BitmapPtr, NodePtr, Text>;

    /// Without a picture of its own, the disabled look shows only what is added to it.
    KlnButton(BitmapPtr upState, BitmapPtr downState, BitmapPtr disabledState = nullptr);

    /// Empty once the button is disposed.
    std::optional<ButtonData> data = ButtonData{};

    /// Shifts what is added from now on to the down and disabled looks. Reference units.
    void setOffsets(int xOffsetOnPress = 0, int yOffsetOnPress = 0);
    /// Moves the looks by that many pixels from the button's position.
    void setPivot(int x, int y);
    void centerPivot();

    // The offsets of these three are reference units.
    void addImage(BitmapPtr bitmapData, States buttonState, const ContentPlacement& placement = {});
    /// A node has one parent, so it ends up in the last of the chosen looks.
    void addDisplayObject(NodePtr displayObject, States buttonState, const ContentPlacement& placement = {});
    void addText(std::string text, States buttonState, const TextOptions& options,
                 const ContentPlacement& placement = {});
    /// The offsets are pixels. `nullptr` empties the looks, backgrounds included.
    void updateStates(const Content& content, States buttonState, const ContentPlacement& placement = {});
    /// Leaves each look its first child only.
    void clearStates();

    /// For the owner to read back: the button itself plays nothing.
    void addSound(std::string sound) { _sound = std::move(sound); }
    const std::string& sound() const { return _sound; }

    bool selected() const { return _isSelected; }
    /// Also makes the button a toggle, which flips at each press, before the click is sent.
    void setSelected(bool isSelected);
    void setEnabled(bool isEnabled) override;

    void dispose() override;

private:
    using Look = std::shared_ptr<Container>;

    std::array<std::pair<States, Container*>, 3> looks() const;

    Look _up = std::make_shared<Container>();
    Look _down = std::make_shared<Container>();
    Look _disabled = std::make_shared<Container>();
    Point _pressOffset;
    std::string _sound;
    bool _isSelected = false;
    bool _isToggle = false;
};

using ButtonPtr = std::shared_ptr<KlnButton>;

} // namespace kiln
