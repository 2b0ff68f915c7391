// Feeds arbitrary text to the GPU layer's XML loaders: texture atlases and
// bitmap fonts, over a small page, and reads back what they made.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Trace.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/TextureAtlas.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto page = [] {
        platform::base::setTraceSink({});
        return platform::gpu::Texture::fromBitmapData(std::make_shared<platform::draw::BitmapData>(64, 64));
    }();
    std::string xml(reinterpret_cast<const char*>(data), size);
    {
        platform::gpu::TextureAtlas atlas(page);
        std::string error;
        (void)atlas.parse(xml, &error);
        for (const auto& t : atlas.getTextures()) {
            (void)t->width();
            (void)t->contentRect();
            (void)t->pageUV(0.5, 0.5);
        }
    }
    std::string error;
    if (auto font = platform::gpu::BitmapFont::fromXml(page, xml, &error)) {
        for (uint32_t c : {32u, 65u, 97u, 0x20ACu})
            if (const auto* ch = font->getChar(c)) (void)ch->texture->width();
        (void)font->kerning(65, 86);
    }
    return 0;
}
