#include "gameBase/views/StartMenuView.hpp"

#include "gameBase/config/ExtraButtonData.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase::views {

using events::StartMenuEvent;

StartMenuView::StartMenuView(interfaces::IScreenProxy* controller,
                             const platform::display::DisplayObjectPtr& screenAsset,
                             ServiceAggregation* serviceAggregation)
    : ScreenView(controller, screenAsset, serviceAggregation) {
    _kind = Kind::StartMenu;
    createLayout();
}

StartMenuView::~StartMenuView() = default;

void StartMenuView::createLayout() {
    auto config = _serviceAggregation ? _serviceAggregation->gameFrameworkConfig() : nullptr;
    const auto* extras = config ? &config->extraStartMenuButtons() : nullptr;
    if (!extras || !*extras || (*extras)->empty()) {
        _buttonLabels.push_back("Play");
        _buttonHandlers.push_back([this](platform::events::Event& e) { playClickHandler(e); });
    } else {
        for (const auto& entry : **extras) {
            if (!entry) continue;
            entry->setScreenButtonCallback([this](config::ExtraButtonData& e) { extraButtonCallback(e); });
            std::weak_ptr<config::ExtraButtonData> weak = entry;
            _buttonLabels.push_back(entry->label());
            _buttonHandlers.push_back([weak](platform::events::Event& e) {
                if (auto entry = weak.lock()) entry->eventHandler(e);
            });
        }
    }
    _buttonLabels.push_back("Instructions");
    _buttonHandlers.push_back([this](platform::events::Event& e) { instructionsClickHandler(e); });
    auto* device = _serviceAggregation ? _serviceAggregation->deviceDataService() : nullptr;
    _ifAddCloseButton = !(device && device->isDevice() && config::GameFrameworkConfig::isStandalone());
    ScreenView::createLayout();
}

void StartMenuView::playClickHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(StartMenuEvent::PLAY_BUTTON_CLICKED, -1));
}

void StartMenuView::extraButtonCallback(config::ExtraButtonData& entry) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(entry.eventType(), entry.optionId()));
}

void StartMenuView::instructionsClickHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(StartMenuEvent::INSTRUCTIONS_BUTTON_CLICKED));
}

void StartMenuView::closeScreenHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(StartMenuEvent::BACK_TO_ARCADE_BUTTON_CLICKED));
}

}  // namespace gameBase::views
