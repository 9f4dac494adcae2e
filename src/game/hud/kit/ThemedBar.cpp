#include "game/hud/kit/ThemedBar.h"

#include "game/Skin.h"
#include "kiln/core/KlnCore.h"

namespace game {
namespace {

/// In pixels: hides the seam where the stretched fill meets the end cap.
constexpr int END_CAP_OVERLAP = 1;

} // namespace

ThemedBar::ThemedBar(const std::string& family, const Measures& measures)
    : KlnBar(themedArt(family + "Start"), themedArt(family + "Fill"), themedArt(family + "End"),
             {.fullBarSize = scaledInt(measures.length),
              .barEndOffset = -END_CAP_OVERLAP,
              .forcedHeight = measures.height}) {
    KlnBar::addBackground(themedArt(family + "BG"), -measures.rim, -measures.rim);
}

} // namespace game
