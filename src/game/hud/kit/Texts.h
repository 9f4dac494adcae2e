#pragma once

#include "game/Game.h"
#include "kiln/text/KlnString.h"
#include "kiln/text/KlnText.h"

namespace game {

constexpr Rgb WHITE = 0xFFFFFF;

/// A text in the theme's font. Lengths are reference units.
struct TextStyle {
    double size = 16;
    /// The theme's text colour by default, which reads on its panels and on the landscape.
    std::optional<Rgb> color;
    bool bold = false;
    /// With both sides, the text wraps and shrinks to fit them; otherwise the box follows the text.
    double width = 0;
    double height = 0;
    KlnText::Alignment hAlign = KlnText::CENTER;
    KlnText::Alignment vAlign = KlnText::MIDDLE;
    /// Inside a panel of its own. Where the face's letters stand low in their lines, they are centred in the box.
    bool isFramed = false;

    TextOptions options() const;
};

std::shared_ptr<KlnText> makeText(std::string text, const TextStyle& style);
/// At a position in reference units.
std::shared_ptr<KlnText> addText(Container& parent, std::string text, const TextStyle& style, Point position = {});

/// The same on a white plate, which lifts it off the landscape. Its letters are dark in every theme.
std::shared_ptr<KlnText> addPlatedText(Container& parent, std::string text, TextStyle style, Point position = {});

/// Moves a text so that the middle of what it draws, rather than of its lines, lies at that place of its parent, in
/// pixels: each of the game's faces leaves more room above its letters than below, one much more, and it shows on a
/// plain face. A text that draws nothing is centred by its box.
void centerInkOn(KlnText& text, Point center);

/// The size of a lesson's sentence across the screen: the wide pixel face takes a smaller one, or a line would break.
double sentenceTextSize();
/// The first size, or in the pixel themes the second: their face is wider and its letters sit low in their lines.
double sizeForFace(double size, double pixelSize);

/// A text, then a small picture, as one picture: "250" and a coin, "+1" and a heart.
BitmapPtr textWithIcon(const std::string& text, const BitmapPtr& icon, const TextStyle& style);

} // namespace game
