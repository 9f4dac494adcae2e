#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "kiln/text/TextRendering.h"
#include "platform/scene/Container.h"
#include "platform/scene/Picture.h"

namespace kiln {

class KlnBitmapFont;

/// A label: a text drawn into one picture, wrapped and shrunk to fit its box, and drawn again only when a property
/// really changes. It lets the pointer through.
///
///     add<KlnText>("Level 1", TextOptions{.font = font, .size = 28, .color = 0xFFFFFF, .width = 300, .height = 60});
class KlnText : public Container, public IDisposable, public TextAlignments {
public:
    explicit KlnText(std::string text, const TextOptions& options = {});

    /// Texts that are given the font's name from now on are composed from its glyphs.
    static void registerBitmapFont(std::shared_ptr<KlnBitmapFont> bitmapFont);
    static void unregisterBitmapFont(const std::string& name, bool dispose = true);
    static void resetBitmapFonts();

    const std::string& text() const { return _text; }
    void setText(std::string text) { change(_text, std::move(text)); }
    const std::string& fontName() const { return _appearance.font.name; }
    void setFontName(std::string fontName);
    bool isBitmapFont() const { return _isBitmapFont; }
    /// In pixels, and before any shrinking.
    double fontSize() const { return _appearance.font.size; }
    void setFontSize(double pixels) { change(_appearance.font.size, pixels); }
    Rgb color() const { return _appearance.color; }
    void setColor(Rgb color) { change(_appearance.color, color); }

    /// The setters throw std::invalid_argument for an alignment that is not of their axis.
    Alignment hAlign() const { return _appearance.hAlign; }
    void setHAlign(Alignment hAlign);
    Alignment vAlign() const { return _appearance.vAlign; }
    void setVAlign(Alignment vAlign);

    bool bold() const { return _appearance.font.isBold; }
    void setBold(bool bold) { change(_appearance.font.isBold, bold); }
    bool italic() const { return _appearance.font.isItalic; }
    void setItalic(bool italic) { change(_appearance.font.isItalic, italic); }
    bool underline() const { return _appearance.font.isUnderlined; }
    void setUnderline(bool underline) { change(_appearance.font.isUnderlined, underline); }
    bool kerning() const { return _appearance.font.hasKerning; }
    void setKerning(bool kerning) { change(_appearance.font.hasKerning, kerning); }

    /// A text is never stretched: whatever the value, these only stop the box from following the text.
    void setWidth(double /*width*/) override { freezeBox(); }
    void setHeight(double /*height*/) override { freezeBox(); }

    /// In reference units: the width that the text has on a stage of the reference size. Unlike width() over the scale,
    /// it is the same at every scale, since the font's hinting and the thin margin round the text differently at each.
    double referenceWidth() const;

    /// Its lines as they are drawn now, after any shrinking. For a text in a bitmap font, those that a font of the
    /// application would draw.
    TextLayout layout() const;

    /// The box round what is really drawn, in the text's own space.
    Rect inkBounds() const;

    /// A rounded rectangle behind the ink as it is now, larger by each margin (reference units, both sides together).
    /// It is cut at the text's origin. A text in a bitmap font gets none.
    void addBackground(double xMargin, double yMargin, double radius, Rgb color = 0xFFFFFF, double alpha = 1);
    /// Glows add up. The blurs are in pixels.
    void addGlowFilter(Rgb color, double alpha, double blurX, double blurY, double strength, bool inner = false);

    void dispose() override;

private:
    template <class Value>
    void change(Value& property, Value value) {
        if (property == value)
            return;
        property = std::move(value);
        redrawContents();
    }

    void freezeBox();
    /// None while the box follows the text.
    std::optional<Size> drawnBox() const;
    void redrawContents();
    NodePtr createRenderedContents();
    NodePtr createComposedContents();

    std::string _text;
    TextAppearance _appearance;
    Size _box;
    bool _isAutoSized;
    bool _isBitmapFont;
    /// The picture, or the glyphs of a bitmap font. Null once disposed.
    NodePtr _contents;
};

} // namespace kiln
