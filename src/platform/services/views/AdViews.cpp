/*
 * Draws the house ads from boxes, text and tiles. AdPoster lays out what the full-screen ads have
 * in common, and its subclasses add their own footer and way of ending. A tap, the cross, the back
 * key and a finished countdown all arrive at AdPoster::end, which closes the view and then tells
 * the ad whether a reward is due. BannerView stands apart and has no ending to report.
 */
#include "platform/services/views/AdViews.h"

#include "platform/Runtime.h"
#include "platform/scene/Picture.h"

#include <array>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr double VIDEO_SECONDS = 5;

constexpr double MARGIN = 20;
constexpr double TEXT_WIDTH = 420;
// The tops are measured from the middle of the screen, so negative ones lie above it.
constexpr double NAME_TOP = -250;
constexpr double TILES_TOP = -115;
constexpr double HEADLINE_TOP = 5;
constexpr double MESSAGE_TOP = 65;
constexpr double FOOTER_TOP = 190;

constexpr std::size_t NB_TILES = 5;
constexpr double TILE_SIDE = 70;
constexpr double TILE_PITCH = 80;
constexpr double HOP_HEIGHT = 22;
constexpr double HOP_SECONDS = 0.45;
constexpr std::array<Rgb, NB_TILES> PLAIN_TILE_COLORS = {0xFF6B6B, palette::GOLD, 0x5FDD8E, 0x55C7FF, 0xFF9F4A};

constexpr double CROSS_SIDE = 48;
constexpr double COUNTER_SIDE = 76;
constexpr double BANNER_HEIGHT = 64;

constexpr Argb GLASS = 0x33FFFFFF;
constexpr Argb BUBBLE = 0x14FFFFFF;

struct Bubble {
    /// As shares of the screen's sides.
    Point center;
    double radius;
};

// A centre near or past 1 lets the bubble run off the screen's edge.
constexpr std::array<Bubble, 6> BUBBLES = {{{{0.05, 0.16}, 110},
                                            {{0.92, 0.1}, 64},
                                            {{1.02, 0.46}, 96},
                                            {{0.1, 0.68}, 44},
                                            {{0.86, 0.92}, 130},
                                            {{0.16, 0.96}, 70}}};

BitmapPtr verticalGradient(Size size, Rgb top, Rgb bottom) {
    Bitmap bitmap(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        // Each row moves from top towards bottom by its share of the height: row 50 of 100 is an
        // even mix, and the last row stops at 0.99.
        const Argb color = ColorTransform::tint(bottom, static_cast<double>(y) / size.height).apply(withAlpha(top));
        bitmap.fill(Rect::fromEdges(0, y, size.width, y + 1), color);
    }
    return share(std::move(bitmap));
}

/// The program's art where there is some, otherwise a coloured square.
NodePtr addTile(Sheet& sheet, std::size_t index, const Rect& box) {
    const auto& names = sheet.look().adSymbols;
    const ArtLibrary& art = runtime().art();
    if (index < names.size() && art.manifest().symbols.contains(names[index])) {
        // Drawn at the size it will have on screen: a box 140 pixels wide and a symbol 70 wide
        // give a scale of 2.
        const double scale = sheet.toPixels(box.width) / art.symbol(names[index]).width;
        return sheet.addPicture(share(art.rasterise(names[index], 1, scale)), box);
    }
    // at throws for an index past the plain colours, so callers must stay below NB_TILES.
    const auto tile = sheet.addBox(box, withAlpha(PLAIN_TILE_COLORS.at(index)), box.width / 4);
    tile->fillCircle(sheet.toPixels(box).center(), sheet.toPixels(box.width / 5), withAlpha(palette::WHITE, 0.6));
    return tile;
}

void addBadge(Sheet& sheet, const Rect& box) {
    sheet.addBox(box, GLASS, box.height / 2);
    sheet.addText(sheet.look().text(Phrase::AdBadge), {box.height * 0.6}, box);
}

} // namespace

AdPoster::AdPoster(Phrase headline, Phrase message, Ending onEnd) : _onEnd(std::move(onEnd)) {
    addBackdrop();
    addBadge(*this, {MARGIN, MARGIN + 10, 56, 28});
    // A faint dark copy, 4 units lower, acts as the shadow of the gold name. It has to be added
    // first to lie beneath it.
    addText(look().programName, {60, palette::INK}, row(NAME_TOP + 4, TEXT_WIDTH, 90))->alpha = 0.4;
    addText(look().programName, {60, palette::GOLD}, row(NAME_TOP, TEXT_WIDTH, 90));
    addHoppingTiles();
    addText(look().text(headline), {34}, row(HEADLINE_TOP, TEXT_WIDTH, 56));
    addText(look().text(message), {21}, row(MESSAGE_TOP, TEXT_WIDTH, 40));
}

Rect AdPoster::row(double top, double width, double height) const {
    const Point middle = screen().center();
    // On a screen 480 wide, a row of 420 starts at 240 - 210 = 30.
    return {middle.x - width / 2, middle.y + top, width, height};
}

void AdPoster::end(bool hasPaid) {
    close();
    _onEnd(hasPaid);
}

void AdPoster::addBackdrop() {
    add<Picture>(verticalGradient(runtime().stage().size(), palette::VIOLET, palette::PINK));
    // A box of no size inflated by the radius is a square of twice that side, and the same radius
    // for its corners makes it a circle: 110 gives a square of 220.
    for (const auto& [center, radius] : BUBBLES)
        addBox(Rect{center.x * screen().width, center.y * screen().height}.inflated(radius), BUBBLE, radius);
}

void AdPoster::addHoppingTiles() {
    // Four pitches and one tile make 4 * 80 + 70 = 390, which row then centres.
    const Rect strip = row(TILES_TOP, (NB_TILES - 1) * TILE_PITCH + TILE_SIDE, TILE_SIDE);
    for (std::size_t index = 0; index < NB_TILES; ++index) {
        const auto rank = static_cast<double>(index);
        const NodePtr tile = addTile(*this, index, {strip.x + rank * TILE_PITCH, strip.y, TILE_SIDE, TILE_SIDE});
        // Each tile starts a quarter of a hop after its left neighbour, about 0.11 seconds, so the
        // row moves as a wave.
        tween(*tile, HOP_SECONDS)
            .by(Property::Y, -toPixels(HOP_HEIGHT))
            .delay(rank * HOP_SECONDS / 4)
            .yoyo(Tween::FOREVER);
    }
}

InterstitialView::InterstitialView(Ending onEnd) : AdPoster(Phrase::AdHeadline, Phrase::AdSlogan, std::move(onEnd)) {
    const Rect pill = row(FOOTER_TOP + 20, 320, 62);
    addBox(pill, withAlpha(palette::WHITE), pill.height / 2);
    addText(look().text(Phrase::AdTapToContinue), {24, palette::VIOLET}, pill.inflated(-12));
    // The listener is on the whole view, so a tap beside the pill ends the ad too.
    on(EventType::Click, *this, [this] { dismiss(); });
}

// The base class is built before _bar, so row can already be used here.
RewardedView::RewardedView(Ending onEnd)
    : AdPoster(Phrase::AdRewardHeadline, Phrase::AdRewardHint, std::move(onEnd)),
      _bar(row(FOOTER_TOP + COUNTER_SIDE, 320, 16)) {
    addCross();
    addBox(counterBox(), withAlpha(palette::WHITE), COUNTER_SIDE / 2);
    addBox(_bar, GLASS, _bar.height / 2);
    _fill = addBox(_bar, withAlpha(palette::GOLD), _bar.height / 2);
    // Needs _fill, so it comes after it. It puts up the first digit without waiting for the tween.
    showProgress(0);
    // Linear easing keeps the digits in step with real seconds.
    tween(*this, VIDEO_SECONDS)
        .ease(ease::linear)
        .onUpdate(*this, [this](double progress) { showProgress(progress); })
        .onComplete(*this, [this] { end(true); });
}

void RewardedView::addCross() {
    const Rect box{screen().right() - MARGIN - CROSS_SIDE, MARGIN, CROSS_SIDE, CROSS_SIDE};
    const auto cross = addButton(box, GLASS, [this] { dismiss(); })->add<Shape>();
    // A third is taken off at every side: 48 - 2 * 16 leaves arms in a square of 16.
    const Rect arms = toPixels(box.inflated(-CROSS_SIDE / 3));
    cross->drawLine(arms.topLeft(), {arms.right(), arms.bottom()}, toPixels(4), withAlpha(palette::WHITE));
    cross->drawLine({arms.x, arms.bottom()}, {arms.right(), arms.y}, toPixels(4), withAlpha(palette::WHITE));
}

Rect RewardedView::counterBox() const {
    // The circle spans 170 to 246 below the middle, which leaves MARGIN free above the bar at 266.
    return row(FOOTER_TOP - MARGIN, COUNTER_SIDE, COUNTER_SIDE);
}

void RewardedView::showProgress(double progress) {
    // The gold bar has its full width from the start and is uncovered from the left: at 0.5, 160
    // of its 320 units show.
    _fill->clipRect = toPixels({_bar.x, _bar.y, _bar.width * progress, _bar.height});
    // Rounded up, so that a second stays until it is over: at progress 0.3 there are 3.5 seconds
    // left and the digit is 4.
    const int seconds = static_cast<int>(std::ceil(VIDEO_SECONDS * (1 - progress)));
    // This runs at every update, but the text is rebuilt only when the digit changes.
    // _secondsShown starts at 0, so the first 5 counts as a change.
    if (std::exchange(_secondsShown, seconds) == seconds)
        return;
    if (_digit)
        _digit->removeFromParent();
    _digit = addText(std::to_string(seconds), {42, palette::VIOLET}, counterBox());
}

BannerView::BannerView() {
    const Rect strip{0, screen().bottom() - BANNER_HEIGHT, screen().width, BANNER_HEIGHT};
    // One unit more to the right and below makes the strip overlap the screen's edges.
    addBox({strip.x, strip.y, strip.width + 1, strip.height + 1}, withAlpha(palette::VIOLET));
    addTile(*this, 0, Rect{0, strip.y, BANNER_HEIGHT, BANNER_HEIGHT}.inflated(-10));
    // Keeps a square of the banner's height free at both ends, for the tile on the left and the
    // badge on the right.
    const double textWidth = strip.width - 2 * BANNER_HEIGHT;
    addText(look().programName, {22, palette::GOLD}, {BANNER_HEIGHT, strip.y + 5, textWidth, 30});
    addText(look().text(Phrase::AdSlogan), {16}, {BANNER_HEIGHT, strip.y + 33, textWidth, 24});
    addBadge(*this, {strip.right() - 52, strip.center().y - 11, 42, 22});
}

} // namespace platform
