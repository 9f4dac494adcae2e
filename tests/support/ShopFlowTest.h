#pragma once

#include "game/screens/ComboScreen.h"
#include "platform/core/Json.h"
#include "support/FlowTest.h"

/// Starts on the map.
class ShopFlowTest : public FlowTest {
protected:
    void SetUp() override { start(); }

    /// The current screen. Throws if it is of another kind.
    static game::ComboScreen& shop() { return dynamic_cast<game::ComboScreen&>(*kiln::KlnCore::currentScreen); }

    /// An unhurried tap: a page has slid by the end of it, and the next tap is not half of a double one.
    void press(const std::string& labelOrArt, std::size_t index = 0) {
        tapButton(labelOrArt, index);
        wait(0.6);
    }
};
