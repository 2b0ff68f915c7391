/*
 * Chooses the buttons of the opening menu from the game's configuration and turns their clicks
 * into StartMenuEvents. The choice is made in describe(), whose result goes to the base
 * constructor; createLayout() then makes the buttons from it. The handlers hold no state: they
 * post an event on the shared Dispatcher and leave the reaction to its listeners.
 */
#include "gameBase/views/StartMenuView.hpp"

#include "gameBase/config/ExtraButtonData.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/StartMenuEvent.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase::views {

using events::StartMenuEvent;

// describe() receives this before the object is fully built; it merely stores the pointer in
// handlers that run on a later click.
StartMenuView::StartMenuView(interfaces::IScreenProxy* controller,
                             const platform::display::DisplayObjectPtr& screenAsset,
                             ServiceAggregation* serviceAggregation)
    : ScreenView(controller, screenAsset, serviceAggregation, describe(this, serviceAggregation)) {
    createLayout();
}

// Play, or the game's own start buttons; Instructions; the close button
// unless the stand-alone app runs on a device.
ScreenDescription StartMenuView::describe(StartMenuView* self, ServiceAggregation* serviceAggregation) {
    ScreenDescription d;
    d.gapYScale = START_INSTRUCTIONS_OFFSET_SCALE_ADJUSTMENT;
    d.bottomOffsetScale = START_INSTRUCTIONS_OFFSET_SCALE_ADJUSTMENT;
    auto config = serviceAggregation ? serviceAggregation->gameFrameworkConfig() : nullptr;
    const auto* extras = config ? &config->extraStartMenuButtons() : nullptr;
    // Play is the fallback when there is no service aggregation, no configuration, no list or an
    // empty list. Otherwise the game's entries take its place, in list order, and null entries are
    // skipped.
    if (!extras || !*extras || (*extras)->empty()) {
        d.buttons.push_back({"Play", [self](platform::events::Event& e) { self->playClickHandler(e); }});
    } else {
        for (const auto& entry : **extras) {
            if (!entry) continue;
            entry->setScreenButtonCallback([self](config::ExtraButtonData& e) { self->extraButtonCallback(e); });
            // The button holds the entry weakly, so it does not keep it alive: once the entry is
            // gone, a click does nothing.
            std::weak_ptr<config::ExtraButtonData> weak = entry;
            d.buttons.push_back({entry->label(), [weak](platform::events::Event& e) {
                                     if (auto entry = weak.lock()) entry->eventHandler(e);
                                 }});
        }
    }
    d.buttons.push_back({"Instructions", [self](platform::events::Event& e) { self->instructionsClickHandler(e); }});
    auto* device = serviceAggregation ? serviceAggregation->deviceDataService() : nullptr;
    // The close button is left out when both conditions hold. A missing device service counts as
    // not being on a device, so the button is then shown.
    d.closeButton = !(device && device->isDevice() && config::GameFrameworkConfig::isStandalone());
    return d;
}

StartMenuView::~StartMenuView() = default;

void StartMenuView::playClickHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(StartMenuEvent::PLAY_BUTTON_CLICKED, -1));
}

// The entry supplies both the event type and the option id, whereas Play sends its own type with
// -1.
void StartMenuView::extraButtonCallback(config::ExtraButtonData& entry) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(entry.eventType(), entry.optionId()));
}

void StartMenuView::instructionsClickHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(StartMenuEvent::INSTRUCTIONS_BUTTON_CLICKED));
}

// Replaces the base's empty close action.
void StartMenuView::closeScreenHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<StartMenuEvent>(StartMenuEvent::BACK_TO_ARCADE_BUTTON_CLICKED));
}

}  // namespace gameBase::views
