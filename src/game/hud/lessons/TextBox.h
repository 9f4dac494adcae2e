#pragma once

#include "game/hud/kit/Texts.h"
#include "game/hud/kit/Widget.h"
#include "platform/scene/Picture.h"

namespace game {

/// The note on which a lesson speaks. It lets the pointer through, and shows nothing until it has something to say.
class TextBox : public Widget {
public:
    /// In seconds, before each starts to fade in.
    struct Delays {
        double box;
        double text;
    };
    /// Leaves the player time to take in the screen behind it.
    static constexpr Delays OPENING = {.box = 1.5, .text = 1.7};

    TextBox();

    /// Whatever it said before vanishes at once.
    void say(std::string text, Delays delays);

private:
    std::shared_ptr<Picture> _box;
    /// Where its letters stand: on the face, which a band along the bottom leaves higher than the box's middle in
    /// some themes.
    Point _faceCenter;
    std::shared_ptr<KlnText> _text;
};

} // namespace game
