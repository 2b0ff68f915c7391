/*
 * Describes pictures as views of a shared page. Regions and frames are stored in page pixels, and
 * the getters divide by the scale to give points. A view made from another copies the page pointer
 * and works out its own region, so no pixels are copied and no link to the parent remains.
 */
#include "platform/gpu/Texture.hpp"

namespace platform::gpu {

TexturePtr Texture::fromBitmapData(draw::BitmapDataPtr page, bool, double scale) {
    if (!page) return nullptr;
    TexturePtr t(new Texture());
    // Read the size before the next line moves the page pointer away.
    t->region_ = {0, 0, double(page->width()), double(page->height())};
    t->page_ = std::move(page);
    t->scale_ = scale > 0 ? scale : 1;
    return t;
}

// With a parent of scale 2 whose region starts at pixel 100, a region at x 10 and 30 wide starts
// at pixel 120 and spans 60. The modifier changes the scale, not the pixels: 0.5 makes those 60
// pixels 60 points.
TexturePtr Texture::fromTexture(const TexturePtr& parent, std::optional<draw::Rectangle> region,
                                std::optional<draw::Rectangle> frame, bool rotated, double scaleModifier) {
    if (!parent) return nullptr;
    TexturePtr t(new Texture());
    t->page_ = parent->page_;
    double ps = parent->scale_;
    t->scale_ = ps * (scaleModifier > 0 ? scaleModifier : 1);
    if (region) {
        // Regions of a view nest inside the parent's region (unrotated parents).
        t->region_ = {parent->region_.x + region->x * ps, parent->region_.y + region->y * ps, region->width * ps,
                      region->height * ps};
        t->rotated_ = rotated;
        if (frame) t->frame_ = draw::Rectangle{frame->x * ps, frame->y * ps, frame->width * ps, frame->height * ps};
    } else {
        t->region_ = parent->region_;
        // Two quarter-turn flags cancel out.
        t->rotated_ = parent->rotated_ != rotated;
        t->frame_ = frame ? std::optional<draw::Rectangle>(
                                draw::Rectangle{frame->x * ps, frame->y * ps, frame->width * ps, frame->height * ps})
                          : parent->frame_;
    }
    t->pivot = parent->pivot;
    return t;
}

double Texture::width() const {
    if (frame_) return frame_->width / scale_;
    // A rotated region of 40 by 100 pixels at scale 2 is 50 points wide and 20 high.
    return (rotated_ ? region_.height : region_.width) / scale_;
}

double Texture::height() const {
    if (frame_) return frame_->height / scale_;
    return (rotated_ ? region_.width : region_.height) / scale_;
}

draw::Rectangle Texture::contentRect() const {
    double w = (rotated_ ? region_.height : region_.width) / scale_;
    double h = (rotated_ ? region_.width : region_.height) / scale_;
    if (!frame_) return {0, 0, w, h};
    // Frame offsets are negative where a margin was trimmed: -10 pixels at scale 2 puts the
    // content at 5.
    return {-frame_->x / scale_, -frame_->y / scale_, w, h};
}

draw::Point Texture::pageUV(double u, double v) const {
    double pw = page_ && page_->width() > 0 ? page_->width() : 1, ph = page_ && page_->height() > 0 ? page_->height() : 1;
    double ru = u, rv = v;
    if (rotated_) {
        // The region holds the picture turned a quarter clockwise.
        ru = 1 - v;
        rv = u;
    }
    return {(region_.x + ru * region_.width) / pw, (region_.y + rv * region_.height) / ph};
}

// Acts on the page itself, so it affects every texture that shares it.
void Texture::dispose() {
    if (page_) page_->dispose();
}

}  // namespace platform::gpu
