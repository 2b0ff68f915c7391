#include "platform/gpu/BitmapFont.hpp"

#include <pugixml.hpp>

namespace platform::gpu {

std::shared_ptr<BitmapFont> BitmapFont::fromXml(const TexturePtr& texture, const std::string& xml,
                                                std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<BitmapFont> {
        if (error) *error = why;
        return nullptr;
    };
    if (!texture) return fail("no texture");
    pugi::xml_document doc;
    auto r = doc.load_buffer(xml.data(), xml.size());
    if (!r) return fail(std::string("font XML not readable: ") + r.description());
    pugi::xml_node font = doc.child("font");
    if (!font) return fail("font XML has no <font> element");
    auto f = std::make_shared<BitmapFont>();
    f->texture_ = texture;
    f->name_ = font.child("info").attribute("face").as_string();
    f->size_ = font.child("info").attribute("size").as_double(0);
    f->lineHeight_ = font.child("common").attribute("lineHeight").as_double(0);
    f->baseline_ = font.child("common").attribute("base").as_double(0);
    if (f->size_ <= 0) f->size_ = f->lineHeight_ > 0 ? f->lineHeight_ : 1;
    if (f->lineHeight_ <= 0) f->lineHeight_ = f->size_;
    for (pugi::xml_node c : font.child("chars").children("char")) {
        uint32_t id = c.attribute("id").as_uint(0);
        display::Rectangle region{c.attribute("x").as_double(), c.attribute("y").as_double(),
                                  c.attribute("width").as_double(), c.attribute("height").as_double()};
        if (region.width < 0 || region.height < 0) continue;
        Char ch;
        ch.texture = Texture::fromTexture(texture, region);
        ch.xOffset = c.attribute("xoffset").as_double();
        ch.yOffset = c.attribute("yoffset").as_double();
        ch.xAdvance = c.attribute("xadvance").as_double();
        f->chars_[id] = ch;
    }
    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
        auto it = f->chars_.find(k.attribute("second").as_uint());
        if (it != f->chars_.end()) it->second.kerning[k.attribute("first").as_uint()] = k.attribute("amount").as_double();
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
