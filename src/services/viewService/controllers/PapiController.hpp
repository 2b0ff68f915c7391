#pragma once
#include "core/interfaces/ICore.hpp"
#include "platform/base/Value.hpp"

namespace services::viewService {
class ViewService;
}

namespace services::viewService::controllers {

// The view service's one door to a hosting web page's own views and page
// area. No page hosts this client: every question answers as with no page
// (false, null, 0) and every command is dropped, so the view service acts
// as if the page had no views of its own. The two flags are kept as set.
class PapiController {
public:
    PapiController(ViewService* viewService, core::interfaces::ICore* coreRef)
        : viewService_(viewService), coreRef_(coreRef) {}
    virtual ~PapiController() = default;

    // The page area has just been reloaded for the next main view.
    bool divWasReloaded = false;
    // The page's own area lies above the framework's.
    bool papiDivIsOnTop = false;

    virtual void getFrameworkDivReloadedData() {}
    // {classId, instanceId} of a launching item (a launch request for 4186).
    virtual void launchSFunction(const platform::base::Value& record) { (void)record; }
    // A page answer {result}, or null.
    virtual platform::base::Value getActiveView() { return nullptr; }
    virtual bool setRemoteStartGameIDIfArcadeGame(int viewId) {
        (void)viewId;
        return false;
    }
    virtual void performLoadView(int viewId, const platform::base::Value& params = nullptr) {
        (void)viewId;
        (void)params;
    }
    virtual void loadViewFrame(int viewId) { (void)viewId; }
    // [window mode "direct" or "transparent", view id, params].
    virtual void reloadFrameworkDiv(const platform::base::Value& bridgeUnloadParameters) {
        (void)bridgeUnloadParameters;
    }
    virtual void loadLegacyView(int nextView, const platform::base::Value& params) {
        (void)nextView;
        (void)params;
    }
    virtual bool isSubView(int viewId) {
        (void)viewId;
        return false;
    }
    virtual void loadLegacyViewOnTop(int viewId) { (void)viewId; }
    // {viewLoaded: id or -1, divStatus: "min" or "max"}.
    virtual void setDockDivStatus(const platform::base::Value& record) { (void)record; }
    virtual int getLastLoadedLegacyViewID() { return 0; }
    // Would start (result above 0) or end (result 0) the user-busy state;
    // no page calls it.
    void getUserBusyFromPAPI(const platform::base::Value& answer);

protected:
    ViewService* viewService_;  // the owner; never owned
    core::interfaces::ICore* coreRef_;
};

// Would hear the page's own events; no page sends any.
class BridgeListener {
public:
    explicit BridgeListener(ViewService* viewService) : viewService_(viewService) {}
    void addListeners() {}
    void removeListeners() {}

private:
    void loadQuestPark();
    ViewService* viewService_;  // never owned
};

}  // namespace services::viewService::controllers
