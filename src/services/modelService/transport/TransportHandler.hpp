#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/Records.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::modelService::transport {

// The world model's one door for its own AMF calls: one operation per remote
// call, each with the current session, the caller's callbacks first.
class TransportHandler {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.transport::TransportHandler";
    using AMFCallback = services::transportHTTPService::interfaces::AMFCallback;
    using AMFFailureCallback = services::transportHTTPService::interfaces::AMFFailureCallback;

    // The one handler, made on first use with a service object of its own.
    static TransportHandler& getInstance();
    // Cleans the service object up (after a call under way), drops it and
    // forgets the handler; the next getInstance() makes a new one.
    static void cleanup();
    // Whether a handler exists now (tests).
    static bool exists();

    void getUserInformation(AMFCallback success, AMFCallback error);
    // Its failure is told whether the award reached the server.
    void awardOfflinePlomscash(AMFCallback success, AMFFailureCallback failure, int32_t amount);
    void getUserFriends(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPUserList>& userList);
    // The callbacks are not passed on: the call is sent without any.
    void logPAPIPetInteraction(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPModel>& entry,
                               const platform::base::Value& action, const std::shared_ptr<records::IPItem>& item);
    void performPetSync(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPPet>& pet);
    void getPagedPets(AMFCallback success, AMFCallback error, int32_t pageSize, int32_t pageIndex);
    void setActivePet(AMFCallback success, AMFCallback error, int32_t petId);
    void getPetActions(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPUser>& user);
    // "RoomService.load" with a single null argument: the room the member is in.
    void getCurrentRoomData(AMFCallback success, AMFCallback error);
    void getRoomData(AMFCallback success, AMFCallback error, const std::shared_ptr<records::IPModel>& entry);

    ~TransportHandler();

private:
    TransportHandler();
    bool canCall(const std::string& method) const;
    void call(const std::string& method, AMFCallback success, AMFCallback error, std::vector<platform::base::Value> args);
    void callWithFailure(const std::string& method, AMFCallback success, AMFFailureCallback failure,
                         std::vector<platform::base::Value> args);

    services::transportHTTPService::interfaces::ITransportAMFServiceObjectPtr amfServiceObject_;
    // The transport and its bus: the service object is cleaned up only
    // while both are there (at the program's end they may be gone first).
    std::weak_ptr<platform::base::Object> transport_;
    std::weak_ptr<platform::base::Object> bus_;
};

}  // namespace services::modelService::transport
