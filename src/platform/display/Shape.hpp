/*
 * Two leaf display objects that draw their own content. One hands bounds, drawing and hit tests to
 * the vector drawing it holds; the other draws its bitmap as one quad that fills its local bounds.
 */
#pragma once
#include "platform/display/DrawTypes.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

namespace platform::display {

// A vector drawing that takes no pointer events itself.
class Shape : public DisplayObject {
public:
    Shape() : graphics_(this) {}
    Graphics& graphics() { return graphics_; }
    Rectangle localBounds() const override { return graphics_.bounds(); }
    void render(DrawContext& ctx) override { graphics_.render(ctx); }

protected:
    bool hitContent(Point local) const override { return graphics_.hitTest(local); }

private:
    Graphics graphics_;
};

// Shows bitmap data at its pixel size.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false)
        : smoothing(smoothing), bitmapData_(std::move(data)) {}
    const BitmapDataPtr& bitmapData() const { return bitmapData_; }
    void setBitmapData(BitmapDataPtr d) {
        bitmapData_ = std::move(d);
        setRequiresRedraw();
    }
    bool smoothing;
    Rectangle localBounds() const override {
        // One unit per pixel: a bitmap of 64 by 32 gives {0, 0, 64, 32}. Without data the box is
        // empty.
        return bitmapData_ ? Rectangle{0, 0, double(bitmapData_->width()), double(bitmapData_->height())}
                           : Rectangle{};
    }
    void render(DrawContext& ctx) override {
        // The data can be disposed while this object still holds it, so a non-null pointer alone
        // is not enough to draw.
        if (bitmapData_ && !bitmapData_->disposed()) ctx.drawQuad(bitmapData_, localBounds(), {0, 0, 1, 1},
                                                                  0xFFFFFFFF, draw::DrawOptions{smoothing});
    }

private:
    BitmapDataPtr bitmapData_;
};

}  // namespace platform::display
