#pragma once

#include "game/hud/Booster.h"
#include "game/hud/BoosterPack.h"
#include "game/hud/popups/DorvPopup.h"

namespace game {

/// The shop for one booster. A purchase, or Cancel, closes it.
class BoosterPopup : public DorvPopup {
public:
    explicit BoosterPopup(Booster& booster);

private:
    void buy(PackOffer offer);

    std::weak_ptr<Booster> _booster;
};

} // namespace game
