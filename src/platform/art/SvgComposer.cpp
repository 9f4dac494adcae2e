/*
 * Builds one flat SVG document out of a symbol's layers, with all styling resolved to plain
 * attributes. The constructor lays down the canvas, the scale and the symbol's classes; each add()
 * then copies one drawing into its own groups, on top of those before. A Context carries classes,
 * variables, percentage box and id prefix down the tree, and is copied at each branch so that
 * siblings cannot affect each other. document() writes the result, which cropped() can cut into
 * bands as text.
 */
#include "platform/art/SvgComposer.h"

#include "platform/core/Strings.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace platform {
namespace {

using Names = std::set<std::string_view>;

const Names DRAWN_ELEMENTS = {"svg",     "g",        "path", "rect",           "circle",         "ellipse", "line",
                              "polygon", "polyline", "defs", "linearGradient", "radialGradient", "stop"};
const Names SKIPPED_ELEMENTS = {"title", "desc", "metadata", "style"};
const Names HORIZONTAL_LENGTHS = {"x", "x1", "x2", "cx", "rx", "width"};
const Names VERTICAL_LENGTHS = {"y", "y1", "y2", "cy", "ry", "height"};
const Names GRADIENT_LENGTHS = {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"};

/// What an element inherits from its ancestors.
struct Context {
    // Only pointed to, so the stylesheet must outlive the composer.
    const Stylesheet* stylesheet;
    ClassPath classPath;
    Declarations variables;
    // What percentages refer to: x for horizontal lengths, y for vertical ones.
    Point box;
    /// Keeps the gradients of one layer apart from those of the others.
    std::string idPrefix;
};

double leadingNumber(std::string_view text) {
    double number = 0;
    // Reading stops at the first character that is no part of the number, so "8px" gives 8 and the
    // unit is ignored.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        throw std::runtime_error("Not a length: " + std::string(text));
    return number;
}

/// Reads "12", "50%" or a sum such as "calc(100% - 8px)".
double resolveLength(std::string_view length, double whole) {
    if (length.starts_with("calc("))
        length = length.substr(5, length.size() - 6);
    double total = 0;
    double sign = 1;
    // Terms and operators must be separated by spaces. With a whole of 50, "100% - 8px" adds 50
    // and then takes away 8, which gives 42.
    for (const std::string& term : splitWords(length)) {
        if (term == "+" || term == "-")
            sign = term == "+" ? 1 : -1;
        else
            total += sign * leadingNumber(term) * (term.ends_with('%') ? whole / 100 : 1);
    }
    return total;
}

std::string resolveValue(const std::string& name, std::string value, const Context& context) {
    // Variables go first, because the steps below need the final text: a width may be given as a
    // variable that holds a percentage.
    value = substituteVariables(std::move(value), context.variables);
    const bool isHorizontal = HORIZONTAL_LENGTHS.contains(name);
    if (isHorizontal || VERTICAL_LENGTHS.contains(name))
        return std::to_string(resolveLength(value, isHorizontal ? context.box.x : context.box.y));
    // Stylesheets write units in transforms, but the SVG attribute takes bare numbers.
    if (name == "transform")
        return replaceAll(replaceAll(value, "px", ""), "deg", "");
    if (name == "id")
        return context.idPrefix + value;
    // References get the same prefix as ids, or a fill would lose its gradient: with the prefix
    // "l2-", "url(#sky)" becomes "url(#l2-sky)".
    return replaceAll(value, "url(#", "url(#" + context.idPrefix);
}

/// Moves the context into an element with these classes and returns what the stylesheet and `inlineStyle` give it.
Declarations enter(Context& context, const std::string& classes, std::string_view inlineStyle = "") {
    for (const std::string& name : context.classPath.emplace_back(splitWords(classes)))
        if (!context.stylesheet->knowsClass(name))
            throw std::runtime_error("The stylesheet has no class " + name);
    Declarations style = parseDeclarations(inlineStyle);
    // merge() keeps the entries that are already there, so the inline style wins over the
    // stylesheet.
    style.merge(context.stylesheet->match(context.classPath));

    const auto isVariable = [](const auto& declaration) { return declaration.first.starts_with("--"); };
    for (const auto& declaration : style)
        if (isVariable(declaration))
            context.variables[declaration.first] = declaration.second;
    // Variables live on in the context alone and must not be written out as attributes.
    std::erase_if(style, isVariable);
    return style;
}

pugi::xml_node appendElement(pugi::xml_node parent, const char* name, const Declarations& attributes,
                             const Context& context) {
    const auto units = attributes.find("gradientUnits");
    // Gradients measure in fractions of the shape they fill unless they ask for userSpaceOnUse, so
    // both "0.5" and "50%" come out as 50%. In user space, lengths are resolved against the
    // layer's box like others.
    const bool spansItsShape = std::string_view(name).ends_with("Gradient") &&
                               (units == attributes.end() || units->second != "userSpaceOnUse");

    pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes) {
        // The rasteriser reads a fraction of a shape correctly only when it is written as a percentage.
        const std::string resolved = spansItsShape && GRADIENT_LENGTHS.contains(attribute)
                                         ? std::to_string(100 * resolveLength(value, 1)) + "%"
                                         : resolveValue(attribute, value, context);
        element.append_attribute(attribute.c_str()) = resolved.c_str();
    }
    return element;
}

/// The rasteriser ignores a nested <svg>, which the art uses to pin a corner to "100%"; a moved group does the same.
void turnIntoGroup(Declarations& attributes, const Context& context) {
    const auto offset = [&](const std::string& axis) {
        return attributes.contains(axis) ? resolveValue(axis, attributes[axis], context) : "0";
    };
    // The offset stands before the element's own transform, so it is not itself rotated or scaled
    // by it. In a box 40 wide, x="100%" and y="8" move the group by 40 and 8.
    attributes["transform"] = "translate(" + offset("x") + " " + offset("y") + ") " + attributes["transform"];
    // The position has been used up by now, and the other attributes have no meaning on a group.
    for (const char* name : {"x", "y", "width", "height", "viewBox", "xmlns", "overflow"})
        attributes.erase(name);
}

// Takes the context by value, so the classes and variables entered here reach the children but not
// the siblings.
void copyElement(pugi::xml_node source, pugi::xml_node parent, Context context) {
    const std::string_view name = source.name();
    if (source.type() != pugi::node_element || SKIPPED_ELEMENTS.contains(name))
        return;
    // Refused rather than left out, so that a drawing never silently lacks a part.
    if (!DRAWN_ELEMENTS.contains(name))
        throw std::runtime_error("The element <" + std::string(name) + "> cannot be drawn");

    Declarations attributes = enter(context, source.attribute("class").value(), source.attribute("style").value());
    for (const pugi::xml_attribute attribute : source.attributes())
        attributes.emplace(attribute.name(), attribute.value());
    attributes.erase("class");
    attributes.erase("style");
    // A hidden element is dropped with everything inside it. This is how a class can switch parts
    // of a drawing on and off.
    if (attributes.contains("display") && resolveValue("display", attributes["display"], context) == "none")
        return;
    if (name == "svg")
        turnIntoGroup(attributes, context);

    const pugi::xml_node copy = appendElement(parent, name == "svg" ? "g" : source.name(), attributes, context);
    for (const pugi::xml_node child : source.children())
        copyElement(child, copy, context);
}

std::string placementOf(const ArtLayer& layer) {
    using std::to_string;
    // SVG applies the list from right to left: the drawing is scaled, then turned about its
    // origin, then moved, so the position is not affected by the layer's own scale.
    return "translate(" + to_string(layer.position.x) + " " + to_string(layer.position.y) + ") rotate(" +
           to_string(layer.rotation) + ") scale(" + to_string(layer.scale) + ")";
}

} // namespace

struct SvgComposer::Document {
    pugi::xml_document xml;
    pugi::xml_node content;
    Context context;
    int nbLayers = 0;
};

SvgComposer::SvgComposer(const Stylesheet& stylesheet, const std::string& classes, Size pixels, double scale)
    : _document(std::make_unique<Document>()) {
    Context& context = _document->context;
    context.stylesheet = &stylesheet;
    const Declarations canvas = {{"width", std::to_string(pixels.width)}, {"height", std::to_string(pixels.height)}};
    const pugi::xml_node root = appendElement(_document->xml, "svg", canvas, context);
    const pugi::xml_node scaled = appendElement(root, "g", {{"transform", placementOf({.scale = scale})}}, context);
    // enter() changes the stored context before the group is written, so the symbol's classes and
    // variables are in force here and in every layer added later.
    _document->content = appendElement(scaled, "g", enter(context, classes), context);
}

// Defined here because deleting the Document needs its full type.
SvgComposer::~SvgComposer() = default;

void SvgComposer::add(std::string_view svg, const ArtLayer& layer, Point box) {
    pugi::xml_document drawing;
    if (const auto parsed = drawing.load_buffer(svg.data(), svg.size()); !parsed)
        throw std::runtime_error(parsed.description());

    // A copy, so one layer's classes and variables do not leak into the next.
    Context context = _document->context;
    context.box = box;
    context.idPrefix = "l" + std::to_string(_document->nbLayers++) + "-";
    // The layer's classes go outside its placement, so that a pressed icon sinks by the same distance at any scale.
    const pugi::xml_node styled = appendElement(_document->content, "g", enter(context, layer.classes), context);
    const pugi::xml_node placed = appendElement(styled, "g", {{"transform", placementOf(layer)}}, context);
    // A file's root class only picks the variant that an editor shows; in the game the manifest picks it.
    drawing.document_element().remove_attribute("class");
    copyElement(drawing.document_element(), placed, context);
}

std::string SvgComposer::document() const {
    std::ostringstream text;
    // Without an XML declaration the text starts with the root's tag, which cropped() relies on.
    _document->xml.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

std::string SvgComposer::cropped(const std::string& document, const Rect& area) {
    // Drops the root's opening and closing tags and keeps what lies between. The constructor
    // always puts a group into the root, so there is a closing tag to find. The content then moves
    // against the area's corner: for a band that starts at row 300, it goes up by 300.
    const std::size_t start = document.find('>') + 1;
    std::ostringstream text;
    text << "<svg width='" << area.width << "' height='" << area.height << "'><g transform='"
         << placementOf({.position = area.topLeft() * -1}) << "'>"
         << std::string_view(document).substr(start, document.rfind('<') - start) << "</g></svg>";
    return text.str();
}

} // namespace platform
