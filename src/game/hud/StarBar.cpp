/*
 * Places three stars along a bar and lights them as the progress reaches their thresholds.
 * setScore and setProgress both end in the same clamped value, kept here in full precision while
 * the base bar draws it.
 */
#include "game/hud/StarBar.h"

#include "game/hud/kit/Pictures.h"

namespace game {
namespace {

constexpr int LENGTH = 82;
constexpr int HEIGHT = 6;
constexpr int DEFAULT_FULL_SCORE = 2400;
constexpr std::array DEFAULT_RATIOS = {50, 75};
/// Far less than one point of any score, far more than the rounding of a sum of steps.
constexpr double ROUNDING_SLACK = 1e-9;

} // namespace

StarBar::StarBar(int fullStarScore, const std::vector<int>& starRatios)
    : ThemedBar("StarBar", {.length = LENGTH, .height = HEIGHT}),
      _maxScoreValue(fullStarScore > 0 ? fullStarScore : DEFAULT_FULL_SCORE) {
    // A list with a single ratio is ignored as a whole; entries past the second are not read.
    const bool hasRatios = starRatios.size() >= DEFAULT_RATIOS.size();
    for (std::size_t i = 0; i < DEFAULT_RATIOS.size(); ++i)
        addMark(hasRatios ? starRatios[i] : DEFAULT_RATIOS[i]);
    addMark(100);
}

void StarBar::setProgress(double progress) {
    _progress = std::clamp(progress, 0.0, 1.0);
    for (int i = 0; i < std::ssize(_marks); ++i) {
        if (_progress + ROUNDING_SLACK >= _marks[i].threshold) {
            _marks[i].star->bitmap = themedArt("HUDStarOn");
            // With the defaults, 1800 of 2400 points give 0.75 and two stars. The maximum keeps
            // that count if the progress later falls.
            _nbStars = std::max(_nbStars, i + 1);
        }
    }
    ThemedBar::setProgress(_progress);
}

void StarBar::addMark(int percentage) {
    const Mark mark{percentage / 100.0, addPicture(*this, "HUDStarOff")};
    centerOn(*mark.star, {scaled(LENGTH) * mark.threshold, _barBG->bounds().center().y});
    _marks.push_back(mark);
}

} // namespace game
