/*
 * Turns a symbol's name, frame and scale into a bitmap. The frame number picks a state and a
 * theme, the layers that the theme draws are composed into one SVG document, and that is
 * rasterised, in bands when it is large. The manifest and each theme's merged stylesheet are read
 * on first use and kept, while drawings are read again for each bitmap.
 */
#include "platform/art/ArtLibrary.h"

#include "platform/art/SvgComposer.h"
#include "platform/gfx/Bands.h"
#include "platform/gfx/Blit.h"
#include "platform/gfx/ImageFiles.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Size pixelSizeOf(const ArtSymbol& symbol, double scale) {
    // 50 x 1.1 is a hair above 55 in floating point, which must not cost a 56th column.
    const auto roundUp = [scale](double length) { return static_cast<int>(std::ceil(length * scale - 1e-9)); };
    return {roundUp(symbol.width), roundUp(symbol.height)};
}

Bitmap enlargedWithoutSmoothing(const Bitmap& source, Size size) {
    Bitmap enlarged(size.width, size.height);
    // The factors come from the rounded size, not from the scale, so the last column is filled
    // too: 5 pixels at 1.5 become 8, stretched by 1.6.
    const auto stretch = Matrix::scaling(1.0 * size.width / source.width(), 1.0 * size.height / source.height());
    enlarged.draw(source, {.matrix = stretch, .isSmoothed = false});
    return enlarged;
}

/// A large drawing, such as a landscape on a phone, is shared among the cores.
Bitmap rasteriseInBands(const std::string& drawing, Size size) {
    constexpr int PIXELS_PER_BAND = 300'000;
    // This return also keeps a width of zero away from the division below.
    if (size.width * size.height < 2 * PIXELS_PER_BAND)
        return rasteriseSvg(drawing);

    Bitmap whole(size.width, size.height);
    const blit::Canvas canvas(whole);
    // A width of 1000 gives 300 rows, and the lower limit of 1 serves widths beyond 300,000. Every
    // band rasterises its own cropped copy of the document.
    forEachBand(whole.rect(), std::max(PIXELS_PER_BAND / size.width, 1), [&](const Rect& band) {
        blit::draw(canvas, rasteriseSvg(SvgComposer::cropped(drawing, band)),
                   {.matrix = Matrix::translation(band.topLeft())});
    });
    return whole;
}

} // namespace

const Manifest& ArtLibrary::manifest() const {
    // If the parse throws, nothing is stored and the next call tries again.
    if (!_manifest)
        _manifest = Manifest::parse(_files.read("art/manifest.json"));
    return *_manifest;
}

const ArtSymbol& ArtLibrary::symbol(std::string_view name) const {
    const auto found = manifest().symbols.find(name);
    if (found == manifest().symbols.end())
        throw std::out_of_range("Unknown art symbol: " + std::string(name));
    return found->second;
}

Bitmap ArtLibrary::rasterise(std::string_view name, int frame, double scale) const {
    // Looked up outside the try block, so an unknown name stays a std::out_of_range.
    const ArtSymbol& art = symbol(name);
    // Frames run through all states of one theme before the next theme. With 3 states and 2
    // themes, frame 5 has index 4, which is state 1 of theme 1, counting from 0. The clamp needs
    // at least one frame, which the manifest's reader ensures.
    const std::size_t index = std::clamp(frame, 1, art.nbFrames()) - 1;
    const ArtState& state = art.states[index % art.states.size()];
    const ArtTheme& theme = manifest().themes[art.themes[index / art.states.size()]];
    try {
        Bitmap bitmap = theme.hasHardEdges && scale > 1
                            ? enlargedWithoutSmoothing(draw(art, state, theme, 1), pixelSizeOf(art, scale))
                            : draw(art, state, theme, scale);
        bitmap.caption.symbol = art.name;
        return bitmap;
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot draw " + art.name + " in the theme " + theme.name + ": " + error.what());
    }
}

Bitmap ArtLibrary::draw(const ArtSymbol& symbol, const ArtState& state, const ArtTheme& theme, double scale) const {
    const Size size = pixelSizeOf(symbol, scale);
    SvgComposer composer(stylesheetOf(theme), symbol.common.classes + " " + state.classes, size, scale);
    // The shared layers go first, so the state's own layers lie on top of them.
    for (const ArtState* part : {&symbol.common, &state})
        for (const ArtLayer& layer : part->layers)
            if (layer.isDrawnIn(theme))
                composer.add(_files.read(drawingPath(layer, theme)), layer,
                             layer.size.value_or(Point{symbol.width, symbol.height}));
    return rasteriseInBands(composer.document(), size);
}

const Stylesheet& ArtLibrary::stylesheetOf(const ArtTheme& theme) const {
    if (!_stylesheets.contains(theme.name)) {
        Stylesheet stylesheet;
        for (const std::string& name : theme.stylesheets)
            stylesheet.append(_files.read("art/themes/" + name + ".css"));
        // Stored only once every sheet has been read, so a failure leaves no partial entry.
        // References to map entries stay valid when other themes are added.
        _stylesheets.emplace(theme.name, std::move(stylesheet));
    }
    return _stylesheets.at(theme.name);
}

std::string ArtLibrary::drawingPath(const ArtLayer& layer, const ArtTheme& theme) const {
    // The first folder that has the file wins, so a theme can replace single drawings and take the
    // rest from a later folder.
    for (const std::string& folder : theme.shapeFolders)
        if (std::string path = "art/shapes/" + folder + "/" + layer.file + ".svg"; _files.contains(path))
            return path;
    throw std::runtime_error("No drawing is named " + layer.file);
}

} // namespace platform
