#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/image/ImageEncoder.hpp"

namespace platform::image {

// The first image of a GIF file (giflib), drawn into its logical screen:
// 0xAARRGGBB, transparent where the image does not cover the screen or its
// transparent colour is set. Only the first image is read, row by row, so
// an animation of many frames costs one frame. The caller has checked the
// header (readPictureHeader): the screen is within the limits and every
// image lies inside it. Null, with *why set, for a file giflib refuses.
std::optional<Picture> decodeGif(std::span<const uint8_t> bytes, std::string* why = nullptr);

}  // namespace platform::image
