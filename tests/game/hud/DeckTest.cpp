/*
 * Checks where the deck puts the combos chosen in the profile, by finding their icons in its node
 * tree. The layout follows the number of combos, while the deck's own bounds stay fixed.
 */
#include "game/hud/Deck.h"

#include "support/GameTest.h"

using namespace game;
using namespace testing;

namespace {

using DeckTest = GameTest;
using Icons = std::map<std::string, Point>;

/// The place of each combo's slot.
Icons iconsOf(Deck& deck) {
    Icons icons;
    forEachNode(deck, [&](Node& node) {
        const auto* picture = dynamic_cast<Picture*>(&node);
        if (picture && picture->bitmap->caption.symbol.starts_with("Combo"))
            icons[picture->bitmap->caption.symbol] = picture->parent()->position();
    });
    return icons;
}

TEST_F(DeckTest, FollowsTheProfileWithoutChangingItsBounds) {
    Deck deck;
    const Rect bounds = deck.bounds();
    EXPECT_EQ(iconsOf(deck), (Icons{{"Combo0", {18, 36}}, {"Combo1", {64, 36}}}));

    // Three combos need two rows, at y 25 and 61, where two share one at 36. NO_COMBO leaves its
    // slot without an icon.
    player().selectedCombo = {7, 2, 4, NO_COMBO};
    deck.updateDeck();
    EXPECT_EQ(iconsOf(deck), (Icons{{"Combo7", {18, 25}}, {"Combo2", {64, 25}}, {"Combo4", {18, 61}}}));
    EXPECT_EQ(deck.bounds(), bounds);
}

TEST_F(DeckTest, IsOneCentredRowInAScoreAttackGame) {
    Deck deck(Deck::FOR_GAME_MODE);
    const Icons icons = iconsOf(deck);
    EXPECT_EQ(icons.at("Combo0").y, icons.at("Combo1").y);
    // Equal margins on both sides: the first slot's x must match the width that remains after the
    // last slot's x plus one slot width.
    EXPECT_EQ(icons.at("Combo0").x + icons.at("Combo1").x + themedArt("BGCombo")->size().width, deck.width());
}

} // namespace
