#pragma once
#include <memory>

#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "services/styleService/interfaces/IBitmapTextField.hpp"

namespace services::styleService {

// Shows a text field as a smoothed bitmap drawn at a scale, sized to hold
// the field's filters. It takes the field's place in its container and
// draws again only when its text or colour is set through it.
class BitmapTextField : public platform::display::Bitmap, public IBitmapTextField {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService::BitmapTextField";

    static std::shared_ptr<BitmapTextField> create(std::shared_ptr<platform::display::TextField> field,
                                                   double scale = 1);
    BitmapTextField(std::shared_ptr<platform::display::TextField> field, double scale);
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    void setText(const std::string& text) override;
    std::string text() const override;
    void setTextColor(uint32_t color) override;
    // Releases the surface drawn last.
    void destroy() override;

    const std::shared_ptr<platform::display::TextField>& textField() const { return field_; }
    double scale() const { return scale_; }
    // How many times it has drawn itself.
    int drawCount() const { return draws_; }

private:
    void take();
    void draw();

    std::shared_ptr<platform::display::TextField> field_;
    double scale_;
    std::weak_ptr<platform::display::DisplayObjectContainer> container_;
    double fieldX_ = 0, fieldY_ = 0;
    int draws_ = 0;
};

}  // namespace services::styleService
