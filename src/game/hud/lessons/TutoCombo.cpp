#include "game/hud/lessons/TutoCombo.h"

#include "game/hud/popups/PreLevelPopup.h"
#include "kiln/core/KlnCore.h"
#include "kiln/utils/KlnRectSlicer.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

struct Step {
    TextKey text;
    /// Without one, every control is free.
    const char* holeArt = nullptr;
    /// From the briefing's centre.
    Point holeCenter;
    /// How far right the hole lies for each combo before this one in its row.
    double comboPitch = 0;
    bool showsSparkles = true;
};

constexpr Step STEPS[] = {
    {.text = TUTO_COMBO_START, .holeArt = "MaskButtonBig", .holeCenter = {0, 197}},
    {.text = TUTO_COMBO_TAP_IT, .holeArt = "MaskButtonSquare", .holeCenter = {-90, 118}, .comboPitch = 60},
    {.text = TUTO_COMBO_TAP_EQUIP, .holeArt = "MaskButtonBig", .holeCenter = {90, 197}, .showsSparkles = false},
    {.text = TUTO_COMBO_TAP_REPLACE, .holeArt = "MaskDeck", .holeCenter = {0, -102}},
    {.text = TUTO_COMBO_TAP_VALIDATE, .holeArt = "MaskButtonBig", .holeCenter = {90, 197}},
    {.text = TUTO_COMBO_END},
};

constexpr int FIRST_COMBO_OF_ROW = 4;
constexpr double TEXT_BOX_Y = 680;
/// As long as the screen takes to appear.
constexpr double DEAF_SECONDS = 1;

} // namespace

TutoCombo::TutoCombo(int iCombo, PreLevelPopup& preLevelPopup)
    : GuidedOverlay(TEXT_BOX_Y), _iCombo(iCombo), _preLevelPopup(preLevelPopup), _cover(add<KlnRectSlicer>()) {
    setPosition(preLevelPopup.position() * -1);
    _cover->alpha = 0;
    _cover->setRoomRect(coveredArea());
    playStep();
    delayedCall(*this, DEAF_SECONDS, [this] {
        KlnCore::stage->on(EventType::Click, *this, [this](const Event& event) { onClickStage(event); });
    });
}

void TutoCombo::playStep() {
    const Step& step = STEPS[_step];
    std::vector<Hole> holes;
    if (step.holeArt) {
        const Point center = step.holeCenter + Point{step.comboPitch * (_iCombo - FIRST_COMBO_OF_ROW), 0};
        holes.push_back(Hole(step.holeArt).around(_preLevelPopup.position() + scaled(center)));
    }
    pointAt(holes, Locale::text(step.text));
    _cover->setSourceRects(targets());
    _cover->redraw();
    _cover->isVisible = veil().isVisible = !holes.empty();
    if (KlnEmitter* sparkles = _preLevelPopup.comboEmitter())
        sparkles->isVisible = step.showsSparkles;
}

void TutoCombo::onClickStage(const Event& click) {
    // A hole is a little larger than its controls, and a click between them has done nothing.
    const bool isObeyed = veil().isOpenAt(click.position) && dynamic_cast<KlnButton*>(click.target);
    if (veil().isVisible && !isObeyed)
        return;
    if (++_step < std::size(STEPS))
        playStep();
    else
        discard(*this);
}

} // namespace game
