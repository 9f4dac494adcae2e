#pragma once

#include "game/hud/popups/DorvPopup.h"

namespace game {

struct ContinueActions {
    /// Grants the moves or the seconds, once the video has paid and the player has closed its announcement.
    std::function<void()> onRewardedCB;
    /// The player gave up.
    std::function<void()> onCancelCB;
    /// The video was closed before it paid.
    std::function<void()> onRewardedCanceledCB;
};

/// Offers to continue a failed level for a video. Either button closes it at once.
class OutOfMovesTimePopup : public DorvPopup {
public:
    /// The video's outcome comes after the popup has gone, so its callbacks belong to the requester.
    OutOfMovesTimePopup(Owner& requester, bool isMoves, const ContinueActions& actions);
};

} // namespace game
