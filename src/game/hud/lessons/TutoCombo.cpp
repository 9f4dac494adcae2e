#include "game/hud/lessons/TutoCombo.h"

#include "game/Registry.h"
#include "game/hud/deckEditor/DeckEditor.h"
#include "game/hud/popups/PreLevelPopup.h"
#include "game/tilemap/rules/ComboIds.h"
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
    /// How far right the hole lies for each combo between the first spare one, which starts a row, and this one.
    double comboPitch = 0;
    bool showsSparkles = true;
};

enum StepIndex : std::size_t { STEP_OPEN, STEP_PRESENT, STEP_EQUIP, STEP_PLACE, STEP_VALIDATE, STEP_DONE };

constexpr Step STEPS[] = {
    {.text = TUTO_COMBO_START, .holeArt = "MaskButtonBig", .holeCenter = {0, 197}},
    {.text = TUTO_COMBO_TAP_IT, .holeArt = "MaskButtonSquare", .holeCenter = {-90, 118}, .comboPitch = 60},
    {.text = TUTO_COMBO_TAP_EQUIP, .holeArt = "MaskButtonBig", .holeCenter = {90, 197}, .showsSparkles = false},
    {.text = TUTO_COMBO_TAP_REPLACE, .holeArt = "MaskDeck", .holeCenter = {0, -102}},
    {.text = TUTO_COMBO_TAP_VALIDATE, .holeArt = "MaskButtonBig", .holeCenter = {90, 197}},
    {.text = TUTO_COMBO_END},
};

constexpr double TEXT_BOX_Y = 680;

} // namespace

TutoCombo::TutoCombo(int iCombo, PreLevelPopup& preLevelPopup)
    : GuidedOverlay(TEXT_BOX_Y), _iCombo(iCombo), _preLevelPopup(preLevelPopup), _cover(add<KlnRectSlicer>()) {
    setPosition(preLevelPopup.position() * -1);
    _cover->alpha = 0;
    _cover->setRoomRect(coveredArea());
    playStep();
    // From the first moment, so that no press, however early, leaves it behind the editor.
    KlnCore::stage->on(EventType::Click, *this, [this] { onClickStage(); });
}

void TutoCombo::playStep() {
    const Step& step = STEPS[_step];
    std::vector<Hole> holes;
    if (step.holeArt) {
        const Point center = step.holeCenter + Point{step.comboPitch * (_iCombo - FIRST_SPARE_COMBO), 0};
        holes.push_back(Hole(step.holeArt).around(_preLevelPopup.position() + scaled(center)));
    }
    pointAt(holes, Locale::text(step.text));
    _cover->setSourceRects(targets());
    _cover->redraw();
    _cover->isVisible = veil().isVisible = !holes.empty();
    if (KlnEmitter* sparkles = _preLevelPopup.comboEmitter())
        sparkles->isVisible = step.showsSparkles;
}

// The click has done its work below by now, so the editor already stands where it leads.
void TutoCombo::onClickStage() {
    const std::optional<std::size_t> step = _step == STEP_DONE ? std::nullopt : stepOfEditor();
    if (!step) {
        if (KlnEmitter* sparkles = _preLevelPopup.comboEmitter())
            sparkles->isVisible = true;
        discard(*this);
        return;
    }
    if (*step != _step) {
        _step = *step;
        playStep();
    }
}

std::optional<std::size_t> TutoCombo::stepOfEditor() const {
    const DeckEditor* editor = _preLevelPopup.deckEditor();
    if (!editor)
        return std::nullopt;
    if (!editor->isOpen())
        return player().isEquipped(_iCombo) ? STEP_DONE : STEP_OPEN;
    if (editor->presentedCombo() != NO_COMBO)
        return editor->presentedCombo() == _iCombo && !editor->isInDeck(_iCombo) ? std::optional(STEP_EQUIP)
                                                                                 : std::nullopt;
    if (editor->comboToPlace() != NO_COMBO)
        return editor->comboToPlace() == _iCombo ? std::optional(STEP_PLACE) : std::nullopt;
    if (!editor->isInDeck(_iCombo))
        return STEP_PRESENT;
    return editor->canValidate() ? std::optional(STEP_VALIDATE) : std::nullopt;
}

} // namespace game
