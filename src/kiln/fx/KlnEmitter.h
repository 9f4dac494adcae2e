#pragma once

#include "kiln/fx/KlnParticle.h"

namespace kiln {

struct EmitterOptions {
    bool autoRegister = true;
    bool autoPlay = true;
    /// Added to every spawn position, in pixels.
    Point offset;
};

/// Sprays particles in bursts and steps them once a frame, while it is playing and listed with the root. Its settings
/// may change at any time and reach only later bursts.
class KlnEmitter : public KlnClip {
public:
    static constexpr int ENDLESS = -1;

    /// Each burst starts at the target's position, read as if it were in the emitter's own space. The target is held
    /// weakly: once it is gone, bursts start where it was last seen.
    KlnEmitter(std::vector<BitmapPtr> particlesImg, Node& target, const EmitterOptions& options = {});

    ParticleProperties properties;
    double xGravity = 0;
    double yGravity = 0;
    int burstNbParticles = 1;
    /// Frames from one burst to the next.
    int frequency = 1;
    /// Particles start on a ring and head for its centre.
    bool isBlackHole = false;
    /// When set, it gets each dead particle, still shown where it died, and must see to its removal.
    std::function<void(KlnParticle&)> particleDeadCB;

    void setProperties(const ParticleProperties& newProperties = {}) { properties = newProperties; }
    /// Switches the black hole on. The velocities keep their values.
    void setBlackHoleProperties(const ParticleProperties& newProperties = {});
    void setBurst(int nbParticles, int cyclesMax = 1);
    /// Arms the bursts again.
    void reset();

    const std::vector<BitmapPtr>& particlesImg() const { return _particlesImg; }
    /// Each particle shows one of them, picked at random. With none, bursts are empty.
    void setParticlesImg(std::vector<BitmapPtr> pictures);
    /// Null once it is gone.
    Node* target() const { return static_cast<Node*>(_target.get()); }
    void setTarget(Node& target);
    /// Those alive, oldest first.
    const std::vector<std::shared_ptr<KlnParticle>>& particles() const { return _particles; }

    void update() override;
    /// Also disposes the particles and leaves its parent.
    void dispose() override;

private:
    void stepParticles();
    void burst();

    std::vector<BitmapPtr> _particlesImg;
    OwnerRef _target;
    Point _targetPosition;
    Point _offset;
    int _cyclesMax = ENDLESS;
    std::int64_t _nbBursts = 0;
    int _nbFramesSinceBurst = 0;
    std::vector<std::shared_ptr<KlnParticle>> _particles;
};

} // namespace kiln
