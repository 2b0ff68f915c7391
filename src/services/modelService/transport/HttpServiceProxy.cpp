/*
 * Sends each call text through a transport object of its own and keeps that object in one static
 * list until its request has ended. makeHttpCall first sweeps out ended calls, fills the
 * placeholders if asked, lists the new call and only then starts the request. When a call ends,
 * its listener posts another sweep to the event loop, while cleanup empties the whole list at
 * once. Each entry holds its transport weakly, and an entry whose transport has gone is dropped
 * without calling its object.
 */
#include "services/modelService/transport/HttpServiceProxy.hpp"

#include "base/Report.hpp"
#include "platform/base/Text.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/transportHTTPService/serviceObject/TransportServiceObject.hpp"

namespace services::modelService::transport {

using platform::base::text::replaceAll;

std::vector<HttpServiceProxy::Call>& HttpServiceProxy::calls() {
    static std::vector<Call> list;
    return list;
}

std::string HttpServiceProxy::substituteDummies(const std::string& callString) {
    auto* service = ModelService::getInstance();
    // Looked up only while the kept id is -1, so a later change of user model is not seen until
    // setUserId is called. With no model the -1 itself is written: "Init({user_id},12)" becomes
    // "Init(-1,12)".
    if (userId() == -1 && service && service->getUserModel()) userId() = service->getUserModel()->id();
    std::string text = replaceAll(callString, USER_ID, std::to_string(userId()));
    // Both remaining placeholders come from the same pet. With pet id 7 and backpack id 9,
    // "GetContainerContent({pet_id},{backpack})" becomes "GetContainerContent(7,9)".
    if (text.find(PET_ID) != std::string::npos) {
        if (auto pet = service ? service->getCurrentPet() : nullptr) {
            text = replaceAll(text, PET_ID, std::to_string(pet->id()));
            text = replaceAll(text, BACKPACK, std::to_string(pet->backpackId()));
        }
    }
    return text;
}

void HttpServiceProxy::makeHttpCall(const std::string& callString, bool ifReplaceDescriptor) {
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!transport) {
        base::Report::TRACE_INFO(QUALIFIED_NAME, "(makeHttpCall) no transport service");
        return;
    }
    releaseEnded();
    std::string text = ifReplaceDescriptor ? substituteDummies(callString) : callString;
    Call call;
    call.object = transport->httpServiceObject();
    if (!call.object) return;
    call.transport = transport->weak_from_this();
    // The object is kept until its request has ended, then let go outside
    // its own dispatch.
    call.ended = platform::events::Listener([](platform::events::Event&) {
        platform::loop::EventLoop::instance().post([] { releaseEnded(); });
    });
    using transportHTTPService::events::TransportHTTPEvent;
    call.object->addEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, call.ended);
    call.object->addEventListener(TransportHTTPEvent::SEND_ERROR, call.ended);
    // The call is moved into the list on the next line, so this copy is needed to start the
    // request. Listing comes first so that a sweep can already find the call once the request
    // runs.
    auto object = call.object;
    calls().push_back(std::move(call));
    object->makeRequest(REQUEST_NAME, text, false);
}

void HttpServiceProxy::releaseEnded() {
    auto& list = calls();
    for (auto it = list.begin(); it != list.end();) {
        auto object = std::dynamic_pointer_cast<transportHTTPService::serviceObject::TransportServiceObject>(it->object);
        bool alive = it->transport.lock() != nullptr;
        // An entry stays only while its transport lives and its object reports busy; an object of
        // another class counts as ended. The sweep takes out every ended call, not just the one
        // whose event posted it.
        if (alive && object && object->busy()) {
            ++it;
            continue;
        }
        if (alive) release(*it);
        it = list.erase(it);
    }
}

void HttpServiceProxy::release(Call& call) {
    using transportHTTPService::events::TransportHTTPEvent;
    call.object->removeEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, call.ended);
    call.object->removeEventListener(TransportHTTPEvent::SEND_ERROR, call.ended);
    call.object->cleanup();
}

void HttpServiceProxy::cleanup() {
    // Unlike the sweep, this does not ask whether an object is busy, so calls still under way are
    // dropped too.
    for (auto& call : calls())
        if (call.transport.lock()) release(call);
    calls().clear();
}

size_t HttpServiceProxy::callsUnderWay() { return calls().size(); }

}  // namespace services::modelService::transport
