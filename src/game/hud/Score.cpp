/*
 * Keeps the points as a number for currentScore and shows them through Counter as text formatted
 * by KlnU::getComaFormat.
 */
#include "game/hud/Score.h"

#include "game/Locale.h"
#include "kiln/utils/KlnU.h"

namespace game {

Score::Score(bool isLevel)
    : Counter(isLevel ? "" : Locale::text(HUD_SCORE),
              isLevel ? ValueLook{.size = 20, .top = 0} : ValueLook{.size = 26, .top = 16}) {
    setCurrentScore(0);
}

void Score::setCurrentScore(int score) {
    _currentScore = score;
    show(KlnU::getComaFormat(score));
}

} // namespace game
