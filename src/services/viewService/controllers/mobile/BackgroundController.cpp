/*
 * Holds one background object for its whole life and only attaches it to or detaches it from the
 * core's root. A new GPU context detaches it without asking which view is showing, while a loaded
 * main view and a return to the foreground both decide by the view's window mode. Those two events
 * are therefore what brings it back after a context has taken it away.
 */
#include "platform/gpu/LayerSlots.hpp"
#include "platform/screen/Application.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "services/viewService/views/Background.hpp"

namespace services::viewService::controllers::mobile {

namespace {
constexpr const char* CONTEXT_CREATED = "context3DCreate";

// Gives null if the service, its core or the core's root is missing, so callers need just one
// test.
platform::display::DisplayObjectContainer* rootOf(ViewService* service) {
    auto* core = service ? service->coreRef() : nullptr;
    return core ? core->parentLoader() : nullptr;
}
}  // namespace

BackgroundController::BackgroundController(ViewService* viewService) : viewService_(viewService) {
    auto* root = rootOf(viewService_);
    // With no root yet, the background is made with a null stage, and addMainBackground then
    // leaves it unattached.
    background_ = std::make_shared<views::Background>(root ? root->stage() : nullptr);
    addMainBackground();
    platform::gpu::layerSlot(0).addEventListener(CONTEXT_CREATED, contextListener_);
    platform::screen::setKeepAwake(true);
    platform::screen::applicationEvents().addEventListener(platform::screen::APPLICATION_ACTIVATE, activateListener_);
    if (viewService_) viewService_->addEventListener(events::ViewEvent::VIEW_LOADED_EVENT, viewLoadedListener_);
}

BackgroundController::~BackgroundController() {
    platform::gpu::layerSlot(0).removeEventListener(CONTEXT_CREATED, contextListener_);
    platform::screen::applicationEvents().removeEventListener(platform::screen::APPLICATION_ACTIVATE,
                                                              activateListener_);
    if (viewService_) viewService_->removeEventListener(events::ViewEvent::VIEW_LOADED_EVENT, viewLoadedListener_);
}

// Index 0 puts it beneath the root's other children.
void BackgroundController::addMainBackground() {
    if (auto* root = rootOf(viewService_)) root->addChildAt(background_, 0);
}

// The parent test makes a repeated removal harmless, which matters because both a new context and
// a return to the foreground can ask for it.
void BackgroundController::removeMainBackground() {
    if (background_->parent()) background_->removeFromParent();
}

void BackgroundController::addPortraitFraming() { background_->drawPortraitLetterBox(); }
void BackgroundController::removePortraitFraming() { background_->removePortraitLetterBox(); }

void BackgroundController::onContextCreated(platform::events::Event&) { removeMainBackground(); }

// The GPU context's creation takes the background away for a game in
// direct mode; once a main view that is not in direct mode has loaded in
// its place (the arcade after the game), the background is put back, by
// the same rule as on the return to the foreground.
void BackgroundController::onViewLoaded(platform::events::Event& e) {
    auto* loaded = dynamic_cast<events::ViewEvent*>(&e);
    // Views of other groups can load over a running game, so they must not bring the background
    // back.
    if (!loaded || loaded->affectedViewType() != interfaces::IViewService::VIEW_GROUP_MAIN_VIEW) return;
    if (!viewService_->checkIsDirectWModeByID(loaded->affectedViewID())) addMainBackground();
}

// Decides afresh from the current view, not from whether the background was attached before the
// app left the foreground.
void BackgroundController::onActivate(platform::events::Event&) {
    if (viewService_->checkIsDirectWModeByID(viewService_->currentViewID())) removeMainBackground();
    else addMainBackground();
}

}  // namespace services::viewService::controllers::mobile
