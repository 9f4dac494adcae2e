/*
 * Lays a veil and a text box over a screen and drives them through the steps of a lesson. Each
 * step replaces the targets, moves the box if it would cover them, then cuts the veil and starts
 * the fades.
 */
#include "game/hud/lessons/GuidedOverlay.h"

#include "game/hud/kit/Fades.h"
#include "game/hud/kit/Pictures.h"

namespace game {
namespace {

constexpr double OVERSCAN = 12;
constexpr double VEIL_DELAY = 1;
constexpr double TEXT_BOX_GAP = 4;

} // namespace

GuidedOverlay::GuidedOverlay(double textBoxY) : _veil(add<Veil>(coveredArea())), _textBox(add<TextBox>()) {
    isPointerEnabled = false;
    centerOnX(*_textBox, scaled(KlnCore::wRef) / 2);
    _textBox->y = textBoxY * KlnCore::scaleY;
}

Rect GuidedOverlay::coveredArea() {
    Rect stage = Rect::fromSize(KlnCore::stage->size());
    // A stage wider than the reference area starts left of zero: 800 pixels over 640 gives -80.
    stage.x = (scaled(KlnCore::wRef) - stage.width) / 2;
    return stage.inflated(scaled(OVERSCAN));
}

void GuidedOverlay::pointAt(const std::vector<Hole>& holes, std::string text) {
    _targets.clear();
    Rect allHoles;
    for (const Hole& hole : holes)
        allHoles = allHoles.united(_targets.emplace_back(hole.area));
    keepTextClearOf(allHoles);

    _veil->uncover(holes);
    fadeIn(*_veil, VEIL_DELAY);
    _textBox->say(std::move(text), TextBox::OPENING);
}

void GuidedOverlay::keepTextClearOf(const Rect& area) {
    const Rect keptFree = area.inflated(scaled(TEXT_BOX_GAP));
    // Without holes, or with no overlap, the box stays where the step before left it.
    if (area.isEmpty() || !_textBox->bounds().overlaps(keptFree))
        return;
    // With 300 to 500 kept free and a box 150 high, a stage of 600 is too short for 650, so the
    // box goes to 150.
    const bool fitsBelow = keptFree.bottom() + _textBox->height() <= KlnCore::stage->stageHeight();
    _textBox->y = fitsBelow ? keptFree.bottom() : keptFree.y - _textBox->height();
}

} // namespace game
