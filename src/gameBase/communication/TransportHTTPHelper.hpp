#pragma once
#include <memory>

#include "gameBase/communication/PGameStateCreator.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace gameBase::communication {

// The game-state calls "<Service>.load", ".sync" and ".unload" with one
// game-state record filled from the reward data.
class TransportHTTPHelper {
public:
    using AMFCallback = services::transportHTTPService::interfaces::AMFCallback;
    // An error callback that is told whether the call reached the server.
    using AMFFailureCallback = services::transportHTTPService::interfaces::AMFFailureCallback;
    static constexpr const char* AMF_COMMAND_LOAD = "load";
    static constexpr const char* AMF_COMMAND_SYNC = "sync";
    static constexpr const char* AMF_COMMAND_UNLOAD = "unload";

    TransportHTTPHelper(services::transportHTTPService::interfaces::ITransportAMFServiceObjectPtr amfServiceObject,
                        ServiceAggregation* serviceAggregation);
    ~TransportHTTPHelper();

    // The current record, made on first read.
    IPGameStatePtr pGameState();
    void makeInitAMFCall(AMFCallback success, AMFCallback error);
    void sync(AMFCallback success, AMFCallback error);
    void submitStatsToArcade(AMFCallback success, AMFCallback error);
    // The same unload, whose failure says whether it is known not to have
    // reached the server (CallFailure::NotSent) or its outcome is unknown:
    // the game's ZuzeRodi may be booked again only in the first case.
    void submitStatsToArcade(AMFCallback success, AMFFailureCallback failure);
    void sendZuzeRodiForStandaloneGame(AMFCallback success, AMFFailureCallback failure);
    void destroy();

    const PGameStateCreator& creator() const { return creator_; }

private:
    struct Slots {
        AMFCallback success, error;
    };
    void call(const std::string& command, const IPGameStatePtr& record, AMFCallback success, AMFCallback error);
    void call(const std::string& command, const IPGameStatePtr& record, AMFCallback success,
              AMFFailureCallback failure);
    IPGameStatePtr unloadRecord(bool validForDBWrite);
    void callKeeping(const std::string& command, Slots TransportHTTPHelper::*slots, AMFCallback success,
                     AMFCallback error);

    services::transportHTTPService::interfaces::ITransportAMFServiceObjectPtr amf_;
    PGameStateCreator creator_;
    IPGameStatePtr pGameState_;
    Slots load_, sync_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameBase::communication
