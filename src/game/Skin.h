#pragma once

#include "game/Game.h"
#include "kiln/utils/KlnSwf.h"

#include <array>

namespace platform {
class Picture;
}

namespace game {

/// The text colour of the light themes. It also reads on a white plate under a dark one.
constexpr Rgb SLATE = 0x3C5657;

/// What a theme decides besides its art. Lengths are reference units.
struct Theme {
    const char* font;
    /// The main text colour.
    Rgb fColor;
    /// The inner glow of the board's frame.
    Rgb topTileColor;
    /// How far below a tapped tile its flash sits.
    double offset;
    /// How far below the centre of a lock its count sits.
    int yLockOffset;
    /// The backdrop of full-screen popups.
    Argb bgColor;
    bool isDark = false;
    bool isPixelArt = false;
};

/// The current theme. The profile and the shop know a theme by its position in the shop's list, the art by its index.
class Skin {
public:
    static constexpr int NB_THEMES = 7;
    /// By list position: the art index, and the preview picture.
    static constexpr std::array<int, NB_THEMES> skinOrder = {0, 1, 2, 5, 4, 6, 3};
    static constexpr std::array<const char*, NB_THEMES> THEMES = {"Theme0", "Theme1", "Theme2", "Theme5",
                                                                  "Theme4", "Theme6", "Theme3"};

    Skin() = delete;

    /// Room for a full-screen background. No theme has one.
    static inline std::shared_ptr<Picture> fullBG;

    /// Applies to what is built from now on; nothing on screen is redrawn.
    static void select(int listPosition) { _i = skinOrder.at(listPosition); }

    /// The art index, and the frame of single-state art.
    static int i() { return _i; }
    static int f() { return _i + 1; }
    static const Theme& theme();

private:
    static inline int _i = 0;
};

/// Which look of a symbol that has several. A selected tile uses Down.
enum class Look { Up, Down, Disabled };

/// A symbol in the current theme. One that is the same in every theme is drawn as it is.
BitmapPtr themedArt(std::string_view symbol, Look look, const RasterOptions& options = {});
BitmapPtr themedArt(std::string_view symbol, const RasterOptions& options = {});

} // namespace game
