/*
 * Checks drawing from three sides: exact pixels for known scenes, the area that an update reports
 * as repainted, and equality between incremental and complete drawing. The compositor under test
 * keeps its frame from one update to the next, while a screenshot serves as the reference. The
 * last tests cover the bitmap operations and glow filters on their own.
 */
#include "platform/scene/Compositor.h"
#include "platform/gfx/Filters.h"
#include "platform/scene/Shape.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

class CompositorTest : public RuntimeTest {
protected:
    CompositorTest() : RuntimeTest({120, 120}) {}

    Compositor compositor{stage.size()};
};

TEST_F(CompositorTest, OpacityColourAndClipApplyDownTheTree) {
    const auto group = stage.add<Container>();
    group->alpha = 0.5;
    group->colorTransform = {.redMultiplier = 0, .blueOffset = 255};
    group->clipRect = Rect{0, 0, 15, 100};
    group->setScale(2);
    group->add<Picture>(solid(20, 20, 0xFFFF0000))->alpha = 0.5;

    const Bitmap shot = runtime.screenshot();
    // The two alphas multiply to 0.25, and the colour transform turns red into blue. Over white,
    // red and green become 255 * 0.75 = 191, or BF. The clip is scaled with the group, so it ends
    // at 15 * 2 = 30; the picture's height ends at 20 * 2 = 40.
    EXPECT_EQ(shot.pixelAt(29, 39), 0xFFBFBFFF);
    EXPECT_EQ(shot.pixelAt(30, 39), 0xFFFFFFFF);
    EXPECT_EQ(shot.pixelAt(29, 40), 0xFFFFFFFF);
}

TEST_F(CompositorTest, OnlyWhatChangedIsRepainted) {
    auto pixels = std::make_shared<Bitmap>(10, 10, 0xFF00FF00);
    stage.add<Picture>(solid(120, 120));
    const auto picture = stage.add<Picture>(pixels);
    const auto hidden = stage.add<Picture>(pixels);
    hidden->isVisible = false;
    EXPECT_EQ(compositor.update({&stage}), (Rect{0, 0, 120, 120}));

    hidden->x = 50;
    EXPECT_TRUE(compositor.update({&stage}).isEmpty());
    picture->x = 5.4;
    // Both the old and the new place need painting. The picture is drawn at whole pixels, so 5.4
    // counts as 5 and the union runs from 0 to 15.
    EXPECT_EQ(compositor.update({&stage}), (Rect{0, 0, 15, 10}));
    // Changes the shared bitmap in place, without touching the node; the update must still notice,
    // and repaints the picture's whole box.
    pixels->fill({0, 0, 1, 1}, 0);
    EXPECT_EQ(compositor.update({&stage}), (Rect{5, 0, 10, 10}));
}

TEST_F(CompositorTest, PartialRepaintsAlwaysMatchAFullOne) {
    Random& random = runtime.random();
    const auto addPiece = [&] {
        Bitmap pixels(1 + random.below(30), 1 + random.below(30), withAlpha(random.below(0xFFFFFF), 0.8));
        // The opaque corner makes the piece asymmetric, so that a wrong flip or rotation shows. A
        // piece may be smaller than 5 by 5, in which case the fill is clipped.
        pixels.fill({0, 0, 5, 5}, 0xFF000000);
        stage.addChildAt(std::make_shared<Picture>(share(pixels)), random.below(stage.nbChildren()));
    };
    // The ranges reach past the ordinary on purpose: positions off the stage, mirrored and zero
    // scales, alphas below 0 and above 1. Adding a child again changes its place in the drawing
    // order.
    const std::function<void(Node&)> changes[] = {
        [&](Node& node) {
            node.setPosition({random.between(-20, 120), random.between(-20, 120)});
        },
        [&](Node& node) { node.scaleX = random.between(-2, 3); },
        [&](Node& node) { node.scaleY = random.below(3) * random.between(0, 1e4) / 2500; },
        [&](Node& node) { node.rotation = random.below(2) * random.between(0, 360); },
        [&](Node& node) { node.alpha = random.between(-0.2, 1.2); },
        [&](Node& node) { stage.addChild(shareNode(node)); },
        [&](Node& node) { node.removeFromParent(); },
    };
    for (int round = 0; round < 500; ++round) {
        while (stage.nbChildren() < 12)
            addPiece();
        changes[random.below(std::size(changes))](*stage.childAt(random.below(stage.nbChildren())));
        compositor.update({&stage});
        // Compared after every single change, as a later repaint could cover up a stale area.
        ASSERT_TRUE(std::ranges::equal(compositor.frame().pixels(), runtime.screenshot().pixels())) << round;
    }
}

TEST_F(CompositorTest, AHeavyFrameSharedAmongTheCoresMatchesAPlainDrawing) {
    constexpr Size PHONE = {1080, 1920};
    const auto scene = std::make_shared<Stage>(PHONE);
    for (int i = 0; i < 8; ++i) {
        // Translucent, overlapping pictures at fractional positions make the result depend on
        // drawing order and rounding, so a mismatch where work is divided would show.
        const auto picture = scene->add<Picture>(share(Bitmap(700, 1500, withAlpha(0x203010 * i, 0.6))));
        picture->setPosition({100.3 + 20 * i, 31.7 * i});
        picture->setScale(1 + i * 0.03);
        picture->rotation = i % 2 * 5;
        picture->colorTransform.redOffset = i % 3 * 20;
    }
    Compositor shared(PHONE);
    shared.update({scene.get()});
    // White, because the compositor's frame has a white background.
    Bitmap plain(PHONE.width, PHONE.height, 0xFFFFFFFF);
    scene->drawInto(plain);
    EXPECT_TRUE(std::ranges::equal(shared.frame().pixels(), plain.pixels()));
}

TEST_F(CompositorTest, AbsurdTransformsDrawNothingAndHarmNothing) {
    const auto picture = stage.add<Picture>(solid(10, 10));
    // NaN fails every ordered comparison, so a range check has to be written in a way that rejects
    // it too.
    for (const double value : {0.0, 1e-9, 1e18, -1e18, std::nan("")}) {
        picture->x = value;
        picture->setScale(value);
        EXPECT_EQ(runtime.screenshot().pixelAt(60, 60), 0xFFFFFFFF) << value;
    }
}

TEST_F(CompositorTest, ShapesDrawWhereTheyAreHit) {
    const auto shape = stage.add<Shape>();
    shape->fillRect({0, 0, 40, 40}, 0xFF000000, 15);
    shape->strokeRect({60, 10, 40, 40}, 4, 0xFF000000);
    shape->drawLine({10, 60}, {50, 100}, 6, 0xFF000000);
    shape->fillRect({70, 70, 20, 20}, 0xFF000000);

    const Bitmap shot = runtime.screenshot();
    // Each shape has a probe inside and one just outside or in a gap: the rounded corner, the
    // hollow of the stroked square, the space beside the line. The right edge is exclusive, as 70
    // + 20 = 90 is already outside.
    const std::pair<Point, bool> probes[] = {{{20, 20}, true}, {{1, 1}, false},   {{60, 30}, true}, {{80, 30}, false},
                                             {{30, 80}, true}, {{40, 70}, false}, {{89, 89}, true}, {{90, 89}, false}};
    for (const auto& [point, isInside] : probes) {
        EXPECT_EQ(shot.pixelAt(point.x, point.y), isInside ? 0xFF000000 : 0xFFFFFFFF) << point.x << ", " << point.y;
        EXPECT_EQ(shape->covers(point), isInside) << point.x << ", " << point.y;
    }
}

TEST(Bitmap, ErasingLeavesExactlyNothingUnderOpaquePixels) {
    Bitmap layer(20, 20, 0x80000000);
    Bitmap mask(10, 10, 0xFF123456);
    mask.fill({0, 0, 1, 10}, 0x80FFFFFF);
    layer.drawAt(mask, {5, 5}, Blend::Erase);

    EXPECT_EQ(layer.pixelAt(10, 10), 0);
    // Erasing scales by what the mask leaves: 128 * (1 - 128 / 255) is about 64, or 40 in
    // hexadecimal. The mask's colour plays no part.
    EXPECT_EQ(layer.pixelAt(5, 10), 0x40000000);
    EXPECT_EQ(layer.pixelAt(4, 10), 0x80000000);
    EXPECT_THROW(Bitmap(0, 5), std::invalid_argument);
}

TEST(Bitmap, GlowsGoBehindOrInsideAndShadowsFallAway) {
    Bitmap square(60, 60);
    square.fill({20, 20, 20, 20}, 0xFFFFFFFF);
    const auto filtered = [&](const Glow& glow) {
        Bitmap copy = square;
        applyGlow(copy, glow);
        return copy;
    };

    // The high strength drives the blurred edge to full opacity, so the pixel next to the square
    // is pure red.
    const Bitmap outer = filtered({.color = 0xFF0000, .blurX = 4, .blurY = 4, .strength = 10});
    EXPECT_EQ(outer.pixelAt(19, 30), 0xFFFF0000);
    EXPECT_EQ(outer.pixelAt(20, 30), 0xFFFFFFFF);
    EXPECT_EQ(outer.visibleBounds().center(), (Point{30, 30}));

    const Bitmap inner = filtered({.color = 0xFF0000, .blurX = 4, .blurY = 4, .strength = 10, .isInner = true});
    EXPECT_EQ(inner.visibleBounds(), square.visibleBounds());
    EXPECT_EQ(inner.pixelAt(20, 30), 0xFFFF0000);
    EXPECT_EQ(inner.pixelAt(30, 30), 0xFFFFFFFF);

    const Bitmap shadow = filtered({.alpha = 0.5, .blurX = 0, .blurY = 0, .distance = 10, .angle = 90});
    // Angle 90 points down, so a distance of 10 extends the height from 20 to 30 and leaves the
    // other sides alone.
    EXPECT_EQ(shadow.visibleBounds(), (Rect{20, 20, 20, 30}));
    EXPECT_EQ(shadow.pixelAt(30, 45), 0x80000000);
}

} // namespace
} // namespace platform
