#include "gameBase/views/ScreenView.hpp"

#include "gameBase/ServiceAggregation.hpp"

namespace gameBase::views {

ScreenView::ScreenView(controllers::ScreenController* controller,
                       std::shared_ptr<platform::display::DisplayObjectContainer> screenAsset,
                       ServiceAggregation* serviceAggregation)
    : _screenAsset(std::move(screenAsset)), _serviceAggregation(serviceAggregation), _controller(controller) {
    if (_serviceAggregation) {
        _width = _serviceAggregation->width();
        _height = _serviceAggregation->height();
    }
}

ScreenView::~ScreenView() = default;

void ScreenView::resetData(platform::events::Event*) {}
void ScreenView::setEnabled(bool value) { _enabled = value; }
void ScreenView::setButtonsVisible(bool) {}
std::shared_ptr<platform::display::TextField> ScreenView::showMessage(const std::string&) { return _messageText; }
void ScreenView::hideMessage() {}
void ScreenView::destroy() {}
bool ScreenView::setButtonLabelForIndex(int, const std::string&) { return false; }
void ScreenView::setButtonEnabledByIndex(int, bool) {}
void ScreenView::alignToScreen(platform::display::DisplayObject*, const std::string&, const std::string&) {}
void ScreenView::setPomarlyFont(platform::display::TextField*) {}
void ScreenView::setVisibleAndText(platform::display::TextField*, bool, const std::string&) {}
void ScreenView::setVisible(platform::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}
void ScreenView::closeScreenHandler(platform::events::Event&) {}
void ScreenView::createLayout() {}
void ScreenView::createButtons() {}
void ScreenView::createRoundCloseXButton() {}
void ScreenView::scaleAndPositionScreenAsset() {}
void ScreenView::scaleScreenAssetProportionally() {}
void ScreenView::scaleScreenAssetNonProportionally() {}
std::shared_ptr<componenets::TextButtonObject> ScreenView::getTextButtonObject() { return _textButtonObject; }
void ScreenView::setButtonPosition(platform::display::DisplayObject&, int, int) {}
void ScreenView::alignInsideVBox(platform::display::DisplayObject&, int, int) {}
void ScreenView::alignInsideHBox(platform::display::DisplayObject&, int, int) {}
void ScreenView::alignCenterX(platform::display::DisplayObject&) {}
void ScreenView::attachClickHandler(int) {}
void ScreenView::detachClickHandler(int) {}

}  // namespace gameBase::views
