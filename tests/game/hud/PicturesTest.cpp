#include "game/hud/kit/Pictures.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

constexpr Argb LINE = 0xFF1FC8FF;
constexpr Argb FILL = 0xFF16222F;

/// A plate of 40 x 24 pixels, with a soft edge and whatever else the case draws on it.
Bitmap plate(const std::vector<std::pair<Rect, Argb>>& areas) {
    Bitmap panel(40, 24);
    panel.fill(panel.rect(), 0x80FFFFFF);
    for (const auto& [area, color] : areas)
        panel.fill(area, color);
    return panel;
}

TEST(PicturesTest, TheFaceOfAPanelStopsAtItsEdgeItsFrameLineAndItsBand) {
    const std::pair<Bitmap, Rect> cases[] = {
        // Plain: only the soft edge is left out.
        {plate({{{1, 1, 38, 22}, FILL}}), {1, 1, 38, 22}},
        // A frame line three pixels wide all round.
        {plate({{{1, 1, 38, 22}, LINE}, {{4, 4, 32, 16}, FILL}}), {4, 4, 32, 16}},
        // A band along the bottom, deeper than the line, and a speck of antialiasing inside that changes nothing.
        {plate({{{1, 1, 38, 22}, LINE}, {{4, 4, 32, 12}, FILL}, {{6, 6, 1, 1}, FILL + 0x010101}}), {4, 4, 32, 12}},
    };
    for (const auto& [panel, face] : cases)
        EXPECT_EQ(faceOf(panel), face);
}

TEST(PicturesTest, APanelWithAnEmptyMiddleHasNoFace) {
    EXPECT_TRUE(faceOf(Bitmap(40, 24)).isEmpty());
}

TEST(PicturesTest, APanelOffThePicturesMiddleHasItsFaceRoundAPixelOfIt) {
    Bitmap picture(40, 24);
    picture.fill({2, 14, 36, 9}, LINE);
    picture.fill({4, 15, 32, 5}, FILL);
    EXPECT_TRUE(faceOf(picture).isEmpty());
    EXPECT_EQ(faceOf(picture, {30.5, 16}), Rect(4, 15, 32, 5));
    EXPECT_TRUE(faceOf(picture, {30, 6}).isEmpty());
    EXPECT_TRUE(faceOf(picture, {-1, 16}).isEmpty());
}

} // namespace
