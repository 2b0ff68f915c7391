/*
 * Shows a text on a background that follows the size of the text. Each setter changes the text
 * field first and then calls layout(), which measures the field and stretches the background
 * around it. After cleanup() both parts are null and the setters do nothing visible.
 */
#include "gameBase/componenets/Plate.hpp"

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/enum/EmbeddedSkins.hpp"
#include "gameBase/utils/SkinUtil.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"
#include "services/styleService/interfaces/ITextStyler.hpp"

namespace gameBase::componenets {

namespace {
std::shared_ptr<platform::display::TextField> newMessage(int32_t fontSize) {
    services::styleService::ITextStyler* styler = nullptr;
    if (ServiceAggregation::hasInstance())
        if (auto* style = ServiceAggregation::getInstance()->styleService()) styler = style->textStyler();
    // The style service's field is preferred; the code below builds a plain one when there is no
    // service or no styler.
    if (styler) return styler->newTextField(uint32_t(fontSize), 0x000099, "center", 330, true, true);
    auto field = std::make_shared<platform::display::TextField>();
    platform::display::TextFormat f;
    f.size = fontSize;
    f.color = 0x000099;
    f.align = "center";
    field->setDefaultTextFormat(f);
    field->setWidth(330);
    field->setWordWrap(true);
    // With word wrap on, the width stays at 330 and only the height grows with the text.
    field->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
    field->selectable = false;
    field->mouseEnabled = false;
    return field;
}
}  // namespace

Plate::Plate(const std::string& text, int32_t fontSize) : fontSize_(fontSize) {
    background_ = utils::SkinUtil::createButtonSkin(enums::EmbeddedSkins::GAME_PLATE_SKIN);
    if (!background_) {
        // Without its skin a plate is a plain white rounded panel.
        auto fallback = std::make_shared<platform::display::Sprite>();
        fallback->graphics().beginFill(0xFFFFFF);
        fallback->graphics().drawRoundRect(0, 0, 100, 100, 20);
        fallback->graphics().endFill();
        background_ = fallback;
    }
    message_ = newMessage(fontSize);
    // The placeholder is used only at construction; setText() with an empty string really empties
    // the plate.
    message_->setText(text.empty() ? "[Emty text]" : text);
    layout();
    // The background goes in first so that the text is drawn over it.
    addChild(background_);
    addChild(message_);
    mouseChildren = false;
}

Plate::~Plate() = default;

void Plate::layout() {
    if (!message_ || !background_) return;
    message_->setX(padding_);
    message_->setY(padding_);
    // Padding counts on both sides: a 330 wide field with padding 10 gives a 350 wide plate.
    background_->setWidth(message_->width() + 2 * padding_);
    background_->setHeight(message_->textHeight() + 2 * padding_);
}

void Plate::setText(const std::string& text) {
    if (!message_) return;
    message_->setText(text);
    layout();
}

// The text keeps its width, so the plate itself grows: a 280 wide text going from padding 10 to 20
// widens it from 300 to 320.
void Plate::setPadding(int32_t padding) {
    padding_ = padding;
    layout();
}

void Plate::setPlateWidth(int32_t width) {
    if (!message_) return;
    message_->setWidth(width - 2 * padding_);
    layout();
}

void Plate::setFontSize(int32_t size) {
    if (!message_) return;
    auto format = message_->getTextFormat();
    format.size = size;
    setTextFormat(format);
}

void Plate::setTextFormat(const platform::display::TextFormat& format) {
    if (!message_) return;
    // The first call restyles the text already there, the second the text set later; both are
    // needed for the look to survive setText().
    message_->setTextFormat(format);
    message_->setDefaultTextFormat(format);
    layout();
}

platform::display::TextFormat Plate::getTextFormat() const {
    return message_ ? message_->getTextFormat() : platform::display::TextFormat{};
}

void Plate::cleanup() {
    background_.reset();
    message_.reset();
    removeChildren();
}

}  // namespace gameBase::componenets
