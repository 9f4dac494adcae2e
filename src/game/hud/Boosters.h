#pragma once

#include "game/hud/Booster.h"

namespace game {

/// The booster bar. A tap arms a booster, disarms it again, or opens its shop when none is left. Without callbacks and
/// with the pointer off, it only shows the stock.
class Boosters : public Widget {
public:
    /// The top of the buttons, in reference units.
    static constexpr int Y_OFFSET = 20;

    /// Told when the player arms a booster, and when the player disarms it.
    explicit Boosters(std::function<void(BoosterType)> activateCB = {}, std::function<void()> deactivateCB = {});

    Booster& booster(BoosterType type) const { return *_boosters.at(game::indexOf(type)); }
    Booster& boosterLine() const { return booster(BoosterType::Line); }
    Booster& boosterOneColor() const { return booster(BoosterType::OneColor); }
    Booster& boosterDelOne() const { return booster(BoosterType::DelOne); }
    Picture& bgBooster() const { return *_bgBooster; }

    /// Null while none is armed.
    Booster* selectedBooster() const;
    /// Neither of these calls back.
    void selectBooster(BoosterType type);
    void resetAll();

private:
    void onTap(Booster& booster);

    std::function<void(BoosterType)> _activateCB;
    std::function<void()> _deactivateCB;
    std::shared_ptr<Picture> _bgBooster;
    std::vector<std::shared_ptr<Booster>> _boosters;
};

} // namespace game
