/*
 * Takes views off the view service's two stacks and, in a web page, restarts the page area when
 * the window mode has to change. Unloading starts from a direct request or from the view-loaded
 * event, and both go through unloadView, so the special cases for required, top interface and dock
 * views hold for both. A mode change instead empties both stacks at once: divReloadCheck calls
 * reload, each stack reports when it is empty, and the second report unloads the core's services
 * and reloads the frame.
 */
#include "services/viewService/controllers/UnloadViewController.hpp"

#include <algorithm>

#include "platform/app/PageBridge.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/constants/SubAppIDConstants.hpp"
#include "services/viewService/controllers/AMFEventsController.hpp"
#include "services/viewService/controllers/PapiController.hpp"
#include "services/viewService/controllers/SubAppsXMLController.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "services/viewService/events/ViewManagerEvent.hpp"
#include "services/viewService/views/View.hpp"
#include "services/viewService/views/ViewManager.hpp"

namespace services::viewService::controllers {

using constants::SubAppIDConstants;
using events::ViewEvent;
using interfaces::IViewService;
using platform::base::Value;

UnloadViewController::UnloadViewController(ViewService* viewService, PapiController* papiController,
                                           SubAppsXMLController* dataLoader, AMFEventsController* amfEventsController)
    : viewService_(viewService),
      papiController_(papiController),
      dataLoader_(dataLoader),
      amfEventsController_(amfEventsController) {
    viewService_->addEventListener(ViewEvent::VIEW_LOADED_EVENT, loadedListener_);
}

// Both listeners are bound to this object, so they must be off before it goes. The stack listener
// is still registered if the object is destroyed while a reload waits for a stack to empty.
UnloadViewController::~UnloadViewController() {
    viewService_->removeEventListener(ViewEvent::VIEW_LOADED_EVENT, loadedListener_);
    for (auto* stack : {viewService_->independantViewManager.get(), viewService_->viewManager.get()})
        if (stack) stack->removeEventListener(events::ViewManagerEvent::ALL_VIEWS_UNLOADED, stackUnloadedListener_);
}

void UnloadViewController::unloadView(int viewID) {
    // A view that another one still needs stays on its stack and sends no unloaded event, yet the
    // AMF controller is told of the request as if the view had gone.
    if (viewService_->isViewStillRequired(viewID)) {
        if (amfEventsController_) amfEventsController_->onViewUnloaded(viewID);
        return;
    }
    bool web = !viewService_->onDevice();
    // In a web page these two views are hidden, not removed, so they send no unloaded event and do
    // not reach the AMF controller. The dock is left showing when it is the only view.
    if (web && viewID == SubAppIDConstants::TOP_INTERFACE_VIEW_ID) {
        viewService_->hideViewByID(viewID);
        return;
    }
    if (web && viewID == SubAppIDConstants::DOCK_VIEW_ID) {
        if (!viewService_->dockIsOnlyView()) viewService_->hideViewByID(viewID);
        return;
    }
    auto group = viewService_->getViewGroupByViewID(viewID);
    // Sent before the removals, so listeners can still find the view on its stack; the group is
    // looked up before them for the same reason.
    viewService_->dispatchViewEvent(ViewEvent::VIEW_UNLOADED_EVENT, viewID, group.value_or(""));
    if (viewService_->viewManager) viewService_->viewManager->removeView(viewID);
    if (viewService_->independantViewManager) viewService_->independantViewManager->removeView(viewID);
    // Tested after the removals, because this unload may be the one that leaves the dock alone.
    if (web && viewService_->dockIsOnlyView()) {
        viewService_->toggleDockOnlyLayout(true, viewID);
        viewService_->divReloadCheck(viewService_->currentViewID(), nullptr);
    }
    if (amfEventsController_) amfEventsController_->onViewUnloaded(viewID);
}

void UnloadViewController::onViewLoaded(platform::events::Event& event) {
    auto* e = dynamic_cast<ViewEvent*>(&event);
    if (!e) return;
    int id = e->affectedViewID();
    auto view = viewService_->findLoadedView(id);
    bool web = !viewService_->onDevice();
    if (e->affectedViewType() == IViewService::VIEW_GROUP_MAIN_VIEW && view) {
        // The independent stack from the top down, then the main stack.
        std::vector<int> stack = viewService_->getViewStack();
        // The ids are gathered first because unloadView changes the stacks. With a stack of {5, 9,
        // 7, 9}, view 7 just loaded and 5 required by it, the backward walk takes 9, skips 7,
        // skips the second 9 and skips 5, so only 9 is unloaded, and once.
        std::vector<int> leaving;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (*it != id && !view->isRequiredSubApp(*it) &&
                std::find(leaving.begin(), leaving.end(), *it) == leaving.end())
                leaving.push_back(*it);
        for (int leavingId : leaving) unloadView(leavingId);
        if (papiController_) papiController_->performLoadView(id);
    }
    // Must follow the unloads above, which decide whether the dock is now alone. The layout is
    // switched off only if it was on.
    if (web) {
        if (viewService_->dockIsOnlyView()) viewService_->toggleDockOnlyLayout(true);
        else if (viewService_->dockOnlyMode()) viewService_->toggleDockOnlyLayout(false, id);
    }
    // The view was looked up before the unloads, whose events run other code, so it is tested
    // again here.
    if (view && !view->destroyed()) {
        if (web) {
            viewService_->internalCenterView(view);
            if (papiController_) papiController_->loadViewFrame(id);
        }
        view->loadRequiredSubApplications();
    }
    // The flag is set before the queue moves on, so a load started from within that call cannot
    // pass this test a second time.
    if (!viewService_->_isFirstViewLoaded && !web && id == SubAppIDConstants::POMARLY_HOUSE_VIEW_ID) {
        viewService_->_isFirstViewLoaded = true;
        if (amfEventsController_) amfEventsController_->loadNextViewInQueue();
    }
}

bool UnloadViewController::divReloadCheck(int nextView, const Value& params) {
    if (viewService_->onDevice()) return false;
    if (papiController_ && papiController_->isSubView(nextView)) return false;
    // Without a hosting page there is no page area to reload.
    auto* page = platform::app::pageBridge();
    if (!page) return false;
    std::string idText;
    // A view that is not a framework view is handed to the legacy loader whichever way the mode
    // test below goes, and the dock's id then stands for it in a transparent reload.
    if (dataLoader_ && dataLoader_->isFrameworkView(nextView)) {
        idText = std::to_string(nextView);
    } else {
        if (papiController_) papiController_->loadLegacyView(nextView, params);
        idText = std::to_string(SubAppIDConstants::DOCK_VIEW_ID);
    }
    bool pageDirect = page->call("getCurrentWMode").asBool();
    bool isoLoaded = viewService_->isViewLoaded(SubAppIDConstants::ISO_ENGINE_VIEW_ID);
    bool nextDirect = viewService_->checkIsDirectWModeByID(nextView);
    auto parameters = [&](const char* mode, Value id) { return Value::array({Value(mode), std::move(id), params}); };
    // Without the iso engine, a reload happens only if the modes differ: a direct page with a
    // direct next view returns false. With the iso engine loaded, one of the two branches is taken
    // whatever the page's mode.
    if ((!pageDirect || isoLoaded) && nextDirect) {
        reload(parameters(DIRECT, Value(nextView)));
        return true;
    }
    if ((pageDirect || isoLoaded) && !nextDirect) {
        reload(parameters(TRANSPARENT, Value(idText)));
        return true;
    }
    return false;
}

// The parameters are stored first, since the last stackDone may run inside this loop. A missing
// stack counts as already empty; otherwise the count would never reach two.
void UnloadViewController::reload(Value parameters) {
    reloadParameters_ = std::move(parameters);
    reloadStarted_ = true;
    for (auto* stack : {viewService_->independantViewManager.get(), viewService_->viewManager.get()}) {
        if (!stack) {
            stackDone();
            continue;
        }
        // Registered before the unloading begins, so an event sent during that call is not missed.
        stack->addEventListener(events::ViewManagerEvent::ALL_VIEWS_UNLOADED, stackUnloadedListener_);
        stack->unloadAllViews();
    }
}

void UnloadViewController::onStackUnloaded(platform::events::Event& event) {
    if (auto* stack = dynamic_cast<views::ViewManager*>(event.target()))
        stack->removeEventListener(events::ViewManagerEvent::ALL_VIEWS_UNLOADED, stackUnloadedListener_);
    stackDone();
}

// Called once for each of the two stacks. The count is not set back, so the frame is reloaded at
// most once in this controller's life.
void UnloadViewController::stackDone() {
    if (++unloadedStacks_ != 2) return;
    if (auto* core = viewService_->coreRef()) core->unloadServices();
    if (papiController_) papiController_->reloadFrameworkDiv(reloadParameters_);
}

}  // namespace services::viewService::controllers
