#pragma once

#include "game/hud/kit/ThemedBar.h"

#include <vector>

namespace game {

/// A level's score against its full-star score. It decides how many stars the level gives.
class StarBar : public ThemedBar {
public:
    /// The points that a win gives for each move and each second left.
    static constexpr int HIT_BAR_INCREMENT = 100;
    static constexpr int SECOND_BAR_INCREMENT = 50;

    /// The ratios are the percentages of the first two stars; the third takes a full bar. A score of 0, or fewer than
    /// two ratios, give the defaults.
    explicit StarBar(int fullStarScore = 0, const std::vector<int>& starRatios = {});

    int maxScoreValue() const { return _maxScoreValue; }
    int nbStars() const { return _nbStars; }

    /// Unlike a plain bar's it is not cut to thousandths, so that adding to it in steps loses nothing.
    double progress() const override { return _progress; }
    /// Lights the stars that it reaches; they never go out.
    void setProgress(double progress) override;
    /// The same, by the score that the bar stands for.
    void setScore(int score) { setProgress(static_cast<double>(score) / _maxScoreValue); }

private:
    struct Mark {
        double threshold;
        std::shared_ptr<Picture> star;
    };

    void addMark(int percentage);

    int _maxScoreValue;
    std::vector<Mark> _marks;
    double _progress = 0;
    int _nbStars = 0;
};

} // namespace game
