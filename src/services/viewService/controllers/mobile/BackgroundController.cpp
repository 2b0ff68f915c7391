#include "platform/gpu/LayerSlots.hpp"
#include "platform/screen/Application.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"
#include "services/viewService/views/Background.hpp"

namespace services::viewService::controllers::mobile {

namespace {
constexpr const char* CONTEXT_CREATED = "context3DCreate";

platform::display::DisplayObjectContainer* rootOf(ViewService* service) {
    auto* core = service ? service->coreRef() : nullptr;
    return core ? core->parentLoader() : nullptr;
}
}  // namespace

BackgroundController::BackgroundController(ViewService* viewService) : viewService_(viewService) {
    auto* root = rootOf(viewService_);
    background_ = std::make_shared<views::Background>(root ? root->stage() : nullptr);
    addMainBackground();
    platform::gpu::layerSlot(0).addEventListener(CONTEXT_CREATED, contextListener_);
    platform::screen::setKeepAwake(true);
    platform::screen::applicationEvents().addEventListener(platform::screen::APPLICATION_ACTIVATE, activateListener_);
}

BackgroundController::~BackgroundController() {
    platform::gpu::layerSlot(0).removeEventListener(CONTEXT_CREATED, contextListener_);
    platform::screen::applicationEvents().removeEventListener(platform::screen::APPLICATION_ACTIVATE,
                                                              activateListener_);
}

void BackgroundController::addMainBackground() {
    if (auto* root = rootOf(viewService_)) root->addChildAt(background_, 0);
}

void BackgroundController::removeMainBackground() {
    if (background_->parent()) background_->removeFromParent();
}

void BackgroundController::addPortraitFraming() { background_->drawPortraitLetterBox(); }
void BackgroundController::removePortraitFraming() { background_->removePortraitLetterBox(); }

void BackgroundController::onContextCreated(platform::events::Event&) { removeMainBackground(); }

void BackgroundController::onActivate(platform::events::Event&) {
    if (viewService_->checkIsDirectWModeByID(viewService_->currentViewID())) removeMainBackground();
    else addMainBackground();
}

}  // namespace services::viewService::controllers::mobile
