/*
 * Keeps the member's friends and hosts up to date and announces changes through events of the
 * model service. Records come from the friends answer, server events, notifications, XML or the
 * bridge and end in one of two stores: hosts go through trySetNPCData() into hosts_, friends
 * through addFriend() into item_a and item_o, which have to change together. The friends call is
 * sent once and not again until clear() lowers requested_. Lookups by id or position see friends
 * alone, while getAllItems() and doesFriendExistById() also take in the hosts.
 */
#include "services/modelService/collections/FriendsCollection.hpp"

#include <algorithm>
#include <cctype>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/controller/BridgeProxy.hpp"
#include "services/modelService/events/FriendListCollectionEvent.hpp"
#include "services/modelService/events/ModelEvent.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/modelService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPFriendEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPNotificationEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/modelService/IPNPC.hpp"

namespace services::modelService::collections {

using events::FriendListCollectionEvent;
using models::FriendModel;
using models::FriendModelPtr;
using platform::base::Value;
using transportHTTPService::memberOf;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;
using IPNPC = ::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPNPC;

namespace {

// A record without a readable id counts as id 0.
int32_t idOf(const Value& record) { return models::UserModel::readInteger(memberOf(record, "id")).value_or(0); }

// Name order ignoring case; a friend without a name stands after the named.
bool byName(const FriendModelPtr& a, const FriendModelPtr& b) {
    const auto& x = a->name();
    const auto& y = b->name();
    // Two friends without a name give false both ways and so count as equal, which the strict
    // order that the sort needs demands.
    if (!x || !y) return x.has_value() && !y.has_value();
    return std::lexicographical_compare(x->begin(), x->end(), y->begin(), y->end(), [](char p, char q) {
        // Without the folding "Bob" would stand before "anna", since 'B' is 66 and 'a' is 97. The
        // cast keeps bytes above 127 from reaching tolower() as negative numbers, for which its
        // result is undefined.
        return std::tolower(static_cast<unsigned char>(p)) < std::tolower(static_cast<unsigned char>(q));
    });
}

FriendModelPtr friendOf(const abstract::CollectionItemPtr& item) {
    return platform::base::objectPointerCast<FriendModel>(item);
}

FriendModelPtr modelFrom(const Value& record) {
    auto model = std::make_shared<FriendModel>();
    model->setDataFromObject(record);
    return model;
}

}  // namespace

FriendsCollection::FriendsCollection() {
    std::weak_ptr<bool> alive = alive_;
    configListener_ = platform::events::Listener([this, alive](platform::events::Event& e) {
        if (alive.lock()) makeAMFGetFriendsCall(&e);
    });
    // Without a model service nothing is registered, and the friends call then has to be made
    // directly.
    subscriptions_.add(ModelService::getInstance(), events::ModelEvent::CONFIG_READY, configListener_);
}

FriendsCollection::~FriendsCollection() {
    *alive_ = false;
    cleanup();
}

void FriendsCollection::cleanup() { subscriptions_.removeAll(); }

void FriendsCollection::raise(const char* identifier) {
    // Without a model service no event goes out, but the change to the collection stands.
    if (auto* service = ModelService::getInstance())
        service->proxyDispatchEvent(
            std::make_shared<FriendListCollectionEvent>(service->coreRef(), service->serviceName(), identifier));
}

interfaces::IFriendModelPtr FriendsCollection::getItemById(int32_t id) const { return friendOf(getNotTypedItemByIndex(id)); }

interfaces::IFriendModelPtr FriendsCollection::getItemAt(int32_t position) const {
    return friendOf(getNotTypedItemAt(position));
}

std::shared_ptr<records::IPUser> FriendsCollection::getPUserById(int32_t id) const {
    auto f = getItemById(id);
    return f ? f->pUser() : nullptr;
}

std::vector<interfaces::IFriendModelPtr> FriendsCollection::getItems(int32_t start, int32_t length) {
    // With a bridge, the wanted page is first merged into the collection and then read back from
    // it with the same start and length. ifClear stays false, so friends from earlier pages are
    // kept.
    if (controller::BridgeProxy::checkIfBridgeConnected()) setData(controller::BridgeProxy::getFriends(start, length));
    std::vector<interfaces::IFriendModelPtr> out;
    for (const auto& i : getItemsUntyped(start, length)) out.push_back(friendOf(i));
    return out;
}

std::vector<interfaces::IFriendModelPtr> FriendsCollection::getItemsByIds(const std::vector<int32_t>& ids) const {
    std::vector<interfaces::IFriendModelPtr> out;
    for (const auto& i : getItemsByIdsUntyped(ids)) out.push_back(friendOf(i));
    return out;
}

std::vector<FriendModelPtr> FriendsCollection::friendsByName() const {
    std::vector<FriendModelPtr> friends;
    friends.reserve(item_a.size());
    for (const auto& i : item_a)
        if (auto f = friendOf(i)) friends.push_back(f);
    // The sort works on a separate list of pointers, so item_a keeps its own order.
    std::stable_sort(friends.begin(), friends.end(), byName);
    return friends;
}

std::vector<interfaces::IFriendModelPtr> FriendsCollection::getAllItems() {
    // Only an empty friend list asks the bridge, and then for the first ten.
    if (item_a.empty() && controller::BridgeProxy::checkIfBridgeConnected())
        setData(controller::BridgeProxy::getFriends(0, 10));
    std::vector<interfaces::IFriendModelPtr> out;
    for (const auto& f : friendsByName()) out.push_back(f);
    std::stable_sort(hosts_.begin(), hosts_.end(), byName);  // the host list keeps this order
    out.insert(out.end(), hosts_.begin(), hosts_.end());
    return out;
}

std::vector<interfaces::IFriendModelPtr> FriendsCollection::getFriendsExcludingHosts() const {
    std::vector<interfaces::IFriendModelPtr> out;
    for (const auto& f : friendsByName()) out.push_back(f);
    return out;
}

FriendModelPtr FriendsCollection::hostById(int32_t id) const {
    auto it = std::find_if(hosts_.begin(), hosts_.end(), [id](const FriendModelPtr& h) { return h->id() == id; });
    return it == hosts_.end() ? nullptr : *it;
}

bool FriendsCollection::doesFriendExistById(double id) const {
    int32_t whole = Value(id).toInt32();
    // The comparison turns away numbers that are not whole or do not fit an int32_t. For 12.5 no
    // int32_t is equal, so the answer is false instead of that of friend 12, and NaN differs from
    // every number.
    if (static_cast<double>(whole) != id) return false;
    return contains(whole) || hostById(whole) != nullptr;
}

void FriendsCollection::addFriend(const FriendModelPtr& model) {
    auto held = item_o.find(model->id());
    // The index gives the old model of this id, and its pointer finds the place in the list. With
    // ids 4, 7 and 9 held, a new model for 7 overwrites the second place, and one for 8 goes to
    // the end. The index takes the new model in both cases, so that list and index hold the same
    // object.
    auto listed = held == item_o.end() ? item_a.end() : std::find(item_a.begin(), item_a.end(), held->second);
    if (listed != item_a.end()) *listed = model;
    else item_a.push_back(model);
    item_o[model->id()] = model;
    raise(FriendListCollectionEvent::FRIEND_LIST_UPDATED);
}

void FriendsCollection::trySetNPCData(int32_t userID, const Value& objData) {
    // A known host keeps its model object and takes the new data, so pointers handed out earlier
    // see the change.
    if (auto host = hostById(userID)) {
        host->setDataFromObject(objData);
        return;
    }
    Value record = objData;
    // An avatar is filled in only for an object record that has an id and whose avatar is
    // undefined. When there is no service or no icon, it is set to null.
    if (memberOf(record, "avatar").isUndefined() && !memberOf(record, "id").isUndefined() && record.isObject()) {
        auto* service = ModelService::getInstance();
        auto icon = service ? service->getHostIcon(userID, ::utilities::iconLoaderUtility::IIconLoaderUtility::ICON_TYPE_AVATAR)
                            : nullptr;
        record.set("avatar", icon ? Value(icon) : Value(nullptr));
    }
    hosts_.push_back(modelFrom(record));
}

abstract::CollectionItemPtr FriendsCollection::removeItemById(int32_t id) {
    abstract::CollectionItemPtr removed;
    // Hosts are searched first, so an id held both as a host and as a friend loses only the host
    // in this call.
    if (auto host = std::find_if(hosts_.begin(), hosts_.end(), [id](const FriendModelPtr& h) { return h->id() == id; });
        host != hosts_.end()) {
        removed = *host;
        hosts_.erase(host);
    } else if (auto held = item_o.find(id); held != item_o.end()) {
        // Taken before the erase, which ends the iterator; the pointer is still needed to find the
        // model in item_a and to return it.
        removed = held->second;
        item_o.erase(held);
        item_a.erase(std::remove(item_a.begin(), item_a.end(), removed), item_a.end());
    }
    raise(FriendListCollectionEvent::FRIEND_LIST_UPDATED);
    return removed;
}

void FriendsCollection::removeFriend(double id) { removeItemById(Value(id).toInt32()); }

void FriendsCollection::addHostItem(const Value& host) {
    trySetNPCData(idOf(host), host);
    informBuddyList();
    raise(FriendListCollectionEvent::FRIEND_LIST_LOADED);
    raise(FriendListCollectionEvent::FRIEND_LIST_UPDATED);
}

void FriendsCollection::updateOnAMFEvents(const Value& events) {
    if (!events.isArray()) return;
    for (size_t i = 0; i < events.size(); ++i) {
        auto event = events.at(i).asRefOf<ev::IPFriendEvent>();
        if (!event) continue;
        auto type = event->getType();
        Value peer(event->getPeer());
        // An event without a type equals neither text and is passed over.
        if (type == std::optional<std::string>("add")) {
            // The host test comes first, so a peer that is an IPNPC does not land among the
            // friends.
            if (peer.asRefOf<IPNPC>()) addHostItem(peer);
            else if (!peer.isNullish()) addFriend(modelFrom(peer));
        } else if (type == std::optional<std::string>("remove") && !peer.isNullish()) {
            removeItemById(idOf(peer));
        }
    }
}

void FriendsCollection::setData(const Value& itemsData, bool ifClear) {
    // Clearing also lowers requested_, so the next friends call goes to the server again.
    if (ifClear) clear();
    if (!itemsData.isArray()) return;
    for (size_t i = 0; i < itemsData.size(); ++i) {
        Value record = itemsData.at(i);
        if (record.isNullish()) continue;
        int32_t id = idOf(record);
        if (FriendModel::isHostRecord(record)) trySetNPCData(id, record);
        else if (auto held = friendOf(getNotTypedItemByIndex(id))) held->setDataFromObject(record);
        else addFriend(modelFrom(record));
    }
}

void FriendsCollection::setDataFromXML(const Value& node, bool ifClear) {
    if (ifClear) clear();
    Value friends = memberOf(node, "friend");
    if (!friends.isArray()) return;
    for (size_t i = 0; i < friends.size(); ++i) {
        Value friendNode = friends.at(i);
        int32_t id = models::UserModel::readInteger(memberOf(friendNode, "id")).value_or(0);
        // There is no host test here as in setData(): each node is taken as a friend, either
        // updated in place or added.
        if (auto held = friendOf(getNotTypedItemByIndex(id))) {
            held->setDataFromXML(friendNode);
        } else {
            auto model = std::make_shared<FriendModel>();
            model->setDataFromXML(friendNode);
            addFriend(model);
        }
    }
}

void FriendsCollection::updateOnAMFResponse(const std::shared_ptr<records::IPUserList>& userList) {
    if (!userList) return;
    Value contents(userList->getContents());
    for (size_t i = 0; contents.isArray() && i < contents.size(); ++i) {
        Value entry = contents.at(i);
        // An entry that is neither an IPNPC nor an IPUser is dropped. Unlike in setData(), a
        // friend already held gets a new model object in its old place.
        if (entry.asRefOf<IPNPC>()) trySetNPCData(idOf(entry), entry);
        else if (entry.asRefOf<records::IPUser>()) addFriend(modelFrom(entry));
    }
    informBuddyList();
    raise(FriendListCollectionEvent::FRIEND_LIST_LOADED);
}

void FriendsCollection::makeAMFGetFriendsCall(platform::events::Event*) {
    // With the flag up, a call only announces the list again, so CONFIG_READY and direct calls
    // together send a single request.
    if (requested_) {
        raise(FriendListCollectionEvent::FRIEND_LIST_LOADED);
        return;
    }
    requested_ = true;
    auto list = transport::AMFObjectFactory::newPUserList();
    auto* service = ModelService::getInstance();
    if (service && service->getUserModel())
        list->setOwner(platform::base::objectPointerCast<records::IPObject>(service->getUserModel()->pUser()));
    transport::TransportHandler::getInstance().getUserFriends(nullptr, nullptr, list);
}

void FriendsCollection::updateOnNotificationEvent(const notificationService::NotificationEvent& event) {
    if (event.topic() != notificationService::NotificationEvent::FRIEND_NOTIFICATION) return;
    const auto& record = event.pNotificationEvent();
    auto notification = record ? record->targetCasted() : nullptr;
    auto owner = notification ? notification->getOwnerAsPUser() : nullptr;
    int32_t id = owner ? owner->getId() : 0;
    auto type = record ? record->getType() : std::nullopt;
    bool changed = false;
    if (type == std::optional<std::string>("add")) {
        if (id != 0) {
            auto model = std::make_shared<FriendModel>();
            // The model is built from the owner's id alone: for owner 7 the record is just {"id":
            // 7}.
            model->setDataFromObject(Value::object({{"id", id}}));
            addFriend(model);
            changed = true;
        }
    } else if (type == std::optional<std::string>("remove")) {
        changed = removeItemById(id) != nullptr;
    }
    // This follows the FRIEND_LIST_UPDATED that addFriend() or removeItemById() has already
    // raised, and is left out when no friend was added or removed.
    if (changed) raise(FriendListCollectionEvent::FRIEND_LIST_LOADED);
}

void FriendsCollection::informBuddyList() {
    auto* notifications = ServiceUtilityAccessor::NOTIFICATION_SERVICE;
    if (!notifications) return;
    std::vector<int32_t> ids;
    // Friends are sent as ids in name order; hosts are not among them.
    for (const auto& f : friendsByName()) ids.push_back(f->id());
    notifications->setPLFriendList(ids);
}

void FriendsCollection::clear(bool ifPoolDisposedItems) {
    hosts_.clear();
    requested_ = false;
    AbstractCollection::clear(ifPoolDisposedItems);
}

}  // namespace services::modelService::collections
