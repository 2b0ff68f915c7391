/*
 * Keeps one game-state record and sends it to the server with the load, sync or unload command.
 * Load and sync pass through callKeeping(), which parks the callbacks in a slot and takes a
 * game-state record found in a successful reply as the new current one. Unload goes straight to
 * call(), so its reply leaves the current record alone. Both routes end at the shared AMF object;
 * once destroy() has released it, calls fail at once instead of being sent.
 */
#include "gameBase/communication/TransportHTTPHelper.hpp"

#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"

namespace gameBase::communication {

using services::transportHTTPService::AMFResponsePtr;
using utilities::pObjectLibrary::interfaces::amf::game::IPGameState;

TransportHTTPHelper::TransportHTTPHelper(
    services::transportHTTPService::interfaces::ITransportAMFServiceObjectPtr amfServiceObject,
    ServiceAggregation* serviceAggregation)
    : amf_(std::move(amfServiceObject)), creator_(serviceAggregation) {}

TransportHTTPHelper::~TransportHTTPHelper() { *alive_ = false; }

IPGameStatePtr TransportHTTPHelper::pGameState() {
    if (!pGameState_) pGameState_ = creator_.getNewCustomGameState();
    return pGameState_;
}

void TransportHTTPHelper::call(const std::string& command, const IPGameStatePtr& record, AMFCallback success,
                               AMFCallback error) {
    // Without a service object the error callback runs before call() returns and gets a null
    // reply, so callers must cope with both.
    if (!amf_) {
        if (error) error(nullptr);
        return;
    }
    amf_->makeAMFRequest(creator_.getAmfCommandWithServiceName(command), std::move(success), std::move(error),
                         {platform::base::Value(std::static_pointer_cast<platform::base::Object>(
                             std::shared_ptr<IPGameState>(record)))});
}

void TransportHTTPHelper::call(const std::string& command, const IPGameStatePtr& record, AMFCallback success,
                               AMFFailureCallback failure) {
    if (!amf_) {
        if (failure) failure(nullptr, services::transportHTTPService::interfaces::CallFailure::NotSent);
        return;
    }
    amf_->makeAMFCall(creator_.getAmfCommandWithServiceName(command), std::move(success), std::move(failure),
                      {platform::base::Value(std::static_pointer_cast<platform::base::Object>(
                          std::shared_ptr<IPGameState>(record)))});
}

// The member pointer picks the slot, load_ or sync_. A slot holds one pair of callbacks, so a
// second sync started before the first is answered replaces the stored pair.
void TransportHTTPHelper::callKeeping(const std::string& command, Slots TransportHTTPHelper::*slots,
                                      AMFCallback success, AMFCallback error) {
    (this->*slots).success = std::move(success);
    (this->*slots).error = std::move(error);
    auto record = pGameState();
    if (record) {
        // Load and sync clear the flag on the shared record; unloadRecord(true) sets it again
        // before an unload.
        record->setIsValidForDBWrite(false);
        if (command != AMF_COMMAND_LOAD) creator_.assignRewardDataVariables(record);
    }
    // The lambdas capture this, so they need a sign that the helper still exists. Only the helper
    // owns alive_, so the weak pointer expires with it and a late reply is dropped.
    std::weak_ptr<bool> alive = alive_;
    // A reply whose result is a game-state record becomes the current one;
    // then the slot's callback of the outcome runs once.
    auto onSuccess = [this, alive, slots](const AMFResponsePtr& reply) {
        if (alive.expired()) return;
        if (reply)
            if (auto state = reply->result.asRefOf<IPGameState>()) pGameState_ = state;
        // The callback is moved out and the slot emptied before it runs, so it can start another
        // call of the same kind without losing the new callbacks.
        auto cb = std::move((this->*slots).success);
        (this->*slots) = Slots{};
        if (cb) cb(reply);
    };
    auto onError = [this, alive, slots](const AMFResponsePtr& reply) {
        if (alive.expired()) return;
        auto cb = std::move((this->*slots).error);
        (this->*slots) = Slots{};
        if (cb) cb(reply);
    };
    call(command, record, onSuccess, onError);
}

void TransportHTTPHelper::makeInitAMFCall(AMFCallback success, AMFCallback error) {
    callKeeping(AMF_COMMAND_LOAD, &TransportHTTPHelper::load_, std::move(success), std::move(error));
}

void TransportHTTPHelper::sync(AMFCallback success, AMFCallback error) {
    callKeeping(AMF_COMMAND_SYNC, &TransportHTTPHelper::sync_, std::move(success), std::move(error));
}

// With false the flag stays as it was rather than being cleared; the reward data is filled in
// either way.
IPGameStatePtr TransportHTTPHelper::unloadRecord(bool validForDBWrite) {
    auto record = pGameState();
    if (record) {
        if (validForDBWrite) record->setIsValidForDBWrite(true);
        creator_.assignRewardDataVariables(record);
    }
    return record;
}

void TransportHTTPHelper::submitStatsToArcade(AMFCallback success, AMFCallback error) {
    call(AMF_COMMAND_UNLOAD, unloadRecord(true), std::move(success), std::move(error));
}

void TransportHTTPHelper::submitStatsToArcade(AMFCallback success, AMFFailureCallback failure) {
    call(AMF_COMMAND_UNLOAD, unloadRecord(true), std::move(success), std::move(failure));
}

void TransportHTTPHelper::sendZuzeRodiForStandaloneGame(AMFCallback success, AMFFailureCallback failure) {
    call(AMF_COMMAND_UNLOAD, unloadRecord(false), std::move(success), std::move(failure));
}

void TransportHTTPHelper::destroy() {
    pGameState_.reset();
    // A sync reply that arrives after this finds an empty slot and calls nobody.
    sync_ = Slots{};
    amf_.reset();
}

}  // namespace gameBase::communication
