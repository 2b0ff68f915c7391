#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/image/ImageEncoder.hpp"

namespace platform::image {

// A PNG file's pixels as 0xAARRGGBB (not premultiplied), decoded by libpng
// straight into the picture's buffer: palettes and greys expanded, 16-bit
// samples cut to 8, a transparent colour made transparent, alpha 255 where
// the file has none. Null, with *why set, for a file that is no PNG, is
// damaged or cut short, or holds more than `maxPixels`.
std::optional<Picture> decodePng(std::span<const uint8_t> bytes, int64_t maxPixels, std::string* why = nullptr);

}  // namespace platform::image
