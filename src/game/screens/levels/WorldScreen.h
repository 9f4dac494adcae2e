#pragma once

#include "game/Registry.h"
#include "game/hud/BtnCoins.h"
#include "game/hud/Lives.h"
#include "game/screens/DorvScreen.h"
#include "game/screens/levels/StarFlight.h"

namespace game {

class BuyItemPopup;

/// What the screen before hands to the map.
struct WorldArrival {
    /// A kind of reminder to ask the permission for, or none.
    std::string_view requestReason;
    /// Just won, and counted in the profile already.
    std::vector<StarPlacement> stars;
};

/// The hub between levels. A new one is built for every visit.
class WorldScreen : public DorvScreen {
public:
    explicit WorldScreen(WorldArrival arrival = {}) : _arrival(std::move(arrival)) {}

    /// Starts a level at the press of a button, whatever the lives: its briefing deals with those.
    static void onLaunchLevel(int iLevel);
    /// Recounts the Registry's star totals from the profile.
    static void updateTotalStars();

    void updateBtnCoins() { _btnCoins->updateTotal(); }
    /// The caller has checked that the player has not answered yet.
    void launchRequestNotifPopup(std::string_view notifType = Registry::NOTIFICATION_LIVES);
    void hideAllHud(const Node* butThisHUD = nullptr);
    void showAllHud();
    /// For the back key: opens the exit dialog, or closes it.
    void handleExit();

    void dispose() override;

private:
    void initialize() override;

    template <class Piece>
    std::shared_ptr<Piece> addToHud(std::shared_ptr<Piece> piece) {
        _hud.push_back(piece);
        return addChild(std::move(piece));
    }
    void addPlayButton();
    void addNavigation();
    void addTopRow();
    NodePtr addLivesButton();
    void addChests();
    void openGift();
    void offerRefill();
    void askForPermissionIfDue();

    WorldArrival _arrival;
    std::vector<NodePtr> _hud;
    std::shared_ptr<BtnCoins> _btnCoins;
    /// Never shown: it credits the lives and feeds their button.
    std::shared_ptr<Lives> _lives;
    NodePtr _exitPopup;
    /// The last one opened; it may be closed.
    std::shared_ptr<BuyItemPopup> _refillOffer;
};

} // namespace game
