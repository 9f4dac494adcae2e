#include "bot/Strategy.h"

#include "bot/Effort.h"
#include "game/screens/levels/LevelScreen.h"
#include "game/tilemap/rules/Move.h"

#include <algorithm>
#include <cmath>

namespace bot {

using namespace game;

namespace {

/// A combo that is only set up still takes a move, and the new tiles may spoil it.
constexpr double NEXT_MOVE_WEIGHT = 0.5;
/// How many plain moves it weighs, out of the hundreds that a board offers: a player does not try them all either. They
/// are what builds a pattern, so there they get a longer look.
constexpr int ATTENTION = 5;
constexpr int PATTERN_ATTENTION = 10;
/// While nothing that it has seen helps, it goes on looking, up to that many times as long.
constexpr int PATIENCE = 6;

bool isOneColor(const Cells& cells, const Triple& triple) {
    const TileState* first = tileIn(cells, triple[0]);
    return first && std::ranges::all_of(triple, [&](Cell cell) {
               const TileState* tile = tileIn(cells, cell);
               return tile && tile->isFree() && tile->type == first->type;
           });
}

/// Those that the board accepts.
std::vector<Triple> findCombos(const Cells& cells, const DeckSlots& deck) {
    std::vector<Triple> combos;
    for (const Cell anchor : cells.cellsByRow())
        for (const int id : deck)
            if (id != NO_COMBO)
                if (const Triple triple = ComboShape{static_cast<ComboId>(id), anchor}.cells();
                    isOneColor(cells, triple) && !planMove(cells, triple, deck).isRefused)
                    combos.push_back(triple);
    return combos;
}

/// By colour, the tiles that a plain move may take; colours with fewer than three are left out.
std::vector<CellList> findPlainTiles(const Cells& cells) {
    std::vector<CellList> colors(NB_COLORS);
    const auto isPlain = [](const TileState& tile) { return tile.isFree() && !tile.isComboOnly() && !tile.isAnyComb; };
    for (const Cell cell : findTiles(cells, isPlain))
        colors.at(cells[cell].tile->type).push_back(cell);
    std::erase_if(colors, [](const CellList& tiles) { return tiles.size() < Triple().size(); });
    return colors;
}

Triple drawTriple(CellList tiles, Random& random) {
    Triple triple;
    for (Cell& cell : triple) {
        const auto drawn = tiles.begin() + random.below(static_cast<int>(tiles.size()));
        cell = *drawn;
        tiles.erase(drawn);
    }
    return triple;
}

/// Keeps the best of the moves that it is shown: the one that leaves the least to do, then the one that scores most.
class Judge {
public:
    Judge(const MissionVO& mission, const Position& position, const DeckSlots& deck)
        : _mission(mission), _position(position), _deck(deck) {}

    void weigh(const Triple& move) {
        const Position next = after(_position, move);
        const Cost cost = {effortAhead(next), -next.score};
        if (!_best || cost < _lowestCost) {
            _best = move;
            _lowestCost = cost;
        }
    }

    const std::optional<Triple>& best() const { return _best; }
    bool hasFoundHelp() const { return _best && _lowestCost.first < effortLeft(_mission, _position); }

private:
    using Cost = std::pair<double, int>;

    Position after(const Position& position, const Triple& move) const {
        return foresee(position, planMove(position.cells, move, _deck).clear);
    }

    /// The effort left, less a part of what the best combo on the board would save.
    double effortAhead(const Position& position) const {
        const double effort = effortLeft(_mission, position);
        double afterCombo = effort;
        for (const Triple& combo : findCombos(position.cells, _deck))
            afterCombo = std::min(afterCombo, effortLeft(_mission, after(position, combo)));
        return std::lerp(effort, afterCombo, NEXT_MOVE_WEIGHT);
    }

    const MissionVO& _mission;
    const Position& _position;
    const DeckSlots& _deck;
    std::optional<Triple> _best;
    Cost _lowestCost;
};

/// Draws them from each colour in turn.
void weighPlainMoves(Judge& judge, const Position& position, int attention) {
    const std::vector<CellList> colors = findPlainTiles(position.cells);
    Random random(position.score);
    const int firstColor = random.below(NB_COLORS);
    for (int i = 0; !colors.empty() && i < attention * (judge.hasFoundHelp() ? 1 : PATIENCE); ++i)
        judge.weigh(drawTriple(colors[(firstColor + i) % colors.size()], random));
}

} // namespace

std::optional<Triple> chooseMove(const MissionVO& mission, const Position& position, const DeckSlots& deck) {
    Judge judge(mission, position, deck);
    for (const Triple& combo : findCombos(position.cells, deck))
        judge.weigh(combo);
    const bool isPattern = mission.missionType == MissionType::HasPattern;
    weighPlainMoves(judge, position, isPattern ? PATTERN_ATTENTION : ATTENTION);
    return judge.best();
}

std::optional<Triple> chooseMove(const LevelScreen& screen) {
    const GameMap& board = screen.gameMap();
    if (const auto guided = guidedMoveOf(screen.missionVO()); guided && board.nbMoves() == 0)
        return guided;
    return chooseMove(screen.missionVO(), {board.cells(), board.updateMissionVO(), screen.score().currentScore()},
                      screen.deck());
}

std::optional<Triple> guidedMoveOf(const MissionVO& mission) {
    const CellList targets = mission.lesson.targets();
    return targets.size() == Triple().size() ? std::optional(Triple{targets[0], targets[1], targets[2]}) : std::nullopt;
}

} // namespace bot
