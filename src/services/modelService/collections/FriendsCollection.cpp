#include "services/modelService/collections/FriendsCollection.hpp"

namespace services::modelService::collections {

FriendsCollection::FriendsCollection() = default;
FriendsCollection::~FriendsCollection() = default;

interfaces::IFriendModelPtr FriendsCollection::getItemById(int32_t id) const {
    return platform::base::objectPointerCast<interfaces::IFriendModel>(getNotTypedItemByIndex(id));
}
interfaces::IFriendModelPtr FriendsCollection::getItemAt(int32_t position) const {
    return platform::base::objectPointerCast<interfaces::IFriendModel>(getNotTypedItemAt(position));
}
std::shared_ptr<records::IPUser> FriendsCollection::getPUserById(int32_t id) const {
    auto f = getItemById(id);
    return f ? f->pUser() : nullptr;
}
std::vector<interfaces::IFriendModelPtr> FriendsCollection::getItems(int32_t start, int32_t length) {
    std::vector<interfaces::IFriendModelPtr> out;
    for (const auto& i : getItemsUntyped(start, length))
        out.push_back(platform::base::objectPointerCast<interfaces::IFriendModel>(i));
    return out;
}
std::vector<interfaces::IFriendModelPtr> FriendsCollection::getItemsByIds(const std::vector<int32_t>& ids) const {
    std::vector<interfaces::IFriendModelPtr> out;
    for (const auto& i : getItemsByIdsUntyped(ids))
        out.push_back(platform::base::objectPointerCast<interfaces::IFriendModel>(i));
    return out;
}
std::vector<interfaces::IFriendModelPtr> FriendsCollection::getAllItems() { return getItems(0, size()); }
std::vector<interfaces::IFriendModelPtr> FriendsCollection::getFriendsExcludingHosts() const { return {}; }
bool FriendsCollection::doesFriendExistById(double) const { return false; }
void FriendsCollection::addHostItem(const platform::base::Value&) {}
void FriendsCollection::removeFriend(double) {}
void FriendsCollection::updateOnAMFEvents(const platform::base::Value&) {}
void FriendsCollection::setDataFromXML(const platform::base::Value&, bool) {}
void FriendsCollection::setData(const platform::base::Value&, bool) {}
void FriendsCollection::updateOnAMFResponse(const std::shared_ptr<records::IPUserList>&) {}
void FriendsCollection::makeAMFGetFriendsCall(platform::events::Event*) {}
void FriendsCollection::updateOnNotificationEvent(const notificationService::NotificationEvent&) {}
void FriendsCollection::clear(bool ifPoolDisposedItems) {
    hosts_.clear();
    requested_ = false;
    AbstractCollection::clear(ifPoolDisposedItems);
}
void FriendsCollection::cleanup() {}

}  // namespace services::modelService::collections
