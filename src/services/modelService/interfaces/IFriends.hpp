/*
 * Describes a single friend and the collection that holds the member's friends and befriended
 * hosts. Readers look friends up by id, position or range, while addHostItem, removeFriend and
 * updateOnAMFEvents change the collection. Results are shared pointers, so a later change of a
 * friend's status is seen by everyone who holds that friend.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::interfaces {

// A friend or a host of the member.
class IFriendModel : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IFriendModel";
    virtual int32_t id() const = 0;
    virtual int32_t worldId() const = 0;
    virtual int32_t esId() const = 0;
    virtual int32_t friendGroupId() const = 0;
    virtual const std::optional<std::string>& name() const = 0;
    virtual const std::optional<std::string>& label() const = 0;
    virtual int32_t status() const = 0;
    virtual int32_t dndStatus() const = 0;
    virtual bool hasQuestPet() const = 0;
    virtual std::shared_ptr<records::IPIcon> avatar() const = 0;
    // Status and do-not-disturb status are the only values that can be changed through this
    // interface; the others are read-only here.
    virtual void setStatus(int32_t value) = 0;
    virtual void setDndStatus(int32_t value) = 0;
    virtual std::shared_ptr<records::IPUser> pUser() const = 0;
    virtual bool isNPC() const = 0;
};

using IFriendModelPtr = std::shared_ptr<IFriendModel>;

// The member's friends, with the befriended hosts kept apart.
class IFriendsCollection : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.interfaces::IFriendsCollection";
    virtual IFriendModelPtr getItemById(int32_t id) const = 0;
    virtual IFriendModelPtr getItemAt(int32_t position) const = 0;
    virtual std::shared_ptr<records::IPUser> getPUserById(int32_t id) const = 0;
    virtual int32_t size() const = 0;
    virtual bool isEmpty() const = 0;
    // The defaults ask for ten friends from position 0. Unlike the lookups by id, this method and
    // getAllItems are not const, so they cannot be called on a const collection.
    virtual std::vector<IFriendModelPtr> getItems(int32_t start = 0, int32_t length = 10) = 0;
    virtual std::vector<IFriendModelPtr> getItemsByIds(const std::vector<int32_t>& ids) const = 0;
    virtual std::vector<IFriendModelPtr> getAllItems() = 0;
    virtual std::vector<IFriendModelPtr> getFriendsExcludingHosts() const = 0;
    // Takes a double, as removeFriend does, while getItemById takes an int32_t. A double
    // represents every int32_t exactly, so passing an id from the model loses nothing.
    virtual bool doesFriendExistById(double id) const = 0;
    virtual void addHostItem(const platform::base::Value& host) = 0;
    virtual void removeFriend(double id) = 0;
    virtual void updateOnAMFEvents(const platform::base::Value& events) = 0;
};

}  // namespace services::modelService::interfaces
