/*
 * Renders a text field into a bitmap and puts the bitmap in the field's place. create first takes
 * the field out of its parent, then draws; a draw swaps in a new surface and adds the bitmap to
 * the remembered container. Text and colour changes go to the detached field, which stays the
 * source for the next draw.
 */
#include "services/styleService/BitmapTextField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/draw/Filters.hpp"

namespace services::styleService {

using platform::draw::BitmapData;
using platform::draw::Rectangle;

std::shared_ptr<BitmapTextField> BitmapTextField::create(std::shared_ptr<platform::display::TextField> field,
                                                         double scale) {
    // Drawing cannot happen in the constructor: it uses weak_from_this, which is empty until
    // make_shared has finished.
    auto bitmap = std::make_shared<BitmapTextField>(std::move(field), scale);
    bitmap->take();
    bitmap->draw();
    return bitmap;
}

// A scale of zero, below zero, infinite or NaN becomes 1.
BitmapTextField::BitmapTextField(std::shared_ptr<platform::display::TextField> field, double scale)
    : Bitmap(nullptr, true), field_(std::move(field)), scale_(std::isfinite(scale) && scale > 0 ? scale : 1) {}

void BitmapTextField::take() {
    if (!field_) return;
    if (auto* parent = field_->parent()) {
        container_ = platform::base::objectPointerCast<platform::display::DisplayObjectContainer>(
            parent->weak_from_this().lock());
        fieldX_ = field_->x();
        fieldY_ = field_->y();
        setX(fieldX_);
        setY(fieldY_);
        parent->removeChild(field_.get());
    }
}

void BitmapTextField::draw() {
    if (!field_) return;
    Rectangle b = field_->getBounds(field_.get());
    auto t = field_->transformationMatrix();
    Rectangle m{0, 0, field_->width(), field_->height()};
    Rectangle source{0, 0, std::ceil(b.width), std::ceil(b.height)};
    // Filters can paint outside the text, so their areas widen the surface: a 100 by 20 field with
    // a filter area from -4,-4 of 108 by 28 needs 216 by 56 pixels at scale 2.
    for (auto& f : field_->filters())
        if (f) m = m.united(f->generateRect(source));
    m.x = std::floor(m.x + b.x);
    m.y = std::floor(m.y + b.y);
    m.width = std::ceil(m.width);
    m.height = std::ceil(m.height);
    // A surface has at least one pixel, also for an empty field.
    int w = std::max(1, static_cast<int>(m.width * scale_));
    int h = std::max(1, static_cast<int>(m.height * scale_));
    auto surface = std::make_shared<BitmapData>(w, h, true, 0);
    // Moves the overhang into the surface before scaling, so the shift is scaled too: 4 becomes 8
    // at scale 2.
    t.tx = -m.x;
    t.ty = -m.y;
    t.scale(scale_, scale_);
    auto ct = field_->colorTransform();
    surface->draw(*field_, t, &ct, true);
    auto old = bitmapData();
    setBitmapData(surface);
    // Disposed only after the new surface is set, so the bitmap never shows a released one.
    if (old) old->dispose();
    ++draws_;
    auto self = platform::base::objectPointerCast<platform::display::DisplayObject>(weak_from_this().lock());
    if (auto container = container_.lock(); container && self) container->addChild(self);
}

void BitmapTextField::setText(const std::string& text) {
    if (!field_) return;
    field_->setText(text);
    draw();
}

std::string BitmapTextField::text() const { return field_ ? field_->text() : ""; }

void BitmapTextField::setTextColor(uint32_t color) {
    if (!field_) return;
    field_->setTextColor(color);
    draw();
}

void BitmapTextField::destroy() {
    // The field and container are kept, so a later setText draws a fresh surface.
    if (auto old = bitmapData()) old->dispose();
    setBitmapData(nullptr);
}

}  // namespace services::styleService
