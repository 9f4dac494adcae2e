/*
 * Owns the booster slots and turns their taps into arming, disarming or a shop popup. Every arming
 * starts by resetting all slots, so no more than one is selected at a time, and the selected slot
 * is the bar's only record of that state.
 */
#include "game/hud/Boosters.h"

#include "game/Assets.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/BoosterPopup.h"
#include "kiln/core/Callbacks.h"

namespace game {

Boosters::Boosters(std::function<void(BoosterType)> activateCB, std::function<void()> deactivateCB)
    : _activateCB(std::move(activateCB)), _deactivateCB(std::move(deactivateCB)),
      _bgBooster(addPicture(*this, "BGBooster")) {
    // Slots are stored in the order of BOOSTER_TYPES, which must agree with indexOf because
    // booster(type) uses that as the position.
    for (const BoosterType type : BOOSTER_TYPES) {
        _boosters.push_back(add<Booster>(type, _bgBooster->width()));
        _boosters.back()->tapped.connect(*this, [this, type] { onTap(booster(type)); });
    }
}

Booster* Boosters::selectedBooster() const {
    const auto selected = std::ranges::find_if(_boosters, &Booster::isSelected);
    return selected == _boosters.end() ? nullptr : selected->get();
}

void Boosters::selectBooster(BoosterType type) {
    // This has to come before the others are hidden, since reset makes a slot visible again.
    resetAll();
    for (const auto& booster : _boosters)
        booster->isVisible = booster->type() == type;
    booster(type).select();
}

void Boosters::resetAll() {
    for (const auto& booster : _boosters)
        booster->reset();
}

void Boosters::onTap(Booster& booster) {
    // The sound is chosen first because resetAll clears the selection it depends on.
    playSound(booster.isSelected() ? "sndUIBack" : "sndUIBtnClickSoft");
    if (booster.isSelected()) {
        resetAll();
        callIfSet(_deactivateCB);
    } else if (booster.quantity() > 0) {
        selectBooster(booster.type());
        callIfSet(_activateCB, booster.type());
    } else {
        KlnCore::currentScreen->add<BoosterPopup>(booster);
    }
}

} // namespace game
