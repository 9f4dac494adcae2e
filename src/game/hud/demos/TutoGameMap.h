#pragma once

#include "game/hud/demos/DemoScript.h"
#include "game/tilemap/GameMap.h"

namespace game {

/// A line of text and a real board that plays a script, fades out and starts again, centred on x 0. It is its board's
/// host, so its moves reach neither a level nor the profile; and it takes no touches.
class TutoGameMap : public Container, private BoardHost {
public:
    /// It plays at once.
    explicit TutoGameMap(DemoScript script);

    /// From the beginning.
    void play();
    /// No further tap is made until `play`.
    void stop();

    const GameMap& board() const { return *_board; }

private:
    DeckSlots deck() const override { return {_script.combo, NO_COMBO, NO_COMBO, NO_COMBO}; }

    void buildBoard();

    DemoScript _script;
    std::shared_ptr<GameMap> _board;
};

} // namespace game
