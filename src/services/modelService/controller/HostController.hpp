#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Object.hpp"
#include "services/modelService/interfaces/Records.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/interfaces/ITransportServiceObject.hpp"

namespace services::modelService::controller {

// The world's non-player hosts: their table, name matching and befriending.
// A host befriended from its place is asked for at most once in the life of
// the process; a success greets the new friendship with a box of the system
// dialogue service, a refusal shows nothing.
class HostController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::HostController";
    struct Host {
        int32_t id;
        int32_t old;
        std::string name;
        int32_t isFriend;  // -1, or 0 once asked for from the host's place
        int32_t viewId;
        std::string icon;
    };

    HostController();
    ~HostController();
    HostController(const HostController&) = delete;
    HostController& operator=(const HostController&) = delete;

    // The first host whose name matches ignoring dots and case; 0 for none.
    double getHostIdByName(const std::string& name) const;
    // "" when no host has the id.
    std::string getHostNameById(double id) const;
    // A new icon record of the host's picture; none for an id of no host.
    std::shared_ptr<records::IPIcon> getAnIcon(int32_t hostId, const std::string& iconType) const;
    // Befriends the host of that place, once.
    void invokeFriendRequest(int32_t viewId);
    // Befriends the host of that old number, or of that id.
    void showNPCFriendInvite(double hostIdOrOldNumber);
    // Filed under "id<host id>".
    const std::map<std::string, Host>& hosts() const { return hosts_; }
    // The world's hosts as they start (the world stub knows them too).
    static const std::vector<Host>& table();
    // The texts of the box that greets a new friend of that name.
    static std::string greetingPrompt(const std::string& name);
    static std::string greetingTitle(const std::string& name);

private:
    struct Call {
        transportHTTPService::interfaces::ITransportAMFServiceObjectPtr object;
        std::weak_ptr<platform::base::Object> transport;
        std::weak_ptr<platform::base::Object> bus;
    };
    void initialize();
    const Host* hostWithId(double id) const;
    double verifyHostId(double number) const;
    void npcFriendRequest(double id);
    void onFriendAdded(const transportHTTPService::AMFResponsePtr& reply);
    void release(const transportHTTPService::interfaces::ITransportAMFServiceObjectPtr& object);

    std::map<std::string, Host> hosts_;
    std::vector<Call> calls_;  // service objects with an "UserService.addFriend" under way
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::modelService::controller
