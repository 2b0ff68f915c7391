#include <gtest/gtest.h>

#include "platform/xml/XmlDocument.hpp"

using platform::xml::XmlDocument;
using platform::xml::XmlNode;

TEST(XmlDocument, KeepsElementsAndTrimmedTextInOrderDroppingCommentsAndPIs) {
    auto doc = XmlDocument::parse(
        "<?xml version='1.0'?>\n<!-- head -->\n<a x='1' y=\"two\">\n  hi <?pi data?> <b/>\n <!-- c --> there &amp; "
        "<![CDATA[ <raw> ]]>\n</a>\n");
    ASSERT_TRUE(doc);
    XmlNode a = doc->root();
    ASSERT_TRUE(a);
    EXPECT_EQ(a.name(), "a");
    auto attrs = a.attributes();
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_EQ(attrs[0].name, "x");
    EXPECT_EQ(attrs[1].value, "two");
    EXPECT_EQ(a.attribute("y").value_or(""), "two");
    EXPECT_FALSE(a.attribute("z"));

    auto kids = a.children();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_TRUE(kids[0].isText());
    EXPECT_EQ(kids[0].text(), "hi");
    EXPECT_TRUE(kids[1].isElement());
    EXPECT_EQ(kids[1].name(), "b");
    EXPECT_EQ(kids[2].text(), "there &");
    EXPECT_EQ(kids[3].text(), "<raw>");
    EXPECT_TRUE(a.hasTextChild());
    EXPECT_TRUE(a.hasElementChild());
    EXPECT_EQ(a.textContent(), "hithere &<raw>");
}

TEST(XmlDocument, WhiteSpaceOnlyTextIsDropped) {
    auto doc = XmlDocument::parse("<a>\n   <b>  x  </b>\t\n <b/>  </a>");
    ASSERT_TRUE(doc);
    auto kids = doc->root().children();
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0].text(), "x");
    EXPECT_FALSE(kids[1].hasChildren());
    EXPECT_EQ(doc->root().elements("b").size(), 2u);
    EXPECT_FALSE(doc->root().hasTextChild());
}

TEST(XmlDocument, RefusesTextsThatAreNotOneWellFormedElement) {
    for (const char* bad : {"<a/><b/>", "<a/>x", "x<a/>", "<a>", "<a></b>", "<a x='1' x='2'/>"}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(XmlDocument, TextWithoutElementHasNoRoot) {
    for (const char* text : {"", "   \n", "hello", "<!-- only a comment -->"}) {
        auto doc = XmlDocument::parse(text);
        ASSERT_TRUE(doc) << text;
        EXPECT_FALSE(doc->root()) << text;
    }
    EXPECT_EQ(XmlDocument::parse(" hello ")->looseText(), "hello");
}

TEST(XmlDocument, DoctypeIsSkippedAndDeclaredEntitiesAreNotExpanded) {
    auto doc = XmlDocument::parse("<!DOCTYPE a [<!ENTITY e 'boom'>]><a>&e;&lt;&#65;</a>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root().text(), "&e;<A");
}

TEST(XmlDocument, MarkupWritesTheElementBack) {
    auto doc = XmlDocument::parse("<a k='v'>one <b>two</b></a>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root().markup(), "<a k=\"v\">one<b>two</b></a>");
}

TEST(XmlDocument, DeepNestingIsRefused) {
    std::string deep;
    for (int i = 0; i < XmlDocument::MAX_DEPTH + 1; ++i) deep += "<a>";
    for (int i = 0; i < XmlDocument::MAX_DEPTH + 1; ++i) deep += "</a>";
    EXPECT_FALSE(XmlDocument::parse(deep));
    std::string ok;
    for (int i = 0; i < XmlDocument::MAX_DEPTH; ++i) ok += "<a>";
    for (int i = 0; i < XmlDocument::MAX_DEPTH; ++i) ok += "</a>";
    EXPECT_TRUE(XmlDocument::parse(ok));
}
