#pragma once

#include "platform/art/ArtLibrary.h"
#include "platform/text/FontLibrary.h"

namespace sheets {

/// What every sheet is drawn with: the art at one scale, and a font for captions.
class Studio {
public:
    /// The files must outlive the studio.
    Studio(const platform::FileSet& files, double scale);

    const platform::Manifest& manifest() const { return _art.manifest(); }
    double scale() const { return _scale; }

    platform::Bitmap frame(std::string_view symbol, int frame, double zoom = 1) const;
    /// A symbol that has frames for every theme, in one of them. States count from 0.
    platform::Bitmap themed(std::string_view symbol, std::size_t theme, int state = 0, double zoom = 1) const;
    platform::Bitmap caption(std::string_view text, platform::Rgb color);
    /// A neutral ground, as dark as the theme's panels ask for, on which white art still shows.
    platform::Argb groundOf(std::size_t theme) const;

private:
    platform::ArtLibrary _art;
    platform::FontLibrary _fonts;
    double _scale;
};

/// From 0 for black to 255 for white.
unsigned brightnessOf(platform::Argb color);

} // namespace sheets
