#include "gameBase/utils/ButtonCreator.hpp"

#include "platform/gpu/Button.hpp"

namespace gameBase::utils {

std::shared_ptr<componenets::TextButton> ButtonCreator::createUIButton(
    const std::string&, double, const std::shared_ptr<componenets::TextButtonObject>&,
    const platform::events::Listener&, const std::string&, const std::string&) {
    return nullptr;
}

std::shared_ptr<platform::gpu::Button> ButtonCreator::createUIGpuButton(
    const std::string&, double, const std::shared_ptr<componenets::TextButtonObject>&, const std::string&,
    const std::string&) {
    return nullptr;
}

std::shared_ptr<componenets::UISimpleButton> ButtonCreator::createCirclePomarlyCloseButton(
    platform::display::DisplayObjectContainer*, const platform::events::Listener&, double) {
    return nullptr;
}

std::shared_ptr<componenets::UISimpleButton> ButtonCreator::createNextPreviousButton(
    bool, platform::display::DisplayObjectContainer*, const platform::events::Listener&) {
    return nullptr;
}

platform::display::DisplayObject& ButtonCreator::setCloseButtonLayout(platform::display::DisplayObject& closeButton,
                                                                      double) {
    return closeButton;
}

void ButtonCreator::setBottomPomarlyButtonLayout(platform::display::DisplayObject&, double) {}

}  // namespace gameBase::utils
