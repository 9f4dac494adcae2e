#pragma once

#include "platform/services/views/Overlay.h"

namespace platform {

/// What both full-screen ads share: a bright backdrop, the program's name and a row of hopping tiles.
class AdPoster : public Overlay {
public:
    /// Told, once the ad has left the screen, whether it has earned a reward.
    using Ending = std::function<void(bool hasPaid)>;

protected:
    AdPoster(Phrase headline, Phrase message, Ending onEnd);

    /// A box of the given size, centred across the screen, its top measured from the screen's middle.
    Rect row(double top, double width, double height) const;
    void end(bool hasPaid);
    void dismiss() override { end(false); }

private:
    void addBackdrop();
    void addHoppingTiles();

    Ending _onEnd;
};

/// Ends at a tap.
class InterstitialView : public AdPoster {
public:
    explicit InterstitialView(Ending onEnd);
};

/// Counts down, then pays. Its cross ends it early.
class RewardedView : public AdPoster {
public:
    explicit RewardedView(Ending onEnd);

private:
    void addCross();
    Rect counterBox() const;
    void showProgress(double progress);

    Rect _bar;
    std::shared_ptr<Shape> _fill;
    NodePtr _digit;
    int _secondsShown = 0;
};

/// A strip along the bottom of the screen.
class BannerView : public Sheet {
public:
    BannerView();
};

} // namespace platform
