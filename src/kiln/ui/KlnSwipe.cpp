/*
 * Shows a strip of pages by moving the one container that holds them: in a slide, a jump or a drag
 * under the pointer. Stage events pass through onPress, onMove and onRelease to a drag that ends
 * in a slide back, while swipes and arrow clicks go through turnPage to setCurrentPage.
 * _currentPage is the page to come to rest on, and scrollPosition turns it into a place for the
 * container. _isChangingPage holds off presses and releases until a slide to another page is
 * complete.
 */
#include "kiln/ui/KlnSwipe.h"

#include "kiln/core/Callbacks.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"
#include "platform/core/ReleasePool.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace kiln {
namespace {

// In pixels, at every scale.
constexpr double DRAG_DIST = 5;
constexpr double CENTERED_TOLERANCE = 3;

constexpr double SLIDE_SECONDS = 0.5;

} // namespace

KlnSwipe::KlnSwipe(int pageWidth, int pageHeight, bool verticalScrolling)
    : pageWidth(static_cast<int>(pageWidth * KlnCore::scaleX)),
      pageHeight(static_cast<int>(pageHeight * KlnCore::scaleY)), verticalScrolling(verticalScrolling) {
    // Listening once keeps a second arrival on the stage from doubling the stage listeners. A
    // disable() made before the first arrival is undone here.
    once(EventType::AddedToStage, *this, [this] {
        listenToStage();
        enable();
    });
}

void KlnSwipe::disable() {
    _isEnabled = _isPressed = false;
    if (isDragging)
        runtime().pointer().stopDrag();
}

Container& KlnSwipe::addPage() {
    const int index = nbPages();
    const auto page = pages.emplace_back(_pagesContainer->add<Container>());
    // The page lies at the mirror image of the container's position for it, so that the two cancel
    // out: with pages 480 pixels wide, page 2 lies at x = 960 and shows when the container is at
    // -960. Vertical pages stack upwards in the same way.
    page->setPosition(Point{} - scrollPosition(index));
    if (_indicator)
        _indicator->addDot(index);
    updateControls();
    return *page;
}

void KlnSwipe::setPageIndicator(BitmapPtr emptyBmpd, BitmapPtr fullBmpd, double xIndicator, double yIndicator,
                                double hGutter) {
    discard(_indicator);
    _indicator = add<PageIndicator>(std::move(emptyBmpd), std::move(fullBmpd), scaled(Point{xIndicator, yIndicator}),
                                    scaled(hGutter));
}

void KlnSwipe::setInvisibleNextPrev(bool isInvisible) {
    _invisibleNextPrev = isInvisible;
    // This uses alpha because updateControls rewrites isVisible at every page turn.
    for (const ButtonPtr& arrow : {_prevButton, _nextButton})
        if (arrow)
            arrow->alpha = isInvisible ? 0 : 1;
}

void KlnSwipe::setCurrentPage(int page) {
    // The callbacks may discard these pages.
    const ReleasePool pool;
    if (page != _currentPage) {
        endDrag();
        _isChangingPage = true;
        // Runs before _currentPage changes, so currentPage() still gives the page being left.
        callIfSet(page > _currentPage ? onNextCB : onPrevCB);
        _currentPage = page;
        slideToCurrentPage().onComplete(*this, [this] {
            _isChangingPage = false;
            callIfSet(onSetPageCB);
        });
    }
    updateControls();
}

void KlnSwipe::jumpToPage(int page) {
    stopTweens(*_pagesContainer);
    // The slide cut short above can't be relied on to clear this, and presses are ignored while it
    // is set.
    _isChangingPage = false;
    _currentPage = page;
    _pagesContainer->setPosition(scrollPosition(page));
    updateControls();
}

void KlnSwipe::setPage(int indexPage) {
    jumpToPage(indexPage);
    callIfSet(onSetPageCB);
}

bool KlnSwipe::isCentered() const {
    // fmod keeps the sign of the position: with pages 480 pixels wide, -962 leaves -2 and passes,
    // while -958 leaves -478 and does not.
    const double remainder =
        verticalScrolling ? std::fmod(_pagesContainer->y, pageHeight) : std::fmod(_pagesContainer->x, pageWidth);
    return std::abs(remainder) < CENTERED_TOLERANCE;
}

void KlnSwipe::addSound(const std::string& soundNext, const std::optional<std::string>& soundPrev) {
    _soundNext = soundNext;
    _soundPrev = soundPrev.value_or(soundNext);
}

void KlnSwipe::dispose() {
    // The drag ends first, while the container it moves is still among the children.
    disable();
    cancelCallbacks();
    onSetPageCB = onNextCB = onPrevCB = nullptr;
    onScrollCB = nullptr;
    pages.clear();
    discard(_indicator);
    discard(_prevButton);
    discard(_nextButton);
    discardChildren(*this);
}

void KlnSwipe::listenToStage() {
    Stage& stage = runtime().stage();
    stage.on(EventType::PointerDown, *this, [this](Event& event) { onPress(event.position); });
    stage.on(EventType::PointerMove, *this, [this](Event& event) { onMove(event.position); });
    stage.on(EventType::PointerUp, *this, [this] { onRelease(); });
    stage.on(EventType::Swipe, *this, [this](Event& event) {
        turnPage(static_cast<int>(verticalScrolling ? event.direction.y : -event.direction.x));
    });
}

void KlnSwipe::onPress(Point position) {
    if (!_isEnabled || _isChangingPage)
        return;
    _isPressed = true;
    _pressPoint = _pressPoint.value_or(position);
}

void KlnSwipe::onMove(Point position) {
    // onPress fills _pressPoint whenever it sets _isPressed, so the point may be read once the
    // flag is known to be true.
    if (!_isPressed || (position - *_pressPoint).length() < DRAG_DIST)
        return;
    _isPressed = false;
    _pressPoint.reset();
    // The slide back from the last release would pull the pages from under the finger.
    stopTweens(*_pagesContainer);
    // Three pages 480 pixels wide let the container move between x = -960 and 0, and not at all
    // vertically. Without pages the range shrinks to a single point.
    const Point last = scrollPosition(std::max(nbPages() - 1, 0));
    runtime().pointer().startDrag(*_pagesContainer, Rect::fromEdges(last.x, 0, 0, last.y));
    isDragging = true;
    callIfSet(onScrollCB, true);
}

void KlnSwipe::onRelease() {
    // A slide back during a page change would replace the tween that carries the completion step,
    // and _isChangingPage would stay set.
    if (!_isEnabled || _isChangingPage)
        return;
    slideToCurrentPage();
    endDrag();
}

void KlnSwipe::turnPage(int step) {
    // Steps beyond either end are ignored, so setCurrentPage gets a page that exists.
    const int page = _currentPage + step;
    if (_isEnabled && page >= 0 && page < nbPages())
        setCurrentPage(page);
}

// Stops the pointer only if a drag is under way, but reports false to onScrollCB even after a mere
// tap.
void KlnSwipe::endDrag() {
    _isPressed = false;
    if (std::exchange(isDragging, false))
        runtime().pointer().stopDrag();
    callIfSet(onScrollCB, false);
}

PageIndicator& KlnSwipe::indicator() const {
    if (!_indicator)
        throw std::logic_error("These pages have no indicator");
    return *_indicator;
}

// `arrow` is the member itself, _prevButton or _nextButton. A replaced button loses its listener
// and so no longer turns pages.
void KlnSwipe::setArrow(ButtonPtr& arrow, ButtonPtr button, int step) {
    if (arrow)
        arrow->off(EventType::Click, *this);
    arrow = addChild(std::move(button));
    arrow->on(EventType::Click, *this, [this, step] { turnPage(step); });
    updateControls();
}

void KlnSwipe::updateControls() {
    if (_indicator)
        _indicator->showPage(_currentPage);
    if (_prevButton)
        _prevButton->isVisible = _currentPage > 0;
    if (_nextButton)
        _nextButton->isVisible = _currentPage < nbPages() - 1;
}

Point KlnSwipe::scrollPosition(int page) const {
    return verticalScrolling ? Point{0, 1.0 * page * pageHeight} : Point{-1.0 * page * pageWidth, 0};
}

// Running tweens stop first, or two would pull the container at once. The new one is returned so
// that setCurrentPage can attach its completion step.
Tween& KlnSwipe::slideToCurrentPage() {
    stopTweens(*_pagesContainer);
    return tween(*_pagesContainer, SLIDE_SECONDS).moveTo(scrollPosition(_currentPage)).ease(ease::strongOut);
}

} // namespace kiln
