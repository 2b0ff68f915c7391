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
    void sendZuzeRodiForStandaloneGame(AMFCallback success, AMFCallback error);
    void destroy();

    const PGameStateCreator& creator() const { return creator_; }

private:
    struct Slots {
        AMFCallback success, error;
    };
    void call(const std::string& command, const IPGameStatePtr& record, AMFCallback success, AMFCallback error);
    void callKeeping(const std::string& command, Slots TransportHTTPHelper::*slots, AMFCallback success,
                     AMFCallback error);

    services::transportHTTPService::interfaces::ITransportAMFServiceObjectPtr amf_;
    PGameStateCreator creator_;
    IPGameStatePtr pGameState_;
    Slots load_, sync_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameBase::communication
