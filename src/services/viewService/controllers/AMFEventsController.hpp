#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPViewLauncherEvent.hpp"

namespace services::viewService {
class ViewService;
}

namespace services::viewService::controllers {

class PapiController;

using LaunchEventPtr = std::shared_ptr<utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent>;

// The queue of views that the server asks for: opened one at a time, in a
// fixed priority, once the member has reached the first place after log-in.
// The head stays queued while its view is open or about to open.
class LoadingOrderController {
public:
    // The ad-blocker warning, the daily care screen, the day's announcement.
    static constexpr std::array<int, 3> LOADING_ORDER = {4301, 4178, 4166};

    LoadingOrderController(ViewService* viewService, PapiController* papiController)
        : viewService_(viewService), papiController_(papiController) {}

    void processEvents(const platform::base::Value& events);
    void processEvent(const LaunchEventPtr& launchEvent, bool hasPriorityViewLauncherEvent);
    void loadNextViewInQueue();
    int getLastPendingViewLaunchEventViewID() const;
    void onViewUnloaded(int viewUnlodedID);

    // The index in LOADING_ORDER, or -1 for no priority.
    static int priorityOf(int viewId);
    std::vector<int> queuedViewIds() const;
    bool waiting() const { return waiting_; }

private:
    void open(const LaunchEventPtr& launchEvent);

    ViewService* viewService_;  // the owner; never owned
    PapiController* papiController_;
    std::vector<LaunchEventPtr> queue_;
    bool waiting_ = false;
};

// Takes the view-launch requests out of every AMF reply of the transport
// service and hands them to the queue.
class AMFEventsController {
public:
    AMFEventsController(ViewService* viewService, PapiController* papiController);
    ~AMFEventsController();
    AMFEventsController(const AMFEventsController&) = delete;
    AMFEventsController& operator=(const AMFEventsController&) = delete;

    // Registers the one listener for "RECEIVE_COMPLETED" (never twice).
    void addAMFListener();
    void removeAMFListener();
    int getLastPendingViewLaunchEventViewID() const { return queue_.getLastPendingViewLaunchEventViewID(); }
    void loadNextViewInQueue() { queue_.loadNextViewInQueue(); }
    void onViewUnloaded(int viewUnlodedID = 0) { queue_.onViewUnloaded(viewUnlodedID); }
    LoadingOrderController& queue() { return queue_; }

private:
    void onReceiveCompleted(platform::events::Event&);

    ViewService* viewService_;  // the owner; never owned
    LoadingOrderController queue_;
    bool listening_ = false;
    platform::events::Listener receiveListener_ =
        platform::events::Listener::bind(this, &AMFEventsController::onReceiveCompleted);
};

}  // namespace services::viewService::controllers
