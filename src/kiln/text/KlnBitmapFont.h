#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "kiln/text/FontDescription.h"
#include "kiln/text/TextOptions.h"
#include "platform/scene/Container.h"

namespace kiln {

struct GlyphOptions {
    static constexpr double NATIVE_SIZE = -1;

    /// In pixels.
    double fontSize = NATIVE_SIZE;
    TextAlignments::Alignment hAlign = TextAlignments::CENTER;
    TextAlignments::Alignment vAlign = TextAlignments::MIDDLE;
    /// Lowers the size until the text fits, down to 1.
    bool autoScale = true;
    bool kerning = true;
};

/// A font whose glyphs are cut from one picture, and keep its colours. KlnText uses it once it is registered there.
class KlnBitmapFont : public IDisposable {
public:
    static constexpr double NATIVE_SIZE = GlyphOptions::NATIVE_SIZE;

    /// Without glyphs, until they are added.
    explicit KlnBitmapFont(BitmapPtr bitmapData) : _atlas(std::move(bitmapData)) {}
    /// Throws XmlError for a description that cannot be used.
    KlnBitmapFont(BitmapPtr bitmapData, std::string_view fontXml)
        : _atlas(std::move(bitmapData)), _font(readFontDescription(fontXml, *_atlas)) {}

    const std::string& name() const { return _font.name; }
    /// The size at which the glyphs are drawn unscaled.
    double size() const { return _font.size; }
    double lineHeight() const { return _font.lineHeight; }
    void setLineHeight(double lineHeight) { _font.lineHeight = lineHeight; }
    /// Added to every glyph's advance.
    double tracking() const { return _font.tracking; }

    /// Null when there is none.
    const KlnBitmapChar* getChar(char32_t charID) const;
    void addChar(char32_t charID, KlnBitmapChar bitmapChar) { _font.glyphs[charID] = std::move(bitmapChar); }

    /// The text laid out in a box of pixels. What cannot be made to fit is left out.
    std::shared_ptr<Container> createDisplayObject(double width, double height, std::string_view text,
                                                   const GlyphOptions& options = {}) const;
    /// A box that holds the text without wrapping or shrinking it.
    Size measure(std::string_view text, const GlyphOptions& options = {}) const;

    /// Lets go of the atlas. The glyphs keep their own pictures.
    void dispose() override { _atlas.reset(); }

private:
    double sizeFor(const GlyphOptions& options) const;

    BitmapPtr _atlas;
    FontDescription _font;
};

} // namespace kiln
