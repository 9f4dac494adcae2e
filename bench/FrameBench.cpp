/*
 * Times one scene drawn three ways: by bare pixman calls, by the compositor when the whole frame
 * counts as changed, and by the compositor when nothing has changed. Each benchmark builds its
 * scene with busyScene from a fixed seed, so the layouts match and the differences come from the
 * drawing alone.
 */
#include "platform/core/Handle.h"
#include "platform/core/Random.h"
#include "platform/scene/Compositor.h"
#include "platform/scene/Picture.h"
#include "platform/scene/Stage.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>

// A busy frame on a phone: a background, 49 scaled tiles and 500 scaled, fading particles.
namespace {

using namespace platform;
using Image = Handle<pixman_image_t, pixman_image_unref>;

constexpr Size SCREEN = {1080, 1920};

BitmapPtr disc(int diameter) {
    Bitmap bitmap(diameter, diameter);
    const double radius = diameter / 2.0;
    for (int y = 0; y < diameter; ++y) {
        // Half the width of the circle at the middle of this row. With a diameter of 144 the
        // radius is 72, and row 0 is taken at 0.5: the root of 72² - 71.5² is about 8.5, so the
        // row is filled from about 63.5 to 80.5.
        const double reach = std::sqrt(radius * radius - std::pow(y + 0.5 - radius, 2));
        bitmap.fill({radius - reach, 1.0 * y, 2 * reach, 1}, 0xFF3498DB);
    }
    return share(std::move(bitmap));
}

std::shared_ptr<Stage> busyScene() {
    auto stage = std::make_shared<Stage>(SCREEN);
    // The opaque background must stay child 0: busyFrameInBarePixman picks its operator by that
    // position.
    stage->add<Picture>(share(Bitmap(SCREEN.width, SCREEN.height, 0xFFC0E8F8)));
    const BitmapPtr tilePixels = disc(144);
    for (int cell = 0; cell < 49; ++cell) {
        const auto tile = stage->add<Picture>(tilePixels);
        const auto [row, column] = std::div(cell, 7);
        tile->setPosition({20.0 + column * 150, 500.0 + row * 150});
        // 144 pixels at 0.95 make about 137, which leaves a gap of 13 in the pitch of 150.
        tile->setScale(0.95);
    }
    Random random(1);
    const BitmapPtr particlePixels = disc(74);
    for (int i = 0; i < 500; ++i) {
        const auto particle = stage->add<Picture>(particlePixels);
        particle->setPosition({random.between(0, 1000), random.between(300, 1700)});
        particle->setScale(random.between(0.1, 0.99));
        particle->alpha = random.between(0.1, 0.99);
    }
    return stage;
}

// The image borrows the pixels and does not free them, so the bitmap must outlive it. The cast is
// there because pixman takes a plain pointer even for a source that it only reads. The stride is
// in bytes, 4 to a pixel.
Image wrap(const Bitmap& bitmap) {
    auto* pixels = const_cast<Pixel*>(bitmap.pixels().data());
    return Image(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(), pixels, bitmap.width() * 4));
}

void drawDirectly(const Picture& picture, pixman_image_t* target, pixman_op_t operation) {
    const Image source = wrap(*picture.bitmap);
    if (picture.scaleX != 1) {
        pixman_transform_t transform;
        // pixman maps target pixels back to source pixels, so the scale is inverted: at a scale of
        // 0.5, each target pixel moves 2 pixels along the source.
        const pixman_fixed_t step = pixman_double_to_fixed(1 / picture.scaleX);
        pixman_transform_init_scale(&transform, step, step);
        pixman_image_set_transform(source.get(), &transform);
        pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    }
    // Only the alpha of the mask matters: an alpha of 0.5 becomes 32767 out of 65535. An opaque
    // picture goes without a mask, which spares pixman a multiplication for each pixel.
    const pixman_color_t opacity{0, 0, 0, static_cast<std::uint16_t>(picture.alpha * 0xFFFF)};
    const Image mask(picture.alpha < 1 ? pixman_image_create_solid_fill(&opacity) : nullptr);
    const Rect area = picture.bounds();
    pixman_image_composite32(operation, source.get(), mask.get(), target, 0, 0, 0, 0, area.x, area.y, area.width,
                             area.height);
}

// The background is copied over the last frame and the rest is blended onto it. The cast to
// Picture holds because busyScene adds no other kind of node.
void busyFrameInBarePixman(benchmark::State& state) {
    const auto stage = busyScene();
    const Bitmap frame(SCREEN.width, SCREEN.height);
    const Image target = wrap(frame);
    for ([[maybe_unused]] auto _ : state)
        for (const NodePtr& node : stage->children())
            drawDirectly(static_cast<Picture&>(*node), target.get(),
                         node == stage->childAt(0) ? PIXMAN_OP_SRC : PIXMAN_OP_OVER);
}

void busyFrameInTheCompositor(benchmark::State& state) {
    const auto stage = busyScene();
    Compositor compositor(SCREEN);
    for ([[maybe_unused]] auto _ : state) {
        // Too little to move a pixel, but enough to make the whole frame count as changed.
        stage->x += 1e-12;
        benchmark::DoNotOptimize(compositor.update({stage.get()}));
    }
}

void unchangedFrame(benchmark::State& state) {
    const auto stage = busyScene();
    Compositor compositor(SCREEN);
    // The first update has the whole scene to draw, so it is done before the timing starts.
    compositor.update({stage.get()});
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(compositor.update({stage.get()}));
}

BENCHMARK(busyFrameInBarePixman)->Unit(benchmark::kMillisecond);
BENCHMARK(busyFrameInTheCompositor)->Unit(benchmark::kMillisecond);
BENCHMARK(unchangedFrame)->Unit(benchmark::kMillisecond);

} // namespace
