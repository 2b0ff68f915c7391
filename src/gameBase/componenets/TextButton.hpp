#pragma once
#include <memory>
#include <string>

#include "gameBase/componenets/TextButtonObject.hpp"
#include "gameBase/componenets/BaseButton.hpp"
#include "platform/display/TextField.hpp"

namespace services::styleService {
class IBitmapTextField;
}

namespace gameBase::componenets {

// A base button with a text label drawn once into a bitmap and rimmed in
// the metrics' outline colour.
class TextButton : public BaseButton {
public:
    TextButton(componenets::TextButtonObjectPtr textButtonObject, double buttonScale);
    ~TextButton() override;

    // The label as HTML, with the rim shadow, turned into a bitmap.
    void setHtmlTextApplyFiltersConvertToBitmap(const std::string& html);
    std::string text() const;
    void setText(const std::string& text);
    const platform::display::TextFormat& textFormat() const { return labelFormat_; }
    void setTextFormat(const platform::display::TextFormat& format);
    const platform::display::TextFormat& darkFormat() const { return darkFormat_; }
    // Draws a state's look without a pointer (for GPU textures).
    void drawButtonForGpuTexture(const std::string& stateType);

    void setEnabled(bool value) override;
    void cleanup() override;

    const std::shared_ptr<platform::display::TextField>& label() const { return label_; }
    const platform::display::DisplayObjectPtr& labelBitmap() const { return labelBitmap_; }
    const componenets::TextButtonObjectPtr& metrics() const { return metrics_; }

protected:
    double getButtonWidth() const override;
    // A skin widened by a long label stays centred on the metrics width,
    // under the label.
    void drawButton(const std::string& state = "mouseUp") override;

private:
    void centreLabel();

    componenets::TextButtonObjectPtr metrics_;
    double buttonScale_;
    bool useBrandFont_ = true;
    platform::display::TextFormat labelFormat_{"Tahoma", 17, 0xFFFFFF};
    platform::display::TextFormat darkFormat_{"Tahoma", 17, 0x111111};
    std::shared_ptr<platform::display::TextField> label_;
    platform::display::DisplayObjectPtr labelBitmap_;
    std::shared_ptr<services::styleService::IBitmapTextField> bitmapText_;
};

}  // namespace gameBase::componenets
