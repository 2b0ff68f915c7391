/*
 * Builds a font from XML and one shared texture, then answers glyph and kerning lookups by
 * character code. fromXml() stops with a reason on a missing texture, unreadable XML or a wrong
 * root element; missing metrics are filled in instead. Characters are read before kernings,
 * because each kerning pair is stored inside a character already in the map.
 */
#include "platform/gpu/BitmapFont.hpp"

#include <algorithm>
#include <limits>

#include "platform/gpu/XmlNumber.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace platform::gpu {

namespace {
// A character code: whole, from 0 up to the largest code a map key holds.
uint32_t codeAttribute(const xml::XmlNode& n, std::string_view name) {
    // The clamp comes before the cast because converting a double outside the range of uint32_t is
    // undefined; an id of -5 becomes 0.
    double v = std::clamp(numberAttribute(n, name), 0.0, double(std::numeric_limits<uint32_t>::max()));
    return uint32_t(v);
}
}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::fromXml(const TexturePtr& texture, const std::string& xml,
                                                std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<BitmapFont> {
        if (error) *error = why;
        return nullptr;
    };
    if (!texture) return fail("no texture");
    std::string why;
    auto doc = xml::XmlDocument::parse(xml, &why);
    if (!doc) return fail("font XML not readable: " + why);
    xml::XmlNode font = doc->root();
    if (!font || font.name() != "font") return fail("font XML has no <font> element");
    auto f = std::make_shared<BitmapFont>();
    f->texture_ = texture;
    xml::XmlNode info = font.firstElement("info"), common = font.firstElement("common");
    f->name_ = std::string(info.attribute("face").value_or(""));
    f->size_ = numberAttribute(info, "size");
    f->lineHeight_ = numberAttribute(common, "lineHeight");
    f->baseline_ = numberAttribute(common, "base");
    // Keeps both metrics above zero. Size 0 with line height 36 gives size 36; with both 0, size
    // becomes 1 and the next line copies that into the line height.
    if (f->size_ <= 0) f->size_ = f->lineHeight_ > 0 ? f->lineHeight_ : 1;
    if (f->lineHeight_ <= 0) f->lineHeight_ = f->size_;
    for (const xml::XmlNode& c : font.firstElement("chars").elements("char")) {
        auto num = [&](std::string_view name) { return numberAttribute(c, name); };
        draw::Rectangle region{num("x"), num("y"), num("width"), num("height")};
        if (region.width < 0 || region.height < 0) continue;
        Char ch;
        ch.texture = Texture::fromTexture(texture, region);
        ch.xOffset = num("xoffset");
        ch.yOffset = num("yoffset");
        ch.xAdvance = num("xadvance");
        // A repeated id replaces the earlier character.
        f->chars_[codeAttribute(c, "id")] = ch;
    }
    for (const xml::XmlNode& k : font.firstElement("kernings").elements("kerning")) {
        // The pair lives with its second character, keyed by the first: first 65, second 86,
        // amount -2 is stored as chars_[86].kerning[65] = -2. A pair whose second character is not
        // in the font is dropped.
        auto it = f->chars_.find(codeAttribute(k, "second"));
        if (it != f->chars_.end())
            it->second.kerning[codeAttribute(k, "first")] = numberAttribute(k, "amount");
    }
    return f;
}

const BitmapFont::Char* BitmapFont::getChar(uint32_t code) const {
    auto it = chars_.find(code);
    return it == chars_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(uint32_t first, uint32_t second) const {
    const Char* c = getChar(second);
    if (!c) return 0;
    auto it = c->kerning.find(first);
    return it == c->kerning.end() ? 0 : it->second;
}

}  // namespace platform::gpu
