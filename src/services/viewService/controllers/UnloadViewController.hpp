#pragma once
#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"

namespace services::viewService {
class ViewService;
}

namespace services::viewService::controllers {

class PapiController;
class SubAppsXMLController;
class AMFEventsController;

// Decides what leaves: on an unload request, and, when a new main view has
// loaded, every view that it neither is nor requires (the previous place
// goes only once the new one runs). In a web page it also decides whether
// the page area must first be reloaded in another window mode, which ends
// this framework instance.
class UnloadViewController {
public:
    static constexpr const char* DIRECT = "direct";
    static constexpr const char* TRANSPARENT = "transparent";

    UnloadViewController(ViewService* viewService, PapiController* papiController, SubAppsXMLController* dataLoader,
                         AMFEventsController* amfEventsController);
    ~UnloadViewController();
    UnloadViewController(const UnloadViewController&) = delete;
    UnloadViewController& operator=(const UnloadViewController&) = delete;

    void unloadView(int viewID);
    void onViewLoaded(platform::events::Event& event);
    // True when a reload of the page area has started and the load must stop.
    bool divReloadCheck(int nextView, const platform::base::Value& params);

    bool reloadStarted() const { return reloadStarted_; }
    const platform::base::Value& reloadParameters() const { return reloadParameters_; }

private:
    void reload(platform::base::Value parameters);
    void onStackUnloaded(platform::events::Event&);
    void stackDone();

    ViewService* viewService_;  // the owner; never owned
    PapiController* papiController_;
    SubAppsXMLController* dataLoader_;
    AMFEventsController* amfEventsController_;
    int unloadedStacks_ = 0;
    bool reloadStarted_ = false;
    platform::base::Value reloadParameters_ = nullptr;
    platform::events::Listener loadedListener_ =
        platform::events::Listener::bind(this, &UnloadViewController::onViewLoaded);
    platform::events::Listener stackUnloadedListener_ =
        platform::events::Listener::bind(this, &UnloadViewController::onStackUnloaded);
};

}  // namespace services::viewService::controllers
