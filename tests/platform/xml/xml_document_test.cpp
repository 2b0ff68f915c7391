/*
 * Parses small XML texts and checks the resulting tree, the error for refused input and the order
 * in which a visitor sees the nodes. A parse can end in three ways: no document plus an error, a
 * document without a root, or a document whose root leads to the other nodes. Text is trimmed
 * piece by piece and dropped when nothing is left, which explains many of the expected child
 * counts and joined strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The four are "hi", the b element, "there &" and the CDATA piece. The blank between the
    // processing instruction and b is dropped, and CDATA stays apart from the text before it.
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_TRUE(kids[0].isText());
    EXPECT_EQ(kids[0].text(), "hi");
    EXPECT_TRUE(kids[1].isElement());
    EXPECT_EQ(kids[1].name(), "b");
    EXPECT_EQ(kids[2].text(), "there &");
    EXPECT_EQ(kids[3].text(), "<raw>");
    EXPECT_TRUE(a.hasTextChild());
    EXPECT_TRUE(a.hasElementChild());
    // The pieces are joined after trimming and with no separator, so "hi" and "there" run
    // together.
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
    // In turn: two roots, text after the root, text before it, an unclosed element, a mismatched
    // end tag and a repeated attribute.
    for (const char* bad : {"<a/><b/>", "<a/>x", "x<a/>", "<a>", "<a></b>", "<a x='1' x='2'/>"}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Input with no element at all parses successfully, so callers must test the root as well as the
// document.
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
    // The declared entity stays as the literal "&e;", while the built-in &lt; and the numeric
    // &#65; become "<" and "A".
    EXPECT_EQ(doc->root().text(), "&e;<A");
}

TEST(XmlDocument, MarkupWritesTheElementBack) {
    auto doc = XmlDocument::parse("<a k='v'>one <b>two</b></a>");
    ASSERT_TRUE(doc);
    // The markup comes from the trimmed tree, not the source, so the blank after "one" is gone and
    // the quotes are double.
    EXPECT_EQ(doc->root().markup(), "<a k=\"v\">one<b>two</b></a>");
}

TEST(XmlDocument, DeepNestingIsRefused) {
    std::string deep;
    // The limit is inclusive: MAX_DEPTH nested elements parse, one more is refused.
    for (int i = 0; i < XmlDocument::MAX_DEPTH + 1; ++i) deep += "<a>";
    for (int i = 0; i < XmlDocument::MAX_DEPTH + 1; ++i) deep += "</a>";
    EXPECT_FALSE(XmlDocument::parse(deep));
    std::string ok;
    for (int i = 0; i < XmlDocument::MAX_DEPTH; ++i) ok += "<a>";
    for (int i = 0; i < XmlDocument::MAX_DEPTH; ++i) ok += "</a>";
    EXPECT_TRUE(XmlDocument::parse(ok));
}

namespace {
// Writes what the walk hands over: "<name@depth", "text(name)", ">name".
struct Recorder {
    // For text the node handed over is the enclosing element, hence its name in the entry. Depth
    // counts from 1 at the root.
    std::vector<std::string> seen;
    void enter(const XmlNode& e, int depth) { seen.push_back("<" + std::string(e.name()) + "@" + std::to_string(depth)); }
    void text(const XmlNode& e) { seen.push_back("text(" + std::string(e.name()) + ")"); }
    void leave(const XmlNode& e) { seen.push_back(">" + std::string(e.name())); }
};
}  // namespace

TEST(XmlDocument, OneWalkHandsEachCheckedNodeToAVisitorInDocumentOrder) {
    Recorder r;
    auto doc = XmlDocument::parse("<a>x<b><c/> </b><!-- n --><b>y<![CDATA[ ]]></b>z</a>", r);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root().name(), "a");
    // The blank after c and the blank CDATA trim to nothing, so neither produces a text entry.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"<a@1", "text(a)", "<b@2", "<c@3", ">c", ">b", "<b@2", "text(b)", ">b",
                                                "text(a)", ">a"}));

    // A fault part way: the same error as parse(), after the nodes before it.
    Recorder partial;
    std::string error, plainError;
    const char* bad = "<a><b/><c k='1' k='2'/><d/></a>";
    EXPECT_FALSE(XmlDocument::parse(bad, partial, &error));
    EXPECT_FALSE(XmlDocument::parse(bad, &plainError));
    EXPECT_EQ(error, plainError);
    EXPECT_EQ(error, "attribute k repeated");
    // The repeated attribute is found before c is entered. The walk ends there, so d is not
    // reached and a gets no leave entry.
    EXPECT_EQ(partial.seen, (std::vector<std::string>{"<a@1", "<b@2", ">b"}));

    // Not well-formed, or no root: the visitor sees nothing.
    for (const char* text : {"<a><b></a>", "words only"}) {
        Recorder none;
        (void)XmlDocument::parse(text, none);
        // Although a opens before the fault, nothing is reported: the nesting of the whole text is
        // checked before the walk starts.
        EXPECT_TRUE(none.seen.empty()) << text;
    }
}
