#pragma once

#include "game/hud/Boosters.h"
#include "game/hud/StarBar.h"
#include "game/hud/popups/LifeWarningPopup.h"
#include "game/screens/GameScreen.h"
#include "game/screens/levels/Objective.h"

namespace game {

/// For the developer's tools.
struct LevelOptions {
    /// Play starts at once, without a briefing.
    bool skipPopup = false;
    /// With a record the board plays by itself, and the clock stands still.
    std::shared_ptr<AutoPlayRecord> objIA;
};

/// One level of the table, from its briefing to its result. LevelScreen.cpp builds it, LevelScreenRun.cpp follows the
/// play to its end, and LevelScreenExits.cpp holds the ways to leave before that.
class LevelScreen : public GameScreen {
public:
    /// The player sees `iLevel` + 1.
    LevelScreen(int iLevel, MissionVO missionVO, LevelOptions options = {});

    int iLevel() const { return _iLevel; }
    const MissionVO& missionVO() const { return _missionVO; }
    StarBar& starBar() const { return *_starBar; }
    const Objective& objective() const { return *_objective; }
    /// Null while no booster is unlocked.
    Boosters* boosters() const { return _boosters.get(); }
    /// Null outside pattern levels.
    Pattern* pattern() const { return _objective->pattern(); }

    /// It stays until the board reports the end.
    void addArrowHelp();
    /// Under the briefing this leaves for the map, and under a warning it cancels that.
    void handlePausePopup() override;

    void addPoints(int points) override;
    void onGameEnded() override;
    void updateMissionInfo(const UpdateMissionVO& counters) override;
    bool isCollectMission() const override { return _missionVO.missionType == MissionType::Collect; }
    ObjectiveIcon objectiveIcon(const std::string& type) const override { return _objective->iconOf(type); }
    bool isMissionSuccess() const override { return _isMissionSuccess; }
    std::optional<BoosterType> activeBooster() const override;
    void spendBooster(BoosterType type) override;
    void checkPatternCell(Cell cell, Tile& tile, bool playSound) override;
    void uncheckPatternCell(Cell cell) override;

private:
    using Exit = LifeWarningPopup::Exit;

    // Building.
    void onAddedToStage() override;
    void addGameMap();
    AutoPlayOptions autoPlayOptions();
    /// A lesson may force the bar on a player who has no booster yet.
    void addBoosters(bool forceAdd = false);
    void placeHUDItems();
    /// Puts up the briefing, in place of the one up already.
    void displayTutorial();
    /// The briefing without a life becomes the one with them.
    void onLivesBack();
    void updateDalto() override;

    // Playing.
    void onClosePopup();
    void startLessons();
    /// Where the objective may grow, on the stage.
    Rect objectiveRoom() const;
    void onEndCombo4();
    void recordSuccess();
    void winGame();
    void offerContinue();
    void onAddMoves();
    void loseGame();
    void closeGame() override;
    void gotoResults() override;
    void logLevelEvent(std::map<std::string, std::string> parameters) const;

    // Leaving.
    std::shared_ptr<PausePopup> makePausePopup() override;
    void onWarn(Exit exit);
    void onCloseWarning();
    void leave(Exit exit);
    static void onWorldClick();
    void onLaunchRewarded(KlnButton& button);
    void onRefillClick() const;

    int _iLevel;
    MissionVO _missionVO;
    LevelOptions _options;

    std::shared_ptr<StarBar> _starBar;
    std::shared_ptr<Objective> _objective;
    std::shared_ptr<Boosters> _boosters;
    /// Where the board stands at rest, in pixels.
    Rect _boardArea;
    NodePtr _arrowHelp;
    /// Null unless one is up.
    std::shared_ptr<LifeWarningPopup> _warning;

    bool _isBriefing = true;
    /// Once true it stays so: a pattern counts only when the board has settled on it.
    bool _isMissionSuccess = false;
    bool _hasSeenOutOfMoves = false;
};

} // namespace game
