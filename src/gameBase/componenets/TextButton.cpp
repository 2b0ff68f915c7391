/*
 * Puts a label on a skinned button and shows it as a bitmap. The text field label_ stays the
 * source of text, format and width, while labelBitmap_ is what appears once
 * setHtmlTextApplyFiltersConvertToBitmap() has run. That bitmap comes from the style service, in
 * which case bitmapText_ points to the same object and takes new text directly, or is drawn here
 * and must be rebuilt for each new text. Changes of text end by centring the bitmap and redrawing
 * the skin, whose width depends on the label.
 */
#include "gameBase/componenets/TextButton.hpp"

#include <algorithm>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/utils/FilterUtil.hpp"
#include "gameBase/utils/TextUtil.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/Shape.hpp"
#include "services/fontService/IFontService.hpp"
#include "services/fontService/IFontsList.hpp"
#include "services/styleService/BitmapTextField.hpp"
#include "services/styleService/interfaces/IBitmapTextField.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"

namespace gameBase::componenets {

using platform::display::MouseEvent;

TextButton::TextButton(TextButtonObjectPtr textButtonObject, double buttonScale)
    : metrics_(std::move(textButtonObject)), buttonScale_(buttonScale) {
    if (useBrandFont_ && ServiceAggregation::hasInstance())
        if (auto* fonts = ServiceAggregation::getInstance()->fontService())
            if (auto list = fonts->fontsList()) {
                // The fonts must be in both formats before the label is created from labelFormat_.
                labelFormat_.font = list->POMARLY_MEDIUM();
                darkFormat_.font = list->POMARLY_MEDIUM();
            }
    utils::TextUtil::setDarkFormatColor(labelFormat_, darkFormat_);
    label_ = utils::TextUtil::createLabel(labelFormat_, useBrandFont_);
    addChild(label_);
}

TextButton::~TextButton() = default;

void TextButton::setHtmlTextApplyFiltersConvertToBitmap(const std::string& html) {
    if (!label_) return;
    label_->setHtmlText(html);
    // The format that came with the HTML becomes the default, so a later plain setText() keeps the
    // look.
    label_->setDefaultTextFormat(label_->getTextFormat());
    uint32_t outline = metrics_ ? uint32_t(metrics_->outlineColor()) : 0;
    // Set before the conversion so that the filter becomes part of the bitmap.
    label_->setFilters({utils::FilterUtil::getPredefinedLabelDropShadowFilter(buttonScale_, outline)});

    auto* style = ServiceAggregation::hasInstance() ? ServiceAggregation::getInstance()->styleService() : nullptr;
    if (style) {
        // The style service's bitmap takes the label's place among the children.
        if (auto bitmap = style->convertTextFieldToBitmap(label_, 1)) {
            bitmapText_ = bitmap;
            labelBitmap_ = bitmap;
            label_->removeFromParent();
            if (!bitmap->parent()) addChild(bitmap);
        }
    }
    if (!labelBitmap_) {
        // Without the style service: the label, with its rim, drawn once into a bitmap.
        auto bounds = label_->getBounds(label_.get());
        // Ten units of room on each side hold the rim: bounds of 80 by 24 give a bitmap of 100 by
        // 44, with the label drawn at 10, 10. The minimum of 1 rules out an empty bitmap.
        int w = std::max(1, int(bounds.width + 20)), h = std::max(1, int(bounds.height + 20));
        auto data = std::make_shared<platform::display::BitmapData>(w, h, true, 0);
        platform::display::Matrix m;
        m.translate(10, 10);
        data->draw(*label_, m, nullptr, true);
        auto bitmap = std::make_shared<platform::display::Bitmap>(data, true);
        labelBitmap_ = bitmap;
        label_->removeFromParent();
        addChild(labelBitmap_);
    }
    centreLabel();
    drawButton(MouseEvent::MOUSE_UP);
}

void TextButton::centreLabel() {
    if (!labelBitmap_ || !metrics_) return;
    // The bitmap holds the label with its rim around it, as wide on the left
    // as on the right: centring the bitmap centres the text. (Placing it by
    // the label's own width would push the text right by the rim's width.)
    labelBitmap_->setX((metrics_->width() - labelBitmap_->width()) * 0.5);
    // Ten scaled units at the bottom are left out of the centring: height 60, scale 1 and a bitmap
    // of 44 give y 3 instead of 8.
    labelBitmap_->setY((metrics_->height() - 10 * buttonScale_ - labelBitmap_->height()) * 0.5);
}

std::string TextButton::text() const { return label_ ? label_->text() : std::string(); }

void TextButton::setText(const std::string& text) {
    if (!label_) return;
    label_->setText(text);
    if (bitmapText_) bitmapText_->setText(text);
    else if (labelBitmap_) {
        auto parent = labelBitmap_->parent();
        // The rebuilt bitmap is added on top, so its old place among the children is noted here
        // and restored afterwards.
        int index = parent ? parent->getChildIndex(labelBitmap_.get()) : -1;
        labelBitmap_->removeFromParent();
        // Must be null before the conversion, which draws a new bitmap only when there is none.
        labelBitmap_.reset();
        addChild(label_);
        setHtmlTextApplyFiltersConvertToBitmap(label_->htmlText());
        if (index >= 0 && labelBitmap_) setChildIndex(labelBitmap_, std::min(index, numChildren() - 1));
        return;
    }
    centreLabel();
    drawButton(MouseEvent::MOUSE_UP);
}

void TextButton::setTextFormat(const platform::display::TextFormat& format) {
    labelFormat_ = format;
    if (label_) {
        label_->setDefaultTextFormat(format);
        label_->setTextFormat(format);
    }
    utils::TextUtil::setDarkFormatColor(labelFormat_, darkFormat_);
}

void TextButton::drawButtonForGpuTexture(const std::string& stateType) { drawButton(stateType); }

double TextButton::getButtonWidth() const {
    double labelWidth = label_ ? label_->width() : 0;
    // Long labels widen the skin beyond the fixed width: with fixwidth_ 100 and a label of 95 the
    // result is 115.
    return std::max(fixwidth_, labelWidth + 20);
}

void TextButton::drawButton(const std::string& state) {
    BaseButton::drawButton(state);
    auto& skin = skinContainer();
    double width = metrics_ ? metrics_->width() : 0;
    // A skin wider than the nominal width is shifted left by half the excess, so it stays centred
    // under the label: 115 on 100 gives x -7.5.
    if (skin) skin->setX(width > 0 && skin->width() > width ? (width - skin->width()) * 0.5 : 0);
}

void TextButton::setEnabled(bool value) {
    BaseButton::setEnabled(value);
    // The bitmap is not inside the skin container, so the skin's disabled tint does not reach it
    // and it is faded separately.
    if (labelBitmap_) labelBitmap_->setAlpha(value ? 1 : 0.5);
}

void TextButton::cleanup() {
    BaseButton::cleanup();
    metrics_.reset();
    // The service's bitmap is told to destroy itself while the pointer still holds it; the null
    // label then turns later text changes into no-ops.
    if (bitmapText_) bitmapText_->destroy();
    bitmapText_.reset();
    labelBitmap_.reset();
    label_.reset();
}

}  // namespace gameBase::componenets
