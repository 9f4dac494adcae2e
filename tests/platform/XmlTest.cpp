/*
 * Parses short documents and checks the resulting tree, then checks that malformed or too deeply
 * nested input raises an XmlError.
 */
#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Xml, KeepsElementsAttributesAndTextsOnly) {
    const XmlNode root = parseXml("\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- note -->\n<font face='A &amp; é'>\n"
                                  "  <char id='1'/> <?skip?> <char id='2'/>\n"
                                  "  <title>a<!-- cut -->&lt;<![CDATA[<b>]]></title>\n</font>\n");
    EXPECT_EQ(root.attribute("face"), "A & é");
    // Two chars and the title: comments, processing instructions and the blanks between elements
    // leave no child.
    EXPECT_EQ(root.children.size(), 3);
    EXPECT_EQ(root.childrenNamed("char").at(1)->attribute("id"), "2");
    // The comment, the entity and the CDATA section do not split the text; their neighbours join
    // into one child.
    ASSERT_EQ(root.child("title").children.size(), 1);
    EXPECT_EQ(root.child("title").children[0].text, "a<<b>");
    // A missing child reads as an empty node, so lookups can be chained without checks.
    EXPECT_EQ(root.child("none").child("none").attribute("none"), "");
}

TEST(Xml, RefusesWhatIsNotOneWellFormedElement) {
    for (const char* text : {"", "words", "<a>", "<a></b>", "<a b=1/>", "<a/><b/>", "<a/>words", "<a b='1' b='2'/>"})
        EXPECT_THROW(parseXml(text), XmlError) << text;
}

TEST(Xml, RefusesAbsurdDepth) {
    std::string opening;
    std::string closing;
    // The tags match, so depth alone must cause the refusal, before recursion could exhaust the
    // stack.
    for (int depth = 0; depth < 200'000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    EXPECT_THROW(parseXml(opening + closing), XmlError);
}

} // namespace
} // namespace platform
