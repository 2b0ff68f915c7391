#include "services/modelService/controller/HostController.hpp"

namespace services::modelService::controller {

HostController::HostController() { initialize(); }
void HostController::initialize() {}
double HostController::getHostIdByName(const std::string&) const { return 0; }
std::string HostController::getHostNameById(double) const { return ""; }
std::shared_ptr<records::IPIcon> HostController::getAnIcon(int32_t, const std::string&) const { return nullptr; }
void HostController::invokeFriendRequest(int32_t) {}
void HostController::showNPCFriendInvite(double) {}

}  // namespace services::modelService::controller
