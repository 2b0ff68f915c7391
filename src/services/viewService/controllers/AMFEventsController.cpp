/*
 * Turns the view-launch events in AMF replies into opened views. A completed reply passes from the
 * transport listener to the queue, which launches SFUNC events directly and either opens the
 * others at once or holds them in order. A held view is opened from the head and leaves the queue
 * when its unloading is reported, which starts the next one. Nothing held is opened before the
 * view service's _isFirstViewLoaded is true, so a call to loadNextViewInQueue must follow that
 * change.
 */
#include "services/viewService/controllers/AMFEventsController.hpp"

#include <algorithm>

#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/constants/SubAppIDConstants.hpp"
#include "services/viewService/controllers/PapiController.hpp"

namespace services::viewService::controllers {

using platform::base::Value;
using transportHTTPService::events::TransportHTTPEvent;
using utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent;

namespace {
LaunchEventPtr launchEventOf(const Value& v) {
    return v.isRef() ? platform::base::objectPointerCast<IPViewLauncherEvent>(v.asRef()) : nullptr;
}
}  // namespace

// Queue --------------------------------------------------------------------------

int LoadingOrderController::priorityOf(int viewId) {
    auto it = std::find(LOADING_ORDER.begin(), LOADING_ORDER.end(), viewId);
    return it == LOADING_ORDER.end() ? -1 : static_cast<int>(it - LOADING_ORDER.begin());
}

// One prioritised launch makes the whole batch queue. With the first view loaded, a batch of 9 and
// 4178 is held as 4178, 9, whereas 9 alone opens immediately.
void LoadingOrderController::processEvents(const Value& events) {
    if (!events.isArray()) return;
    std::vector<LaunchEventPtr> launches;
    for (const Value& element : *events.asArray())
        if (auto launch = launchEventOf(element)) launches.push_back(launch);
    bool priority = std::any_of(launches.begin(), launches.end(),
                                [](const LaunchEventPtr& e) { return priorityOf(e->getViewId()) >= 0; });
    bool queued = false;
    for (const auto& launch : launches) {
        // SFUNC launches skip the queue and its wait for the first view. A launcher item that is
        // not an object leaves instanceId null.
        if (launch->getViewId() == constants::SubAppIDConstants::SFUNC_VIEW_ID) {
            Value item = launch->getViewLauncherItem();
            Value instanceId = item.isObject() ? item.asObject()->get("instanceId") : Value();
            if (papiController_)
                papiController_->launchSFunction(Value::object(
                    {{"classId", Value(launch->getViewLauncherItemDescriptorId())}, {"instanceId", instanceId}}));
            continue;
        }
        processEvent(launch, priority);
        queued = true;
    }
    // Runs after the whole batch is sorted in, so that the head is the best of the batch and not
    // merely its first element.
    if (queued) loadNextViewInQueue();
}

void LoadingOrderController::processEvent(const LaunchEventPtr& launchEvent, bool hasPriorityViewLauncherEvent) {
    if (!launchEvent) return;
    if (viewService_->_isFirstViewLoaded && !hasPriorityViewLauncherEvent) {
        open(launchEvent);
        return;
    }
    int priority = priorityOf(launchEvent->getViewId());
    // Views without a priority go to the back, in order of arrival.
    if (priority < 0) {
        queue_.push_back(launchEvent);
        return;
    }
    // Finds the first entry that ranks lower. With 4178, 9 queued, 4301 has priority 0 and goes in
    // front; a second 4178 goes behind the first, because equal priorities don't match.
    auto at = std::find_if(queue_.begin(), queue_.end(), [priority](const LaunchEventPtr& queued) {
        int p = priorityOf(queued->getViewId());
        return p < 0 || p > priority;
    });
    queue_.insert(at, launchEvent);
}

void LoadingOrderController::open(const LaunchEventPtr& launchEvent) {
    // The launch event itself travels along as the view's parameters.
    viewService_->loadViewByID(std::to_string(launchEvent->getViewId()),
                               Value(platform::base::objectPointerCast<platform::base::Object>(launchEvent)));
}

void LoadingOrderController::loadNextViewInQueue() {
    if (!viewService_->_isFirstViewLoaded || queue_.empty() || waiting_) return;
    // Set before opening, so that a nested call during the load can't open a second view. The
    // local copy of the head keeps the event alive if the queue changes meanwhile.
    waiting_ = true;
    LaunchEventPtr head = queue_.front();
    open(head);
}

int LoadingOrderController::getLastPendingViewLaunchEventViewID() const {
    // The last in queue order, which need not be the latest to arrive; 0 stands for an empty
    // queue.
    return queue_.empty() ? 0 : queue_.back()->getViewId();
}

void LoadingOrderController::onViewUnloaded(int viewUnlodedID) {
    // Searched by id because a higher priority may have been inserted ahead of the view that is
    // open. Only the first match is erased, so a duplicate stays queued for its own turn.
    auto it = std::find_if(queue_.begin(), queue_.end(),
                           [viewUnlodedID](const LaunchEventPtr& e) { return e->getViewId() == viewUnlodedID; });
    if (it == queue_.end()) return;
    queue_.erase(it);
    waiting_ = false;
    loadNextViewInQueue();
}

std::vector<int> LoadingOrderController::queuedViewIds() const {
    std::vector<int> ids;
    for (const auto& e : queue_) ids.push_back(e->getViewId());
    return ids;
}

// Replies ------------------------------------------------------------------------

AMFEventsController::AMFEventsController(ViewService* viewService, PapiController* papiController)
    : viewService_(viewService), queue_(viewService, papiController) {}

// The listener is bound to this object, so it must be off the transport before the object goes.
AMFEventsController::~AMFEventsController() { removeAMFListener(); }

void AMFEventsController::addAMFListener() {
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!transport) return;
    // Removing first keeps repeated calls down to one registration.
    transport->removeEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, receiveListener_);
    transport->addEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, receiveListener_);
    listening_ = true;
}

void AMFEventsController::removeAMFListener() {
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!listening_ || !transport) return;
    transport->removeEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, receiveListener_);
    listening_ = false;
}

void AMFEventsController::onReceiveCompleted(platform::events::Event& event) {
    auto* e = dynamic_cast<TransportHTTPEvent*>(&event);
    if (!e || !e->request() || e->request()->requestType() != TransportHTTPEvent::REQUEST_TYPE_AMF) return;
    const Value& attachment = e->getAttachment();
    auto reply = attachment.isRef() ? attachment.asRefOf<transportHTTPService::AMFResponse>() : nullptr;
    if (!reply || !reply->events.isArray()) return;
    queue_.processEvents(reply->events);
}

}  // namespace services::viewService::controllers
