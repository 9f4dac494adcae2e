#pragma once

#include "game/Game.h"
#include "kiln/core/KlnCore.h"

namespace game {

/// The base of the game's screens: it fades in once the screen before it has faded out.
///
/// Leaving a screen ends, there and then, every callback owned by it or by a node inside it. So whatever a screen
/// schedules with such an owner can never switch screens or change the profile afterwards.
class DorvScreen : public KlnScreen {
public:
    static constexpr double FADE_SECONDS = 0.5;

    /// Called when the fade-in is over.
    std::function<void()> initializedCB;

    bool hasBeenLeft() const { return _hasBeenLeft; }

    void unLoad() override;
    /// Discards every child, empties the root's clip list and announces that on the root.
    void dispose() override;

protected:
    void initialize() override;
    virtual void onInitializeComplete();
    /// An earlier screen has just emptied the clip list: lists this screen's playing clips again.
    virtual void onDisposed();

private:
    bool _hasBeenLeft = false;
};

/// Builds a screen and switches to it.
template <class Screen, class... Args>
void goTo(Args&&... args) {
    KlnCore::switchToScreen(std::make_shared<Screen>(std::forward<Args>(args)...));
}

/// Null when the current screen is of another kind.
template <class Screen>
std::shared_ptr<Screen> currentScreenAs() {
    return std::dynamic_pointer_cast<Screen>(KlnCore::currentScreen);
}

} // namespace game
