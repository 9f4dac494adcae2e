#pragma once

#include "platform/services/views/Sheet.h"

namespace platform {

/// A sheet that covers the whole screen. While it is on the system layer, the program below gets no press and no key.
/// The back key dismisses the topmost one.
class Overlay : public Sheet {
public:
    Overlay();

protected:
    /// Leaves the screen for good: none of its callbacks runs afterwards.
    void close();
    virtual void dismiss() { close(); }

private:
    bool isTopmost() const;
    void handleKey(KeyEvent& event);
};

} // namespace platform
