#pragma once

#include "game/Game.h"
#include "kiln/core/Disposal.h"

namespace game {

/// A container whose disposal ends its callbacks and discards all that it holds.
class Widget : public Container, public IDisposable {
public:
    void dispose() override {
        cancelCallbacks();
        discardChildren(*this);
    }
};

} // namespace game
