/*
 * Serves bitmaps of symbols from one cache that all callers share. A request is first reduced to a
 * key of symbol, final scale, existing frame and colour. Only when no entry has that key is the
 * symbol drawn, tinted and, unless the caller declines, stored. The getters for one bitmap or for
 * all frames go through the same path.
 */
#include "kiln/utils/KlnSwf.h"

#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"

namespace kiln {
namespace {

struct CacheKey {
    std::string symbol;
    double scale;
    int frame;
    ColorTransform color;

    // Orders the map and decides which requests are equal, so whatever changes the drawn pixels
    // has to be a field here.
    auto operator<=>(const CacheKey&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

std::map<CacheKey, BitmapPtr> cache;

bool isListed(const std::string& symbol, const KlnSwf::SymbolLists& lists) {
    return std::ranges::any_of(lists, [&](const auto& names) {
        return std::ranges::any_of(names, [&](const std::string& name) { return symbol.starts_with(name); });
    });
}

} // namespace

BitmapPtr KlnSwf::getBmpAtFrame(std::string_view symbol, int frame, const RasterOptions& options) {
    const ArtLibrary& art = runtime().art();
    // The frame is clamped before the lookup, so for a symbol of 5 frames a request for frame 9
    // shares the entry of frame 5.
    CacheKey key{std::string(symbol), options.ignoreKlnCoreScale ? options.scale : scaled(options.scale),
                 std::clamp(frame, 1, art.symbol(symbol).nbFrames()), options.colorTransform};
    if (const auto cached = cache.find(key); cached != cache.end())
        return cached->second;

    Bitmap drawn = art.rasterise(symbol, key.frame, key.scale);
    // Tinting changes the pixels in place, so it has to happen before the bitmap is shared.
    if (key.color != ColorTransform{})
        drawn.transformColors(key.color);
    BitmapPtr bitmap = share(std::move(drawn));
    if (!options.ignoreCaching)
        cache.emplace(std::move(key), bitmap);
    return bitmap;
}

BitmapPtr KlnSwf::getSwfBitmapData(std::string_view symbol, const RasterOptions& options) {
    return getBmpAtFrame(symbol, 1, options);
}

std::vector<BitmapPtr> KlnSwf::getSwfBitmapDatas(std::string_view symbol, const RasterOptions& options) {
    std::vector<BitmapPtr> frames;
    for (int frame = 1; frame <= runtime().art().symbol(symbol).nbFrames(); ++frame)
        frames.push_back(getBmpAtFrame(symbol, frame, options));
    return frames;
}

void KlnSwf::emptyCache(double scale, const std::optional<SymbolLists>& dontErase,
                        const std::optional<SymbolLists>& mustErase) {
    std::erase_if(cache, [&](const auto& entry) {
        const CacheKey& key = entry.first;
        // Without lists nothing is spared. With `mustErase` alone everything is, bar what it
        // lists, and with both lists `mustErase` wins over `dontErase`.
        const bool isSpared = dontErase ? isListed(key.symbol, *dontErase) : mustErase.has_value();
        // Scales are compared exactly, so `scale` has to be the very value in the key, with the
        // device scale applied unless the request left it out.
        return key.scale == scale && (!isSpared || (mustErase && isListed(key.symbol, *mustErase)));
    });
}

void KlnSwf::emptyDictionaries() {
    cache.clear();
}

std::size_t KlnSwf::nbCachedBitmaps() {
    return cache.size();
}

void KlnSwf::traceSwfBitmapDataCacheLength(bool traceContent) {
    if (traceContent)
        for (const auto& [key, bitmap] : cache)
            log::debug(key.symbol, "_s", key.scale, "_f", key.frame, key.color == ColorTransform{} ? "" : " (tinted)");
    log::debug(cache.size(), " bitmaps in the cache");
}

} // namespace kiln
