/*
 * Draws coloured beams that hold for a moment, thin out and leave the scene. Both public entry
 * points work out origins, angles and thicknesses, then hand each beam to one helper with a slot
 * number. Slots count from 0 in each call, so a later call takes over the clips of an earlier one,
 * even in the middle of their tween.
 */
#include "game/tilemap/fx/LineEffects.h"

#include "game/Skin.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"

namespace game {
namespace {

/// By combo id.
constexpr std::array<std::array<double, 2>, NB_COMBOS> ANGLES = {
    {{0, 180}, {90, 270}, {0, 270}, {180, 90}, {135, 315}, {45, 225}, {180, 270}, {0, 90}}};

constexpr Point PIVOT = {4, 8};
constexpr double EDGE_THICKNESS = 3;
/// The side beams start below the top one.
constexpr double SIDE_DROP = 9;
constexpr double END_THICKNESS = 0.1;
constexpr double HOLD_SECONDS = 0.5;
constexpr double THINNING_SECONDS = 0.8;

} // namespace

void LineEffects::addFX(Container& layer, ComboId id, Point origin, double spacing, int color) {
    const int nbBeams = id == CB_DIAG_UP_RIGHT || id == CB_DIAG_DOWN_RIGHT ? 4 : 2;
    for (int line = 0; line < nbBeams; ++line)
        addSingleFX(layer, line, {origin - Point{0, line < 2 ? 0 : spacing}, ANGLES.at(id)[line % 2], color});
}

void LineEffects::addFullFX(Container& screen, const std::vector<int>& colors) {
    const Rect stage = Rect::fromSize(runtime().stage().size());
    const std::array<std::pair<Point, double>, LINES_PER_COLOR> edges = {{{{0, 0}, 0},
                                                                          {{stage.width, scaled(SIDE_DROP)}, 90},
                                                                          {{stage.width, stage.height}, 180},
                                                                          {{0, scaled(SIDE_DROP)}, 90}}};
    const int nbColors = static_cast<int>(colors.size());
    int slot = 0;
    for (int index = 0; index < nbColors; ++index) {
        // With three colours the beams are 3, 2 and 1 thick. Each colour uses four slots, so a
        // list longer than NB_COLORS makes the slot lookup throw.
        const double thickness = EDGE_THICKNESS * (nbColors - index) / nbColors;
        for (const auto& [corner, angle] : edges)
            addSingleFX(screen, slot++, {screen.stageToLocal(corner), angle, colors[index], thickness});
    }
}

void LineEffects::addSingleFX(Container& parent, int slot, const Beam& beam) {
    std::shared_ptr<KlnClip>& line = _fxLines.at(slot);
    if (!line)
        line = std::make_shared<KlnClip>();
    // A clip taken over may still be thinning, and the end of that old tween would remove the new
    // beam from its parent.
    stopTweens(*line);
    line->setFrames({themedArt("FXLongColor" + std::to_string(beam.color))});
    // Must come before the bitmap is placed, which divides by the scaleX that this width gives.
    line->setWidth(runtime().stage().stageHeight());
    // The stretch must not carry the pivot with it, or the beam would start well behind its origin.
    line->getBitmap().setPosition({-scaled(PIVOT.x) / line->scaleX, -scaled(PIVOT.y)});
    // The bitmap's vertical offset is not divided by this scale, so it grows and shrinks with the
    // beam's thickness.
    line->scaleY = beam.thickness;
    line->rotation = beam.angle;
    line->setPosition(beam.origin);
    parent.addChild(line);
    // Taken off rather than hidden: a hidden beam would still stretch its parent's bounds.
    tween(*line, THINNING_SECONDS)
        .to(Property::ScaleY, END_THICKNESS)
        .delay(HOLD_SECONDS)
        .onComplete(*line, [spent = line.get()] { spent->removeFromParent(); });
}

void LineEffects::dispose() {
    for (auto& line : _fxLines)
        discard(line);
}

} // namespace game
