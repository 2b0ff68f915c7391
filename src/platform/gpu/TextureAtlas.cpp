#include "platform/gpu/TextureAtlas.hpp"

#include <pugixml.hpp>

#include <cstdlib>

#include "platform/base/Trace.hpp"

namespace platform::gpu {

namespace {
double num(const pugi::xml_node& n, const char* name, double fallback = 0) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    const char* s = a.value();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    return end == s || !std::isfinite(v) ? fallback : v;
}
}  // namespace

TextureAtlas::TextureAtlas(TexturePtr texture, const std::string& xml) : texture_(std::move(texture)) {
    if (!xml.empty()) {
        std::string err;
        if (!parse(xml, &err)) base::trace("[TextureAtlas] " + err);
    }
}

bool TextureAtlas::parse(const std::string& xml, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        if (error) *error = std::string("atlas XML not readable: ") + r.description();
        return false;
    }
    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node st : root.children("SubTexture")) {
        std::string name = st.attribute("name").value();
        display::Rectangle region{num(st, "x"), num(st, "y"), num(st, "width"), num(st, "height")};
        if (region.width < 0 || region.height < 0) continue;
        std::optional<display::Rectangle> frame;
        double fw = num(st, "frameWidth"), fh = num(st, "frameHeight");
        if (fw > 0 && fh > 0) frame = display::Rectangle{num(st, "frameX"), num(st, "frameY"), fw, fh};
        std::optional<display::Point> pivot;
        if (st.attribute("pivotX") || st.attribute("pivotY"))
            pivot = display::Point{num(st, "pivotX"), num(st, "pivotY")};
        addRegion(name, region, frame, parseBool(st.attribute("rotated").value()), pivot);
    }
    return true;
}

void TextureAtlas::addRegion(const std::string& name, const display::Rectangle& region,
                             std::optional<display::Rectangle> frame, bool rotated,
                             std::optional<display::Point> pivot) {
    TexturePtr t = Texture::fromTexture(texture_, region, frame, rotated);
    if (!t) return;
    t->pivot = pivot;
    textures_[name] = t;
}

void TextureAtlas::removeRegion(const std::string& name) { textures_.erase(name); }

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    for (auto& n : getNames(prefix)) out.push_back(textures_.at(n));
    return out;
}

void TextureAtlas::dispose() {
    if (texture_) texture_->dispose();
    textures_.clear();
}

}  // namespace platform::gpu
