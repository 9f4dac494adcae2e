#pragma once

#include "kiln/core/KlnClip.h"
#include "kiln/fx/ParticleProperties.h"

namespace kiln {

/// One picture of a spray, centred on its position. Its emitter makes it, steps it and deals with its death.
class KlnParticle : public KlnClip {
public:
    explicit KlnParticle(BitmapPtr picture);

    double xVelocity = 0;
    double yVelocity = 0;
    double xGravity = 0;
    double yGravity = 0;
    /// From the spawn point, as drawn at the last start.
    double xOffset = 0;
    double yOffset = 0;
    /// In frames. It moves on all of them but the last.
    int lifeTime = 0;
    bool isActive = false;

    void setGravity(double xGravity, double yGravity);
    void setProperties(const ParticleProperties& properties = {}) { _properties = properties; }
    /// Starts a new life around (0, 0).
    void reset(bool isBlackHole = false);

    void update() override;
    void dispose() override;

private:
    void launch(Random& random);
    void launchInwards(Random& random);

    ParticleProperties _properties;
    int _age = 0;
};

} // namespace kiln
