#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::image {

// Pixels to save: width × height values 0xAARRGGBB (not premultiplied),
// row after row from the top left.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    }
};

// A baseline JPEG of the whole picture (alpha dropped) at quality 1 to 100.
// nullopt for an invalid picture or a failing encoder.
std::optional<std::vector<uint8_t>> encodeJPEG(const Picture& picture, int quality = 75);
// A PNG of the whole picture, alpha kept.
std::optional<std::vector<uint8_t>> encodePNG(const Picture& picture);

}  // namespace platform::image
