#pragma once

#include "kiln/ui/KlnButton.h"
#include "kiln/ui/PageIndicator.h"
#include "platform/time/Tween.h"

namespace kiln {

/// Equal pages side by side, or one above the other, shown one at a time. A swipe anywhere on the stage or a click on
/// an arrow turns the page; a drag only pulls the pages along until the release.
class KlnSwipe : public Container, public IDisposable {
public:
    /// In reference units, stretched to the device along each axis. Arriving on the stage enables it.
    KlnSwipe(int pageWidth, int pageHeight, bool verticalScrolling = false);

    /// For the owner to fill.
    std::vector<std::shared_ptr<Container>> pages;
    /// In pixels.
    int pageWidth;
    int pageHeight;
    bool verticalScrolling;
    bool isDragging = false;

    /// After a slide to another page, and from `setPage`.
    std::function<void()> onSetPageCB;
    /// Before a slide to a later or an earlier page.
    std::function<void()> onNextCB;
    std::function<void()> onPrevCB;
    /// True when a drag starts; false at a release and when a slide begins.
    std::function<void(bool)> onScrollCB;

    /// Switch swipes, drags and the arrows on and off.
    void enable() { _isEnabled = true; }
    void disable();

    Container& addPage();
    int nbPages() const { return static_cast<int>(pages.size()); }

    /// Only pages added afterwards get a dot. The row is centred on `xIndicator`; lengths are reference units.
    void setPageIndicator(BitmapPtr emptyBmpd, BitmapPtr fullBmpd, double xIndicator, double yIndicator,
                          double hGutter = 0);
    void hidePageIndicator() { indicator().isVisible = false; }
    void showPageIndicator() { indicator().isVisible = true; }

    /// An arrow is hidden while there is no page on its side.
    void setPrevButton(ButtonPtr button) { setArrow(_prevButton, std::move(button), -1); }
    void setNextButton(ButtonPtr button) { setArrow(_nextButton, std::move(button), +1); }
    /// The arrows are transparent, but still take clicks.
    bool invisibleNextPrev() const { return _invisibleNextPrev; }
    void setInvisibleNextPrev(bool isInvisible);

    int currentPage() const { return _currentPage; }
    /// Slides there. As for the next two, the page must exist.
    void setCurrentPage(int page);
    /// Goes there at once.
    void jumpToPage(int page);
    /// The same, followed by `onSetPageCB`.
    void setPage(int indexPage);
    /// Whether the pages are at a page's position, or less than 3 pixels past it.
    bool isCentered() const;

    /// For the owner to read back: the pages turn in silence.
    void addSound(const std::string& soundNext, const std::optional<std::string>& soundPrev = std::nullopt);
    const std::string& soundNext() const { return _soundNext; }
    const std::string& soundPrev() const { return _soundPrev; }

    /// Discards the pages and the arrows. Its owner takes it off the display.
    void dispose() override;

private:
    void listenToStage();
    void onPress(Point position);
    void onMove(Point position);
    void onRelease();
    void turnPage(int step);
    void endDrag();

    PageIndicator& indicator() const;
    void setArrow(ButtonPtr& arrow, ButtonPtr button, int step);
    void updateControls();
    /// Where the pages' container stands to show that page.
    Point scrollPosition(int page) const;
    Tween& slideToCurrentPage();

    std::shared_ptr<Container> _pagesContainer = add<Container>();
    std::shared_ptr<PageIndicator> _indicator;
    ButtonPtr _prevButton;
    ButtonPtr _nextButton;
    std::string _soundNext;
    std::string _soundPrev;
    int _currentPage = 0;
    bool _invisibleNextPrev = false;
    bool _isEnabled = true;
    bool _isChangingPage = false;
    /// The pointer is down and may yet start a drag.
    bool _isPressed = false;
    /// Kept from one press to the next until a drag starts.
    std::optional<Point> _pressPoint;
};

} // namespace kiln
