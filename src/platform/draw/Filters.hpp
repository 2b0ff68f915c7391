#pragma once
#include <memory>

#include "platform/draw/BitmapData.hpp"
#include "platform/draw/Geom.hpp"

namespace platform::draw {

// How far a filter's output reaches beyond its source, in pixels.
struct Outset {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A filter drawn offscreen on the CPU: the filtered object is drawn into a
// bitmap, the filter turns that bitmap into its output of the same size.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    virtual Outset outset() const { return {}; }
    virtual BitmapDataPtr apply(const BitmapData& source) const = 0;
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
    // The area the output covers for a source area.
    Rectangle generateRect(const Rectangle& source) const {
        Outset o = outset();
        return {source.x - o.left, source.y - o.top, source.width + o.left + o.right,
                source.height + o.top + o.bottom};
    }
};

class BlurFilter : public BitmapFilter {
public:
    BlurFilter(double blurX = 4, double blurY = 4, int quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}
    double blurX, blurY;
    int quality;
    Outset outset() const override;
    BitmapDataPtr apply(const BitmapData& source) const override;
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<BlurFilter>(*this); }
};

// A shadow of the source's alpha, moved by distance along angle (degrees),
// blurred `quality` times, scaled by strength, in colour and alpha.
class DropShadowFilter : public BitmapFilter {
public:
    DropShadowFilter(double distance = 4, double angle = 45, uint32_t color = 0, double alpha = 1, double blurX = 4,
                     double blurY = 4, double strength = 1, int quality = 1, bool inner = false, bool knockout = false,
                     bool hideObject = false)
        : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
          strength(strength), quality(quality), inner(inner), knockout(knockout), hideObject(hideObject) {}
    double distance, angle;
    uint32_t color;
    double alpha, blurX, blurY, strength;
    int quality;
    bool inner, knockout, hideObject;
    Outset outset() const override;
    BitmapDataPtr apply(const BitmapData& source) const override;
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<DropShadowFilter>(*this); }
};

class ColorMatrixFilter : public BitmapFilter {
public:
    explicit ColorMatrixFilter(ColorMatrix m = IDENTITY_COLOR_MATRIX) : matrix(m) {}
    ColorMatrix matrix;
    BitmapDataPtr apply(const BitmapData& source) const override;
    std::shared_ptr<BitmapFilter> clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }
};

// Pixel helpers shared by filters and renderers.
// A channel value rounded to the nearest whole step and held to 0…255.
uint8_t clampByte(double v);
uint32_t applyColorMatrix(const ColorMatrix& m, uint32_t argb);
// Each channel times its multiplier plus its offset.
uint32_t applyColorTransform(const ColorTransform& ct, uint32_t argb);
// Box blur of the alpha channel only (radius in pixels), in place.
void blurAlpha(std::vector<float>& alpha, int w, int h, double blurX, double blurY, int passes);

}  // namespace platform::draw
