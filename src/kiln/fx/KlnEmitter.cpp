/*
 * Runs one cycle at each playing update: notes where the target is, ages the living particles,
 * then counts frames towards the next burst. A burst adds new particles as children and lists
 * them, and each stays listed until it is found inactive after a step. The settings are copied
 * into a particle at its birth.
 */
#include "kiln/fx/KlnEmitter.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"

#include <utility>

namespace kiln {

KlnEmitter::KlnEmitter(std::vector<BitmapPtr> particlesImg, Node& target, const EmitterOptions& options)
    : _particlesImg(std::move(particlesImg)), _target(target), _targetPosition(target.position()),
      _offset(options.offset) {
    if (_particlesImg.empty())
        log::debug("length == 0");
    if (options.autoRegister)
        KlnCore::registerAnimatedClip(*this);
    if (options.autoPlay)
        play();
}

void KlnEmitter::setBlackHoleProperties(const ParticleProperties& newProperties) {
    const ParticleProperties former = std::exchange(properties, newProperties);
    properties.xVelocity = former.xVelocity;
    properties.yVelocity = former.yVelocity;
    isBlackHole = true;
}

// Bursts already made count towards the new limit until `reset` clears them.
void KlnEmitter::setBurst(int nbParticles, int cyclesMax) {
    burstNbParticles = nbParticles;
    _cyclesMax = cyclesMax;
}

void KlnEmitter::reset() {
    _nbBursts = 0;
    _nbFramesSinceBurst = 0;
}

void KlnEmitter::setParticlesImg(std::vector<BitmapPtr> pictures) {
    _particlesImg = std::move(pictures);
    if (_particlesImg.empty())
        log::debug("particles.length == 0");
}

void KlnEmitter::setTarget(Node& target) {
    _target = OwnerRef(target);
    _targetPosition = target.position();
}

void KlnEmitter::update() {
    if (!isPlaying)
        return;
    if (const Node* followed = target())
        _targetPosition = followed->position();
    stepParticles();

    // A spent emitter still steps its remaining particles. With frequency 3, bursts come at the
    // 3rd, 6th and 9th playing updates.
    const bool isSpent = _cyclesMax != ENDLESS && _nbBursts >= _cyclesMax;
    if (isSpent || ++_nbFramesSinceBurst < frequency)
        return;
    _nbFramesSinceBurst = 0;
    ++_nbBursts;
    burst();
}

void KlnEmitter::stepParticles() {
    // A copy, because the callback may dispose the emitter.
    for (const auto& particle : std::vector(_particles)) {
        if (!particle->isActive)
            continue;
        particle->update();
        if (particle->isActive)
            continue;
        // Copied so that the function outlives its own call even if it disposes the emitter, which
        // clears the member.
        if (const auto callback = particleDeadCB)
            callback(*particle);
        else
            particle->removeFromParent();
    }
    // Tested afresh, so a particle that the callback has restarted stays listed.
    std::erase_if(_particles, [](const auto& particle) { return !particle->isActive; });
}

void KlnEmitter::burst() {
    const Point spawnPoint = Point{1.0 * pivotX, 1.0 * pivotY} + _targetPosition + _offset;
    for (int i = 0; i < burstNbParticles && !_particlesImg.empty(); ++i) {
        const int picture = runtime().random().below(static_cast<int>(_particlesImg.size()));
        const auto particle = add<KlnParticle>(_particlesImg[picture]);
        // The order matters: `reset` draws from the properties and places the particle around (0,
        // 0), and only then can the spawn point be added.
        particle->setProperties(properties);
        particle->setGravity(xGravity, yGravity);
        particle->reset(isBlackHole);
        particle->setPosition(particle->position() + spawnPoint);
        _particles.push_back(particle);
    }
}

void KlnEmitter::dispose() {
    discardChildren(*this);
    _particles.clear();
    _particlesImg.clear();
    particleDeadCB = nullptr;
    KlnClip::dispose();
    removeFromParent();
}

} // namespace kiln
