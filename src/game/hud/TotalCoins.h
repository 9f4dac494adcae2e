#pragma once

#include "game/hud/kit/Texts.h"
#include "game/hud/kit/Widget.h"
#include "kiln/fx/KlnEmitter.h"

namespace game {

struct CoinEffect {
    /// Where the coins spring from: its position plus the offset, read in the counter's own space. By default they
    /// spring from the counter's coin.
    Node* target = nullptr;
    Point offset;
    /// By default the gain that the counter was built with.
    int gainedCoins = 0;
    /// What the count climbs from; by default the profile's total.
    std::optional<int> startCoins;
};

/// The coin counter, centred on a banner's width.
class TotalCoins : public Widget {
public:
    /// Credits the gain to the profile at once, and counts it up shortly afterwards.
    explicit TotalCoins(int gainedCoins = 0);

    /// For coins that the profile holds already: shows the balance as it stood before them, and counts them up shortly
    /// afterwards.
    void countUpFrom(int before);

    /// A burst of coins and a count-up. Only for show: the profile does not change.
    void launchAddCoinFX(const CoinEffect& effect = {});
    void showCount(int nbCoins);

    KlnString& totalCoins() const { return *_line; }
    KlnText& txtTotalCoins() const { return *_count; }

private:
    void countUp(int from, int to);
    void burstFrom(Node& target, Point offset);
    Point centerOfElement(int index) const { return _line->position() + _line->getCenterPositionFromIndex(index); }

    int _gainedCoins;
    std::shared_ptr<Picture> _footprint;
    std::shared_ptr<KlnText> _count;
    std::shared_ptr<KlnString> _line;
};

/// For a screen, where its white letters need a plate. It is centred, with its top at that many reference units.
std::shared_ptr<TotalCoins> addCoinsOnPlate(Container& screen, double top);

} // namespace game
