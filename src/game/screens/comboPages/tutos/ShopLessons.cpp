#include "game/screens/comboPages/tutos/ShopLessons.h"

#include "game/Locale.h"
#include "game/hud/deckEditor/ComboButtons.h"
#include "game/hud/kit/Buttons.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Texts.h"

namespace game {
namespace {

/// In stage heights: the veil must still cover the stage while the shop slides in.
constexpr double VEIL_HEIGHT = 1.1;

constexpr Point BUBBLE_CENTER = {240, 400};
constexpr double TEXT_SIZE = 24;
/// Where the two bubbles have room for a text, on their face.
constexpr Rect BUY_TEXT = {40, 240, 400, 82};
constexpr Rect EQUIP_TEXT = {30, 46, 420, 100};

constexpr Point SLOT_TARGET_SIZE = {80, 70};

} // namespace

ShopLesson::ShopLesson() {
    const auto veil = addPicture(*this, "BGTutoEquipWhite", {}, {.ignoreCaching = true});
    veil->setWidth(KlnCore::stage->stageWidth());
    veil->setHeight(KlnCore::stage->stageHeight() * VEIL_HEIGHT);
    centerOn(*veil, {scaled(BUBBLE_CENTER.x), KlnCore::stage->stageHeight() / 2.0});
}

TutoPopup& ShopLesson::addBubble(std::string_view symbol, TextKey text, const Rect& textArea) {
    // It keeps close to what it speaks of, which does not move down on a tall device as the stage's centre does.
    const auto bubble = add<TutoPopup>(themedArt(symbol), PopupOptions{.centered = false});
    bubble->setPosition(scaled(BUBBLE_CENTER));
    bubble->containerContent->x = -bubble->w / 2;
    const auto label = addText(*bubble->containerContent, Locale::text(text),
                               {.size = TEXT_SIZE, .width = textArea.width, .height = textArea.height});
    // On the face of the bubble round that area, which a band along its bottom leaves higher in some themes and not in
    // others. The content starts at the art's top left, and the stretch across the device keeps the art's heights.
    centerInkOn(*label, faceOf(*bubble->popupBG().bitmap, scaled(textArea.center())).center());
    return *bubble;
}

BuyLesson::BuyLesson(const ButtonPtr& priceButton, std::function<void()> onTapped) {
    addBubble("BgTutoGetFirstCombo", TUTO_TAP_HERE_COMBO, BUY_TEXT).setInteractive(false);
    centerOn(*addPicture(*this, "FrameButtonLarge"), priceButton->bounds().center());
    addChild(priceButton)->on(EventType::Click, *this, [this, onTapped = std::move(onTapped)] {
        onTapped();
        discard(*this);
    });
}

EquipLesson::EquipLesson(int comboInSlot, Point slotCenter, std::function<void()> onTapped) {
    const auto slot = add<SlotButton>(comboInSlot);
    slot->setPosition(slotCenter);
    slot->setWobbling(true);
    addPicture(*this, "BGTutoEquipFrame", {}, {.ignoreCaching = true});

    TutoPopup& bubble = addBubble("PopupTutoComboGraph", COMBO_EQUIP, EQUIP_TEXT);
    const ButtonPtr target =
        bubble.addButton(makeButton("BtnSquareGrey"), std::move(onTapped), KlnPopup::NONE, {.sound = "sndUIBtnClick"});
    target->alpha = 0;
    target->setWidth(scaled(SLOT_TARGET_SIZE.x));
    target->setHeight(scaled(SLOT_TARGET_SIZE.y));
    centerOn(*target, slotCenter - bubble.position());
    target->on(EventType::Click, *this, [this] { discard(*this); });
}

} // namespace game
