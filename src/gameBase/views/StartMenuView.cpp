#include "gameBase/views/StartMenuView.hpp"

namespace gameBase::views {

StartMenuView::StartMenuView(controllers::ScreenController* controller,
                             std::shared_ptr<platform::display::DisplayObjectContainer> screenAsset,
                             ServiceAggregation* serviceAggregation)
    : ScreenView(controller, std::move(screenAsset), serviceAggregation) {
    _kind = Kind::StartMenu;
    createLayout();
}

StartMenuView::~StartMenuView() = default;

void StartMenuView::createLayout() { ScreenView::createLayout(); }
void StartMenuView::closeScreenHandler(platform::events::Event&) {}
void StartMenuView::extraButtonCallback(config::ExtraButtonData&) {}
void StartMenuView::playClickHandler(platform::events::Event&) {}
void StartMenuView::instructionsClickHandler(platform::events::Event&) {}

}  // namespace gameBase::views
