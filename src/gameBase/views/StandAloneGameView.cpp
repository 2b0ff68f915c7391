#include "gameBase/views/StandAloneGameView.hpp"

#include "platform/display/MovieClip.hpp"

namespace gameBase::views {

StandAloneGameView::StandAloneGameView(controllers::StandAloneGameController* controller,
                                       std::shared_ptr<platform::display::DisplayObjectContainer> screenAsset,
                                       ServiceAggregation* serviceAggregation)
    : ScreenView(nullptr, std::move(screenAsset), serviceAggregation), _sendZuzerodiController(controller) {
    _kind = Kind::LoginPanel;
    createLayout();
    initialize();
}

StandAloneGameView::StandAloneGameView(controllers::StandAloneGameController* controller, const AssetGroupPtr&,
                                       std::shared_ptr<platform::display::DisplayObjectContainer> screenAsset,
                                       ServiceAggregation* serviceAggregation)
    : StandAloneGameView(controller, std::move(screenAsset), serviceAggregation) {}

StandAloneGameView::~StandAloneGameView() = default;

void StandAloneGameView::createLayout() { ScreenView::createLayout(); }
void StandAloneGameView::initialize() {}
void StandAloneGameView::showNetworkStatus() {}
void StandAloneGameView::standaloneShowZuzerodiSentStatus(bool) {}
void StandAloneGameView::showZuzerodi() {}
void StandAloneGameView::setEnabled(bool value) { ScreenView::setEnabled(value); }
void StandAloneGameView::cleanup() {}
void StandAloneGameView::loginAndSendZuzerodiClickHandler(platform::events::Event&) {}
void StandAloneGameView::backClickHandler(platform::events::Event&) {}
void StandAloneGameView::onFocusIn(platform::events::Event&) {}
void StandAloneGameView::onFocusOut(platform::events::Event&) {}
void StandAloneGameView::onChange(platform::events::Event&) {}
void StandAloneGameView::updateSendButton() {}
std::shared_ptr<platform::display::TextField> StandAloneGameView::createInputField() { return nullptr; }
void StandAloneGameView::showPlaceholder(platform::display::TextField&) {}

}  // namespace gameBase::views
