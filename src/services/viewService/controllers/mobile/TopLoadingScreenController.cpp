/*
 * Puts a cover and a centred logo on the stage and takes them off when a view it waits for has
 * loaded. Each show adds an id to the waiting list and turns on the view-loaded listener; the
 * first match empties the list and turns the listener off. The cover and logo are made once and
 * reused, so only the logo's scale and place are worked out at each show.
 */
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "services/viewService/views/Background.hpp"

#include <algorithm>

namespace services::viewService::controllers::mobile {

namespace display = platform::display;

TopLoadingScreenController::TopLoadingScreenController(ViewService* viewService) : viewService_(viewService) {
    cover_ = std::make_shared<views::Background>(stage());
    logo_ = views::Background::makeSymbol(LOGO_SYMBOL);
    // The size is read while the logo is unscaled. Each show computes its scale from these
    // figures, so repeated shows do not build on each other. If there is no symbol, the cover is
    // shown alone.
    if (logo_) {
        logoWidth_ = logo_->width();
        logoHeight_ = logo_->height();
    }
}

TopLoadingScreenController::~TopLoadingScreenController() { listenForViews(false); }

display::Stage* TopLoadingScreenController::stage() const {
    auto* core = viewService_ ? viewService_->coreRef() : nullptr;
    auto* root = core ? core->parentLoader() : nullptr;
    return root ? root->stage() : nullptr;
}

void TopLoadingScreenController::listenForViews(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) viewService_->addEventListener(events::ViewEvent::VIEW_LOADED_EVENT, loadedListener_);
    else viewService_->removeEventListener(events::ViewEvent::VIEW_LOADED_EVENT, loadedListener_);
}

bool TopLoadingScreenController::shown() const { return cover_->parent() != nullptr; }

void TopLoadingScreenController::showTopLoadingScreen(int viewID) {
    waitingFor_.push_back(viewID);
    auto* s = stage();
    if (s) s->addChild(cover_);
    // Both sizes are divisors below, so a logo without a size is left out.
    if (logo_ && logoWidth_ > 0 && logoHeight_ > 0) {
        auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
        auto screen = device ? device->screenResolution().value_or(deviceDataService::ScreenPoint{})
                             : deviceDataService::ScreenPoint{};
        // W and H are the sizes before the turn, so they swap roles below. For a 1000 by 600
        // screen and a 200 by 100 logo the scale is 1000 * 0.3 / 100 = 3, giving a 600 by 300 logo
        // at x = (600 - 600) / 2 = 0 and y = (1000 - 300) / 2 = 350 on the turned screen.
        double W = screen.x, H = screen.y;
        // Laid out for the screen as it will be after the turn.
        double scale = H < W ? W * RELATIVE_LOGO_SIZE / logoHeight_ : H * RELATIVE_LOGO_SIZE / logoWidth_;
        logo_->setScaleX(scale);
        logo_->setScaleY(scale);
        logo_->setX((H - logoWidth_ * scale) / 2);
        logo_->setY((W - logoHeight_ * scale) / 2);
        // Added after the cover so that it lies on top of it.
        if (s) s->addChild(logo_);
    }
    listenForViews(true);
}

// One match is enough: while waiting for {4, 9}, loading 9 forgets both and uncovers the stage,
// but loading 5 changes nothing.
void TopLoadingScreenController::onViewLoaded(platform::events::Event& event) {
    auto* e = dynamic_cast<events::ViewEvent*>(&event);
    if (!e || std::find(waitingFor_.begin(), waitingFor_.end(), e->affectedViewID()) == waitingFor_.end()) return;
    waitingFor_.clear();
    listenForViews(false);
    removeTopLoadingScreen();
}

// Also called when a turn has failed. It leaves the waiting list and the listener as they are, and
// the parent tests make a repeated call harmless.
void TopLoadingScreenController::removeTopLoadingScreen() {
    if (cover_->parent()) cover_->removeFromParent();
    if (logo_ && logo_->parent()) logo_->removeFromParent();
}

}  // namespace services::viewService::controllers::mobile
