#pragma once

#include "game/hud/TotalCoins.h"
#include "game/screens/DorvScreen.h"
#include "kiln/ui/KlnSwipe.h"

namespace game {

/// The shop: a row of swiped pages. It shows the profile as it stood when it was built, so a page that changes the
/// theme or the set of pages ends by switching to a new shop.
class ComboScreen : public DorvScreen {
public:
    static constexpr int THEMES_PAGE = 0;
    /// Only there until the modes are bought.
    static constexpr int GAME_MODES_PAGE = 1;

    /// With a level, a Back button starts it again.
    explicit ComboScreen(int gotoPage = THEMES_PAGE, std::optional<int> comeFromLevel = std::nullopt);

    // The rest is for a shop that is on the stage.

    /// Appends a page, built from this shop and the arguments.
    template <class Page, class... Args>
    void addPage(Args&&... args) {
        _marketSwipe->addPage().add<Page>(*this, std::forward<Args>(args)...);
    }

    KlnSwipe& marketSwipe() const { return *_marketSwipe; }
    /// The hidden rule under the pages' content.
    const Picture& hr1() const { return *_hr1; }

    /// Rings the till and takes the coins, which must cover the price. The caller saves, together with what was bought.
    void charge(int price);

protected:
    void initialize() override;

private:
    void addHiddenPieces();
    void addMarketSwipe(double pageHeight);
    ButtonPtr makeArrow(std::string_view symbol, Alignment side);

    int _gotoPage;
    std::optional<int> _comeFromLevel;
    std::shared_ptr<KlnSwipe> _marketSwipe;
    std::shared_ptr<Picture> _hr1;
    std::shared_ptr<TotalCoins> _totalCoins;
};

} // namespace game
