#pragma once

#include "game/TextKey.h"
#include "game/hud/kit/Widget.h"
#include "game/hud/popups/TutoPopup.h"

// The two lessons of the combo catalogue. Each lies at the shop's origin and veils all of it, but for a twin of the one
// control to tap. That tap calls back and ends the lesson.
namespace game {

class ShopLesson : public Widget {
protected:
    ShopLesson();

    /// A panel across the device. The text's area is in reference units, on the panel's art.
    TutoPopup& addBubble(std::string_view symbol, TextKey text, const Rect& textArea);
};

class BuyLesson : public ShopLesson {
public:
    /// The button already stands where it is to be shown.
    BuyLesson(const ButtonPtr& priceButton, std::function<void()> onTapped);
};

class EquipLesson : public ShopLesson {
public:
    /// What the slot holds now, and its centre in pixels.
    EquipLesson(int comboInSlot, Point slotCenter, std::function<void()> onTapped);
};

} // namespace game
