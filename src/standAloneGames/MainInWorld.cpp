#include "standAloneGames/MainInWorld.hpp"

#include "base/Report.hpp"
#include "gameBase/ExtendedServiceAggregation.hpp"
#include "gameBase/GameBase.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "standAloneGames/ServiceListForInWorld.hpp"

namespace standAloneGames {

using platform::events::Event;
using platform::events::Listener;
using services::viewService::interfaces::IViewService;

MainInWorld::MainInWorld(platform::base::Value pageParameters) : pageParameters_(std::move(pageParameters)) {
    viewLoadedListener_ = Listener::bind(this, &MainInWorld::onViewLoaded);
    gameBase::GameBase::setInWorldAccessPointFactory(&gameBase::ExtendedServiceAggregation::make);
}

// The views (the games among them) let go before the services they run on:
// the core goes with the base view, after this destructor.
MainInWorld::~MainInWorld() {
    unloadViews();
    // What is still on the display (a view whose unload has not called
    // back, the view service's own layers) goes now, while the services
    // its clean-up reaches are there.
    while (numChildren() > 0) removeChildAt(numChildren() - 1);
    _pawBackground.reset();
    gameBase::GameBase::setInWorldAccessPointFactory(nullptr);
    gameBase::GameBase::setInWorldPlaySeed(std::nullopt);
}

void MainInWorld::setGameSeed(std::optional<uint64_t> seed) { gameBase::GameBase::setInWorldPlaySeed(seed); }

void MainInWorld::unloadViews() {
    auto views = _core ? _core->getInstanceByInterface<IViewService>() : nullptr;
    if (!views) return;
    if (listeningToViews_) views->removeEventListener(services::viewService::events::ViewEvent::VIEW_LOADED_EVENT,
                                                      viewLoadedListener_);
    listeningToViews_ = false;
    views->unloadAllIndependantViews();
    views->unloadAllViews();
}

ServiceListForBootstrap MainInWorld::getServiceList() { return ServiceListForInWorld(); }

// The framework's library must be in the class space before the services
// start (the boxes and the view service's background look their symbols
// up there): the framework starts once it is read and the window has had
// its first layout, whichever comes last. A library that cannot be read
// still lets the framework start; the missing symbols are traced.
void MainInWorld::backgroundLibraryDone(bool loaded) {
    if (!loaded) base::Report::TRACE_INFO(this, "(backgroundLibraryDone) the framework's library could not be read");
    libraryDone_ = true;
    if (resized_) startFramework();
}

void MainInWorld::startFramework() {
    resized_ = true;
    if (!libraryDone_ || started_) return;
    started_ = true;
    initialize();
}

// The first view is the view service's to open, at the core's
// "ALL_CORE_CONTENT_LOADED_EVENT", just before "complete"; its assets load
// later, so it has not loaded yet.
void MainInWorld::createArcade() {
    auto views = _core ? _core->getInstanceByInterface<IViewService>() : nullptr;
    if (!views) return;
    if (!views->getViewStack().empty()) {
        hideBackground();
        backgroundHidden_ = true;
        return;
    }
    views->addEventListener(services::viewService::events::ViewEvent::VIEW_LOADED_EVENT, viewLoadedListener_);
    listeningToViews_ = true;
}

void MainInWorld::onViewLoaded(Event&) {
    if (auto views = _core ? _core->getInstanceByInterface<IViewService>() : nullptr)
        views->removeEventListener(services::viewService::events::ViewEvent::VIEW_LOADED_EVENT, viewLoadedListener_);
    listeningToViews_ = false;
    backgroundHidden_ = true;
    hideBackground();
}

}  // namespace standAloneGames
