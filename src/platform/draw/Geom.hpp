/*
 * Plain value types for 2D geometry and colour: points, rectangles, affine matrices, colour
 * transforms and helpers that split a packed pixel. They share no state. The two concat methods
 * run in opposite order: the one in Matrix applies its argument after the existing transform, the
 * one in ColorTransform applies it before. Rectangles without a positive width and height count as
 * empty, and united and intersection rely on that.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace platform::draw {

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // The right and bottom edges are outside, so rectangles side by side do not both claim a
    // point: x 0 with width 10 holds 0 but not 10.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool operator==(const Rectangle&) const = default;
    // Smallest rectangle holding both; an empty side is ignored.
    Rectangle united(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that only touch give the default rectangle at 0, 0, so the position of an
        // empty result means nothing.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
};

// Axis-aligned bounds of points (anything with x and y); empty for none.
template <class Points>
Rectangle boundsOf(const Points& points) {
    auto it = std::begin(points), end = std::end(points);
    if (it == end) return {};
    // Starting from the first point rather than 0 keeps the bounds right when all coordinates are
    // negative. A single point gives zero size, which isEmpty() reports as empty.
    double l = it->x, t = it->y, r = l, b = t;
    for (; it != end; ++it)
        l = std::min(l, double(it->x)), t = std::min(t, double(it->y)), r = std::max(r, double(it->x)),
        b = std::max(b, double(it->y));
    return {l, t, r - l, b - t};
}

// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const Matrix&) const = default;

    void identity() { *this = Matrix{}; }
    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // this, then m (m · this).
    void concat(const Matrix& m) {
        // The terms read the old fields, so the product is built aside before it is stored; this
        // also lets m be this same matrix. Moving by 10 and then scaling by 2 gives tx 20.
        Matrix r{m.a * a + m.c * b,  m.b * a + m.d * b,  m.a * c + m.c * d,
                 m.b * c + m.d * d,  m.a * tx + m.c * ty + m.tx, m.b * tx + m.d * ty + m.ty};
        *this = r;
    }
    Matrix concatenated(const Matrix& m) const {
        Matrix r = *this;
        r.concat(m);
        return r;
    }
    double determinant() const { return a * d - b * c; }
    // Leaves the matrix unchanged (and answers false) when it cannot be inverted.
    bool invert() {
        double det = determinant();
        if (det == 0 || !std::isfinite(det)) return false;
        // Scale 2 with tx 10 has determinant 4 and inverts to scale 0.5 with tx -5.
        Matrix r{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
        *this = r;
        return true;
    }
    Matrix inverted() const {
        Matrix r = *this;
        // A matrix with no inverse becomes all zeros, which sends every finite point to 0, 0; a
        // caller that must tell the difference uses invert().
        if (!r.invert()) r = Matrix{0, 0, 0, 0, 0, 0};
        return r;
    }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    // Applied after the existing transform, so the translation is scaled too.
    void scale(double sx, double sy) { concat(Matrix{sx, 0, 0, sy, 0, 0}); }
    void rotate(double radians) {
        double co = std::cos(radians), si = std::sin(radians);
        concat(Matrix{co, si, -si, co, 0, 0});
    }
    // Axis-aligned bounds of a rectangle under this transform.
    Rectangle transformRect(const Rectangle& r) const {
        // Rotation or mirroring can make any corner the outermost, so all four are needed.
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
        return boundsOf(p);
    }
};

// Per-channel multipliers and offsets (offsets in 0..255 units).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
    bool operator==(const ColorTransform&) const = default;

    // The colour as a whole: setting it clears the multipliers and sets the offsets.
    uint32_t color() const {
        // Only the offsets count, held to 0..255 with the fraction cut off: 12.7 gives 12.
        auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); };
        return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
    }
    void setColor(uint32_t rgb) {
        // With multipliers at 0 the old colour has no effect; the alpha fields are left alone, so
        // transparency is kept.
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    // Applies `inner` first, then this (the parent's transform).
    void concat(const ColorTransform& inner) {
        // Offsets come first because they need the old multipliers. With 0.5 and 10 here and 0.5
        // and 20 in inner, the offset becomes 10 + 0.5 * 20 = 20 and the multiplier 0.25.
        redOffset += redMultiplier * inner.redOffset;
        greenOffset += greenMultiplier * inner.greenOffset;
        blueOffset += blueMultiplier * inner.blueOffset;
        alphaOffset += alphaMultiplier * inner.alphaOffset;
        redMultiplier *= inner.redMultiplier;
        greenMultiplier *= inner.greenMultiplier;
        blueMultiplier *= inner.blueMultiplier;
        alphaMultiplier *= inner.alphaMultiplier;
    }
    bool hasOffsets() const { return redOffset != 0 || greenOffset != 0 || blueOffset != 0 || alphaOffset != 0; }
    bool isIdentity() const { return *this == ColorTransform{}; }
};

// A 4×5 colour matrix over RGBA in 0..255 (the fifth column is an offset).
using ColorMatrix = std::array<double, 20>;
constexpr ColorMatrix IDENTITY_COLOR_MATRIX = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// 0xAARRGGBB helpers.
inline uint8_t alphaOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }
inline uint8_t redOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 16); }
inline uint8_t greenOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 8); }
inline uint8_t blueOf(uint32_t argb) { return static_cast<uint8_t>(argb); }

}  // namespace platform::draw
