/*
 * Turns XML into maps of members by name and fetches documents from an address. Only parseXML
 * fills the maps; the two load functions just hand a document over, so a caller who wants members
 * from a load passes it on to parseXML. Lookups return pointers into the maps, and a later parse
 * may change what they point to.
 */
#include "kiln/utils/KlnXML.h"

#include "platform/core/Log.h"

namespace kiln {
namespace {

std::vector<KlnXML::Item> itemsOf(const XmlNode& element) {
    // One child that is no text is enough to turn every item into attributes, even those of text
    // beside it. An element without children gives an empty list.
    const bool holdsOnlyText = std::ranges::all_of(element.children, &XmlNode::isText);
    std::vector<KlnXML::Item> items;
    for (const XmlNode& child : element.children)
        items.push_back(holdsOnlyText ? KlnXML::Item(child.text) : KlnXML::Item(child.attributes));
    return items;
}

std::optional<XmlNode> parseLoaded(const std::string& text) {
    // Caught here, so that a malformed text ends in the log and not as an exception inside the
    // loader's signal.
    try {
        return parseXml(text);
    } catch (const XmlError& error) {
        log::debug(error.what());
        return std::nullopt;
    }
}

template <class Value>
const Value* findIn(const std::map<std::string, Value>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

} // namespace

XmlNode KlnXML::loadEmbedded(std::string_view text, const DocumentCallback& callback) {
    XmlNode document = parseXml(text);
    if (callback)
        callback(document);
    return document;
}

void KlnXML::parseXML(const XmlNode& document) {
    _globalProp = document.attributes;
    for (const XmlNode& child : document.children) {
        if (child.isText())
            continue;
        // Assigns rather than appends, so of several children with one name the items of the last
        // one remain.
        _members[child.name] = itemsOf(child);
        if (!child.attributes.empty())
            _memberProps[child.name] = child.attributes;
    }
}

void KlnXML::loadExternal(const std::string& url, DocumentCallback completeCallback, ProgressCallback progressCallback,
                          std::function<void()> ioErrorCallback) {
    _loader.emplace();
    // The handlers are connected before the load starts, so no signal can pass unheard.
    // `completeCallback` is called without a check and must not be empty.
    _loader->completed.connect(*this, [callback = std::move(completeCallback)](const std::string& text) {
        if (const auto document = parseLoaded(text))
            callback(*document);
    });
    if (progressCallback)
        _loader->progressed.connect(*this, std::move(progressCallback));
    _loader->failed.connect(*this, [callback = std::move(ioErrorCallback)](const std::string&) {
        if (!callback)
            throw std::runtime_error("The specified XML file could not be found, load aborted");
        callback();
    });
    _loader->load(url);
}

const std::vector<KlnXML::Item>* KlnXML::member(const std::string& name) const {
    return findIn(_members, name);
}

const XmlAttributes* KlnXML::memberProp(const std::string& name) const {
    return findIn(_memberProps, name);
}

void KlnXML::dispose() {
    _globalProp.reset();
    _loader.reset();
}

} // namespace kiln
