/*
 * Checks how KlnXML turns the children of a root element into named members, and how it loads a
 * document over HTTP. Parsing tests read the shared DOCUMENT or mutations of it. Loading tests
 * start a request with load() and let finish() run it to its end; the callbacks write into one
 * string, so their order is checked too.
 */
#include "kiln/utils/KlnXML.h"

#include "support/LoopbackServer.h"
#include "support/Mutator.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace kiln {
namespace {

using Items = std::vector<KlnXML::Item>;

const std::string DOCUMENT = R"(<root a="1" b="2">
    <level x="3"><tile t="1"/><tile t="2"/></level>
    <title>Hello</title>
    <mixed>words<tile t="3"/></mixed>
    <twice y="4"><tile t="4"/></twice>
    <twice/>
    <globalProp c="5"/>
</root>)";

TEST(KlnXML, MakesAMemberOfEachChildOfTheRoot) {
    const KlnXML xml(DOCUMENT);
    // The root's attributes win over the child that is itself called globalProp.
    EXPECT_EQ(xml.globalProp(), (XmlAttributes{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(*xml.member("level"), (Items{XmlAttributes{{"t", "1"}}, XmlAttributes{{"t", "2"}}}));
    EXPECT_EQ(*xml.memberProp("level"), (XmlAttributes{{"x", "3"}}));
    EXPECT_EQ(*xml.member("title"), Items{"Hello"});
    EXPECT_EQ(xml.memberProp("title"), nullptr);
    // Text beside elements becomes an item without attributes, and its words are lost.
    EXPECT_EQ(*xml.member("mixed"), (Items{XmlAttributes{}, XmlAttributes{{"t", "3"}}}));
    // The second, empty element replaces the items of the first, but the attributes of the first
    // remain.
    EXPECT_EQ(*xml.member("twice"), Items{});
    EXPECT_EQ(*xml.memberProp("twice"), (XmlAttributes{{"y", "4"}}));
    EXPECT_EQ(xml.member("tile"), nullptr);
}

TEST(KlnXML, DisposeDropsTheRootsAttributesButNotTheMembers) {
    KlnXML xml("<root><empty/></root>");
    // A root without attributes gives an empty set, which differs from the missing value after
    // dispose.
    EXPECT_EQ(xml.globalProp(), XmlAttributes{});
    xml.dispose();
    EXPECT_FALSE(xml.globalProp());
    EXPECT_NE(xml.member("empty"), nullptr);
}

TEST(KlnXML, AnyBytesGiveAnObjectOrAnXmlError) {
    int nbRead = 0;
    int nbRefused = 0;
    for (const std::string& text : mutationsOf(DOCUMENT, 5000)) {
        try {
            // Adds 1 for a document that was read; any exception other than XmlError ends the test
            // as a failure.
            nbRead += KlnXML(text).globalProp().has_value();
        } catch (const XmlError&) {
            ++nbRefused;
        }
    }
    EXPECT_GT(nbRead, 0);
    EXPECT_EQ(nbRead + nbRefused, 5000);
}

class KlnXMLLoadTest : public RuntimeTest {
protected:
    void load(const std::string& url) {
        xml.loadExternal(
            url, [this](const XmlNode& document) { calls += document.name; },
            [this](std::size_t loaded, std::size_t total) { calls += loaded == total ? "all, " : ""; },
            [this] { calls += "error"; });
    }

    /// What was called back.
    std::string finish() {
        // A load listens to the clock while it runs, so a clock without listeners means that it
        // has ended or been dropped.
        server.runUntil([this] { return !runtime.clockTicked.hasListeners(); });
        return std::exchange(calls, {});
    }

    LoopbackServer server;
    KlnXML xml;
    std::string calls;
};

TEST_F(KlnXMLLoadTest, HandsOverWellFormedDocumentsAndStaysEmpty) {
    // Broken XML arrives completely but triggers neither the document callback nor the error
    // callback.
    for (const auto& [url, expected] : {std::pair{server.serve(DOCUMENT), "all, root"},
                                        {server.serve("<broken"), "all, "},
                                        {server.missingPage(), "error"}}) {
        load(url);
        EXPECT_EQ(finish(), expected);
    }
    // The document goes to the callback alone and does not fill the object that loaded it.
    EXPECT_FALSE(xml.globalProp());
}

TEST_F(KlnXMLLoadTest, AnUnreadableAddressThrowsWithoutAnErrorCallback) {
    xml.loadExternal(server.missingPage(), [](const XmlNode&) {});
    // The call that starts the load returns normally; the exception comes out of a later step.
    EXPECT_THAT([this] { finish(); }, testing::ThrowsMessage<std::runtime_error>(
                                          testing::StrEq("The specified XML file could not be found, load aborted")));
}

TEST_F(KlnXMLLoadTest, DisposeEndsTheLoad) {
    load(server.serve(DOCUMENT));
    // One frame puts the load under way before it is disposed.
    stepFrames(1);
    xml.dispose();
    EXPECT_EQ(finish(), "");
}

} // namespace
} // namespace kiln
