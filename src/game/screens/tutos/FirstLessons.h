#pragma once

#include "game/screens/tutos/TutoScreen.h"

namespace game {

/// One of the lessons that a new player goes through. Each leads to the next, and the last to the first level, or to
/// the map for a player who has seen them before.
class FirstLesson : public TutoScreen {
protected:
    explicit FirstLesson(std::size_t index);

private:
    void restart() override;
    void onMovesEnded() override;
    void goOn();
    static void leaveTheLessons();

    std::size_t _index;
};

/// Any three tiles of one colour can be taken.
class TutoScreen0 : public FirstLesson {
public:
    TutoScreen0() : FirstLesson(0) {}
};

/// Three in a row are a combo.
class TutoScreen1 : public FirstLesson {
public:
    TutoScreen1() : FirstLesson(1) {}
};

/// So are three in a column, and one stroke takes them.
class TutoScreen2 : public FirstLesson {
public:
    TutoScreen2() : FirstLesson(2) {}
};

} // namespace game
