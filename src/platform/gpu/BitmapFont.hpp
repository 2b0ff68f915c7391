#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/gpu/Texture.hpp"

namespace platform::gpu {

// Glyphs cut from one texture, described by font XML:
//   <font><info face="..." size="32"/><common lineHeight="36" base="29"/>
//     <chars><char id="65" x="" y="" width="" height="" xoffset="" yoffset=""
//       xadvance=""/>…</chars>
//     <kernings><kerning first="" second="" amount=""/>…</kernings></font>
class BitmapFont {
public:
    struct Char {
        TexturePtr texture;
        double xOffset = 0, yOffset = 0, xAdvance = 0;
        std::map<uint32_t, double> kerning;  // by the following character
    };
    // Null (with a reason) when the XML cannot be read.
    static std::shared_ptr<BitmapFont> fromXml(const TexturePtr& texture, const std::string& xml,
                                               std::string* error = nullptr);

    const std::string& name() const { return name_; }
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return baseline_; }
    const Char* getChar(uint32_t code) const;
    double kerning(uint32_t first, uint32_t second) const;

private:
    std::string name_;
    double size_ = 0, lineHeight_ = 0, baseline_ = 0;
    std::map<uint32_t, Char> chars_;
    TexturePtr texture_;
};
using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace platform::gpu
