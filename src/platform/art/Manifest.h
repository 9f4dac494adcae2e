#pragma once

#include "platform/core/Geometry.h"
#include "platform/gfx/Color.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What art/manifest.json says; docs/art.md explains the file.
namespace platform {

struct ArtTheme {
    std::string name;
    std::vector<std::string> stylesheets;
    /// Where its drawings are looked for, in order.
    std::vector<std::string> shapeFolders;
    /// Pixel art: enlarged without smoothing.
    bool hasHardEdges = false;
};

/// One drawing placed in a symbol.
struct ArtLayer {
    std::string file;
    std::string classes;
    Point position;
    /// The box that the drawing's percentages refer to; the symbol's by default.
    std::optional<Point> size;
    double scale = 1;
    double rotation = 0;
    /// When not empty, the layer is drawn only by the themes that use this shape folder, or only by the others.
    std::string onlyWith;
    std::string exceptWith;

    bool isDrawnIn(const ArtTheme& theme) const;
};

/// One look of a symbol, such as pressed. Its classes and layers add to the symbol's.
struct ArtState {
    std::string classes;
    std::vector<ArtLayer> layers;
};

/// A place in a symbol where the game writes a text or puts another symbol.
struct ArtSlot {
    Rect box;
    double fontSize = 0;
    Rgb color = 0;
};

struct ArtSymbol {
    std::string name;
    double width = 0;
    double height = 0;
    /// What all its states share.
    ArtState common;
    /// At least one.
    std::vector<ArtState> states;
    /// The themes that its frames go through, each with every state: all of them, unless the symbol names one.
    std::vector<std::size_t> themes;
    std::map<std::string, ArtSlot> slots;

    int nbFrames() const { return static_cast<int>(themes.size() * states.size()); }
};

struct Manifest {
    std::vector<ArtTheme> themes;
    std::map<std::string, ArtSymbol, std::less<>> symbols;

    /// Throws std::runtime_error, naming the faulty entry.
    static Manifest parse(std::string_view json);
};

} // namespace platform
