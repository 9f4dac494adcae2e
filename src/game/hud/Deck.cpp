/*
 * Shows the profile's selected combos as icons under a title. The constructor adds the title and
 * footprint once; updateDeck then rebuilds all the icons from the profile, asking placeOfSlot
 * where each goes, so it can be called again whenever the selection changes.
 */
#include "game/hud/Deck.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/Counter.h"
#include "game/hud/kit/Pictures.h"

namespace game {
namespace {

constexpr double LEVEL_WIDTH = 110;
constexpr double GAME_MODE_WIDTH = 195;
constexpr int NB_LEVEL_COLUMNS = 2;
constexpr double FIRST_ROW_Y = 25;
constexpr double ROW_PITCH = 36;
/// Of a level's deck that has a single row.
constexpr double LONE_ROW_Y = 36;
constexpr Point COMBO_INSET = {3, 3};
constexpr double COMBO_SCALE = 0.5;

} // namespace

Deck::Deck(Type type) : _type(type), _footprint(addFootprint(*this, "HUDInfoBG")), _icons(add<Container>()) {
    const double width = type == FOR_LEVEL ? LEVEL_WIDTH : GAME_MODE_WIDTH;
    addHudTitle(*this, Locale::text(HUD_COMBOS), width);
    centerOnX(*_footprint, scaled(width) / 2);
    updateDeck();
}

void Deck::updateDeck() {
    std::vector combos(player().selectedCombo.begin(), player().selectedCombo.end());
    // Blank slots go first, so that the icons close up and nbSlots counts real combos alone.
    std::erase(combos, NO_COMBO);
    const int nbSlots = static_cast<int>(combos.size());

    discardChildren(*_icons);
    for (int slot = 0; slot < nbSlots; ++slot) {
        const auto icon = _icons->add<Container>();
        addPicture(*icon, "BGCombo");
        addPicture(*icon, "Combo" + std::to_string(combos[slot]), COMBO_INSET, {.scale = COMBO_SCALE});
        icon->setPosition(placeOfSlot(slot, nbSlots, icon->width()));
    }
}

Point Deck::placeOfSlot(int slot, int nbSlots, double slotWidth) const {
    if (_type == FOR_GAME_MODE)
        return {spreadX(slot, nbSlots, slotWidth, _footprint->width()) + _footprint->x, scaled(FIRST_ROW_Y)};
    // With three combos, slot 2 falls in row 1, column 0, at y 25 + 36 = 61 units. The column
    // count passed to spreadX stays 2, so a lone icon keeps to the left column.
    const int row = slot / NB_LEVEL_COLUMNS;
    return {spreadX(slot % NB_LEVEL_COLUMNS, NB_LEVEL_COLUMNS, slotWidth, scaled(LEVEL_WIDTH)),
            scaled(nbSlots > NB_LEVEL_COLUMNS ? FIRST_ROW_Y + ROW_PITCH * row : LONE_ROW_Y)};
}

} // namespace game
