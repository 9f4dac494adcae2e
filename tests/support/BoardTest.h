/*
 * Lets a test draw a board as text, play it through pointer events and boosters, and read the
 * result back as text. The host stands between the two: the board's questions are answered from
 * plain fields that the test sets, and its reports are stored or counted there. A test calls
 * start() before it touches or reads the board, and sets the host's fields after it, because
 * start() resets them.
 */
#pragma once

#include "game/tilemap/GameMap.h"
#include "kiln/core/Disposal.h"
#include "support/BoardText.h"
#include "support/GameTest.h"

/// A host that notes what the board tells it, and answers as the test has set it to.
struct TestHost : game::BoardHost {
    game::DeckSlots slots = {game::CB_HORIZONTAL, game::CB_VERTICAL, game::NO_COMBO, game::NO_COMBO};
    std::optional<game::BoosterType> booster;
    std::optional<double> multiplier;
    bool isMovesGame = true;
    bool isCollecting = false;
    bool isSuccess = true;
    std::map<std::string, game::ObjectiveIcon> icons;
    std::function<void()> onReport;

    int score = 0;
    int nbMovesSpent = 0;
    int nbBoostersSpent = 0;
    int nbSettles = 0;
    int nbEnds = 0;
    game::UpdateMissionVO reported;
    // True once a cell is checked and false once it is unchecked; a cell that the board has not
    // mentioned has no entry.
    std::map<game::Cell, bool> patternCells;

    game::DeckSlots deck() const override { return slots; }
    void addPoints(int points) override { score += points; }
    void spendMove() override { ++nbMovesSpent; }
    bool countsMoves() const override { return isMovesGame; }
    std::optional<double> multiplierProgress() const override { return multiplier; }
    void setMultiplierProgress(double progress) override { multiplier = progress; }
    void onSettled() override { ++nbSettles; }
    void onGameEnded() override { ++nbEnds; }
    bool isCollectMission() const override { return isCollecting; }
    bool isMissionSuccess() const override { return isSuccess; }
    std::optional<game::BoosterType> activeBooster() const override { return booster; }
    void checkPatternCell(game::Cell cell, game::Tile&, bool) override { patternCells[cell] = true; }
    void uncheckPatternCell(game::Cell cell) override { patternCells[cell] = false; }

    void updateMissionInfo(const game::UpdateMissionVO& counters) override {
        // Stored before the callback runs, so that onReport can read the new counters. Each report
        // replaces the former one; nothing is added up here.
        reported = counters;
        if (onReport)
            onReport();
    }

    game::ObjectiveIcon objectiveIcon(const std::string& collectType) const override {
        return icons.contains(collectType) ? icons.at(collectType) : game::ObjectiveIcon{};
    }

    // Clearing the booster makes it serve once: activeBooster() is empty from here on, until a
    // test sets another.
    void spendBooster(game::BoosterType) override {
        booster.reset();
        ++nbBoostersSpent;
    }
};

/// A fixture that puts a board, drawn as text, on the current screen and plays it.
class BoardTest : public GameTest {
protected:
    static constexpr double SETTLE_SECONDS = 0.8;

    using GameTest::GameTest;

    /// In place of the former board, with a fresh host.
    void start(const game::BoardSetup& setup, game::BoardOptions options = {}) {
        // The former board goes before the host is reset, so that a late report from it does not
        // end up in the fresh counters.
        kiln::discard(board);
        host = {};
        board = screen->add<game::GameMap>(host, std::move(options));
        board->startMatchThree(setup);
        // Taken right after the start, before any move, as text() tells new tiles from old ones by
        // this list.
        _startingTiles = board->field().tiles();
    }

    void start(std::string_view text, game::BoardOptions options = {}) {
        const game::Cells cells = boardText::parse(text);
        start(boardText::setupOf(cells), std::move(options));
        // Screws go onto the live tiles once the match has started, in the number that the text
        // gives for each cell.
        for (const game::Cell cell : findTiles(cells, std::mem_fn(&game::TileState::isScrewed)))
            board->tileAt(cell)->setNbScrews(cells[cell].tile->nbScrews);
    }

    platform::Point stagePointOf(game::Cell cell) const {
        return board->field().localToStage(board->field().centerOf(cell));
    }

    /// Reaches the tiles even while their pictures are still falling.
    void touch(const game::CellList& cells) const {
        // Tiles are looked up one at a time in the order of the list, as a dragged pointer would
        // meet them, so an earlier touch may affect a later one. Each cell must hold a tile.
        for (const game::Cell cell : cells)
            board->tileAt(cell)->dispatch(platform::EventType::PointerOver);
    }

    // The booster is set first so that it is active during the touch. It stays active afterwards
    // unless the board spends it.
    void useBooster(game::BoosterType type, game::Cell cell) {
        host.booster = type;
        touch({cell});
    }

    /// The board now, with "+" for every tile that it did not start with.
    std::string text() const {
        // Tiles are compared by identity, not by place: one that fell to another cell is still an
        // old tile and gets no "+", while a new tile of the same kind in the same cell does.
        game::CellList newTiles;
        for (const game::TilePtr& tile : board->field().tiles())
            if (std::ranges::count(_startingTiles, tile) == 0)
                newTiles.push_back(tile->cell);
        return boardText::write(board->cells(), newTiles);
    }

    /// The counters that the host last heard of, those at 0 left out: "nbColor0=3 nbTiles=3".
    std::string counters() const {
        // Empty when every counter is 0, as before the first report, so a test can compare with
        // "".
        std::string list;
        for (const auto& [name, value] : host.reported.counters())
            if (value != 0)
                list += (list.empty() ? "" : " ") + name + "=" + std::to_string(value);
        return list;
    }

    // The order is that of the field's tiles, not the order in which they were touched.
    game::CellList selectedCells() const {
        game::CellList cells;
        for (const game::TilePtr& tile : board->field().tiles())
            if (tile->selected())
                cells.push_back(tile->cell);
        return cells;
    }

    TestHost host;
    std::shared_ptr<game::GameMap> board;

private:
    std::vector<game::TilePtr> _startingTiles;
};
