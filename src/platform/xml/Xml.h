#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using XmlAttributes = std::map<std::string, std::string, std::less<>>;

/// An element, or a run of text between tags.
struct XmlNode {
    /// Empty for a text.
    std::string name;
    /// Empty for an element.
    std::string text;
    XmlAttributes attributes;
    std::vector<XmlNode> children;

    bool isText() const { return name.empty(); }
    /// Empty when there is none.
    std::string_view attribute(std::string_view attributeName) const;
    /// The first child element of that name; an empty node when there is none, so that calls can be chained.
    const XmlNode& child(std::string_view childName) const;
    std::vector<const XmlNode*> childrenNamed(std::string_view childName) const;
};

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The root element of a UTF-8 document, without comments, processing instructions and the white space between
/// elements. Throws XmlError when the text is malformed or nested hundreds of levels deep.
XmlNode parseXml(std::string_view text);

} // namespace platform
