#pragma once

#include "platform/art/Manifest.h"
#include "platform/art/Stylesheet.h"
#include "platform/core/FileSet.h"
#include "platform/gfx/Bitmap.h"

namespace platform {

/// Named vector symbols with numbered frames, read from the folder art/ of a file set. Nothing is parsed or drawn
/// before it is asked for, and no pixels are kept.
class ArtLibrary {
public:
    /// The files must outlive the library.
    explicit ArtLibrary(const FileSet& files) : _files(files) {}

    const Manifest& manifest() const;
    /// Throws std::out_of_range, naming the symbol, when there is none.
    const ArtSymbol& symbol(std::string_view name) const;

    /// Frames count from 1; one past either end gives the frame at that end. The bitmap is the symbol's size times
    /// `scale`, rounded up.
    Bitmap rasterise(std::string_view name, int frame, double scale) const;

    /// The file that a theme draws for a layer. Throws std::runtime_error when none of its folders has one.
    std::string drawingPath(const ArtLayer& layer, const ArtTheme& theme) const;

private:
    Bitmap draw(const ArtSymbol& symbol, const ArtState& state, const ArtTheme& theme, double scale) const;
    const Stylesheet& stylesheetOf(const ArtTheme& theme) const;

    const FileSet& _files;
    mutable std::optional<Manifest> _manifest;
    mutable std::map<std::string, Stylesheet> _stylesheets;
};

} // namespace platform
