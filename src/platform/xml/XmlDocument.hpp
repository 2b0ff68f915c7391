#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace platform::xml {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// A node of a read document: an element or a text (character data or
// CDATA). Nodes are light views into their XmlDocument and stay valid only
// while it lives. A default-made node is null.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return static_cast<bool>(node_); }
    bool isElement() const;
    bool isText() const;

    // Element name; empty for text nodes.
    std::string_view name() const;
    // Text node: its text, trimmed. Element: the text of its text children,
    // joined in document order.
    std::string text() const;
    // Every descendant text of an element joined in document order.
    std::string textContent() const;

    // Attributes of an element in document order.
    std::vector<XmlAttribute> attributes() const;
    std::optional<std::string_view> attribute(std::string_view name) const;
    // Calls f(name, value) per attribute in document order, without copying.
    template <class F>
    void forEachAttribute(F&& f) const {
        for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute())
            f(std::string_view(a.name()), std::string_view(a.value()));
    }

    // Element and text children in document order (empty text is never a
    // child). With a name, only the child elements of that name.
    std::vector<XmlNode> children() const;
    std::vector<XmlNode> elements(std::string_view name = {}) const;
    XmlNode firstElement(std::string_view name = {}) const;
    bool hasChildren() const;
    bool hasTextChild() const;
    bool hasElementChild() const;

    // The node written back as markup, without added white space.
    std::string markup() const;

    // First and next sibling among children() (null at the end). These walk
    // without allocating.
    XmlNode firstChild() const;
    XmlNode nextSibling() const;

    pugi::xml_node raw() const { return node_; }

private:
    friend class XmlDocument;
    explicit XmlNode(pugi::xml_node n) : node_(n) {}
    static bool isKept(pugi::xml_node n);
    pugi::xml_node node_;
};

// A read XML text. Comments, processing instructions, the XML declaration
// and the DOCTYPE are dropped (a DOCTYPE is never processed, so no entity
// is ever declared or expanded beyond the five predefined ones and character
// references). Text is trimmed of leading and trailing white space and
// white-space-only text is dropped. A document has at most one top-level
// element and nothing beside it; a text without any element (empty, white
// space, or characters alone) reads as a document without root.
class XmlDocument {
public:
    // Nesting deeper than this is refused, so that readers may walk the
    // tree recursively.
    static constexpr int MAX_DEPTH = 512;

    // Null when the text is not well-formed; *error then says why.
    [[nodiscard]] static std::unique_ptr<XmlDocument> parse(std::string_view text, std::string* error = nullptr);

    // parse() that hands the document to a visitor in the same walk that
    // checks it, so a reader builds its own structure without walking the
    // tree a second time. Depth first, in document order:
    //   visitor.enter(element, depth)  an element (the root at depth 1),
    //                                  checked, before its children;
    //   visitor.text(element)          a kept text child of element;
    //   visitor.leave(element)         after the element's children.
    // The document and the errors are parse()'s; when a check fails part
    // way, the visitor has seen the elements before it (and the result is
    // null).
    template <class Visitor>
    [[nodiscard]] static std::unique_ptr<XmlDocument> parse(std::string_view text, Visitor& visitor,
                                                            std::string* error = nullptr) {
        std::unique_ptr<XmlDocument> doc = read(text, error);
        if (!doc || !doc->root_) return doc;
        std::string why = walk(doc->root_.node_, visitor);
        if (why.empty()) return doc;
        if (error) *error = std::move(why);
        return nullptr;
    }

    // The one top-level element, or a null node when the text had none.
    XmlNode root() const { return root_; }
    // Top-level text of a document without root (joined, trimmed).
    std::string looseText() const;

private:
    XmlDocument() = default;
    // pugixml's parse and the top-level rules; null (and *error) when they fail.
    static std::unique_ptr<XmlDocument> read(std::string_view text, std::string* error);
    // Why the element fails its own check (a repeated attribute); empty when it passes.
    static std::string checkAttributes(pugi::xml_node element) {
        pugi::xml_attribute first = element.first_attribute();
        if (!first || !first.next_attribute()) return {};
        return repeatedAttribute(first);
    }
    // Why an element whose attributes start at first repeats one; empty when it does not.
    static std::string repeatedAttribute(pugi::xml_attribute first);
    // A text that is not white space alone (every text child is trimmed).
    static bool hasNonWhite(const char* text) {
        for (const char* p = text; *p; ++p)
            if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return true;
        return false;
    }

    // One walk from the root: checks every node as it is reached and hands
    // it to the visitor. Gives why a check failed, or an empty text.
    template <class Visitor>
    static std::string walk(pugi::xml_node top, Visitor& visitor) {
        if (std::string why = checkAttributes(top); !why.empty()) return why;
        visitor.enter(XmlNode(top), 1);
        pugi::xml_node parent = top;
        pugi::xml_node n = top.first_child();
        int depth = 1;  // the parent's
        while (true) {
            if (n) {
                // Every child counts towards the depth, a text as well.
                if (depth >= MAX_DEPTH) return "elements nested too deeply";
                pugi::xml_node_type type = n.type();
                if (type == pugi::node_element) {
                    if (std::string why = checkAttributes(n); !why.empty()) return why;
                    ++depth;
                    visitor.enter(XmlNode(n), depth);
                    parent = n;
                    n = n.first_child();
                    continue;
                }
                if ((type == pugi::node_pcdata || type == pugi::node_cdata) && hasNonWhite(n.value()))
                    visitor.text(XmlNode(parent));
                n = n.next_sibling();
                continue;
            }
            visitor.leave(XmlNode(parent));
            if (parent == top) return {};
            n = parent.next_sibling();
            parent = parent.parent();
            --depth;
        }
    }

    pugi::xml_document doc_;
    XmlNode root_;
};

}  // namespace platform::xml
