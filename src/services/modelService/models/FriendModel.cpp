#include "services/modelService/models/FriendModel.hpp"

namespace services::modelService::models {

std::shared_ptr<records::IPUser> FriendModel::pUser() const { return nullptr; }
void FriendModel::setDataFromObject(const platform::base::Value&) {}
void FriendModel::setDataFromXML(const platform::base::Value&) {}

}  // namespace services::modelService::models
