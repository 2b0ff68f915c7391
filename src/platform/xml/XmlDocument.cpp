/*
 * Reads XML with pugixml and shows it as a tree of elements and non-blank texts. read() parses and
 * applies the top-level rules; parse() then walks from the root to check for repeated attributes
 * and excessive depth. XmlNode filters and trims as it is asked, without changing the parsed tree.
 * Names and attribute values are views into the document's storage, while texts and markup are
 * strings of their own.
 */
#include "platform/xml/XmlDocument.hpp"

#include <cstring>
#include <iterator>
#include <sstream>

namespace platform::xml {

namespace {

// The same four characters as in hasNonWhite(), which must agree with this so that the visitor's
// texts match the children that isKept() accepts.
bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Gives a view into the same characters, with no copy: "  ab " gives b = 2 and e = 4, so "ab".
// White space alone gives an empty view.
std::string_view trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isWhite(s[b])) ++b;
    while (e > b && isWhite(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool isTextType(pugi::xml_node_type t) { return t == pugi::node_pcdata || t == pugi::node_cdata; }

// Appends, because pugixml may deliver one node's markup in several pieces.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// Uses parent links instead of recursion. Each piece is trimmed and joined without a separator, so
// <a>one <b>two</b></a> gives "onetwo".
void appendTextContent(pugi::xml_node n, std::string& out) {
    // Iterative walk of the subtree in document order.
    pugi::xml_node cur = n.first_child();
    while (cur) {
        if (isTextType(cur.type())) out += trimmed(cur.value());
        if (cur.type() == pugi::node_element && cur.first_child()) {
            cur = cur.first_child();
            continue;
        }
        while (cur && !cur.next_sibling() && cur != n) cur = cur.parent();
        // The climb ends at a node that has a next sibling, or at n itself, whose siblings lie
        // outside the subtree.
        if (!cur || cur == n) break;
        cur = cur.next_sibling();
    }
}

}  // namespace

// White space alone is dropped even inside CDATA. A null node is not kept either.
bool XmlNode::isKept(pugi::xml_node n) {
    if (n.type() == pugi::node_element) return true;
    if (isTextType(n.type())) return !trimmed(n.value()).empty();
    return false;
}

bool XmlNode::isElement() const { return node_.type() == pugi::node_element; }
bool XmlNode::isText() const { return isTextType(node_.type()); }

std::string_view XmlNode::name() const { return isElement() ? std::string_view(node_.name()) : std::string_view(); }

// Takes direct text children only: <a>x<b>y</b>z</a> gives "xz", where textContent() gives "xyz".
// It does not require an element, which lets looseText() use it on the document node.
std::string XmlNode::text() const {
    if (isText()) return std::string(trimmed(node_.value()));
    std::string out;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (isTextType(c.type())) out += trimmed(c.value());
    return out;
}

std::string XmlNode::textContent() const {
    if (isText()) return std::string(trimmed(node_.value()));
    std::string out;
    if (isElement()) appendTextContent(node_, out);
    return out;
}

std::vector<XmlAttribute> XmlNode::attributes() const {
    std::vector<XmlAttribute> out;
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
        out.push_back({a.name(), a.value()});
    return out;
}

// An attribute with an empty value gives an empty view, which differs from nullopt for a missing
// one.
std::optional<std::string_view> XmlNode::attribute(std::string_view name) const {
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
        if (name == a.name()) return std::string_view(a.value());
    return std::nullopt;
}

XmlNode XmlNode::firstChild() const {
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (isKept(c)) return XmlNode(c);
    return {};
}

XmlNode XmlNode::nextSibling() const {
    for (pugi::xml_node c = node_.next_sibling(); c; c = c.next_sibling())
        if (isKept(c)) return XmlNode(c);
    return {};
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> out;
    for (XmlNode c = firstChild(); c; c = c.nextSibling()) out.push_back(c);
    return out;
}

std::vector<XmlNode> XmlNode::elements(std::string_view name) const {
    std::vector<XmlNode> out;
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) out.push_back(XmlNode(c));
    return out;
}

XmlNode XmlNode::firstElement(std::string_view name) const {
    for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) return XmlNode(c);
    return {};
}

// An element holding nothing but white space or comments has no children by this measure.
bool XmlNode::hasChildren() const { return static_cast<bool>(firstChild()); }

bool XmlNode::hasTextChild() const {
    for (XmlNode c = firstChild(); c; c = c.nextSibling())
        if (c.isText()) return true;
    return false;
}

bool XmlNode::hasElementChild() const { return static_cast<bool>(firstElement()); }

std::string XmlNode::markup() const {
    if (!node_) return {};
    if (isText()) {
        // Written as character data, escaped.
        pugi::xml_document tmp;
        // A temporary node is needed because the trimmed text may differ from the stored one, and
        // because CDATA must come out as escaped text: a<b becomes a&lt;b. The std::string
        // supplies the end mark that set_value() needs and a trimmed view lacks.
        tmp.append_child(pugi::node_pcdata).set_value(std::string(trimmed(node_.value())).c_str());
        StringWriter w;
        tmp.first_child().print(w, "", pugi::format_raw);
        return w.out;
    }
    StringWriter w;
    // CDATA inside an element is written back as CDATA, unlike a CDATA node asked for its own
    // markup.
    node_.print(w, "", pugi::format_raw);
    return w.out;
}

std::unique_ptr<XmlDocument> XmlDocument::read(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<XmlDocument> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Made with new because the constructor is private and out of reach for std::make_unique.
    std::unique_ptr<XmlDocument> doc(new XmlDocument());
    // Fragment mode accepts any number of top-level nodes; the one-element
    // rule is checked below. Comments, PIs, the declaration and the DOCTYPE
    // are not kept (the DOCTYPE is skipped, never interpreted).
    const unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute |
                           pugi::parse_trim_pcdata | pugi::parse_fragment;
    // load_buffer() copies the text, so the caller's buffer need not outlive the document.
    pugi::xml_parse_result r = doc->doc_.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!r) {
        std::ostringstream m;
        m << r.description() << " at offset " << r.offset;
        return fail(m.str());
    }
    // "<a/><b/>" fails on the count and "hi<a/>" on the loose text, while "hi" alone passes with a
    // null root. White space around the root is not loose text, since isKept() rejects it.
    int elements = 0;
    bool looseText = false;
    for (pugi::xml_node c = doc->doc_.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) {
            ++elements;
            doc->root_ = XmlNode(c);
        } else if (XmlNode::isKept(c)) {
            looseText = true;
        }
    }
    if (elements > 1) return fail("more than one top-level element");
    if (elements == 1 && looseText) return fail("text beside the top-level element");
    return doc;
}

std::string XmlDocument::repeatedAttribute(pugi::xml_attribute first) {
    // Elements have few attributes: each is compared with those before it.
    const char* names[32];
    size_t count = 0;
    std::vector<const char*> more;
    for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
        const char* name = a.name();
        // Comparing first characters spares most calls of strcmp.
        auto repeats = [&](const char* earlier) { return earlier[0] == name[0] && std::strcmp(earlier, name) == 0; };
        for (size_t j = 0; j < count; ++j)
            if (repeats(names[j])) return "attribute " + std::string(name) + " repeated";
        for (const char* earlier : more)
            if (repeats(earlier)) return "attribute " + std::string(name) + " repeated";
        if (count < std::size(names)) names[count++] = name;
        else more.push_back(name);
    }
    return {};
}

namespace {
// parse() alone: the walk only checks.
struct CheckOnly {
    void enter(XmlNode, int) {}
    void text(XmlNode) {}
    void leave(XmlNode) {}
};
}  // namespace

std::unique_ptr<XmlDocument> XmlDocument::parse(std::string_view text, std::string* error) {
    CheckOnly checks;
    // Passing a visitor selects the template overload, so both forms of parse() apply the same
    // checks.
    return parse(text, checks, error);
}

// The document node stands in for an element here. With a root the result is empty, as read()
// refuses text beside one.
std::string XmlDocument::looseText() const { return XmlNode(doc_).text(); }

}  // namespace platform::xml
