/*
 * Cuts one texture into named views and finds them by name or prefix. Regions come from atlas XML
 * or from addRegion directly, and both routes end in Texture::fromTexture, so the views share the
 * atlas's page. Coordinates are in the points of the atlas texture.
 */
#include "platform/gpu/TextureAtlas.hpp"

#include "platform/base/Trace.hpp"
#include "platform/gpu/XmlNumber.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace platform::gpu {

TextureAtlas::TextureAtlas(TexturePtr texture, const std::string& xml) : texture_(std::move(texture)) {
    if (!xml.empty()) {
        std::string err;
        // Unreadable XML is traced rather than thrown, and leaves an atlas without regions that
        // addRegion can still fill.
        if (!parse(xml, &err)) base::trace("[TextureAtlas] " + err);
    }
}

// Adds to the regions already present. The error text is written on failure only, and a null
// pointer is accepted for it.
bool TextureAtlas::parse(const std::string& xml, std::string* error) {
    std::string why;
    auto doc = xml::XmlDocument::parse(xml, &why);
    if (doc && !doc->root()) why = "no element";
    if (!doc || !doc->root()) {
        if (error) *error = "atlas XML not readable: " + why;
        return false;
    }
    for (const xml::XmlNode& st : doc->root().elements("SubTexture")) {
        auto num = [&](std::string_view name) { return numberAttribute(st, name); };
        std::string name(st.attribute("name").value_or(""));
        draw::Rectangle region{num("x"), num("y"), num("width"), num("height")};
        // An entry with a negative size is skipped and the rest are still read.
        if (region.width < 0 || region.height < 0) continue;
        std::optional<draw::Rectangle> frame;
        double fw = num("frameWidth"), fh = num("frameHeight");
        // Both frame sizes must be positive; otherwise the region counts as untrimmed.
        if (fw > 0 && fh > 0) frame = draw::Rectangle{num("frameX"), num("frameY"), fw, fh};
        std::optional<draw::Point> pivot;
        // One of the two attributes is enough to give the texture a pivot.
        if (st.attribute("pivotX") || st.attribute("pivotY")) pivot = draw::Point{num("pivotX"), num("pivotY")};
        addRegion(name, region, frame, parseBool(std::string(st.attribute("rotated").value_or(""))), pivot);
    }
    return true;
}

void TextureAtlas::addRegion(const std::string& name, const draw::Rectangle& region,
                             std::optional<draw::Rectangle> frame, bool rotated,
                             std::optional<draw::Point> pivot) {
    TexturePtr t = Texture::fromTexture(texture_, region, frame, rotated);
    if (!t) return;
    // Replaces the pivot copied from the atlas texture, also when none is given. Without this,
    // each region would take over the pivot of the whole sheet.
    t->pivot = pivot;
    // A name used twice keeps the later region.
    textures_[name] = t;
}

void TextureAtlas::removeRegion(const std::string& name) { textures_.erase(name); }

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    // Names with the same prefix lie together in the sorted map, so the walk starts at the first
    // candidate and ends at the first mismatch: for "walk_" it passes "walk_01" and "walk_02" and
    // stops at "wave".
    for (auto it = textures_.lower_bound(prefix); it != textures_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->first);
    }
    return out;
}

// Textures come in the order of their names, ready to serve as the frames of a clip.
std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    for (auto& n : getNames(prefix)) out.push_back(textures_.at(n));
    return out;
}

void TextureAtlas::dispose() {
    // Textures handed out earlier stay valid objects, but their shared page has been disposed.
    if (texture_) texture_->dispose();
    textures_.clear();
}

}  // namespace platform::gpu
