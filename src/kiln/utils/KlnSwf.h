#pragma once

#include "kiln/Kiln.h"
#include "platform/gfx/Bitmap.h"

#include <string_view>

namespace kiln {

struct RasterOptions {
    /// On top of the device scale.
    double scale = 1;
    /// A bitmap drawn for this request is not kept; one that is cached already is still returned.
    bool ignoreCaching = false;
    ColorTransform colorTransform;
    /// Leaves the device scale out.
    bool ignoreKlnCoreScale = false;
};

/// Draws the art library's symbols at the device's scale and keeps the bitmaps, so that equal requests get the very
/// same one. Frames count from 1. An unknown symbol throws std::out_of_range.
class KlnSwf {
public:
    using SymbolLists = std::vector<std::vector<std::string>>;

    KlnSwf() = delete;

    static BitmapPtr getBmpAtFrame(std::string_view symbol, int frame = 1, const RasterOptions& options = {});
    /// The first frame.
    static BitmapPtr getSwfBitmapData(std::string_view symbol, const RasterOptions& options = {});
    /// Every frame.
    static std::vector<BitmapPtr> getSwfBitmapDatas(std::string_view symbol, const RasterOptions& options = {});

    // Symbols have no identity but their names, so the by-name forms are the same operations.
    static BitmapPtr getBmpNamedAtFrame(std::string_view symbol, int frame = 1, const RasterOptions& options = {}) {
        return getBmpAtFrame(symbol, frame, options);
    }
    static BitmapPtr getSwfBitmapDataFromName(std::string_view symbol, const RasterOptions& options = {}) {
        return getSwfBitmapData(symbol, options);
    }
    static std::vector<BitmapPtr> getSwfBitmapDatasFromName(std::string_view symbol,
                                                            const RasterOptions& options = {}) {
        return getSwfBitmapDatas(symbol, options);
    }

    /// Drops entries drawn at that final scale: all of them, or those not in `dontErase`, and those in `mustErase`. A
    /// listed name stands for every symbol that begins with it. Bitmaps already handed out stay valid.
    static void emptyCache(double scale, const std::optional<SymbolLists>& dontErase = std::nullopt,
                           const std::optional<SymbolLists>& mustErase = std::nullopt);
    static void emptyDictionaries();

    static std::size_t nbCachedBitmaps();
    /// To the debug output.
    static void traceSwfBitmapDataCacheLength(bool traceContent = false);
};

} // namespace kiln
