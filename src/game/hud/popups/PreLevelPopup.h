#pragma once

#include "game/hud/popups/DorvPopup.h"
#include "game/meta/MissionVO.h"

namespace game {

class DeckEditor;
class DeckRow;
class Lives;
class TutoGameMap;

/// What the briefing asks of the level that it introduces. Any of these may be left empty.
struct BriefingCallbacks {
    /// Start playing. The briefing closes afterwards, as it does after leaving for the map and after a refill.
    std::function<void()> onClosePopupCB;
    std::function<void()> onWorldClickCB;
    /// Show a video that pays a life. It is given the pressed button, to disable it.
    std::function<void(KlnButton&)> onLaunchRewardedCB;
    /// Refill the lives. It comes only when the player can pay.
    std::function<void()> onRefillClickCB;
    /// A life has come back while the briefing said that there was none: it should give way to a new one.
    std::function<void()> onLivesBackCB;
    /// The profile's deck has changed. It comes from the constructor too, when the level gives a combo.
    std::function<void()> onDeckChangedCB;
};

/// The briefing that every level opens on: its objective or its lesson over the player's deck or, without a life left,
/// the ways to get one. It keeps the face that it was built with, and says when a life has come back to the face
/// without one. Building it grants the combo that the level gives.
class PreLevelPopup : public DorvPopup {
public:
    /// Its display name.
    static constexpr const char* NAME = "tutoPopup";

    PreLevelPopup(int iLevel, const MissionVO& missionVO, BriefingCallbacks callbacks);

    /// Null unless the player is out of lives.
    Lives* lives() const { return _lives.get(); }
    /// The sparkles on the combo that the level gives; null while there are none.
    KlnEmitter* comboEmitter() const { return _comboEmitter.get(); }
    /// Null until the player owns a spare combo.
    DeckEditor* deckEditor() const { return _deckEditor.get(); }

    void dispose() override;

private:
    struct Layout;

    PreLevelPopup(const Layout& layout, int iLevel, const MissionVO& missionVO, BriefingCallbacks callbacks);

    static const Layout& chooseLayout(const Lesson& lesson);

    void showOutOfLives();
    void addWayToALife();
    void showMission(const Layout& layout, const MissionVO& missionVO);

    void unlockCombo();
    void onAdded() override;
    /// The first time that the level gives it or, for a spare combo, until it is in the deck and has been played.
    void announceCombo();
    bool isDeckLessonDue() const;
    void addComboBubble();
    void displayComboFX(KlnButton& button);

    void addDeckRow(const Layout& layout);
    void addDeckEditor();
    void makeWayForEditor(bool isEditorOpen);

    BriefingCallbacks _callbacks;
    /// The combo that the level gives, or NO_COMBO.
    int _indexCombo;
    bool _isComboNew = false;
    std::shared_ptr<Lives> _lives;
    /// Cuts what slides off at the panel's edges.
    std::shared_ptr<Container> _pane;
    /// The content and the OK button, which slide away together.
    std::shared_ptr<Container> _mission;
    std::shared_ptr<TutoGameMap> _demonstration;
    std::shared_ptr<DeckRow> _deckRow;
    std::shared_ptr<DeckEditor> _deckEditor;
    std::shared_ptr<KlnEmitter> _comboEmitter;
    /// Owns the wait before a new slot starts to sparkle.
    Owner _comboFXDelay;
};

} // namespace game
