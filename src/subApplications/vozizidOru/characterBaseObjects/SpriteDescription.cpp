#include "subApplications/vozizidOru/characterBaseObjects/SpriteDescription.hpp"

#include <cmath>
#include <cstdlib>

namespace subApplications::vozizidOru::characterBaseObjects {

std::optional<double> parseNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    std::string s(text.substr(b, e - b));
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

Keyframe readKeyframe(const SpriteDescription& k) {
    Keyframe f;
    f.frame = k.intAttribute("frame", 0);
    f.a = k.numberAttribute("a"), f.b = k.numberAttribute("b"), f.c = k.numberAttribute("c");
    f.d = k.numberAttribute("d"), f.tx = k.numberAttribute("tx"), f.ty = k.numberAttribute("ty");
    f.pivotX = k.numberAttribute("pivotX"), f.pivotY = k.numberAttribute("pivotY");
    f.alpha = k.numberAttribute("alpha");
    f.x = k.numberAttribute("x"), f.y = k.numberAttribute("y");
    f.scale = k.numberAttribute("scale");
    f.scaleX = k.numberAttribute("scaleX"), f.scaleY = k.numberAttribute("scaleY");
    f.rotation = k.numberAttribute("rotation");
    f.skewX = k.numberAttribute("skewX"), f.skewY = k.numberAttribute("skewY");
    f.visible = k.attribute("visible") != "false";
    f.texture = std::string(k.attribute("texture"));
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
    d->indexKeyframes();
    return d;
}

void SpriteDescription::indexKeyframes() {
    KeyframeList m, t;
    for (auto& c : children_) {
        if (c->tag_ == "matrix") m.push_back(readKeyframe(*c));
        else if (c->tag_ == "transform") t.push_back(readKeyframe(*c));
    }
    if (!m.empty()) matrix_ = std::make_shared<const KeyframeList>(std::move(m));
    if (!t.empty()) transform_ = std::make_shared<const KeyframeList>(std::move(t));
}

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
    return static_cast<int>(*v);
}

std::optional<double> SpriteDescription::numberAttribute(std::string_view name) const {
    for (auto& [n, v] : attributes_)
        if (n == name) return parseNumber(v);
    return std::nullopt;
}

SpriteDescriptionPtr SpriteDescription::withChild(const SpriteDescriptionPtr& child) const {
    auto d = std::make_shared<SpriteDescription>(*this);
    d->children_.push_back(child);
    return d;
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
