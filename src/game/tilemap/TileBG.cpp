/*
 * Draws what lies beneath the tiles: flashes that are hidden until a cell is clicked or cleared,
 * and pattern marks that stay visible. Both load one frame per colour and pick theirs by colour
 * number. The two flash effects share light(), which resets the clip before new tweens start.
 */
#include "game/tilemap/TileBG.h"

#include "game/tilemap/TileArt.h"
#include "game/tilemap/rules/TileState.h"
#include "kiln/core/KlnCore.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double THROB_ALPHA = 0.5;
constexpr double THROB_START_SCALE = 0.7;
constexpr double THROB_PEAK_SCALE = 1.4;
constexpr double THROB_SECONDS = 0.25;

constexpr double GLOW_SCALE = 1.5;
constexpr double SWOLLEN_SCALE = 3;
constexpr double GLOW_END_SCALE = 0.5;
/// It stays for that long, then shrinks for as long.
constexpr double GLOW_SECONDS = 0.5;

constexpr double PATTERN_MARK_SCALE = 1.5;

// Frame n holds colour n, so a colour passed to setCurrentFrame must lie between 0 and NB_COLORS -
// 1.
std::vector<BitmapPtr> inEveryColor(BitmapPtr (*art)(int)) {
    std::vector<BitmapPtr> frames(NB_COLORS);
    for (int color = 0; color < NB_COLORS; ++color)
        frames[color] = art(color);
    return frames;
}

} // namespace

CellUnderlay::CellUnderlay(Art art, Point home) : KlnClip(inEveryColor(art)), xIni(home.x), yIni(home.y), _art(art) {
    centerPivot();
    setPosition(home);
}

void CellUnderlay::updateDalto() {
    setFrames(inEveryColor(_art));
}

TileBG::TileBG(Point home) : CellUnderlay(flashArt, home) {
    isVisible = false;
}

void TileBG::fxClicked(int color) {
    light(color, Skin::theme().offset, THROB_ALPHA, THROB_START_SCALE);
    // The scale goes from 0.7 to 1.4 and back, then the flash hides.
    tween(*this, THROB_SECONDS).scaleTo(THROB_PEAK_SCALE).yoyo().onComplete(*this, [this] { isVisible = false; });
}

void TileBG::fxRemoved(int color, bool isSwelling) {
    light(color, 0, 1, GLOW_SCALE);
    if (isSwelling)
        tween(*this, GLOW_SECONDS).scaleTo(SWOLLEN_SCALE);
    // The delay equals the length of the swelling, so the tweens follow each other: 1.5 to 3, then
    // down to 0.5. Without swelling the glow holds 1.5 first.
    tween(*this, GLOW_SECONDS).scaleTo(GLOW_END_SCALE).delay(GLOW_SECONDS).onComplete(*this, [this] {
        isVisible = false;
    });
}

void TileBG::light(int color, double drop, double opacity, double scale) {
    // A tween left from an earlier flash could otherwise hide this one when it completes.
    stopTweens(*this);
    setCurrentFrame(color);
    // Counted from the resting place, so repeated clicks do not add up their drops.
    y = yIni + scaled(drop);
    alpha = opacity;
    setScale(scale);
    isVisible = true;
}

// The lambda is needed because tileFxArt takes a second parameter, so its address does not fit
// Art.
TileBGPattern::TileBGPattern(Point home, int color) : CellUnderlay([](int type) { return tileFxArt(type); }, home) {
    setCurrentFrame(color);
    setScale(PATTERN_MARK_SCALE);
}

} // namespace game
