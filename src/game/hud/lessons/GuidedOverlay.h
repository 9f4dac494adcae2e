#pragma once

#include "game/hud/lessons/TextBox.h"
#include "game/hud/lessons/Veil.h"

namespace game {

/// A lesson laid over the current screen: a veil with holes over what to press, and a text box that keeps clear of
/// them. Its space is that of the screen. It lives inside the screen, so none of its steps outlasts it, and it takes
/// itself away when it is over.
class GuidedOverlay : public Widget {
public:
    /// What it waits for the player to press. With none, any press or a little time moves it on.
    const std::vector<Rect>& targets() const { return _targets; }
    Veil& veil() const { return *_veil; }
    TextBox& textBox() const { return *_textBox; }

protected:
    /// The text box likes to stand that many units down the stage, stretched with its height.
    explicit GuidedOverlay(double textBoxY);

    /// The stage, and a margin that keeps its edges covered while the screen slides or shakes.
    static Rect coveredArea();

    /// Cuts the holes and makes them the targets. The veil, the box and the text then appear one after the other.
    void pointAt(const std::vector<Hole>& holes, std::string text);
    void setTargets(std::vector<Rect> targets) { _targets = std::move(targets); }
    /// If the text box is in the way it moves below the area or, for want of room, above it.
    void keepTextClearOf(const Rect& area);

private:
    std::shared_ptr<Veil> _veil;
    std::shared_ptr<TextBox> _textBox;
    std::vector<Rect> _targets;
};

} // namespace game
