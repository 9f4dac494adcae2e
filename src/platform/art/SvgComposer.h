#pragma once

#include "platform/art/Manifest.h"
#include "platform/art/Stylesheet.h"

#include <memory>

namespace platform {

/// Merges drawings into one SVG document that is plain enough for the rasteriser: classes, variables and percentages
/// are all resolved into attributes.
class SvgComposer {
public:
    /// `classes` go on the root. A reference unit becomes `scale` pixels.
    SvgComposer(const Stylesheet& stylesheet, const std::string& classes, Size pixels, double scale);
    ~SvgComposer();

    /// `box` is what the drawing's percentages refer to. Throws std::runtime_error on malformed XML, an element that
    /// would not be drawn, or a class or variable that the stylesheet lacks.
    void add(std::string_view svg, const ArtLayer& layer, Point box);

    std::string document() const;

    /// A document of `document()`'s that shows only that area of it, in pixels.
    static std::string cropped(const std::string& document, const Rect& area);

private:
    struct Document;
    std::unique_ptr<Document> _document;
};

} // namespace platform
