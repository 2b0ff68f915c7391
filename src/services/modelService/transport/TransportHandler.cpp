/*
 * Turns the world model's operations into named remote calls on one AMF service object. The public
 * methods pack their arguments in the order the call sends them and go through call, or through
 * callWithFailure when the caller needs the kind of failure. Both ask canCall first and answer a
 * refused call through the event loop. The service object is fetched once, in the constructor, so
 * a handler made before the transport is there refuses its calls until cleanup() and a new
 * getInstance().
 */
#include "services/modelService/transport/TransportHandler.hpp"

#include "base/Base.hpp"
#include "base/Report.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"

namespace services::modelService::transport {

using platform::base::Value;

namespace {
// Holding the handler by pointer lets cleanup() destroy it and getInstance() build another, which
// a plain static object would not allow.
std::unique_ptr<TransportHandler>& handler() {
    static std::unique_ptr<TransportHandler> h;
    return h;
}
}  // namespace

TransportHandler& TransportHandler::getInstance() {
    auto& h = handler();
    // The constructor is private, so std::make_unique could not reach it.
    if (!h) h.reset(new TransportHandler());
    return *h;
}

bool TransportHandler::exists() { return handler() != nullptr; }

void TransportHandler::cleanup() {
    auto& h = handler();
    if (!h) return;
    if (h->amfServiceObject_ && h->transport_.lock() && h->bus_.lock()) h->amfServiceObject_->cleanup();
    h->amfServiceObject_ = nullptr;
    h.reset();
}

TransportHandler::TransportHandler() {
    if (auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE) {
        amfServiceObject_ = transport->amfServiceObject();
        transport_ = transport->weak_from_this();
        // If no bus is found, bus_ stays empty and its lock() gives null, so cleanup() then drops
        // the service object without calling cleanup on it.
        if (auto* bus = base::findEventBus(transport->coreRef())) bus_ = bus->weak_from_this();
    }
}

TransportHandler::~TransportHandler() = default;

// No transport in this start-up: the call cannot be made. The caller hears
// it the way it hears a call refused without network.
bool TransportHandler::canCall(const std::string& method) const {
    if (amfServiceObject_) return true;
    base::Report::ERROR("TransportHandler", base::Report::SEV_4_ERROR(),
                        "No transport service for the remote call " + method);
    return false;
}

void TransportHandler::call(const std::string& method, AMFCallback success, AMFCallback error,
                            std::vector<Value> args) {
    if (!canCall(method)) {
        // Posted so that the caller does not hear the error before call() has returned. The lambda
        // holds its own copy of the callback, and the callback gets null because there is no
        // response; success is not called.
        if (error) platform::loop::EventLoop::instance().post([error] { error(nullptr); });
        return;
    }
    amfServiceObject_->makeAMFRequest(method, std::move(success), std::move(error), std::move(args));
}

// Works like call(), but the failure callback also gets a CallFailure that tells the caller how
// the call failed.
void TransportHandler::callWithFailure(const std::string& method, AMFCallback success, AMFFailureCallback failure,
                                       std::vector<Value> args) {
    if (!canCall(method)) {
        if (failure)
            platform::loop::EventLoop::instance().post([failure] {
                // NotSent is certain here, since the request was never handed to a service object.
                failure(nullptr, services::transportHTTPService::interfaces::CallFailure::NotSent);
            });
        return;
    }
    amfServiceObject_->makeAMFCall(method, std::move(success), std::move(failure), std::move(args));
}

void TransportHandler::getUserInformation(AMFCallback success, AMFCallback error) {
    call("UserService.getInfo", std::move(success), std::move(error), {});
}

void TransportHandler::awardOfflinePlomscash(AMFCallback success, AMFFailureCallback failure, int32_t amount) {
    callWithFailure("UserService.awardZuzerodi", std::move(success), std::move(failure), {Value(amount)});
}

void TransportHandler::getUserFriends(AMFCallback success, AMFCallback error,
                                      const std::shared_ptr<records::IPUserList>& userList) {
    call("UserService.getFriends", std::move(success), std::move(error), {Value(userList)});
}

void TransportHandler::logPAPIPetInteraction(AMFCallback, AMFCallback, const std::shared_ptr<records::IPModel>& entry,
                                             const Value& action, const std::shared_ptr<records::IPItem>& item) {
    // With no error callback, a refused call posts nothing to the event loop, and the only trace
    // of it is the report made by canCall.
    call("ModelService.interact", nullptr, nullptr, {Value(entry), action, Value(item)});
}

void TransportHandler::performPetSync(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPPet>& pet) {
    call("ModelService.sync", std::move(success), std::move(error), {Value(pet)});
}

void TransportHandler::getPagedPets(AMFCallback success, AMFCallback error, int32_t pageSize, int32_t pageIndex) {
    // The page size goes before the index: a page size of 20 and index 2 are sent as {20, 2}.
    call("PetService.getPets", std::move(success), std::move(error), {Value(pageSize), Value(pageIndex)});
}

void TransportHandler::setActivePet(AMFCallback success, AMFCallback error, int32_t petId) {
    call("PetService.setActive", std::move(success), std::move(error), {Value(petId)});
}

void TransportHandler::getPetActions(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPUser>& user) {
    call("PetService.getActions", std::move(success), std::move(error), {Value(user)});
}

void TransportHandler::getCurrentRoomData(AMFCallback success, AMFCallback error) {
    // The null is passed as a real argument, so the list has one element; an empty {} would send
    // none. getRoomData calls the same remote method with an entry in this place.
    call("RoomService.load", std::move(success), std::move(error), {Value(nullptr)});
}

void TransportHandler::getRoomData(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPModel>& entry) {
    call("RoomService.load", std::move(success), std::move(error), {Value(entry)});
}

}  // namespace services::modelService::transport
