#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::gpu {
class Button;
}
namespace gameBase::componenets {
class TextButton;
class TextButtonObject;
class UISimpleButton;
}  // namespace gameBase::componenets

namespace gameBase::utils {

// Makes the game base's buttons from named skins of its asset library.
// Reads the game area's size and the device flag through the access point,
// so it may be used only while a game base is alive.
class ButtonCreator {
public:
    ButtonCreator() = delete;
    static constexpr const char* BUTTON_LABEL_COLOR = "FFFFFF";

    // A text button whose click calls clickHandler; an empty down skin name
    // means none.
    static std::shared_ptr<componenets::TextButton> createUIButton(
        const std::string& label, double buttonScale, const std::shared_ptr<componenets::TextButtonObject>& textButtonObject,
        const platform::events::Listener& clickHandler, const std::string& upSkinName = "YellowBtnUpState",
        const std::string& downSkinName = "");
    // A GPU button of a text button's up, down and over looks.
    static std::shared_ptr<platform::gpu::Button> createUIGpuButton(
        const std::string& label, double buttonScale, const std::shared_ptr<componenets::TextButtonObject>& textButtonObject,
        const std::string& upSkinName, const std::string& downSkinName);
    // The circular close button, in the holder when one is given, calling
    // the handler on release ("mouseUp"), at the game area's top right.
    static std::shared_ptr<componenets::UISimpleButton> createCirclePomarlyCloseButton(
        platform::display::DisplayObjectContainer* buttonHolder, const platform::events::Listener& clickHandler,
        double scaleFactor = 1);
    // An instruction page's previous or next button (release handler), not placed.
    static std::shared_ptr<componenets::UISimpleButton> createNextPreviousButton(
        bool isPreviousButton, platform::display::DisplayObjectContainer* buttonHolder,
        const platform::events::Listener& clickHandler);
    static platform::display::DisplayObject& setCloseButtonLayout(platform::display::DisplayObject& closeButton,
                                                                   double scaleFactor = 1);
    static void setBottomPomarlyButtonLayout(platform::display::DisplayObject& button, double y);
};

}  // namespace gameBase::utils
