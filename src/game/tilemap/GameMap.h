#pragma once

#include "game/tilemap/AutoPlayer.h"
#include "game/tilemap/BoardHost.h"
#include "game/tilemap/Selection.h"
#include "game/tilemap/rules/Move.h"
#include "game/tilemap/rules/Squares.h"

namespace game {

struct BoardOptions {
    /// Every move is plain, and squares do not fire.
    bool disableCombo = false;
    /// Off, its tiles and combos are left out of the Registry's counts of the game last played.
    bool countsForSession = true;
    /// With a record, the board plays by itself and tells the record, not its host, of the end.
    AutoPlayOptions objIA;
};

/// The board. It takes the player's touches, asks the rules what they do, and shows the outcome.
///
/// A move closes input and clears; the tiles fall; 0.8 s later any squares clear in their turn, and so on until the
/// board settles and input opens again. A booster does the same, but leaves input open while its tiles fall.
class GameMap : public Container, public IDisposable {
public:
    /// The host must outlive the board's play.
    explicit GameMap(BoardHost& host, BoardOptions options = {});

    /// On a collect mission, refills may bring such tiles.
    bool hasLock = false;
    bool hasAnyComb = false;
    /// The colour of each refill tile, by the cell that it fills. Cells that it does not cover get random ones.
    Grid<int> nextForcedColors;

    /// A move has been accepted, as a combo or as a plain one; its tiles are still there.
    Signal<> comboCB;
    Signal<> noComboCB;
    /// While anyone listens, squares are held instead of fired, and input stays closed until `resumeCombo4`.
    Signal<const Groups&> startCombo4CB;
    /// The board has settled. While anyone listens, it does not report an ending that came during the fall: the
    /// listener has the last word, and gives it by calling `setGameEnded(true)`, even if that is so already.
    Signal<> endCombo4CB;
    /// For onlookers, who have no say: the board has settled after a clear; the host is about to hear of the end.
    Signal<> settled;
    Signal<> ended;

    /// Builds the board, in place of any earlier one, and opens input. Throws std::invalid_argument for a bad set-up.
    void startMatchThree(const BoardSetup& setup = {});

    /// Everything that the board shows, to be moved as one. Throws std::logic_error before the start, as does whatever
    /// needs the tiles.
    Playfield& field() const;
    Cells cells() const { return field().cells(); }
    Tile* tileAt(Cell cell) const { return field().tileAt(cell); }
    Container& gameSprite() const { return field().gameSprite(); }
    Node* bmpTopTiles() const { return field().bmpTopTiles(); }
    const Grid<int>& patternGrid() const { return _patternGrid; }

    /// For layout, at the board's present scale. No animation changes them.
    int getWidth() const { return static_cast<int>(field().layoutWidth() * scaleX); }
    double getHeight() const { return field().layoutHeight() * scaleY; }
    double topOffsetTopTiles() const { return field().overhang().top; }
    double bottomOffsetTopTiles() const { return field().overhang().bottom; }
    double leftOffsetTopTiles() const { return field().overhang().left; }
    double rightOffsetTopTiles() const { return field().overhang().right; }

    const UpdateMissionVO& updateMissionVO() const { return _updateMissionVO; }
    /// Moves accepted so far.
    int nbMoves() const { return _nbMoves; }
    /// Tells the host how each cell of the pattern stands. True when all match; false without a pattern.
    bool checkPattern(bool playSound = true);

    /// Whether `tapTile` would be heard now.
    bool acceptsInput() const { return _canClick && gameSprite().arePointerChildrenEnabled; }
    /// What the pointer entering a tile does: selects it, or applies the armed booster to it.
    void tapTile(Tile& tile);
    /// Plays three tiles of one colour, as if they had been selected.
    void playMove(const Triple& triple);
    /// The move alone, without the fall. True for an accepted combo. With `removeOnlyCombos`, a plain move does
    /// nothing.
    bool detectComboAndRemoveTiles(const Triple& triple, bool removeOnlyCombos = false);
    /// Lets the tiles fall, then looks for squares. It replaces the look that an earlier call left pending.
    void movePieces();
    /// Fires the squares that `startCombo4CB` held.
    void resumeCombo4(const Groups& squares);

    bool isGameEnded() const { return _isGameEnded; }
    /// True cuts input, and the host hears of the end as soon as the board has settled. False plays on.
    void setGameEnded(bool isGameEnded);
    bool hasReportedEnd() const { return _hasReportedEnd; }
    /// The closing animation.
    void endGame();

    void setBoosterFeedback(bool activate = true) { field().setBoosterFeedback(activate); }
    /// Lists the particles with the root again, after a change of screen has emptied its list.
    void registerEmitters() { field().registerEmitters(); }
    /// Follows a change of the colour-blind setting.
    void updateDalto() { field().updateDalto(); }

    void dispose() override;

private:
    void takeDown();
    void onUnscrewed(const Tile& tile);

    void announce(const Move& move);
    void applyBooster(BoosterType type, const Tile& tile);
    void removeAllTilesOfType(const Groups& squares);

    void clearTiles(const Clear& clear);
    void count(const Clear& clear);
    void removeTiles(const Clear& clear);
    void addNewTiles();
    /// What follows a clear that was no move: the refill, the report and the fall.
    void finishClear();
    void updateMissionStatus() { _host.updateMissionInfo(_updateMissionVO); }

    void checkAutoCombos();
    void settle();
    void reportEndIfDue();

    BoardHost& _host;
    bool _disableCombo;
    bool _countsForSession;
    std::unique_ptr<AutoPlayer> _autoPlayer;
    TileSupply _supply;
    std::shared_ptr<Playfield> _field;
    Grid<int> _patternGrid;
    Selection _selection;
    UpdateMissionVO _updateMissionVO;
    int _nbMoves = 0;

    /// Owns the one pending look for squares.
    Owner _settleTimer;
    bool _canClick = false;
    /// False from the first effect of a clear until no square is left.
    bool _areTilesPositionned = true;
    bool _isGameEnded = false;
    bool _hasReportedEnd = false;
};

} // namespace game
