/*
 * Filters an ARGB bitmap on the CPU into a new one of the same size, by blur, drop shadow or
 * colour matrix. The blur and the shadow spread float planes with blurAlpha, which runs boxPass
 * along rows and then columns, and pack the result back into bytes. Pixels come in and go out with
 * straight alpha. The outsets use the same radius and pass limits as blurAlpha, so a change to one
 * must be made in the other.
 */
#include "platform/draw/Filters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::draw {

namespace {
using std::numbers::pi;

// Averages each pixel with r neighbours on both sides by sliding one sum along the line. Samples
// beyond the ends count as 0 but are still divided by, which makes edges fade: with r = 1 the row
// 3, 0, 0 becomes 1, 1, 0.
void boxPass(std::vector<float>& a, int w, int h, int r, bool horizontal) {
    if (r <= 0) return;
    std::vector<float> out(a.size());
    int len = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float {
            if (i < 0 || i >= len) return 0.f;
            return horizontal ? a[size_t(l) * w + i] : a[size_t(i) * w + l];
        };
        double sum = 0;
        for (int i = -r; i <= r; ++i) sum += at(i);
        for (int i = 0; i < len; ++i) {
            float v = float(sum / (2 * r + 1));
            if (horizontal)
                out[size_t(l) * w + i] = v;
            else
                out[size_t(i) * w + l] = v;
            // Both samples must be old values, which is why results go to a separate buffer until
            // the pass ends.
            sum += at(i + r + 1) - at(i - r);
        }
    }
    a.swap(out);
}
}  // namespace

// The radius is half the blur, rounded down, so a blur of 4 averages 5 pixels and a blur below 2
// changes nothing on that axis.
void blurAlpha(std::vector<float>& alpha, int w, int h, double blurX, double blurY, int passes) {
    // Blur up to 255 pixels, up to 15 passes.
    int rx = int(std::floor(std::clamp(blurX, 0.0, 255.0) / 2)), ry = int(std::floor(std::clamp(blurY, 0.0, 255.0) / 2));
    for (int p = 0; p < std::clamp(passes, 1, 15); ++p) {
        boxPass(alpha, w, h, rx, true);
        boxPass(alpha, w, h, ry, false);
    }
}

uint8_t clampByte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

uint32_t applyColorMatrix(const ColorMatrix& m, uint32_t p) {
    double r = redOf(p), g = greenOf(p), b = blueOf(p), a = alphaOf(p);
    double o[4];
    for (int i = 0; i < 4; ++i) o[i] = m[i * 5] * r + m[i * 5 + 1] * g + m[i * 5 + 2] * b + m[i * 5 + 3] * a + m[i * 5 + 4];
    return (uint32_t(clampByte(o[3])) << 24) | (uint32_t(clampByte(o[0])) << 16) | (uint32_t(clampByte(o[1])) << 8) |
           clampByte(o[2]);
}

uint32_t applyColorTransform(const ColorTransform& ct, uint32_t p) {
    return (uint32_t(clampByte(alphaOf(p) * ct.alphaMultiplier + ct.alphaOffset)) << 24) |
           (uint32_t(clampByte(redOf(p) * ct.redMultiplier + ct.redOffset)) << 16) |
           (uint32_t(clampByte(greenOf(p) * ct.greenMultiplier + ct.greenOffset)) << 8) |
           clampByte(blueOf(p) * ct.blueMultiplier + ct.blueOffset);
}

namespace {
// Each pass can carry colour one radius further: blur 4 at quality 3 reaches 2 * 3 = 6 pixels.
double reach(double blur, int quality) { return std::floor(std::clamp(blur, 0.0, 255.0) / 2) * std::clamp(quality, 1, 15); }
}  // namespace

Outset BlurFilter::outset() const {
    double px = reach(blurX, quality), py = reach(blurY, quality);
    return {px, py, px, py};
}

BitmapDataPtr BlurFilter::apply(const BitmapData& src) const {
    int w = src.width(), h = src.height();
    auto out = std::make_shared<BitmapData>(w, h, true, 0);
    const uint32_t* in = src.data();
    uint32_t* to = out->data();
    for (int c = 0; c < 4; ++c) {
        std::vector<float> ch(size_t(w) * h);
        for (size_t i = 0; i < ch.size(); ++i) {
            uint32_t p = in[i];
            float a = alphaOf(p) / 255.f;
            // Weighting colour by alpha keeps the hidden colour of transparent pixels from
            // bleeding into neighbours. For c = 3 the shift would be negative, but that branch is
            // not evaluated.
            float v = c == 3 ? a : float((p >> (16 - 8 * c)) & 0xFF) * a;  // premultiplied colour
            ch[i] = v;
        }
        blurAlpha(ch, w, h, blurX, blurY, quality);
        for (size_t i = 0; i < ch.size(); ++i) {
            uint32_t& q = to[i];
            if (c == 3)
                q |= uint32_t(clampByte(ch[i] * 255)) << 24;
            else
                q |= uint32_t(0) | (uint32_t(clampByte(ch[i])) << (16 - 8 * c));
        }
    }
    // Back to straight alpha.
    for (int i = 0; i < w * h; ++i) {
        uint32_t& q = to[i];
        double a = alphaOf(q) / 255.0;
        if (a <= 0) {
            q = 0;
            continue;
        }
        // Undoes the weighting: red 255 at alpha 128 was stored as 128, and 128 / (128 / 255)
        // gives 255 again.
        q = (q & 0xFF000000u) | (uint32_t(clampByte(redOf(q) / a)) << 16) | (uint32_t(clampByte(greenOf(q) / a)) << 8) |
            clampByte(blueOf(q) / a);
    }
    out->touch();
    return out;
}

// The offset takes room from one side and adds it to the other: distance 4 at angle 0 with blur 4
// and quality 1 gives left 0, right 6, top and bottom 2. An inner shadow needs no extra room.
Outset DropShadowFilter::outset() const {
    double dx = distance * std::cos(angle * pi / 180), dy = distance * std::sin(angle * pi / 180);
    double bx = reach(blurX, quality), by = reach(blurY, quality);
    if (inner) return {};
    return {std::max(0.0, bx - dx), std::max(0.0, by - dy), std::max(0.0, bx + dx), std::max(0.0, by + dy)};
}

BitmapDataPtr DropShadowFilter::apply(const BitmapData& src) const {
    int w = src.width(), h = src.height();
    double dx = distance * std::cos(angle * pi / 180), dy = distance * std::sin(angle * pi / 180);
    int ox = int(std::lround(dx)), oy = int(std::lround(dy));
    std::vector<float> sh(size_t(w) * h, 0.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x - ox, sy = y - oy;
            float a = 0;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) a = alphaOf(src.getPixel32(sx, sy)) / 255.f;
            // An inner shadow is cast by what surrounds the shape, so coverage is inverted and
            // samples from outside the bitmap become full.
            if (inner) a = 1.f - a;
            sh[size_t(y) * w + x] = a;
        }
    blurAlpha(sh, w, h, blurX, blurY, quality);
    auto out = std::make_shared<BitmapData>(w, h, true, 0);
    uint32_t rgb = color & 0xFFFFFF;
    for (int i = 0; i < w * h; ++i) {
        // Strength is capped at full coverage before alpha applies: a blurred 0.6 at strength 2
        // becomes 1, then alpha scales it.
        double sa = std::clamp(sh[size_t(i)] * strength, 0.0, 1.0) * alpha;
        uint32_t s = src.data()[i];
        double oa = alphaOf(s) / 255.0;
        if (inner) sa *= oa;
        double ra, r, g, b;
        if (inner) {
            // Shadow over the object, inside its shape.
            double base = (knockout || hideObject) ? 0 : oa;
            ra = sa + base * (1 - sa);
            // Divides the blended colour by the final alpha to make it straight again; a fully
            // transparent result gets 0 instead of a division by zero.
            auto mix = [&](double sc, double oc) {
                return ra > 0 ? (sc * sa + oc * base * (1 - sa)) / ra : 0;
            };
            r = mix(redOf(rgb), redOf(s)), g = mix(greenOf(rgb), greenOf(s)), b = mix(blueOf(rgb), blueOf(s));
            if (knockout) ra = sa;
        } else {
            double top = hideObject ? 0 : oa;
            if (knockout) {
                // Leaves the shadow only where the object does not cover, and in part where it
                // covers in part.
                sa *= (1 - oa);
                top = 0;
            }
            // The object lies over the shadow: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
            ra = top + sa * (1 - top);
            auto mix = [&](double sc, double oc) { return ra > 0 ? (oc * top + sc * sa * (1 - top)) / ra : 0; };
            r = mix(redOf(rgb), redOf(s)), g = mix(greenOf(rgb), greenOf(s)), b = mix(blueOf(rgb), blueOf(s));
        }
        out->data()[i] = (uint32_t(clampByte(ra * 255)) << 24) | (uint32_t(clampByte(r)) << 16) |
                         (uint32_t(clampByte(g)) << 8) | clampByte(b);
    }
    out->touch();
    return out;
}

BitmapDataPtr ColorMatrixFilter::apply(const BitmapData& src) const {
    auto out = std::make_shared<BitmapData>(src.width(), src.height(), true, 0);
    const uint32_t* in = src.data();
    uint32_t* to = out->data();
    for (int i = 0; i < src.width() * src.height(); ++i) to[i] = applyColorMatrix(matrix, in[i]);
    out->touch();
    return out;
}

}  // namespace platform::draw
