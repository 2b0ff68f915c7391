/*
 * Declares a plate whose outer size is derived from its text and padding rather than stored.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextField.hpp"

namespace gameBase::componenets {

// A message plate: the skin "GamePlateSkin" stretched behind a word-wrapped text.
class Plate : public platform::display::Sprite {
public:
    Plate(const std::string& text, int32_t fontSize);
    ~Plate() override;

    void setText(const std::string& text);
    void setPadding(int32_t padding);
    // The outer width, padding included: 300 with padding 10 leaves 280 for the text.
    void setPlateWidth(int32_t width);
    void setFontSize(int32_t size);
    void setTextFormat(const platform::display::TextFormat& format);
    // Gives a default format once cleanup() has released the text field.
    platform::display::TextFormat getTextFormat() const;
    // The plate cannot be filled again afterwards, as nothing recreates the text field.
    void cleanup();

    int32_t padding() const { return padding_; }
    const std::shared_ptr<platform::display::TextField>& message() const { return message_; }
    const platform::display::DisplayObjectPtr& background() const { return background_; }

protected:
    void layout();
    int32_t padding_ = 10;
    int32_t fontSize_;
    int32_t textWidth_ = 330;
    platform::display::DisplayObjectPtr background_;
    std::shared_ptr<platform::display::TextField> message_;
};

}  // namespace gameBase::componenets
