// Own and visited rooms loaded from the world server with "RoomService.load",
// served again from the collection, changed by server events; the map model.
#include <gtest/gtest.h>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/models/RoomModel.hpp"
#include "services/modelService/collections/RoomsCollection.hpp"
#include "services/modelService/events/MapModelEvent.hpp"
#include "services/modelService/events/RoomCollectionEvent.hpp"
#include "services/modelService/models/MapModel.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/RoomRecords.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using namespace testsupport::rooms;
using services::modelService::events::RoomCollectionEvent;
using services::modelService::interfaces::IRoomModelPtr;
using services::modelService::interfaces::IRoomPermissions;
using testsupport::WorldModelKit;
using worldserver::Behaviour;

// A pet model of the pets collection whose happiness a test sets.
class FakePet : public services::modelService::abstract::ModelWithId,
                public virtual services::modelService::interfaces::IPetModel {
public:
    explicit FakePet(int32_t id) { _id = id; }
    // Open to the tests so a value can change after the pet has been placed; a placed pet that
    // kept its own copy would go on answering the old one.
    int32_t happinessValue = 50;
    int32_t backpackId() const override { return 0; }
    const std::string& name() const override { return name_; }
    int32_t happiness() const override { return happinessValue; }
    int32_t health() const override { return 90; }
    int32_t hunger() const override { return 10; }
    const std::optional<std::string>& adoptionDate() const override { return date_; }
    const std::optional<std::string>& birthDate() const override { return date_; }
    std::optional<platform::base::Date> lastActiveDate() const override { return std::nullopt; }
    int32_t size() const override { return 1; }
    const std::string& gender() const override { return name_; }
    std::optional<std::string> iconUrl() const override { return std::nullopt; }
    services::staticDataService::interfaces::IPetStaticModelPtr staticModel() const override { return nullptr; }
    services::modelService::interfaces::IPetClothingPtr petClothing() const override { return nullptr; }
    bool active() const override { return true; }
    int32_t classId() const override { return 11; }
    int32_t skeletonId() const override { return 0; }
    std::string petMood() const override { return "happy"; }
    const std::string& petSizeType() const override { return name_; }
    int32_t careMeter() const override { return 0; }
    int32_t careLevel() const override { return 0; }
    const std::string& state() const override { return name_; }
    services::modelService::interfaces::IEditablePetModelPtr getEditableModel() const override { return nullptr; }
    std::string getBubbleType(int32_t) const override { return ""; }
    std::shared_ptr<services::modelService::records::IPPetBuddy> petBuddy() const override { return nullptr; }
    int32_t buddyId() const override { return 0; }
    std::shared_ptr<services::modelService::records::IPPet> pPet() const override { return nullptr; }

private:
    // Several getters return a reference, so they need a member that outlives the call; gender(),
    // petSizeType() and state() lend this one too, as the tests here do not look at their values.
    std::string name_ = "Pim";
    std::optional<std::string> date_ = "2020-01-02";
};

// Puts the six permissions in a fixed order, so one comparison with six equal values covers them
// all.
std::vector<bool> flags(const IRoomPermissions& p) {
    return {p.editItemPositiontAllowed(), p.dropIsoItemInRoomAllowed(), p.savePetPositionAllowed(),
            p.mapAccessAllowed(),         p.rideAccessAllowed(),        p.panZoomAllowed()};
}

// A room of the member (12) with a lamp, a chair and a door to room 13.
EntryPtr ownRoom() {
    // Descriptors 300 and 301 and skin 30 must be among the entries SetUp() puts in the catalogue;
    // an answer naming another one would wait. The counts in the tests follow from here: two
    // items, one door, eight by six.
    return entry(room(12,
                      {Value(entry(item(1, 300), {Value(iso(1, 1))})), Value(entry(item(2, 301), {Value(iso(2, 2))})),
                       Value(entry(door(13, 30), {Value(iso(0, 4))}))},
                      8, 6));
}

class RoomsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.server.addAccount({77, "tumlet", "secret", "tok", 120});
        ASSERT_TRUE(kit.start());
        // The catalogue holds what the rooms name, so no answer waits for it.
        kit.catalogue->addCatalogue(
            R"({"items": [{"descriptorId": 300}, {"descriptorId": 301}, {"descriptorId": 30}], "pets": [{"classId": 1}]})");
        // These three types alone are recorded, so the counts given to answered() are counts of
        // room events and nothing else.
        kit.recordModelEvents({"ROOM_READY", "ROOM_UPDATED", "ROOM_FAILED"});
    }
    size_t loads() const {
        size_t n = 0;
        for (const auto& m : kit.server.methods()) n += m == "RoomService.load";
        return n;
    }
    // Waits until the world server's answer has reached the collection.
    bool answered(size_t events) {
        // The number counts the room events since SetUp(), not those since the last wait, so later
        // steps of a test pass larger numbers. More events than asked for also end the wait, so a
        // test that needs an exact number has to check it separately.
        return kit.waitFor([&] { return kit.modelEvents().size() >= events; });
    }
    // Call this at most once in a test: the fixture keeps a single handle, and TearDown() can
    // remove just the last one. The cast passes over events of another class.
    void listen(const std::function<void(RoomCollectionEvent&)>& f) {
        listener = platform::events::Listener([f](platform::events::Event& e) {
            if (auto* r = dynamic_cast<RoomCollectionEvent*>(&e)) f(*r);
        });
        kit.model->addEventListener(RoomCollectionEvent::ROOM_READY, listener);
    }
    void TearDown() override {
        // The callback refers to locals of the test body that no longer exist here, so it must not
        // stay registered while the kit is taken down. Tests without a listener leave the handle
        // empty.
        if (listener) kit.model->removeEventListener(RoomCollectionEvent::ROOM_READY, listener);
    }

    WorldModelKit kit;
    platform::events::Listener listener;
};

}  // namespace

TEST_F(RoomsTest, ARoomIsLoadedWithARecordOfItsIdAloneAndServedAgainWithoutACall) {
    kit.server.addRoom(Value(ownRoom()), true);
    ASSERT_TRUE(kit.logIn("tumlet", "secret"));
    auto rooms = kit.model->getRoomsCollection();
    // Starts as true so the check below also fails when no event arrives at all. After that check
    // it is false, and the true expected at the end proves the second event was heard.
    bool foundOnFirstLoad = true;
    listen([&](RoomCollectionEvent& e) { foundOnFirstLoad = rooms->getItemById(e.roomModel()->id()) != nullptr; });

    rooms->requestRoomData(12);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(kit.modelEvents(), std::vector<std::string>{"ROOM_READY"});
    // A handler of the first event has to take the room from the event itself, since looking it up
    // by id still gives null.
    EXPECT_FALSE(foundOnFirstLoad) << "a new room joins after its event";

    // The exact record sent: a room carrying only the id.
    const auto calls = kit.server.calls();
    ASSERT_EQ(calls.back().method, "RoomService.load");
    ASSERT_EQ(calls.back().args.size(), 2u) << "the session and the room";
    auto sent = calls.back().args[1].asRefOf<amf::model::container::PRoom>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->getId(), 12);
    EXPECT_EQ(sent->getRoomType(), 0);
    EXPECT_EQ(sent->getSizeX(), 0);
    EXPECT_EQ(sent->getSizeY(), 0);
    EXPECT_EQ(sent->getZoom(), 0);
    EXPECT_EQ(sent->getRoomName(), std::nullopt);
    EXPECT_TRUE(sent->getContents()->empty());

    auto held = rooms->getItemById(12);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->sizeX(), 8);
    EXPECT_EQ(held->items().size(), 2u);
    EXPECT_EQ(held->doors().size(), 1u);
    EXPECT_EQ(flags(*held->roomPermissions()), std::vector<bool>(6, true));
    EXPECT_FALSE(kit.model->isVisitorRoomsCollectionActive());
    // The own room comes in the member's whole user record: the balance stays.
    EXPECT_EQ(kit.model->getUserModel()->zuzeRodi(), 120);

    // Held with its contents: answered inside the call, nothing sent.
    size_t before = loads();
    rooms->requestRoomData(12);
    // Checked without waiting, because a room held with its contents is answered before
    // requestRoomData() returns.
    EXPECT_EQ(kit.modelEvents().size(), 2u);
    EXPECT_TRUE(foundOnFirstLoad);
    // Gives a call sent by mistake time to reach the server before the loads are counted again.
    kit.settle();
    EXPECT_EQ(loads(), before);
    EXPECT_EQ(rooms->getRoomList(), std::vector<IRoomModelPtr>{held});
}

TEST_F(RoomsTest, AReplyWithAnErrorRecordAppliesItsRoomsAndThenFails) {
    kit.server.addRoom(Value(ownRoom()), true);
    ASSERT_TRUE(kit.logIn("tumlet", "secret"));
    // This behaviour sends the rooms together with an error record. One answer thus raises two
    // events, ready before failed, and the room stays in the collection despite the failure.
    kit.server.script("RoomService.load", Behaviour::Sev2Error);
    kit.model->getRoomsCollection()->requestRoomData(12);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(kit.modelEvents(), (std::vector<std::string>{"ROOM_READY", "ROOM_FAILED"}));
    EXPECT_NE(kit.model->getRoomsCollection()->getItemById(12), nullptr);

    // A room the server does not have: an error record and no room.
    kit.server.script("RoomService.load", Behaviour::Normal);
    kit.model->getRoomsCollection()->requestRoomData(40);
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(kit.modelEvents().back(), "ROOM_FAILED");
    EXPECT_EQ(kit.model->getRoomsCollection()->getItemById(40), nullptr);
}

TEST_F(RoomsTest, ALoadRefusedForWantOfASessionFails) {
    // Nobody has logged in. The failure is reported as an event like the others, and the count of
    // 0 shows the request was refused before it reached the server.
    kit.model->getRoomsCollection()->requestRoomData(12);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(kit.modelEvents(), std::vector<std::string>{"ROOM_FAILED"});
    EXPECT_EQ(loads(), 0u);
}

TEST_F(RoomsTest, AFailedCallFails) {
    ASSERT_TRUE(kit.logIn("tumlet", "secret"));
    kit.server.script("RoomService.load", Behaviour::Http500);
    // Asks for the current room instead of a room by id; it goes through the same scripted method
    // and fails with the same event.
    kit.model->getRoomsCollection()->getCurrentRoomData();
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(kit.modelEvents(), std::vector<std::string>{"ROOM_FAILED"});
}

TEST_F(RoomsTest, VisitedRoomsAllowNothingAlsoAfterAReload) {
    auto visited = entry(room(50, {Value(entry(item(5, 300), {Value(iso(3, 3))}))}));
    kit.server.addRoom(Value(visited));
    kit.server.setCurrentRoom(50);
    ASSERT_TRUE(kit.logIn("tumlet", "secret"));
    auto visitor = kit.model->getVisitorRoomsCollection();
    // A list rather than a flag, since the answer differs by event: at the first load the room has
    // not joined yet, at the reload it is already held.
    std::vector<bool> foundDuringEvent;
    listen([&](RoomCollectionEvent& e) { foundDuringEvent.push_back(visitor->getItemById(e.roomModel()->id()) != nullptr); });

    kit.model->reloadRoom();  // the current room, as the server sees it
    ASSERT_TRUE(answered(1));
    EXPECT_TRUE(kit.model->isVisitorRoomsCollectionActive());
    auto held = visitor->getItemById(50);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(flags(*held->roomPermissions()), std::vector<bool>(6, false));
    EXPECT_EQ(kit.model->getRoomsCollection()->getItemById(50), nullptr);

    kit.model->reloadRoom();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(visitor->getItemById(50), held) << "a reload updates the same model";
    EXPECT_EQ(flags(*held->roomPermissions()), std::vector<bool>(6, false));
    EXPECT_EQ(foundDuringEvent, (std::vector<bool>{false, true}));

    // Server events reach only the own rooms: nothing changes here.
    auto target = room(50);
    // The event names a room the own collection does not hold. Were it looked up among the visited
    // rooms too, the room would have two items and a ROOM_UPDATED would follow.
    kit.model->roomsCollection->updateOnAMFEvents(
        Value::array({Value(containerEvent("add", target, {Value(entry(item(6, 300)))}))}));
    EXPECT_EQ(held->items().size(), 1u);
    EXPECT_EQ(kit.modelEvents().size(), 2u);
}

TEST_F(RoomsTest, ServerEventsChangeHeldOwnRoomsAndTheCacheCanBeCut) {
    kit.server.addRoom(Value(ownRoom()), true);
    kit.server.addRoom(Value(entry(room(14))), true);
    ASSERT_TRUE(kit.logIn("tumlet", "secret"));
    auto rooms = kit.model->getRoomsCollection();
    rooms->requestRoomData(12);
    rooms->requestRoomData(14);
    ASSERT_TRUE(answered(2));
    ASSERT_EQ(rooms->size(), 2);

    // Both events travel in one batch. Room 12 goes from two items to three, room 99 is skipped
    // without an error, and the two ready events plus one update make three.
    kit.model->roomsCollection->updateOnAMFEvents(Value::array(
        {Value(containerEvent("add", room(12), {Value(entry(item(3, 300)))})),
         Value(containerEvent("add", room(99), {Value(entry(item(4, 300)))}))}));
    EXPECT_EQ(kit.modelEvents().back(), "ROOM_UPDATED");
    EXPECT_EQ(kit.modelEvents().size(), 3u) << "a room not held is passed over";
    EXPECT_EQ(rooms->getItemById(12)->items().size(), 3u);

    rooms->removeCurrentRoom();  // no current pet: nothing
    // Room 99 is not held, so there is nothing to keep, and the cut then leaves both rooms instead
    // of emptying the cache.
    rooms->clearRoomCacheExceptActiveRoom(99);
    EXPECT_EQ(rooms->size(), 2);
    rooms->clearRoomCacheExceptActiveRoom(14);
    EXPECT_EQ(rooms->size(), 1);
    EXPECT_EQ(rooms->getItemById(12), nullptr);
    EXPECT_EQ(kit.model->roomsCollection->getItemAt(0), rooms->getItemById(14));
    EXPECT_EQ(kit.model->roomsCollection->getItemAt(1), nullptr);

    // A room let go is asked for again.
    size_t before = loads();
    rooms->requestRoomData(12);
    // The fourth event: two loads, one update and now the new load. A held room would also have
    // raised one, so the count of calls is what tells them apart.
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(loads(), before + 1);
}

TEST_F(RoomsTest, TheMapModelKeepsOnlyTheQuestParkAndAnnouncesEverySwitch) {
    using services::modelService::events::MapModelEvent;
    auto map = kit.model->getMapModel();
    std::vector<std::string> switches;
    platform::events::Listener onSwitch([&](platform::events::Event& e) {
        auto& s = dynamic_cast<MapModelEvent&>(e);
        switches.push_back(std::to_string(s.roomId()) + "/" + std::to_string(s.mapId()) + " " + s.roomType() + " " +
                           s.eventSourceType());
        EXPECT_EQ(s.mapModel(), map);
    });
    kit.model->addEventListener(MapModelEvent::TYPE_SWITCH_ROOM, onSwitch);
    for (const char* type : {"ROOM_TYPE_QUEST_PARK", "ROOM_TYPE_MY_ROOM", "ROOM_TYPE_CLUBHOUSE"}) {
        EXPECT_EQ(map->getRoomId(type), -1);
        EXPECT_EQ(map->getMapId(type), -1);
    }
    // Announced but not stored: the room id of this type stays at -1, and the quest park is not
    // touched either.
    map->switchRoom(12, 3, "ROOM_TYPE_MY_ROOM", "SOURCE_MAP");
    EXPECT_EQ(map->getRoomId("ROOM_TYPE_MY_ROOM"), -1);
    EXPECT_EQ(map->getRoomId("ROOM_TYPE_QUEST_PARK"), -1);
    map->switchRoom(12, 3, "ROOM_TYPE_QUEST_PARK", "SOURCE_ROOM");
    map->switchRoom(20, 8, "ROOM_TYPE_GARDEN", "SOURCE_QUEST_SERVICE");
    EXPECT_EQ(map->getRoomId("ROOM_TYPE_QUEST_PARK"), 12);
    EXPECT_EQ(map->getMapId("ROOM_TYPE_QUEST_PARK"), 3);
    // Changes the map id alone and leaves room id 12. The 9 given for the other type must not
    // replace the 7, and neither call is announced as a switch.
    map->setMapId(7, "ROOM_TYPE_QUEST_PARK");
    map->setMapId(9, "ROOM_TYPE_MY_ROOM");
    EXPECT_EQ(map->getMapId("ROOM_TYPE_QUEST_PARK"), 7);
    EXPECT_EQ(map->getRoomId("ROOM_TYPE_QUEST_PARK"), 12);
    // This listener is local and unknown to TearDown(), so the test removes it itself before the
    // locals it refers to go away.
    kit.model->removeEventListener(MapModelEvent::TYPE_SWITCH_ROOM, onSwitch);
    EXPECT_EQ(switches, (std::vector<std::string>{"12/3 ROOM_TYPE_MY_ROOM SOURCE_MAP", "12/3 ROOM_TYPE_QUEST_PARK SOURCE_ROOM",
                                                  "20/8 ROOM_TYPE_GARDEN SOURCE_QUEST_SERVICE"}));
}

TEST_F(RoomsTest, APlacedPetAnswersWhatItsPetModelAnswersNow) {
    auto pim = std::make_shared<FakePet>(3);
    auto& pets = *kit.model->petsCollection;
    // The collection keeps its pets both in a sequence and by id, so the fake is entered in both
    // and both are cleared at the end.
    pets.item_a.push_back(pim);
    pets.item_o[3] = pim;
    services::modelService::models::RoomPetModel placed;
    // The flat record comes first, yet isoPosition() answers x 4, so the iso record is looked for
    // past it.
    placed.setDataFromContainer(entry(pet(3), {Value(flat(1, 1)), Value(iso(4, 5))}));
    EXPECT_EQ(placed.petModel(), pim);
    EXPECT_EQ(placed.id(), 3);
    EXPECT_FALSE(placed.hasStaticId());
    EXPECT_EQ(placed.isoPosition()->getPosX(), 4);
    EXPECT_EQ(placed.happiness(), 50);
    pim->happinessValue = 80;
    EXPECT_EQ(placed.happiness(), 80) << "not set again";
    EXPECT_EQ(placed.name(), "Pim");
    placed.startSleep();
    auto editable = placed.getEditableModel();
    EXPECT_EQ(editable->id(), 3);
    EXPECT_EQ(editable->descriptorId(), 11);
    EXPECT_EQ(editable->happiness(), 80);
    pets.item_a.clear();
    pets.item_o.clear();
}

TEST_F(RoomsTest, APetAddedWhereItAlreadyStandsIsListedButPlacedOnce) {
    auto model = std::make_shared<services::modelService::models::RoomModel>();
    auto target = room(12, {Value(entry(pet(3), {Value(iso(1, 1))}))});
    ASSERT_TRUE(model->setData(entry(target)));
    std::vector<size_t> added;
    model->listenToRoomModelEvents(services::modelService::interfaces::RoomModelListener(
        [&](const services::modelService::events::RoomModelEvent& e) { added.push_back(e.affectedContents().size()); }));
    // The event adds pet 3 a second time at (2, 2). Listeners hear of one entry and the room
    // record grows to two, but the model keeps its one pet at (1, 1).
    model->updateOnContainerEvent(Value(containerEvent("add", target, {Value(entry(pet(3), {Value(iso(2, 2))}))})));
    EXPECT_EQ(added, std::vector<size_t>{1});
    ASSERT_EQ(model->pets()->size(), 1u);
    EXPECT_EQ(model->getPetByInstanceId(3)->id(), 3);
    EXPECT_EQ(model->getPetByInstanceId(3)->isoPosition()->getPosX(), 1) << "the pet placed first stays";
    EXPECT_EQ(target->getContents()->size(), 2u);
}
