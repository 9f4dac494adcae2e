/*
 * Draws a particle's life from its properties in `reset`, then spends it one frame per `update`.
 * Alpha and scale move by equal steps, while gravity is added to the velocity before the position
 * changes.
 */
#include "kiln/fx/KlnParticle.h"

#include "platform/Runtime.h"

namespace kiln {

KlnParticle::KlnParticle(BitmapPtr picture) : KlnClip({std::move(picture)}) {
    centerPivot();
}

void KlnParticle::setGravity(double xGravity, double yGravity) {
    this->xGravity = xGravity;
    this->yGravity = yGravity;
}

void KlnParticle::reset(bool isBlackHole) {
    Random& random = runtime().random();
    lifeTime = static_cast<int>(_properties.lifeTime.draw(random));
    angularSpeed = static_cast<int>(_properties.angularVelocity.draw(random));
    rotation = 0;
    alpha = _properties.alpha.start;
    setScale(_properties.scale.start);
    if (isBlackHole)
        launchInwards(random);
    else
        launch(random);
    _age = 0;
    isActive = true;
}

void KlnParticle::launch(Random& random) {
    xVelocity = _properties.xVelocity.draw(random);
    yVelocity = _properties.yVelocity.draw(random);
    x = xOffset = _properties.xOffset.draw(random);
    y = yOffset = _properties.yOffset.draw(random);
}

void KlnParticle::launchInwards(Random& random) {
    // With xOffset from 50 to 60, the radius lies between 100 and 110.
    const double radius = _properties.xOffset.min + _properties.xOffset.draw(random);
    setPosition(Matrix::rotation(random.between(0, 360)).apply({radius, 0}));
    // Radius 100 and lifetime 50 give 2 pixels a frame; without gravity, the 49 moves end 2 pixels
    // short of the centre. The lower limit of 1 avoids a division by zero.
    xVelocity = -x / std::max(lifeTime, 1);
    yVelocity = -y / std::max(lifeTime, 1);
}

void KlnParticle::update() {
    // A lifetime of 1 or less ends here without a move, so the divisions by `lifeTime` below never
    // meet zero.
    isActive = isActive && ++_age < lifeTime;
    if (!isActive)
        return;
    xVelocity += xGravity;
    yVelocity += yGravity;
    x += xVelocity;
    y += yVelocity;
    rotation += angularSpeed;

    const auto stepOf = [this](const Ramp& ramp) { return (ramp.end - ramp.start) / lifeTime; };
    alpha += stepOf(_properties.alpha);
    scaleX += stepOf(_properties.scale);
    scaleY += stepOf(_properties.scale);
}

void KlnParticle::dispose() {
    isActive = false;
    stopTweens(*this);
    KlnClip::dispose();
    removeFromParent();
}

} // namespace kiln
