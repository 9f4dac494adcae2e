#pragma once

#include "kiln/text/KlnText.h"

#include <variant>

namespace kiln {

struct StripOptions {
    /// Between two elements, in reference units.
    double gutter = 0;
    /// These four style the elements that are plain strings.
    std::string font;
    double size = 12;
    Rgb color = 0;
    bool bold = false;
    /// On the first element. TOP, MIDDLE and BOTTOM make a row; LEFT, CENTER and RIGHT a column.
    TextAlignments::Alignment align = TextAlignments::MIDDLE;
    /// In reference units. Makes the first element a heading, over centred rows of about that width.
    std::optional<double> maxWidth;
};

/// Texts and pictures lined up in a row or a column.
///
///     KlnString({"1,200", coin}, {.gutter = 5, .font = font, .size = 32}).getBmp();
class KlnString : public Container, public IDisposable, public TextAlignments {
public:
    /// Stands for the first frame of that symbol of the art library.
    struct Symbol {
        std::string name;
    };
    /// A null element is skipped and takes no room.
    using Element = std::variant<std::string, Symbol, BitmapPtr, std::shared_ptr<Picture>, std::shared_ptr<KlnText>>;

    explicit KlnString(std::vector<Element> elements, const StripOptions& options = {});

    const std::vector<Element>& elements() const { return _elements; }

    /// Of the child with that index.
    Point getPositionFromIndex(int iElement) const { return childAt(iElement)->position(); }
    Point getCenterPositionFromIndex(int iElement) const;

    /// Names the elements, in their order, and notes where each stands now.
    void setDictionnary(const std::vector<std::string>& keys);
    const std::map<std::string, NodePtr>& dictionnary() const { return _dictionnary; }
    const std::map<std::string, double>& dictXIni() const { return _dictXIni; }
    const std::map<std::string, double>& dictYIni() const { return _dictYIni; }

    /// The strip as one picture, optionally without one element. A single row or column is drawn from its origin, so
    /// what sticks out above or left of its first element is cut; rows under a heading are drawn whole.
    BitmapPtr getBmp(double scale = 1, int iToExclude = -1);

    /// Lines the children up again, as after a text has changed its size.
    void distribute();

    void dispose() override;

private:
    void alignOnFirst(Alignment align);
    BitmapPtr bake(double scale) const;

    std::vector<Element> _elements;
    /// What shows each element; null for a skipped one.
    std::vector<NodePtr> _pieces;
    double _gutter;
    bool _isRow;
    std::optional<double> _maxWidth;
    std::map<std::string, NodePtr> _dictionnary;
    std::map<std::string, double> _dictXIni;
    std::map<std::string, double> _dictYIni;
};

} // namespace kiln
