#pragma once

#include "game/TextKey.h"
#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Widget.h"
#include "game/meta/Reward.h"

namespace game {

class BoosterTray;
class ChestCards;

/// What a chest asks of the map.
struct ChestActions {
    std::function<void(const Node* butThisHUD)> hideAllHud;
    std::function<void()> showAllHud;
    std::function<void()> updateBtnCoins;
};

/// What sets a kind of chest apart. Lengths are reference units, from the chest's corner.
struct ChestDesign {
    /// The pixel themes use the symbol of this name followed by "PA".
    const char* art;
    Point pictureCenter;
    /// Where the picture stands after an opening.
    Point returnPoint;
    TextKey description;
    Point descriptionPosition;
    Point tapTextPosition;
    /// The flight bends towards this distance from the screen's left edge.
    double xBezierTop;
    int minCoins;
    int maxCoins;
};

/// A reward chest of the map: a plate that shows the progress, then a gold button, then the whole opening up to the
/// claim. A derived chest says when it is ready and what a claim uses up.
class BtnChest : public Widget {
public:
    /// The middle of its plate, in its parent. Its bounds would not do: they cover the stage while it opens.
    Point center() const;

protected:
    BtnChest(const ChestDesign& design, ChestActions actions);

    /// Does nothing while it is ready already, or open and not yet claimed.
    void changeToButton();
    /// Records the claim in the profile, without saving, and shows the progress that is left.
    virtual void recordClaim() = 0;

    /// For the derived chest's own pieces, which are hidden from the opening to the end.
    Container& progress() const { return *_progress; }
    /// For a chest that has nothing left to wait for: its plate then says nothing.
    void hideDescription() { _description->isVisible = false; }

private:
    enum class State { Waiting, Ready, Open };

    void addChestPicture();
    void showOpen(bool isOpen);
    double stageCenterX() const;

    void openChest();
    void dimStage();
    void flyToMiddle();
    void dealCards();
    void showHalo();
    void offerClaim();
    void onCollectRewards();
    void creditRewards();
    void putChestBack();
    void rewardsCollected();

    ChestDesign _design;
    ChestActions _actions;
    State _state = State::Waiting;
    std::shared_ptr<Container> _plate = add<Container>();
    NodePtr _description;
    std::shared_ptr<Container> _progress = add<Container>();
    std::shared_ptr<Container> _chest;
    NodePtr _closedPicture;
    NodePtr _openPicture;
    /// Null until a booster is won.
    std::shared_ptr<BoosterTray> _tray;

    // Each of these exists only while it shows.
    ButtonPtr _btnOpen;
    NodePtr _dimming;
    NodePtr _halo;
    std::shared_ptr<ChestCards> _cards;
    ButtonPtr _btnClaim;
    std::vector<Reward> _rewards;
};

} // namespace game
