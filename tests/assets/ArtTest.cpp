/*
 * Checks the embedded artwork as the library draws it. The tests go through the symbols of the
 * manifest, rasterise their frames and look at size, ink, opacity, seams and contrast; two others
 * compare names, so that no symbol the game asks for is missing and no drawing lies unused. The
 * helpers on top say which frames may be empty and how well two colours stand apart.
 */
#include "EmbeddedAssets.h"
#include "platform/art/ArtLibrary.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace platform;

namespace {

// The exceptions to the rule that a frame shows something: four spacers in all their frames, and
// frame 7 of the symbols whose names start with MiniTile.
bool isMeantToBeBlank(const std::string& name, int frame) {
    constexpr int HOLE_FRAME = 7;
    static const std::set<std::string> SPACERS = {"CoinInvisible", "HUDInfoBG", "HUDMoves", "HUDChrono"};
    return SPACERS.contains(name) || (name.starts_with("MiniTile") && frame == HOLE_FRAME);
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The channels are made
// linear before they are weighted. Bits above the lowest 24 are masked away, so a colour with
// alpha may be passed as well.
double luminanceOf(Rgb color) {
    const auto linear = [color](int shift) {
        const double value = (color >> shift & 0xFF) / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// The order of the colours does not matter, as the larger of the ratio and its inverse counts.
// Black and white give 1.05 / 0.05 = 21, and the added 0.05 keeps black from dividing by zero.
double contrastOf(Rgb a, Rgb b) {
    const double ratio = (luminanceOf(a) + 0.05) / (luminanceOf(b) + 0.05);
    return std::max(ratio, 1 / ratio);
}

class ArtTest : public testing::Test {
protected:
    const ArtLibrary art{embeddedAssets()};
};

TEST_F(ArtTest, EveryFrameOfEverySymbolIsDrawnAtItsSize) {
    for (const auto& [name, symbol] : art.manifest().symbols)
        for (int frame = 1; frame <= symbol.nbFrames(); ++frame) {
            SCOPED_TRACE(name + " " + std::to_string(frame));
            const Bitmap picture = art.rasterise(name, frame, 0.5);
            // Half a size is rounded up: a symbol 25 wide gives a picture of 13.
            EXPECT_EQ(picture.width(), std::ceil(symbol.width / 2));
            EXPECT_EQ(picture.height(), std::ceil(symbol.height / 2));
            // This works both ways: a drawn frame without ink fails, and so does a spacer with
            // some.
            EXPECT_EQ(picture.visibleBounds().isEmpty(), isMeantToBeBlank(name, frame));
        }
}

// A gap in one of these families would only show when a player first met that colour, combo or pack.
TEST_F(ArtTest, EveryNameThatTheGameBuildsHasItsSymbol) {
    using Words = std::vector<std::string>;
    const Words colors = {"0", "1", "2", "3", "4"};
    const Words boosters = {"Line", "OneColor", "DelOne"};
    // Each family stands for all combinations of its three lists: "TileDalto", "3" and "FX" make
    // TileDalto3FX. An empty string leaves that part out, so the sixth family holds both Combo0
    // and ObjCombo0.
    const std::array<Words, 3> families[] = {
        {Words{"Tile", "TileDalto"}, colors, {"", "FX", "BG"}},
        {Words{"Tile", "TileDalto"}, {"Grey"}, {"", "FX"}},
        {Words{"TileScrewed"}, {"", "Dalto"}, {"1", "2", "3", "4"}},
        {Words{"ObjColor", "ObjColorDalto", "FXLongColor"}, colors, {""}},
        {Words{"Obj"}, {"Screws", "Combos", "Lock", "AnyComb"}, {""}},
        {Words{"", "Obj"}, {"Combo"}, {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {Words{"BtnBooster", "BGBooster", "BGDescBooster", "FXBooster"}, boosters, {""}},
        {Words{"PackBooster"}, boosters, {"0", "1", "2"}},
    };
    for (const auto& [starts, middles, ends] : families)
        for (const std::string& start : starts)
            for (const std::string& middle : middles)
                for (const std::string& end : ends)
                    EXPECT_TRUE(art.manifest().symbols.contains(start + middle + end)) << start << middle << end;
}

TEST_F(ArtTest, EveryDrawingIsUsed) {
    const auto files = embeddedAssets().namesStartingWith("art/shapes/");
    // Starts with all the drawings and strikes out those that some layer uses; what remains is
    // named in the failure.
    std::set<std::string> unused(files.begin(), files.end());
    const auto markUsed = [&](const ArtState& state, const ArtTheme& theme) {
        for (const ArtLayer& layer : state.layers)
            if (layer.isDrawnIn(theme))
                unused.erase(art.drawingPath(layer, theme));
    };
    // Only the themes a symbol lists are tried, because the theme decides both whether a layer is
    // drawn and which file it takes. The common state counts along with the individual ones.
    for (const auto& [name, symbol] : art.manifest().symbols)
        for (const std::size_t theme : symbol.themes) {
            markUsed(symbol.common, art.manifest().themes[theme]);
            for (const ArtState& state : symbol.states)
                markUsed(state, art.manifest().themes[theme]);
        }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST_F(ArtTest, LandscapesHaveNoGaps) {
    for (int frame = 1; frame <= art.symbol("BGWorld").nbFrames(); ++frame) {
        const Bitmap picture = art.rasterise("BGWorld", frame, 0.5);
        // Alpha may fall short of 255 by up to 5, which leaves room for rounding; a lower value
        // counts as a gap.
        EXPECT_EQ(std::ranges::count_if(picture.pixels(), [](Pixel pixel) { return alphaOf(pixel) < 250; }), 0)
            << frame;
    }
}

// Compares a drawing at double scale with the same one at single scale, row by row. A seam runs
// along a whole row and so raises that row's average, while differences at single edges are spread
// over the width.
TEST_F(ArtTest, ALargeDrawingHasNoSeamsBetweenItsBands) {
    const Bitmap large = art.rasterise("BGWorld", 1, 2);
    const Bitmap small = art.rasterise("BGWorld", 1, 1);
    const auto greenOf = [](Argb color) { return static_cast<int>(color >> 8 & 0xFF); };
    for (int y = 0; y < large.height(); ++y) {
        int difference = 0;
        // Pixel (2x, y) of the large picture lies over pixel (x, y / 2) of the small one. Green
        // alone stands for the brightness.
        for (int x = 0; x < small.width(); ++x)
            difference += std::abs(greenOf(large.pixelAt(2 * x, y)) - greenOf(small.pixelAt(x, y / 2)));
        // The division drops the remainder: over a width of 100, a sum of 1199 gives 11 and
        // passes, 1200 gives 12 and fails.
        ASSERT_LT(difference / small.width(), 12) << y;
    }
}

TEST_F(ArtTest, LabelsReadInEveryTheme) {
    constexpr Rgb WHITE = 0xFFFFFF;
    constexpr Rgb BLACK = 0x000000;
    const std::pair<const char*, Rgb> labelled[] = {
        {"BtnBigBlue", WHITE},     {"BtnBigGreen", WHITE},       {"BtnBigGold", WHITE},
        {"BtnMedGray", WHITE},     {"BtnMedBlack", WHITE},       {"BtnRewardedAd", WHITE},
        {"LevelBannerRed", WHITE}, {"LevelBannerBlue", WHITE},   {"LevelBannerBlack", WHITE},
        {"BGChest", WHITE},        {"BGDescBoosterLine", WHITE}, {"BGBoosterLine", WHITE},
        {"BGTextTuto", BLACK},     {"ScoreContainerRed", WHITE}, {"ScoreContainerGreen", WHITE},
    };
    for (const auto& [name, ink] : labelled)
        for (int frame = 1; frame <= art.symbol(name).nbFrames(); ++frame) {
            const Bitmap picture = art.rasterise(name, frame, 0.5);
            // The middle pixel stands for the whole ground behind the label.
            const Argb ground = picture.pixelAt(picture.width() / 2, picture.height() / 2);
            // For white ink the ground's luminance may be at most 1.05 / 3 - 0.05 = 0.3; for black
            // ink it must be at least 0.1.
            EXPECT_GE(contrastOf(ground, ink), 3) << name << " " << frame;
        }
}

} // namespace
