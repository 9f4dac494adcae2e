#pragma once

#include "game/Game.h"
#include "kiln/meta/KlnAds.h"

namespace game {

/// What the game does when a rewarded video ends. It grants coins and lives itself; the requester's callback grants the
/// rest, once the player has closed the announcement.
class DorvAds : public KlnAds {
public:
    static constexpr const char* ADD_COINS = "addCoins";
    static constexpr const char* ADD_LIFE = "addLife";
    static constexpr const char* ADD_MOVES = "addMoves";
    static constexpr const char* ADD_SECONDS = "addSeconds";
    static constexpr const char* ADD_DAILY_CARD = "addDailyCard";

    using KlnAds::KlnAds;

    /// Shows the announcement of a paid video and calls `okCB` once the player has closed it. The HUD supplies it;
    /// without it, or when there was nothing to give, the requester is called back at once.
    std::function<void(const std::string& title, const std::string& content, std::function<void()> okCB)> announce;

protected:
    void displayRewardedPopup() override;
    void displayRewardedCanceledPopup() override;
};

} // namespace game
