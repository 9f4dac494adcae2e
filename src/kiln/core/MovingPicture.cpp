/*
 * Holds one child picture, offset so that the pivot falls on the container's origin, and moves the
 * container itself at each update. Steady speeds are applied first and oscillations after them, so
 * an oscillation starts from the already moved value and bounds the sum.
 */
#include "kiln/core/MovingPicture.h"

#include <utility>

namespace kiln {
namespace {

BitmapPtr placeholder() {
    static const BitmapPtr whitePixel = share(Bitmap(1, 1, 0xFFFFFFFF));
    return whitePixel;
}

} // namespace

MovingPicture::MovingPicture(BitmapPtr pixels, std::string type) : _type(std::move(type)), _bitmap(add<Picture>()) {
    _bitmap->isVisible = pixels != nullptr;
    _bitmap->bitmap = pixels ? std::move(pixels) : placeholder();
}

void MovingPicture::enteredStage() {
    if (!std::exchange(_hasBeenAdded, true))
        onAdded();
}

void MovingPicture::onAdded() {
    if (!hasListener(EventType::Click) && !hasListener(EventType::PointerOver))
        setInteractive(false);
}

void MovingPicture::show(BitmapPtr pixels) {
    _bitmap->bitmap = std::move(pixels);
    _bitmap->isVisible = true;
}

void MovingPicture::setPivot(int x, int y) {
    _bitmap->x = pivotX = -x;
    _bitmap->y = pivotY = -y;
}

void MovingPicture::centerPivot() {
    setPivot(static_cast<int>(width() / 2), static_cast<int>(height() / 2));
}

void MovingPicture::centerPivotAndReposition() {
    centerPivot();
    // A picture 40 wide gets pivotX -20, so x grows by 20, which cancels the shift away from a
    // pivot of (0, 0).
    x -= pivotX;
    y -= pivotY;
}

void MovingPicture::addPropertyTweening(Property property, double speed, double min, double max, int maxLoops) {
    _oscillations.push_back({property, speed, min, max, maxLoops});
}

void MovingPicture::update() {
    rotation += angularSpeed;
    x += xSpeed;
    y += ySpeed;
    std::erase_if(_oscillations,
                  [](const Oscillation& done) { return done.maxLoops != 0 && done.nbTurns >= done.maxLoops; });
    for (Oscillation& oscillation : _oscillations)
        swing(oscillation);
}

// A turn is one sweep, up or down. With speed 3 between 0 and 10, a value goes 0, 3, 6, 9, 10,
// then 7, 4, 1, 0, which makes two turns.
void MovingPicture::swing(Oscillation& oscillation) {
    auto& [property, speed, min, max, maxLoops, nbTurns] = oscillation;
    const bool isRising = nbTurns % 2 == 0;
    const double free = get(property) + (isRising ? speed : -speed);
    const double bounded = isRising ? std::min(free, max) : std::max(free, min);
    set(property, bounded);
    if (bounded != free)
        ++nbTurns;
}

void MovingPicture::dispose() {
    stop();
    _bitmap->bitmap = nullptr;
    _bitmap->removeFromParent();
    _oscillations.clear();
}

} // namespace kiln
