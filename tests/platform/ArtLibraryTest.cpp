/*
 * Rasterises small symbols from an in-memory manifest, stylesheets and shapes, then checks pixels,
 * bounds and error messages. The manifest says which layers a symbol has, the theme's stylesheets
 * colour them and its shape folders supply the drawings. A frame number, counted from 1, selects
 * both the theme and the state.
 */
#include "platform/art/ArtLibrary.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb BLUE = 0xFF0000FF;
constexpr Argb WHITE = 0xFFFFFFFF;

// Each value listed under "each" replaces its placeholder, so "Inset{name}" yields InsetA and
// InsetB. Shape folders are searched in order: night takes its mark from blocky but, as blocky has
// no fill, falls back to base for that.
constexpr auto MANIFEST = R"({
  "themes": [
    {"name": "day", "stylesheets": ["common", "day"], "shapes": ["base"]},
    {"name": "night", "stylesheets": ["common", "night"], "shapes": ["blocky", "base"], "hardEdges": true}
  ],
  "symbols": {
    "Button": {"size": [10, 10], "layers": ["fill"], "states": ["", "down"]},
    "Fixed": {"size": [10, 10], "theme": "night", "layers": ["fill"], "states": ["", "down"]},
    "Mark": {"size": [10, 10], "layers": ["mark"]},
    "Either": {"size": [10, 10], "layers": [{"file": "fill", "size": [2, 2], "only": "blocky"},
                                            {"file": "fill", "size": [5, 5], "except": "blocky"}]},
    "Inset{name}": {"each": {"name": ["A", "B"]}, "size": [50, 20], "layers": ["inset"]},
    "Placed": {"size": [50, 40], "layers": [{"file": "inset", "at": [10, 4], "size": [12, 8], "scale": 2}]},
    "Broken{file}": {"each": {"file": ["class", "variable", "element", "absent"]}, "size": [4, 4], "layers": ["{file}"]}
  }
})";

FileSet fixtureFiles() {
    FileSet files;
    files.add("art/manifest.json", MANIFEST);
    // A state acts as a class around the drawing, which is how "down" switches the face to the
    // other variable. No theme defines --undefined, so that the Brokenvariable symbol fails.
    files.add("art/themes/common.css", ".face { fill: var(--up); } .down .face { fill: var(--down); }"
                                       ".odd { fill: var(--undefined); }");
    files.add("art/themes/day.css", ":root { --up: #ff0000; --down: #00ff00; }");
    files.add("art/themes/night.css", ":root { --up: #0000ff; --down: #ffffff; }");
    const std::pair<std::string, std::string> shapes[] = {
        {"base/fill", R"(<rect class="face" width="100%" height="100%"/>)"},
        {"base/mark", R"(<rect class="face" width="4" height="4"/>)"},
        {"blocky/mark", R"(<rect class="face" x="5" y="5" width="3" height="3"/>)"},
        {"base/inset", R"svg(<rect class="face" x="2" y="50%" width="calc(100% - 4px)" height="25%"/>)svg"},
        {"base/class", R"(<rect class="unheard-of" width="4" height="4"/>)"},
        {"base/variable", R"(<rect class="odd" width="4" height="4"/>)"},
        {"base/element", "<use/>"},
    };
    for (const auto& [name, content] : shapes)
        files.add("art/shapes/" + name + ".svg", "<svg>" + content + "</svg>");
    return files;
}

class ArtLibraryTest : public testing::Test {
protected:
    Argb colorOf(const char* symbol, int frame) const { return art.rasterise(symbol, frame, 1).pixelAt(5, 5); }
    Rect boundsOf(const char* symbol, int frame) const { return art.rasterise(symbol, frame, 1).visibleBounds(); }

    // Must stay above art, which is built from it: members are initialised in the order of their
    // declaration.
    const FileSet files = fixtureFiles();
    const ArtLibrary art{files};
};

TEST_F(ArtLibraryTest, FramesGoThroughTheStatesOfEachThemeAndStopAtTheEnds) {
    // With two states per theme, frame 3 is the first state of the second theme, hence night's
    // --up. Numbers below 1 or above 4 are held at the nearest end.
    const std::pair<int, Argb> cases[] = {{0, RED}, {1, RED}, {2, GREEN}, {3, BLUE}, {4, WHITE}, {99, WHITE}};
    for (const auto& [frame, color] : cases)
        EXPECT_EQ(colorOf("Button", frame), color) << frame;
}

TEST_F(ArtLibraryTest, ASymbolThatNamesAThemeHasOnlyItsStates) {
    EXPECT_EQ(art.symbol("Fixed").nbFrames(), 2);
    EXPECT_EQ(colorOf("Fixed", 1), BLUE);
    EXPECT_EQ(colorOf("Fixed", 2), WHITE);
}

TEST_F(ArtLibraryTest, AThemeOverridesDrawingsAndPicksLayers) {
    // Mark has no states, so it has one frame per theme: frame 1 is day and frame 2 is night.
    EXPECT_EQ(boundsOf("Mark", 1), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(boundsOf("Mark", 2), (Rect{5, 5, 3, 3}));
    EXPECT_EQ(boundsOf("Either", 1), (Rect{0, 0, 5, 5}));
    EXPECT_EQ(boundsOf("Either", 2), (Rect{0, 0, 2, 2}));
}

TEST_F(ArtLibraryTest, PercentagesReferToTheLayersBox) {
    EXPECT_EQ(boundsOf("InsetB", 1), (Rect{2, 10, 46, 5}));
    // Scaling comes after the layout. In the 12 by 8 box the rectangle is {2, 4, 8, 2}; doubled it
    // is {4, 8, 16, 4}, and moved by (10, 4) it is {14, 12, 16, 4}.
    EXPECT_EQ(boundsOf("Placed", 1), (Rect{14, 12, 16, 4}));
}

TEST_F(ArtLibraryTest, SizesAreScaledAndRoundedUp) {
    // In floating point 50 * 1.1 comes out slightly above 55, so rounding up must tolerate a tiny
    // excess or the width would be 56.
    EXPECT_EQ(art.rasterise("InsetA", 1, 1.1).size(), (Size{55, 22}));
    EXPECT_EQ(art.rasterise("InsetA", 1, 2.25).size(), (Size{113, 45}));
}

TEST_F(ArtLibraryTest, PixelArtIsEnlargedWithoutSmoothing) {
    // Night has hardEdges. At 2.25 the square's edge falls at 11.25, between pixels, where
    // smoothing would add a colour besides blue and transparent.
    const Bitmap mark = art.rasterise("Mark", 2, 2.25);
    EXPECT_EQ(std::set<Pixel>(mark.pixels().begin(), mark.pixels().end()), (std::set<Pixel>{0, BLUE}));
}

TEST_F(ArtLibraryTest, WhatCannotBeDrawnIsAnErrorThatNamesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nowhere", "Unknown"},     {"Brokenclass", "unheard-of"},  {"Brokenvariable", "--undefined"},
        {"Brokenelement", "<use>"}, {"Brokenabsent", "No drawing"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { art.rasterise(fault.first, 1, 1); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(fault.first), HasSubstr(fault.second))));
}

} // namespace
