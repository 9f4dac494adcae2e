#pragma once

#include "game/screens/comboPages/ShopPage.h"

namespace game {

/// One row a theme, to buy it or to put it on. A theme is known here by its position in the list.
class PageThemes : public ShopPage {
public:
    explicit PageThemes(ComboScreen& comboScreen);

private:
    void addRow(Container& list, int theme);
    void choose(int theme);
    void offer(int theme);
    void buy(int theme);
    static void equip(int theme);
};

} // namespace game
