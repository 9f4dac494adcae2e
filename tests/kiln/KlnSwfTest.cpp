/*
 * Renders symbols from a tiny built-in library and checks which requests share a cached bitmap,
 * what emptying the cache removes and how a screen is framed. The stage of 1080 by 2000 gives a
 * device scale of 2.25, on which the expected sizes and cache entries depend.
 */
#include "support/KilnTest.h"

namespace kiln {
namespace {

const FileSet& smallLibrary() {
    // Built once on first use and then shared by the fixtures, which take it by reference.
    static const FileSet files = [] {
        FileSet art;
        art.add("art/manifest.json",
                R"({"themes": [{"name": "only", "stylesheets": [], "shapes": ["base"]}], "symbols": {
            "Coin": {"size": [70.2, 10], "layers": ["box"], "states": ["", "", ""]},
            "CoinBig": {"size": [10, 10], "layers": ["box"]},
            "BlackSquare": {"size": [10, 10], "layers": ["box"]}}})");
        art.add("art/shapes/base/box.svg", R"(<svg><rect width="100%" height="100%"/></svg>)");
        return art;
    }();
    return files;
}

class KlnSwfTest : public KilnTest {
protected:
    KlnSwfTest() : KilnTest({1080, 2000}, smallLibrary()) {}
};

TEST_F(KlnSwfTest, EqualRequestsShareOneBitmapAtTheDeviceScale) {
    const BitmapPtr coin = KlnSwf::getBmpAtFrame("Coin", 3);
    // 70.2 * 2.25 = 157.95, rounded up to 158.
    EXPECT_EQ(coin->width(), 158);
    // A frame past the end gives the last one, here the third.
    EXPECT_EQ(KlnSwf::getBmpAtFrame("Coin", 99), coin);
    // Ignoring the cache does not keep a request from getting a bitmap that is already held; the
    // count below shows that the unscaled one was not stored.
    EXPECT_EQ(KlnSwf::getBmpAtFrame("Coin", 3, {.ignoreCaching = true}), coin);
    EXPECT_EQ(KlnSwf::getSwfBitmapData("Coin", {.ignoreCaching = true, .ignoreKlnCoreScale = true})->width(), 71);
    EXPECT_EQ(KlnSwf::nbCachedBitmaps(), 1);
    EXPECT_EQ(KlnSwf::getSwfBitmapDatas("Coin").back(), coin);
}

TEST_F(KlnSwfTest, TransformsThatDifferInAnyValueNeverShareAnEntry) {
    const auto pixelWith = [](const ColorTransform& color) {
        return KlnSwf::getSwfBitmapData("Coin", {.colorTransform = color})->pixelAt(5, 5);
    };
    EXPECT_EQ(pixelWith({.alphaMultiplier = 0.5}), 0x80000000);
    EXPECT_EQ(pixelWith({.alphaMultiplier = 0.25}), 0x40000000);
    // Joined without a separator, the offsets 1 and 11 would read the same as 11 and 1, and the
    // two requests would share an entry.
    EXPECT_EQ(pixelWith({.redOffset = 1, .greenOffset = 11}), 0xFF010B00);
    EXPECT_EQ(pixelWith({.redOffset = 11, .greenOffset = 1}), 0xFF0B0100);
}

TEST_F(KlnSwfTest, EmptyingGoesByScaleAndByNamePrefix) {
    using Lists = std::optional<KlnSwf::SymbolLists>;
    const Lists coins = KlnSwf::SymbolLists{{"Coin"}};
    const struct {
        double scale;
        Lists dontErase, mustErase;
        std::size_t nbLeft;
    } cases[] = {{1, {}, {}, 3}, {2.25, {}, {}, 0}, {2.25, coins, {}, 2}, {2.25, {}, coins, 1}};
    // Nothing is held at scale 1, so the first case leaves three. "Coin" also covers CoinBig by
    // its prefix, so sparing it leaves two and erasing it leaves one.
    for (const auto& [scale, dontErase, mustErase, nbLeft] : cases) {
        for (const char* symbol : {"Coin", "CoinBig", "BlackSquare"})
            KlnSwf::getSwfBitmapData(symbol);
        KlnSwf::emptyCache(scale, dontErase, mustErase);
        EXPECT_EQ(KlnSwf::nbCachedBitmaps(), nbLeft);
    }
}

TEST_F(KlnSwfTest, SideBarsCoverTheSpareRoomAroundAScreen) {
    KlnCore::hasLateralFrames = true;
    KlnCore::switchToScreen(std::make_shared<KlnScreen>());
    runtime.step();
    const Bitmap shot = runtime.screenshot();
    // The spare height is split evenly, about 100 pixels above and below the screen.
    EXPECT_EQ(shot.pixelAt(500, 90), 0xFF000000);
    EXPECT_EQ(shot.pixelAt(500, 110), 0xFFFFFFFF);
    EXPECT_EQ(shot.pixelAt(500, 1910), 0xFF000000);
}

} // namespace
} // namespace kiln
