/*
 * Reads XML elements into a tree of descriptions that can be shared, since nothing alters them
 * once built. Parsing a text finds the root, and each node then copies its name, attributes and
 * text, builds its child elements recursively and finally gathers the keyframes among them.
 * Attributes stay as text and are turned into numbers when asked for, except those of keyframes,
 * which are converted once here. Both ways use the same number reader, so they agree on what
 * counts as a number.
 */
#include "subApplications/vozizidOru/characterBaseObjects/SpriteDescription.hpp"

#include <charconv>
#include <cmath>
#include <iterator>
#include <cstdlib>

namespace subApplications::vozizidOru::characterBaseObjects {

std::optional<double> parseNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    // Plain decimals (nearly every number of a description) without a copy;
    // whatever else strtod reads (a plus sign, hexadecimal) the slow way.
    double v = 0;
    auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    // The number must reach the end of the trimmed text: "3px" reads as 3 but stops early, and the
    // slow way below turns it down as well.
    if (ec == std::errc() && end == text.data() + e) {
        // from_chars also accepts "inf" and "nan", which must not get into the geometry.
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    // strtod needs a terminating zero, which a string_view does not promise, hence the copy. A
    // value such as "1e999" comes back infinite and is refused.
    std::string s(text.substr(b, e - b));
    char* stop = nullptr;
    v = std::strtod(s.c_str(), &stop);
    if (stop != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

// One pass over the attributes; the first of a name counts.
Keyframe readKeyframe(const SpriteDescription& k) {
    Keyframe f;
    struct Field {
        std::string_view name;
        std::optional<double> Keyframe::*member;
    };
    static constexpr Field fields[] = {
        {"a", &Keyframe::a},           {"b", &Keyframe::b},           {"c", &Keyframe::c},
        {"d", &Keyframe::d},           {"tx", &Keyframe::tx},         {"ty", &Keyframe::ty},
        {"pivotX", &Keyframe::pivotX}, {"pivotY", &Keyframe::pivotY}, {"alpha", &Keyframe::alpha},
        {"x", &Keyframe::x},           {"y", &Keyframe::y},           {"scale", &Keyframe::scale},
        {"scaleX", &Keyframe::scaleX}, {"scaleY", &Keyframe::scaleY}, {"rotation", &Keyframe::rotation},
        {"skewX", &Keyframe::skewX},   {"skewY", &Keyframe::skewY},
    };
    constexpr size_t count = std::size(fields);
    bool seen[count + 3] = {};  // the fields, then frame, visible and texture
    for (const auto& [name, value] : k.attributes()) {
        size_t i = 0;
        while (i < count && fields[i].name != name) ++i;
        if (i < count) {
            // An unreadable first value still counts as seen, so a later duplicate cannot replace
            // it.
            if (!seen[i]) f.*(fields[i].member) = parseNumber(value);
        } else if (name == "frame") {
            // The assignment picks the slot that is marked after the chain, so it has to run
            // whether or not the name was seen before.
            if (!seen[i = count]) {
                auto v = parseNumber(value);
                // The size is checked first because casting a double beyond the range of int is
                // undefined. "2.9" becomes 2; an unreadable number becomes 0.
                f.frame = v && std::abs(*v) <= 2147483647.0 ? static_cast<int>(*v) : 0;
            }
        } else if (name == "visible") {
            if (!seen[i = count + 1]) f.visible = value != "false";
        } else if (name == "texture") {
            if (!seen[i = count + 2]) f.texture = value;
        } else {
            // Unknown names must skip the marking below: `i` equals `count` here, which is the
            // slot of `frame`, and a real frame attribute further on would then be ignored.
            continue;
        }
        seen[i] = true;
    }
    return f;
}

}  // namespace

SpriteDescriptionPtr SpriteDescription::parse(std::string_view text, std::string* error) {
    auto doc = platform::xml::XmlDocument::parse(text, error);
    if (!doc) return nullptr;
    if (!doc->root()) {
        if (error) *error = "no root element";
        return nullptr;
    }
    return fromXml(doc->root());
}

SpriteDescriptionPtr SpriteDescription::fromXml(const platform::xml::XmlNode& node) {
    auto d = std::make_shared<SpriteDescription>();
    d->tag_ = std::string(node.name());
    node.forEachAttribute([&](std::string_view n, std::string_view v) { d->attributes_.emplace_back(n, v); });
    for (auto c = node.firstChild(); c; c = c.nextSibling()) {
        if (c.isElement()) d->children_.push_back(fromXml(c));
    }
    d->text_ = node.text();
    // Has to come after the children are in place, because the keyframes are read from them.
    d->indexKeyframes();
    return d;
}

void SpriteDescription::indexKeyframes() {
    KeyframeList m, t;
    for (auto& c : children_) {
        if (c->tag_ == "matrix") m.push_back(readKeyframe(*c));
        else if (c->tag_ == "transform") t.push_back(readKeyframe(*c));
    }
    // The pointer stays null without keyframes, so callers test for null and not for an empty
    // list.
    if (!m.empty()) matrix_ = std::make_shared<const KeyframeList>(std::move(m));
    if (!t.empty()) transform_ = std::make_shared<const KeyframeList>(std::move(t));
}

// The view points into this description's own strings, so it is valid only as long as the
// description lives.
std::string_view SpriteDescription::attribute(std::string_view name) const {
    for (auto& [n, v] : attributes_)
        if (n == name) return v;
    return {};
}

bool SpriteDescription::hasAttribute(std::string_view name) const {
    for (auto& a : attributes_)
        if (a.first == name) return true;
    return false;
}

int SpriteDescription::intAttribute(std::string_view name, int fallback) const {
    auto v = numberAttribute(name);
    if (!v || std::abs(*v) > 2147483647.0) return fallback;
    // Fractions are cut towards zero: "7.9" gives 7 and "-7.9" gives -7.
    return static_cast<int>(*v);
}

std::optional<double> SpriteDescription::numberAttribute(std::string_view name) const {
    for (auto& [n, v] : attributes_)
        if (n == name) return parseNumber(v);
    return std::nullopt;
}

SpriteDescriptionPtr SpriteDescription::withChild(const SpriteDescriptionPtr& child) const {
    // The copy is shallow: children and keyframe lists are shared with the original. The keyframes
    // are not gathered again, so an added `matrix` or `transform` would not show up in them; the
    // factory adds only sprites.
    auto d = std::make_shared<SpriteDescription>(*this);
    d->children_.push_back(child);
    return d;
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
