/*
 * Lists the themes in a viewport, one row each: a preview, then a price button if the theme is not
 * owned, a select button if it is owned but not worn, or nothing more if it is worn. Both buttons
 * of a row lead to choose(), which looks up ownership at the tap and either equips the theme or
 * opens the purchase popup. Both ways end in equip().
 */
#include "game/screens/comboPages/PageThemes.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Preferences.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/BuyItemPopup.h"
#include "platform/widgets/Viewport.h"

namespace game {
namespace {

constexpr double LIST_Y = 80;
/// From one row to the next.
constexpr double Y_THEME = 80;
constexpr double PREVIEW_X = 24;
constexpr double BUTTON_X = 290;

BitmapPtr previewOf(int theme) {
    return themedArt(Skin::THEMES.at(theme));
}

} // namespace

PageThemes::PageThemes(ComboScreen& comboScreen) : ShopPage(comboScreen, THEME_TITLE) {
    const auto list = add<Viewport>(scaled(WIDTH), comboScreen.hr1().y + scaled(Y_THEME));
    list->y = scaled(LIST_Y);
    for (int theme = 0; theme < Skin::NB_THEMES; ++theme)
        addRow(list->content(), theme);
}

void PageThemes::addRow(Container& list, int theme) {
    const auto addButton = [&](const ButtonPtr& button, double left) {
        // Rows are 80 units apart inside the list's content: theme 0 at 0, theme 3 at 240.
        list.addChild(button)->setPosition(scaled({left, Y_THEME * theme}));
        onTap(*button, [this, theme] { choose(theme); });
    };
    addButton(std::make_shared<KlnButton>(previewOf(theme), previewOf(theme)), PREVIEW_X);
    if (!player().hasSkin.at(theme))
        addButton(priceButton("BtnBigGold", Registry::skinPrices.at(theme), TEXT_SIZE), BUTTON_X);
    else if (theme != player().skin)
        addButton(labelledButton("BtnBigBlue", Locale::text(SELECT), TEXT_SIZE), BUTTON_X);
}

void PageThemes::choose(int theme) {
    playSoundFx("sndUIBtnClickSoft");
    if (player().hasSkin.at(theme))
        equip(theme);
    else
        offer(theme);
}

void PageThemes::offer(int theme) {
    // The shop's swipe stays off until the popup's last callback turns it on again. buy() does not
    // do so, as it ends in a new shop.
    setPaging(false);
    openPopup<BuyItemPopup>(
        Locale::text(THEME_TITLE), Locale::text(NEW_SKIN), std::make_shared<Picture>(previewOf(theme)),
        Registry::skinPrices.at(theme), [this, theme] { buy(theme); }, [this] { setPaging(true); });
}

void PageThemes::buy(int theme) {
    _comboScreen.charge(Registry::skinPrices.at(theme));
    player().hasSkin.at(theme) = true;
    // A bought theme is put on at once. Ownership is set before this call because equip() saves
    // the profile.
    equip(theme);
}

void PageThemes::equip(int theme) {
    player().skin = theme;
    applyPreferences();
    saveAndReopenShop();
}

} // namespace game
