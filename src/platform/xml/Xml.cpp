/*
 * Turns XML into a tree of plain values that no longer depends on the parser. parseXml() lets
 * pugixml read the text and checks that there is a single root, then toValue() copies the elements
 * recursively and refuses what the parser lets pass: too much depth and repeated attributes. These
 * failures all surface as XmlError. The lookups of XmlNode then work on the copied tree and answer
 * a missing name with something empty.
 */
#include "platform/xml/Xml.h"

#include <pugixml.hpp>

namespace platform {
namespace {

/// The tree is built, copied and destroyed by recursion.
constexpr int MAX_DEPTH = 256;

XmlError malformed(const std::string& reason) {
    return XmlError("Malformed XML: " + reason);
}

/// A comment or a CDATA section cuts a text in pieces, which are put together again.
void appendText(XmlNode& element, std::string_view text) {
    // Only a text directly before is continued; after an element a new text node begins.
    if (element.children.empty() || !element.children.back().isText())
        element.children.emplace_back();
    element.children.back().text += text;
}

XmlNode toValue(pugi::xml_node source, int depth) {
    // The root counts as level 1, so level 256 still passes and 257 throws.
    if (depth > MAX_DEPTH)
        throw malformed("more than " + std::to_string(MAX_DEPTH) + " levels of elements");

    XmlNode element{.name = source.name()};
    for (const pugi::xml_attribute attribute : source.attributes())
        if (!element.attributes.emplace(attribute.name(), attribute.value()).second)
            throw malformed(element.name + " has the attribute " + attribute.name() + " twice");
    // With the parse options used below, comments and processing instructions are not in the tree,
    // so what is no element is text or CDATA.
    for (const pugi::xml_node child : source.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(toValue(child, depth + 1));
        else
            appendText(element, child.value());
    }
    return element;
}

} // namespace

std::string_view XmlNode::attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    // A missing attribute and an empty one look the same to the caller. The view points into this
    // node and must not outlive it.
    return found == attributes.end() ? std::string_view() : found->second;
}

const XmlNode& XmlNode::child(std::string_view childName) const {
    // Static, so that the returned reference stays valid after the call.
    static const XmlNode none;
    const auto named = childrenNamed(childName);
    return named.empty() ? none : *named.front();
}

std::vector<const XmlNode*> XmlNode::childrenNamed(std::string_view childName) const {
    std::vector<const XmlNode*> named;
    // The pointers lead into `children` and hold only while that vector is unchanged.
    for (const XmlNode& node : children)
        if (node.name == childName)
            named.push_back(&node);
    return named;
}

XmlNode parseXml(std::string_view text) {
    // Read as a fragment, the document keeps whatever stands beside its root, which can then be refused.
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!parsed)
        throw malformed(parsed.description() + (" at byte " + std::to_string(parsed.offset)));

    const pugi::xml_node root = document.first_child();
    // An empty text gets this far too: its first child is a null node, whose type is not that of
    // an element.
    if (root.type() != pugi::node_element || root.next_sibling())
        throw malformed("a document must be exactly one element");
    return toValue(root, 1);
}

} // namespace platform
