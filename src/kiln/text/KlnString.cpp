/*
 * Turns elements into nodes, aligns them across the strip on the first child and then spaces them
 * along it. _pieces has an entry for each element, null when skipped, while the children are only
 * the nodes that exist, so the index of an element and that of its child can differ. Pictures of
 * the strip are drawn from its current layout, which getBmp changes for a moment to leave an
 * element out.
 */
#include "kiln/text/KlnString.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "kiln/text/HeadedRows.h"
#include "kiln/utils/KlnSwf.h"
#include "platform/core/Strings.h"

namespace kiln {
namespace {

struct PieceMaker {
    const StripOptions& options;

    NodePtr operator()(const std::string& text) const {
        return std::make_shared<KlnText>(
            text,
            TextOptions{.font = options.font, .size = options.size, .color = options.color, .bold = options.bold});
    }
    NodePtr operator()(const KlnString::Symbol& symbol) const { return (*this)(KlnSwf::getBmpAtFrame(symbol.name)); }
    NodePtr operator()(const BitmapPtr& pixels) const { return pixels ? std::make_shared<Picture>(pixels) : nullptr; }
    // Texts and pictures that are already nodes are used as they are, shared with the caller.
    NodePtr operator()(NodePtr piece) const { return piece; }
};

// Paints into a list only to read the captions of the bitmaps, in drawing order: "200" and "gold"
// give "200 gold".
std::string visibleTextOf(const std::vector<NodePtr>& nodes) {
    DrawList list;
    for (const NodePtr& node : nodes)
        node->paint(list, {});
    std::vector<std::string> texts;
    for (const DrawItem& item : list)
        if (!item.bitmap->caption.text.empty())
            texts.push_back(item.bitmap->caption.text);
    return join(texts, " ");
}

} // namespace

KlnString::KlnString(std::vector<Element> elements, const StripOptions& options)
    : _elements(std::move(elements)), _gutter(scaled(options.gutter)), _isRow(isVertical(options.align)),
      _maxWidth(options.maxWidth) {
    for (const Element& element : _elements) {
        _pieces.push_back(std::visit(PieceMaker{options}, element));
        if (_pieces.back())
            addChild(_pieces.back());
    }
    // Sets only the coordinate across the strip. It has to precede distribute, which sets the
    // other one and, for rows under a heading, replaces both.
    alignOnFirst(options.align);
    distribute();
}

Point KlnString::getCenterPositionFromIndex(int iElement) const {
    const Node& child = *childAt(iElement);
    return child.position() + Point{child.width(), child.height()} * 0.5;
}

void KlnString::setDictionnary(const std::vector<std::string>& keys) {
    // Keys count skipped elements too: a key for a null piece is passed over, and more keys than
    // elements throw std::out_of_range.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const NodePtr& piece = _pieces.at(i)) {
            _dictionnary[keys[i]] = piece;
            _dictXIni[keys[i]] = piece->x;
            _dictYIni[keys[i]] = piece->y;
        }
    }
}

BitmapPtr KlnString::getBmp(double scale, int iToExclude) {
    const NodePtr excluded = iToExclude < 0 ? nullptr : _pieces.at(iToExclude);
    if (!excluded)
        return bake(scale);

    // The depth is kept because distribute follows the order of the children. With widths 10, 20
    // and 30 and a gutter of 5, leaving out the second moves the third from 40 to 15 until it is
    // put back.
    const int depth = indexOf(*excluded);
    removeChild(*excluded);
    distribute();
    BitmapPtr picture = bake(scale);
    addChildAt(excluded, depth);
    distribute();
    return picture;
}

void KlnString::distribute() {
    double cursor = 0;
    for (const NodePtr& child : children()) {
        (_isRow ? child->x : child->y) = cursor;
        cursor += (_isRow ? child->width() : child->height()) + _gutter;
    }
    if (_maxWidth)
        layOutHeadedRows(_pieces, *_maxWidth, _gutter);
}

void KlnString::dispose() {
    cancelCallbacks();
    // The pieces and the dictionary share ownership of the children, so they have to be emptied as
    // well for the nodes to be released.
    _elements.clear();
    _pieces.clear();
    _dictionnary.clear();
    _dictXIni.clear();
    _dictYIni.clear();
    discardChildren(*this);
}

void KlnString::alignOnFirst(Alignment align) {
    for (const NodePtr& child : children()) {
        const Node& first = *childAt(0);
        // Negative for a child larger than the first, which then sticks out: 60 high beside 40 at
        // a share of 0.5 gives -10.
        const double spare = _isRow ? first.height() - child->height() : first.width() - child->width();
        (_isRow ? child->y : child->x) = spare * shareOfSpare(align);
    }
}

BitmapPtr KlnString::bake(double scale) const {
    const Rect extent = localBounds();
    const Point origin = _maxWidth ? extent.topLeft() : Point{};
    Bitmap picture = blankBitmap(extent.width * scale, extent.height * scale);
    // Moves before scaling, because the origin is measured in the strip's unscaled units.
    drawInto(picture, Matrix::translation(origin * -1).then(Matrix::scaling(scale, scale)));
    picture.caption.text = visibleTextOf(children());
    return share(std::move(picture));
}

} // namespace kiln
