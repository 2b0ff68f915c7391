#pragma once
#include <memory>
#include <optional>

#include "platform/draw/BitmapData.hpp"
#include "platform/draw/Geom.hpp"

namespace platform::gpu {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A region of a page (a bitmap), optionally stored rotated by 90° and
// trimmed (the frame gives the full size and where the region sits in it),
// shown at 1 / scale points per pixel. Sizes are in points.
class Texture {
public:
    static TexturePtr fromBitmapData(draw::BitmapDataPtr page, bool generateMipMaps = false, double scale = 1);
    // A view into `parent`: region and frame in the parent's points; the
    // view's scale is the parent's times scaleModifier.
    static TexturePtr fromTexture(const TexturePtr& parent, std::optional<draw::Rectangle> region = std::nullopt,
                                  std::optional<draw::Rectangle> frame = std::nullopt, bool rotated = false,
                                  double scaleModifier = 1);

    double width() const;
    double height() const;
    double nativeWidth() const { return width() * scale_; }
    double nativeHeight() const { return height() * scale_; }
    double scale() const { return scale_; }
    bool rotated() const { return rotated_; }
    const draw::BitmapDataPtr& page() const { return page_; }
    // Region on the page, in page pixels, as stored (rotated when rotated()).
    const draw::Rectangle& regionPixels() const { return region_; }
    // Trim frame in pixels relative to the unrotated region, when trimmed.
    const std::optional<draw::Rectangle>& framePixels() const { return frame_; }
    // Where the texture's content lies inside (0, 0, width, height).
    draw::Rectangle contentRect() const;
    // Page uv of a point (u, v) in 0..1 over the unrotated region.
    draw::Point pageUV(double u, double v) const;

    // Optional pivot (points) that images of this texture take.
    std::optional<draw::Point> pivot;
    void dispose();

private:
    Texture() = default;
    draw::BitmapDataPtr page_;
    draw::Rectangle region_;
    std::optional<draw::Rectangle> frame_;
    bool rotated_ = false;
    double scale_ = 1;
};

}  // namespace platform::gpu
