// Friends and hosts: the friend model's fields from records and legacy
// nodes, the collection's lists, orders and events, friend events and
// notifications, and the friend list asked of the loopback world server.
#include <gtest/gtest.h>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/FriendsCollection.hpp"
#include "services/modelService/models/FriendModel.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/notificationService/NotificationService.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/event/PFriendEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PNotificationEvent.hpp"
#include "utilities/pObjectLibrary/amf/notification/PNotification.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PNPC.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PUserList.hpp"

namespace {

namespace pol = utilities::pObjectLibrary::amf;
using platform::base::Value;
using services::modelService::models::FriendModel;
using services::notificationService::NotificationEvent;
using testsupport::WorldModelKit;
using Names = std::vector<std::string>;

// Every member lives in world 2, a value the field test below expects back from the model.
std::shared_ptr<pol::object::model::container::PUser> member(int32_t id, const std::string& name) {
    auto u = std::make_shared<pol::object::model::container::PUser>();
    u->setId(id);
    u->setName(name);
    u->setWorldId(2);
    return u;
}

// A host differs from a member by its record type alone. No world is set, so a model filled from
// it reads world 0.
std::shared_ptr<pol::object::modelService::PNPC> host(int32_t id, const std::string& name) {
    auto h = std::make_shared<pol::object::modelService::PNPC>();
    h->setId(id);
    h->setName(name);
    return h;
}

Value friendEvent(const std::string& type, const Value& peer) {
    auto e = std::make_shared<pol::event::PFriendEvent>();
    e->setType(type);
    e->setPeer(peer.asRefOf<utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser>());
    return Value(e);
}

// The notification is the event's target and the member it concerns is the notification's owner.
// The owner has an empty name, and an owner id of 0 stands for no owner.
std::shared_ptr<pol::event::PNotificationEvent> notification(const std::string& type, int32_t ownerId) {
    auto n = std::make_shared<pol::notification::PNotification>();
    n->setOwner(member(ownerId, ""));
    auto e = std::make_shared<pol::event::PNotificationEvent>();
    e->setType(type);
    e->setTarget(n);
    return e;
}

// Placeholders keep two cases apart in a failed comparison: a null entry prints "(null)", a friend
// without a name prints "(none)".
Names names(const std::vector<services::modelService::interfaces::IFriendModelPtr>& list) {
    Names out;
    for (const auto& f : list) out.push_back(f ? f->name().value_or("(none)") : "(null)");
    return out;
}

// Runs the collection without a server: tests hand it lists, events and notifications directly, so
// results can be checked at once without waiting.
struct Friends : ::testing::Test {
    WorldModelKit kit{[] {
        WorldModelKit::Options o;
        o.startServer = false;
        return o;
    }()};
    // Borrowed from the model inside kit; it is set in SetUp and must not be used after kit is
    // gone.
    services::modelService::collections::FriendsCollection* friends = nullptr;

    void SetUp() override {
        ASSERT_TRUE(kit.start());
        friends = kit.model->friendsCollection.get();
        kit.recordModelEvents({"FRIEND_LIST_LOADED", "FRIEND_LIST_UPDATED"});
    }
    // Reading also clears the record, so each call gives only the events since the previous one. A
    // test that skips a step's events must still call this before checking the next step.
    Names events() {
        Names e = kit.modelEvents();
        kit.clearModelEvents();
        return e;
    }
    // Passes the entries to the collection as the answer to a friend list call. They go in
    // unchecked, so a test can mix in values that are no users.
    void take(std::vector<Value> entries) {
        auto list = std::make_shared<pol::object::modelService::PUserList>();
        for (auto& e : entries) list->getContents()->push_back(e);
        friends->updateOnAMFResponse(list);
    }
};

}  // namespace

// Checks the two ways of filling a model, which differ in their defaults: a record leaves missing
// numbers such as esId at -1, while a legacy node turns them into 0.
TEST(FriendModelFields, FromRecordsAndLegacyNodes) {
    // A server user record: id, name, world and avatar; the rest keeps its start.
    FriendModel fromUser;
    auto u = member(12, "Ann");
    auto avatar = std::make_shared<pol::object::PIcon>();
    u->setAvatar(avatar);
    fromUser.setDataFromObject(Value(u));
    EXPECT_EQ(fromUser.id(), 12);
    EXPECT_EQ(fromUser.worldId(), 2);
    EXPECT_EQ(fromUser.name(), std::optional<std::string>("Ann"));
    EXPECT_EQ(fromUser.label(), std::optional<std::string>("Ann"));
    EXPECT_EQ(fromUser.avatar(), avatar);
    EXPECT_EQ(fromUser.esId(), -1);
    EXPECT_EQ(fromUser.friendGroupId(), -1);
    EXPECT_EQ(fromUser.status(), -1);
    EXPECT_FALSE(fromUser.hasQuestPet());
    EXPECT_FALSE(fromUser.isNPC());
    // The way back: the record made from the model must carry the same id, world and name that
    // came in.
    auto back = fromUser.pUser();
    EXPECT_EQ(back->getId(), 12);
    EXPECT_EQ(back->getWorldId(), 2);
    EXPECT_EQ(back->getName(), std::optional<std::string>("Ann"));

    // One record and the fields expected from it. The text is printed when a check fails, to tell
    // which row it was.
    struct Case {
        const char* what;
        Value record;
        int32_t esId, worldId, status;
        bool quest, npc;
    };
    // Numbers are read from the front of a text: "41x" gives 41 and "2 online" gives 2, while
    // "abc" gives 0. The two flags differ in strictness: hasQuestPet needs a real boolean, so the
    // text "true" stays false, whereas isNPC accepts true, 1 and "1" but not 2.
    const Case cases[] = {
        {"last_seen stands in for esId", Value::object({{"last_seen", "41x"}}), 41, 0, -1, false, false},
        {"esId wins over last_seen", Value::object({{"esId", 7}, {"last_seen", 41}}), 7, 0, -1, false, false},
        {"a quest text is not a flag", Value::object({{"hasQuestPet", "true"}}), -1, 0, -1, false, false},
        {"a quest flag", Value::object({{"hasQuestPet", true}}), -1, 0, -1, true, false},
        {"worldId cut to a whole number", Value::object({{"worldId", 3.7}}), -1, 3, -1, false, false},
        {"worldId that is no number", Value::object({{"worldId", "abc"}}), -1, 0, -1, false, false},
        {"status from text", Value::object({{"status", "2 online"}}), -1, 0, 2, false, false},
        {"isNPC true", Value::object({{"isNPC", true}}), -1, 0, -1, false, true},
        {"isNPC 1", Value::object({{"isNPC", 1}}), -1, 0, -1, false, true},
        {"isNPC \"1\"", Value::object({{"isNPC", "1"}}), -1, 0, -1, false, true},
        {"isNPC 2", Value::object({{"isNPC", 2}}), -1, 0, -1, false, false},
        {"a host record", Value(host(9001, "Zuze")), -1, 0, -1, false, true},
    };
    for (const auto& c : cases) {
        // A new model for each row, so that a field left alone by the record shows its starting
        // value and not the last row's.
        FriendModel f;
        f.setDataFromObject(c.record);
        EXPECT_EQ(f.esId(), c.esId) << c.what;
        EXPECT_EQ(f.worldId(), c.worldId) << c.what;
        EXPECT_EQ(f.status(), c.status) << c.what;
        EXPECT_EQ(f.hasQuestPet(), c.quest) << c.what;
        EXPECT_EQ(f.isNPC(), c.npc) << c.what;
    }

    // A legacy node: missing numbers read 0; quest "1" is a quest pet.
    FriendModel node;
    node.setDataFromXML(Value::object({{"id", "30"}, {"quest", "1"}}));
    EXPECT_EQ(node.id(), 30);
    EXPECT_EQ(node.esId(), 0);
    EXPECT_EQ(node.friendGroupId(), 0);
    EXPECT_EQ(node.name(), std::optional<std::string>(""));
    EXPECT_TRUE(node.hasQuestPet());
    // The same model is filled again, so this also shows that old values are overwritten: the
    // quest flag set by "1" falls back to false, because "true" does not count in a node.
    // last_seen supplies esId here too.
    node.setDataFromXML(Value::object({{"id", "30"}, {"quest", "true"}, {"last_seen", "99"}, {"name", "Bo"},
                                       {"friend_group_DbId", "4"}, {"isNPC", "1"}}));
    EXPECT_FALSE(node.hasQuestPet());
    EXPECT_EQ(node.esId(), 99);
    EXPECT_EQ(node.friendGroupId(), 4);
    EXPECT_EQ(node.label(), std::optional<std::string>("Bo"));
    EXPECT_TRUE(node.isNPC());
}

// Follows one collection through filling, lookup, replacement and removal; each step builds on the
// lists left by the one before.
TEST_F(Friends, AUserListBringsMembersAndHostsApartWithItsEventsAndBuddyList) {
    take({Value(member(3, "carl")), Value(host(9002, "Zuze")), Value(member(1, "bob")), Value(member(2, "Alice")),
          Value("not a user")});
    // Five entries give three updates, as many as there are members, and a single load event after
    // them. The text entry is dropped without stopping the rest.
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_UPDATED", "FRIEND_LIST_UPDATED", "FRIEND_LIST_UPDATED", "FRIEND_LIST_LOADED"}));
    // Members arrived as 3, 1, 2; sorted as Alice, bob, carl their ids are 2, 1, 3. The host's id
    // is not in the buddy list.
    EXPECT_EQ(kit.notifications->plFriendList(), (std::vector<int32_t>{2, 1, 3}));  // by name

    EXPECT_EQ(names(friends->getItems()), (Names{"carl", "bob", "Alice"}));  // arrival order
    EXPECT_EQ(friends->size(), 3);
    // The existence check covers hosts as well, but getItemById searches members only, so a true
    // answer here does not promise a non-null item.
    EXPECT_TRUE(friends->doesFriendExistById(9002));
    EXPECT_EQ(friends->getItemById(9002), nullptr);
    friends->addHostItem(Value(host(9001, "Prof. Tumlet")));
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_LOADED", "FRIEND_LIST_UPDATED"}));
    // This list is sorted by name, unlike getItems: the host added last stands before Zuze.
    EXPECT_EQ(names(friends->getAllItems()), (Names{"Alice", "bob", "carl", "Prof. Tumlet", "Zuze"}));
    EXPECT_EQ(names(friends->getFriendsExcludingHosts()), (Names{"Alice", "bob", "carl"}));
    // Ids without a member are left out rather than returned as null: 9001 is a host and 44 is
    // unknown, so four ids give two friends.
    EXPECT_EQ(names(friends->getItemsByIds({1, 9001, 44, 3})), (Names{"bob", "carl"}));
    EXPECT_EQ(friends->getPUserById(2)->getName(), std::optional<std::string>("Alice"));
    // Three members fill positions 0 to 2, so 3 is the first position past the end and gives null.
    EXPECT_EQ(friends->getItemAt(3), nullptr);

    // The same id again replaces the friend in its place.
    take({Value(member(1, "Bobby"))});
    // Bobby takes bob's place at position 1 instead of going to the end, and the lookup by id
    // below must find the new record too.
    EXPECT_EQ(names(friends->getItems()), (Names{"carl", "Bobby", "Alice"}));
    EXPECT_EQ(friends->getItemById(1)->name(), std::optional<std::string>("Bobby"));

    // Removal: the friend at position 0 leaves list and index; an id nobody
    // has still tells of an update.
    events();
    // Taking out carl moves the others down one place, so the later lookups and removals depend on
    // the index following the list.
    friends->removeFriend(3);
    EXPECT_FALSE(friends->contains(3));
    EXPECT_EQ(names(friends->getItems()), (Names{"Bobby", "Alice"}));
    friends->removeFriend(555);
    friends->removeFriend(9002);  // a host
    // One update for each of the three calls: a member, an unknown id and a host. Callers
    // therefore can't take the event as proof that something was removed.
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_UPDATED", "FRIEND_LIST_UPDATED", "FRIEND_LIST_UPDATED"}));
    EXPECT_FALSE(friends->doesFriendExistById(9002));

    // Without friends the hosts stand alone.
    friends->removeFriend(1);
    friends->removeFriend(2);
    // isEmpty counts members only; a host is still held, as the next check shows.
    EXPECT_TRUE(friends->isEmpty());
    EXPECT_EQ(names(friends->getAllItems()), (Names{"Prof. Tumlet"}));
}

// Covers the two other ways in: events that come with an answer, and notifications published on a
// topic.
TEST_F(Friends, FriendEventsAndNotificationsChangeTheLists) {
    // Two of the four entries have no effect: the "update" type and the bare user that is no
    // event. The trailing underscore keeps the name apart from the fixture's events(), which is
    // called next.
    auto events_ = Value::array({friendEvent("add", Value(member(5, "Eve"))), friendEvent("add", Value(host(9003, "Rodi"))),
                                 friendEvent("update", Value(member(6, "Fay"))), Value(member(7, "no event"))});
    friends->updateOnAMFEvents(events_);
    // The first update belongs to Eve; the load and update after it belong to the host, in the
    // same order as addHostItem gives.
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_UPDATED", "FRIEND_LIST_LOADED", "FRIEND_LIST_UPDATED"}));
    EXPECT_EQ(names(friends->getAllItems()), (Names{"Eve", "Rodi"}));
    // A removal by event raises just the update, whereas a removal by notification further down
    // also raises a load event.
    friends->updateOnAMFEvents(Value::array({friendEvent("remove", Value(member(5, "Eve")))}));
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_UPDATED"}));
    EXPECT_TRUE(friends->isEmpty());

    // Delivery happens within the call, which is why the results can be read right after it.
    auto publish = [&](const std::string& topic, const std::string& type, int32_t owner) {
        kit.notifications->publish(topic, Value(notification(type, owner)));
    };
    publish(NotificationEvent::FRIEND_NOTIFICATION, "add", 0);  // no owner: nothing
    EXPECT_TRUE(events().empty());
    publish(NotificationEvent::FRIEND_NOTIFICATION, "add", 8);
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_UPDATED", "FRIEND_LIST_LOADED"}));
    // The owner's name was the empty text, yet the friend reports no name at all.
    EXPECT_EQ(friends->getItemById(8)->name(), std::nullopt);
    publish(NotificationEvent::PARTIES_NOTIFICATION, "add", 9);  // another topic
    EXPECT_TRUE(events().empty());
    publish(NotificationEvent::FRIEND_NOTIFICATION, "remove", 8);
    // Removing a friend who is held gives both events; repeating it for the same id gives the
    // update alone.
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_UPDATED", "FRIEND_LIST_LOADED"}));
    publish(NotificationEvent::FRIEND_NOTIFICATION, "remove", 8);  // gone already
    EXPECT_EQ(events(), (Names{"FRIEND_LIST_UPDATED"}));
    // The unread counts move with their topics.
    publish(NotificationEvent::REZODIDA_NOTIFICATION, "add", 1);
    EXPECT_EQ(kit.model->getUserModel()->rezodidaCount(), 1);
}

// Checks lists that come as plain objects, first from a page and then as legacy nodes, where the
// second argument decides between replacing and merging.
TEST_F(Friends, PageRecordsAndLegacyListsWithAndWithoutClearing) {
    // Ids are taken as text or as number, and isNPC sends the second record to the hosts.
    friends->setData(Value::array({Value::object({{"id", "4"}, {"name", "Dee"}}),
                                   Value::object({{"id", 9004}, {"name", "Arcadia"}, {"isNPC", 1}})}));
    // Arcadia would come before Dee by name, so this shows that members are listed first and hosts
    // after them.
    EXPECT_EQ(names(friends->getAllItems()), (Names{"Dee", "Arcadia"}));
    // A page record without an avatar gets the host's own picture.
    ASSERT_EQ(friends->hosts().size(), 1u);
    ASSERT_NE(friends->hosts()[0]->avatar(), nullptr);
    EXPECT_EQ(friends->hosts()[0]->avatar()->getIconName(), std::optional<std::string>("host_arcadia"));
    EXPECT_EQ(friends->hosts()[0]->avatar()->getIconType(), std::optional<std::string>("avatar"));

    // Marks the list as asked for, so that the reset made by the clearing load below can be seen.
    friends->makeAMFGetFriendsCall();
    EXPECT_TRUE(friends->requested());
    friends->setDataFromXML(Value::object({{"friend", Value::array({Value::object({{"id", "4"}, {"name", "Dora"}}),
                                                                    Value::object({{"id", "6"}, {"name", "Gil"}})})}}),
                            true);
    EXPECT_FALSE(friends->requested()) << "a cleared list is asked for again";
    // Clearing drops members and hosts alike: Arcadia is gone, and id 4 holds the new name Dora.
    EXPECT_EQ(names(friends->getAllItems()), (Names{"Dora", "Gil"}));
    // Without the clearing flag the list is merged: id 6 changes from Gil to Gus in its place, and
    // Dora stays though the node doesn't mention her.
    friends->setDataFromXML(Value::object({{"friend", Value::array({Value::object({{"id", "6"}, {"name", "Gus"}})})}}));
    EXPECT_EQ(names(friends->getItems()), (Names{"Dora", "Gus"}));
}

// Uses its own kit with the server running, since it counts the calls that reach the server over
// two log-ins.
TEST(FriendsWorld, TheFriendListIsAskedOnceForEachMemberWithTheMemberAsOwner) {
    WorldModelKit kit;
    worldserver::WorldServer::Account tumlet{7, "tumlet", "pw", "tok", 250};
    // One member and one host. 9002 gets no account below, yet it comes back in the list as Zuze.
    tumlet.friends = {8, 9002};
    kit.server.addAccount(tumlet);
    kit.server.addAccount({8, "mina", "pw2", "tok2", 0});
    ASSERT_TRUE(kit.start());
    kit.recordModelEvents({"FRIEND_LIST_LOADED"});
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    auto idle = [] { return !services::transportHTTPService::proxies::AMFServerProxy::callOnWire(); };
    // The count shows only that the call has arrived; waiting for an idle wire as well makes sure
    // its answer is back. The next wait makes sure the model has taken the list in.
    ASSERT_TRUE(kit.waitFor([&] { return kit.server.callsOf("UserService.getFriends") == 1 && idle(); }));
    ASSERT_TRUE(kit.waitFor([&] { return !kit.modelEvents().empty(); }));
    auto call = kit.server.callsTo("UserService.getFriends")[0];
    ASSERT_EQ(call.args.size(), 2u);
    // The request sends a user list whose owner names the member asking, so the owner must be the
    // one logged in, here 7.
    auto list = call.args[1].asRefOf<pol::object::modelService::PUserList>();
    ASSERT_NE(list, nullptr);
    auto owner = platform::base::objectPointerCast<pol::object::model::container::PUser>(list->getOwner());
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->getId(), 7);
    auto friends = kit.model->getFriendsCollection();
    EXPECT_EQ(names(friends->getAllItems()), (Names{"mina", "Zuze"}));
    EXPECT_TRUE(friends->getAllItems()[1]->isNPC());

    // A second configuration asks nothing and tells the list is there.
    kit.clearModelEvents();
    // Setting the same configuration again raises the event at once, with no wait needed.
    kit.model->setPConfig(kit.model->getPConfig());
    EXPECT_EQ(kit.modelEvents(), (Names{"FRIEND_LIST_LOADED"}));
    // Gives a stray second call time to reach the server; without this pause the count could be
    // read too early and pass wrongly.
    kit.settle();
    EXPECT_EQ(kit.server.callsOf("UserService.getFriends"), 1u);

    // After a log-out the next member's configuration asks again.
    ASSERT_TRUE(kit.logOut());
    // The collection fetched before the log-out is itself emptied, so the first member's friends
    // are not shown to the next.
    EXPECT_TRUE(friends->getAllItems().empty());
    ASSERT_TRUE(kit.logIn("mina", "pw2"));
    // The server's count runs on across sessions, so mina's first request is the second in all and
    // sits at index 1, with owner 8.
    ASSERT_TRUE(kit.waitFor([&] { return kit.server.callsOf("UserService.getFriends") == 2 && idle(); }));
    auto second = kit.server.callsTo("UserService.getFriends")[1].args[1].asRefOf<pol::object::modelService::PUserList>();
    EXPECT_EQ(platform::base::objectPointerCast<pol::object::model::container::PUser>(second->getOwner())->getId(), 8);
}
