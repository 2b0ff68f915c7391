/*
 * Declares the store of a member's friends, which is filled from server answers, events,
 * notifications, XML or plain records and read by id, position, page or name order. Hosts never
 * enter the inherited storage, so the inherited size and lookups cover friends alone. Objects of
 * the class cannot be copied, because the Subscriptions member cannot, and the registered listener
 * holds the address of the object that made it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"
#include "services/modelService/abstract/AbstractCollection.hpp"
#include "services/modelService/abstract/Subscriptions.hpp"
#include "services/modelService/interfaces/IFriends.hpp"
#include "services/modelService/models/FriendModel.hpp"
#include "services/notificationService/NotificationEvent.hpp"

namespace services::modelService::collections {

// The member's friends (in the base's list and index) and the befriended
// hosts (in a list of their own).
class FriendsCollection : public abstract::AbstractCollection, public virtual interfaces::IFriendsCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.collections::FriendsCollection";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Listens for the model service's "CONFIG_READY".
    FriendsCollection();
    ~FriendsCollection() override;

    interfaces::IFriendModelPtr getItemById(int32_t id) const override;
    interfaces::IFriendModelPtr getItemAt(int32_t position) const override;
    // Null when no friend has the id, also when the id is that of a host.
    std::shared_ptr<records::IPUser> getPUserById(int32_t id) const override;
    int32_t size() const override { return collectionSize(); }
    bool isEmpty() const override { return collectionIsEmpty(); }
    // Not const, because a connected bridge first writes the page into the collection.
    std::vector<interfaces::IFriendModelPtr> getItems(int32_t start = 0, int32_t length = 10) override;
    std::vector<interfaces::IFriendModelPtr> getItemsByIds(const std::vector<int32_t>& ids) const override;
    // Not const either: it may load from the bridge, and it sorts hosts_ in place.
    std::vector<interfaces::IFriendModelPtr> getAllItems() override;
    std::vector<interfaces::IFriendModelPtr> getFriendsExcludingHosts() const override;
    bool doesFriendExistById(double id) const override;
    void addHostItem(const platform::base::Value& host) override;
    void removeFriend(double id) override;
    void updateOnAMFEvents(const platform::base::Value& events) override;

    void setDataFromXML(const platform::base::Value& node, bool ifClear = false);
    void setData(const platform::base::Value& itemsData, bool ifClear = false);
    void updateOnAMFResponse(const std::shared_ptr<records::IPUserList>& userList);
    void makeAMFGetFriendsCall(platform::events::Event* event = nullptr);
    void updateOnNotificationEvent(const notificationService::NotificationEvent& event);
    // Also empties the host list and lowers the request flag.
    void clear(bool ifPoolDisposedItems = false) override;
    // Stops listening for "CONFIG_READY".
    void cleanup();
    // The hosts, in the order of the last getAllItems().
    const std::vector<models::FriendModelPtr>& hosts() const { return hosts_; }
    bool requested() const { return requested_; }

protected:
    abstract::CollectionItemPtr removeItemById(int32_t id) override;

private:
    // Adds, or replaces the friend of the same id in its place.
    void addFriend(const models::FriendModelPtr& model);
    void trySetNPCData(int32_t userID, const platform::base::Value& objData);
    void informBuddyList();
    void raise(const char* identifier);
    models::FriendModelPtr hostById(int32_t id) const;
    std::vector<models::FriendModelPtr> friendsByName() const;

    std::vector<models::FriendModelPtr> hosts_;
    // Goes up just before the friends call is sent; only clear() takes it down.
    bool requested_ = false;
    platform::events::Listener configListener_;
    // Its destructor removes what is left, so cleanup() may run earlier, repeatedly or not at all;
    // a second removal finds no entries.
    abstract::Subscriptions subscriptions_;
    // Declared last and so destroyed first. From then on the listener's weak copy no longer locks,
    // even while the other members are still being taken down.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::modelService::collections
