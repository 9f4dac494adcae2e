#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "platform/net/UrlLoader.h"
#include "platform/xml/Xml.h"

#include <optional>
#include <variant>

namespace kiln {

/// A two-level view of an XML document: each child element of the root becomes a member of its name, which lists what
/// that element holds.
class KlnXML : public IDisposable, public Owner {
public:
    /// The text of an element that holds nothing else; otherwise the attributes of one of its children.
    using Item = std::variant<std::string, XmlAttributes>;
    using DocumentCallback = std::function<void(const XmlNode& document)>;
    using ProgressCallback = std::function<void(std::size_t bytesLoaded, std::size_t bytesTotal)>;

    KlnXML() = default;
    /// Throws XmlError when the text is malformed.
    explicit KlnXML(std::string_view text) { parseXML(loadEmbedded(text)); }
    explicit KlnXML(const XmlNode& document) { parseXML(document); }

    /// Only parses: no member is filled. Throws XmlError when the text is malformed.
    static XmlNode loadEmbedded(std::string_view text, const DocumentCallback& callback = {});
    /// Adds to the members, replacing those of the same name.
    void parseXML(const XmlNode& document);
    /// Hands the document to `completeCallback` without filling any member, and replaces a load in progress. A
    /// malformed text calls nothing back. When the address cannot be read and there is no `ioErrorCallback`, the frame
    /// throws std::runtime_error.
    void loadExternal(const std::string& url, DocumentCallback completeCallback, ProgressCallback progressCallback = {},
                      std::function<void()> ioErrorCallback = {});

    /// The root's attributes; none before a document is parsed and after dispose.
    const std::optional<XmlAttributes>& globalProp() const { return _globalProp; }
    /// Null when the root has no child of that name.
    const std::vector<Item>* member(const std::string& name) const;
    /// That child's own attributes; null when it has none.
    const XmlAttributes* memberProp(const std::string& name) const;

    /// Ends the load. The members stay.
    void dispose() override;

private:
    std::optional<XmlAttributes> _globalProp;
    std::map<std::string, std::vector<Item>> _members;
    std::map<std::string, XmlAttributes> _memberProps;
    std::optional<UrlLoader> _loader;
};

} // namespace kiln
