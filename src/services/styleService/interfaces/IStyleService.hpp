#pragma once
#include <memory>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/display/TextField.hpp"
#include "services/styleService/interfaces/IColorStyler.hpp"
#include "services/styleService/interfaces/ITextStyler.hpp"

namespace services::styleService {

class BitmapTextField;

// Fonts, sizes and colours of text fields, text shadows, colour schemes,
// and text or display objects drawn as bitmaps.
class IStyleService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.styleService.interfaces::IStyleService";

    // Null before init.
    virtual IColorStyler* colorStyler() const = 0;
    virtual ITextStyler* textStyler() const = 0;
    // A new bitmap text field over the field (the caller owns it). It takes
    // the field's place in its container.
    virtual std::shared_ptr<BitmapTextField> convertTextFieldToBitmap(
        const std::shared_ptr<platform::display::TextField>& field, double scale = 1) = 0;
};

}  // namespace services::styleService
