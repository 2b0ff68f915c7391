#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::controller {

// The world's non-player hosts: their table, name matching and befriending.
class HostController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::HostController";
    struct Host {
        int32_t id;
        int32_t old;
        std::string name;
        int32_t isFriend;
        int32_t viewId;
        std::string icon;
    };

    HostController();
    // 0 when no host has the name.
    double getHostIdByName(const std::string& name) const;
    // "" when no host has the id.
    std::string getHostNameById(double id) const;
    std::shared_ptr<records::IPIcon> getAnIcon(int32_t hostId, const std::string& iconType) const;
    void invokeFriendRequest(int32_t viewId);
    void showNPCFriendInvite(double hostIdOrOldNumber);
    // Filed under "id<host id>".
    const std::map<std::string, Host>& hosts() const { return hosts_; }

private:
    void initialize();
    std::map<std::string, Host> hosts_;
};

}  // namespace services::modelService::controller
