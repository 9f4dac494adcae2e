#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "platform/scene/Container.h"

namespace kiln {

/// The base of every screen. Its origin is the top left of the reference area, which it centres on the device.
class KlnScreen : public Container, public IDisposable {
public:
    enum Alignment { NONE, LEFT, CENTER, RIGHT, TOP, MIDDLE, BOTTOM };

    KlnScreen();

    /// Where `initialize` put the screen.
    double xOffset = 0;
    double yOffset = 0;

    /// Places a child by its top left corner. CENTER refers to the reference area, the other modes to the device's
    /// edges. Margins are pixels; that of RIGHT pushes inwards, that of BOTTOM downwards.
    virtual void align(Node& displayObject, Alignment hAlign = CENTER, Alignment vAlign = NONE, double hMargin = 0,
                       double vMargin = 0);

    /// Once a frame while the screen is current: advances every registered clip that is playing.
    virtual void update();
    /// The screen is being replaced: it disposes itself and leaves the stage.
    virtual void unLoad();
    /// Empties the root's clip list, which also drops whatever the next screen has registered so far.
    void dispose() override;

protected:
    /// Runs once, on arrival on the stage, before any listener of a derived screen. An override calls this one first.
    virtual void initialize();
    void removeLateralFrames();

private:
    void addLateralFrames();

    /// Black bars on the two sides where the device has room to spare.
    std::vector<NodePtr> _blackFrames;
    ListenerId _frameListener{};
};

} // namespace kiln
