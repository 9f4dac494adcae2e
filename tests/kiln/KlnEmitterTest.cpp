/*
 * Steps a running stage frame by frame and checks where an emitter's particles are, how many it
 * holds and when they go. The fixture puts an empty target container and an emitter with a single
 * 4 by 4 bitmap on the screen; each test sets the emitter's properties before it steps.
 */
#include "kiln/fx/KlnEmitter.h"
#include "support/KilnTest.h"

#include <utility>

namespace kiln {
namespace {

class KlnEmitterTest : public KilnTest {
protected:
    std::shared_ptr<Container> target = screen->add<Container>();
    std::shared_ptr<KlnEmitter> emitter = screen->add<KlnEmitter>(std::vector{solid(4, 4)}, *target);
};

TEST_F(KlnEmitterTest, AParticleMovesOnAllButTheLastFrameOfItsLife) {
    target->setPosition({100, 200});
    // Ranges with equal ends leave nothing to chance, and any draw from -2.9 to -2 must come out
    // as a whole -2.
    emitter->setProperties({.xVelocity = {2, 2}, .yVelocity = {}, .angularVelocity = {-2.9, -2}, .lifeTime = {20, 20}});
    emitter->yGravity = 1;
    emitter->setBurst(1);
    runtime.step();
    const auto particle = emitter->particles().at(0);

    stepFrames(19);
    // Gravity raises the speed before each move, so the fall is 1 + 2 + ... + 19 = 190.
    EXPECT_EQ(particle->position(), (Point{100 + 19 * 2, 200 + 19 * 20 / 2}));
    EXPECT_EQ(particle->rotation, 19 * -2);
    EXPECT_NEAR(particle->alpha, 0.05, 1e-9);
    EXPECT_TRUE(particle->isOnStage());
    runtime.step();
    EXPECT_FALSE(particle->isOnStage());
}

TEST_F(KlnEmitterTest, BurstsFollowTheFrequencyUpToTheLimitAndCanBeRearmed) {
    emitter->frequency = 3;
    emitter->setBurst(5, 2);
    for (const std::size_t nbParticles : {0, 0, 5, 5, 5, 10, 10, 10, 10}) {
        runtime.step();
        EXPECT_EQ(emitter->particles().size(), nbParticles);
    }
    emitter->reset();
    // The emitter must go on after its target has left the stage and the test has let go of it.
    std::exchange(target, nullptr)->removeFromParent();
    stepFrames(3);
    EXPECT_EQ(emitter->particles().size(), 15);
}

TEST_F(KlnEmitterTest, BlackHoleParticlesStartOnARingAndStopOneStepShortOfItsCentre) {
    emitter->setBlackHoleProperties({.lifeTime = {10, 10}, .xOffset = {10, 30}});
    emitter->setBurst(50);
    for (const double share : {1.0, 0.1}) {
        // The first step leaves distances of 20 to 40, and nine more shrink them to a tenth, 2 to
        // 4.
        stepFrames(share == 1 ? 1 : 9);
        ASSERT_EQ(emitter->particles().size(), 50);
        for (const auto& particle : emitter->particles())
            EXPECT_NEAR(particle->position().length(), 30 * share, 10 * share);
    }
}

TEST_F(KlnEmitterTest, AnEndlessEmitterHoldsConstantMemory) {
    emitter->properties.lifeTime = {10, 10};
    // Births and deaths must balance before the nodes are counted.
    wait(1);
    const std::size_t nbNodes = Node::nbAlive();
    wait(10);
    EXPECT_EQ(Node::nbAlive(), nbNodes);
}

TEST_F(KlnEmitterTest, TheDeathCallbackKeepsItsParticlesAndMayDisposeTheEmitter) {
    int nbDeaths = 0;
    emitter->properties.lifeTime = {0, 0};
    emitter->setBurst(5);
    emitter->particleDeadCB = [&](KlnParticle& particle) {
        EXPECT_TRUE(particle.isOnStage());
        tween(particle, 1).fadeTo(0);
        if (++nbDeaths == 3)
            emitter->dispose();
    };
    stepFrames(3);

    EXPECT_EQ(nbDeaths, 3);
    // The fades begun in the callback must end along with the emitter.
    EXPECT_EQ(runtime.tweens().nbTweens(), 0);
    EXPECT_EQ(KlnCore::clips.size(), 0);
}

} // namespace
} // namespace kiln
