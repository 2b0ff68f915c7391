#pragma once
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/styleService/BitmapTextField.hpp"
#include "services/styleService/ColorStyler.hpp"
#include "services/styleService/TextStyler.hpp"
#include "services/styleService/interfaces/IStyleService.hpp"

namespace services::styleService {

// The one place where text fields get their font, size, colour and shadow
// and where text and display objects become bitmaps. Ready at once.
class StyleService : public serviceBase::ServiceBase, public virtual IStyleService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService::StyleService";
    static constexpr const char* VERSION = "1.5.0 - Remocved dependency on Localizaion service and PomarlyComponentLibrary.";

    StyleService();

    // Makes the colour styler (which sets its default schemes) and the text
    // styler, then signals ready.
    void init() override;

    IColorStyler* colorStyler() const override { return colorStyler_.get(); }
    ITextStyler* textStyler() const override { return textStyler_.get(); }
    std::shared_ptr<BitmapTextField> convertTextFieldToBitmap(const std::shared_ptr<platform::display::TextField>& field,
                                                              double scale = 1) override;

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    std::shared_ptr<ColorStyler> colorStyler_;
    std::shared_ptr<TextStyler> textStyler_;
};

}  // namespace services::styleService
