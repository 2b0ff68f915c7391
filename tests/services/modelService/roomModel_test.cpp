// A room model: taking a room, its placed contents and their catalogue
// properties, server container events and the listener functions.
#include <gtest/gtest.h>

#include "base/Report.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/events/RoomModelEvent.hpp"
#include "services/modelService/models/RoomModel.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/RoomRecords.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PColour.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PFloor.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PSound.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PTileTexture.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PViewLauncher.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PWallpaper.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/PIsoItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PInteractiveItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PItemHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PBuildableItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PJackOLanternItem.hpp"

namespace {

using namespace testsupport::rooms;
using services::modelService::ServiceUtilityAccessor;
using services::modelService::events::RoomModelEvent;
using services::modelService::interfaces::RoomModelListener;
using services::modelService::models::RoomDoorModel;
using services::modelService::models::RoomItemModel;
using services::modelService::models::RoomModel;
using services::staticDataService::models::ItemStaticModel;
namespace deco = ::utilities::pObjectLibrary::amf::decoration;
namespace state = ::utilities::pObjectLibrary::amf::object::decoration;

// Catalogue ids, which must differ from one another because they key the same item table. SKIN is
// one of them too: a door finds its catalogue entry by its skin id.
constexpr int32_t WALLPAPER = 500, WALLPAPER_2 = 501, FLOOR = 502, BOTH = 503, LAMP = 504, SKIN = 30;

// The catalogue on the accessor slot the models read, with a few entries.
class RoomModelTest : public ::testing::Test {
protected:
    // The constructed-services record is reset before the new service is made, since every test
    // builds its own. The accessor slot then gets a plain pointer, with the fixture's catalogue
    // member as the owner.
    void SetUp() override {
        serviceBase::ServiceBase::resetConstructedForTests();
        catalogue = std::make_shared<services::staticDataService::StaticDataService>();
        ServiceUtilityAccessor::STATICDATA_SERVICE = catalogue.get();
        add(WALLPAPER, "Stripes", 7)->addDecoratedProperty("IPWallpaper", std::make_shared<deco::PWallpaper>());
        add(WALLPAPER_2, "Dots", 7)->addDecoratedProperty("IPWallpaper", std::make_shared<deco::PWallpaper>());
        add(FLOOR, "Oak", 7)->addDecoratedProperty("IPFloor", std::make_shared<deco::PFloor>());
        auto both = add(BOTH, "Both", 7);
        // The name of the property makes an item a wallpaper, not the class behind it: a colour
        // under that name is enough.
        both->addDecoratedProperty("IPWallpaper", std::make_shared<deco::PColour>());  // any kind counts
        both->addDecoratedProperty("IPFloor", std::make_shared<deco::PFloor>());
        add(LAMP, "Lamp", 2);
        add(SKIN, "Arch", 2);
    }
    // The fixture releases the service after this, and the slot must not be left pointing at it.
    void TearDown() override { ServiceUtilityAccessor::STATICDATA_SERVICE = nullptr; }

    // Returns the same object the catalogue holds, so properties added to it afterwards are seen
    // by the models. An id used twice replaces the earlier entry.
    std::shared_ptr<ItemStaticModel> add(int32_t id, const char* name, int32_t type) {
        auto e = std::make_shared<ItemStaticModel>(id, name, type, 10);
        catalogue->catalogue().items[id] = e;
        return e;
    }
    // The listener is registered after the room has been taken, so heard holds later changes and
    // nothing from the build.
    std::shared_ptr<RoomModel> built(const std::shared_ptr<amf::model::container::PRoom>& r) {
        auto m = std::make_shared<RoomModel>();
        EXPECT_TRUE(m->setData(entry(r)));
        m->listenToRoomModelEvents(listener);
        return m;
    }
    // Sends the event with the model's own room as its target. The helper's namespace is written
    // out because this member has the same name and hides it.
    void containerEvent(RoomModel& m, const std::string& type, std::initializer_list<Value> entries) {
        auto target = std::dynamic_pointer_cast<amf::model::container::PRoom>(m.room());
        m.updateOnContainerEvent(Value(testsupport::rooms::containerEvent(type, target, entries)));
    }

    std::shared_ptr<services::staticDataService::StaticDataService> catalogue;
    std::vector<std::string> heard;  // "<type> <count>"
    // Grows in step with heard, one element per call, so back() of both describes the same event.
    std::vector<RoomModelEvent::Contents> contents;
    RoomModelListener listener{[this](const RoomModelEvent& e) {
        heard.push_back(e.type() + " " + std::to_string(e.affectedContents().size()));
        contents.push_back(e.affectedContents());
    }};
};

// A null model gives 999, so a missing one fails a comparison instead of crashing the test.
int32_t idOf(const std::shared_ptr<services::modelService::interfaces::IModelWithId>& m) { return m ? m->id() : 999; }

}  // namespace

TEST_F(RoomModelTest, ARoomWithoutWallpaperOrFlooringHasBlankOnes) {
    auto m = std::make_shared<RoomModel>();
    EXPECT_EQ(m->pets(), std::nullopt) << "no pet list before a build";
    EXPECT_EQ(m->id(), -1);
    EXPECT_FALSE(m->hasStaticId());
    // The two positions have different owners: the iso position places the lamp inside the room,
    // while the flat one belongs to the room's own entry and becomes posX and posY.
    ASSERT_TRUE(m->setData(entry(room(4, {Value(entry(item(1, LAMP), {Value(iso(1, 1))}))}), {Value(flat(30, 40))})));
    // After a build, wallpaper and flooring can be read without a null check. A blank one is told
    // by its static id 0, with rotation -1 and no position.
    for (const auto& blank : {m->wallpaper(), m->flooring()}) {
        ASSERT_NE(blank, nullptr);
        EXPECT_EQ(blank->staticId(), 0);
        EXPECT_EQ(blank->rotation(), -1);
        EXPECT_EQ(blank->id(), 0);
        EXPECT_EQ(blank->isoPosition(), nullptr);
        EXPECT_EQ(blank->stateProperties(), nullptr);
    }
    EXPECT_EQ(m->id(), 4);
    EXPECT_TRUE(m->itemDataRetrieved());
    EXPECT_EQ(m->items().size(), 1u);
    // A built room without pets has an empty list, which is different from the missing list before
    // the build.
    ASSERT_TRUE(m->pets().has_value());
    EXPECT_TRUE(m->pets()->empty());
    EXPECT_EQ(m->posX(), 30);
    EXPECT_EQ(m->posY(), 40);
    ASSERT_NE(m->roomPermissions(), nullptr);
    EXPECT_TRUE(m->roomPermissions()->panZoomAllowed());
}

TEST_F(RoomModelTest, WallpaperAndFlooringComeFromTheCatalogueAndStayOutOfTheItems) {
    auto paper1 = entry(item(1, WALLPAPER), {Value(iso(0, 0))});
    auto paper2 = entry(item(2, WALLPAPER_2), {Value(iso(0, 0))});
    // The order matters twice: of two wallpapers the later one wins, and the flooring's entry sits
    // at index 3, where the update further down must find it.
    auto m = built(room(4, {Value(paper1), Value(entry(item(3, LAMP))), Value(paper2), Value(entry(item(4, FLOOR)))}));
    EXPECT_EQ(m->wallpaper()->instanceId(), 2) << "the later wallpaper";
    EXPECT_EQ(m->flooring()->instanceId(), 4);
    ASSERT_EQ(m->items().size(), 1u);
    EXPECT_EQ(m->items()[0]->instanceId(), 3);

    // An item that is both counts as wallpaper; an "add" lists it.
    containerEvent(*m, "add", {Value(entry(item(5, BOTH)))});
    // The added item reaches the listeners although it is not among the items. Being wallpaper
    // comes first, so it does not replace the flooring.
    EXPECT_EQ(heard, std::vector<std::string>{"ITEMS_ADDED 1"});
    EXPECT_EQ(m->wallpaper()->instanceId(), 5);
    EXPECT_EQ(contents.back()[0], m->wallpaper());
    EXPECT_EQ(m->flooring()->instanceId(), 4);

    // Removing or updating the wallpaper changes the room's contents only.
    size_t before = m->room()->getContents()->size();
    // A new entry object with instance id 5 is enough to remove the old one, as entries match by
    // instance id and not by identity. The wallpaper model is left as it was.
    containerEvent(*m, "remove", {Value(entry(item(5, BOTH)))});
    EXPECT_EQ(m->room()->getContents()->size(), before - 1);
    EXPECT_EQ(m->wallpaper()->instanceId(), 5);
    auto moved = entry(item(4, FLOOR), {Value(iso(9, 9))});
    containerEvent(*m, "update", {Value(moved)});
    // The removed entry was the last one, so the flooring is still at index 3, and the update puts
    // the new entry in the same place.
    EXPECT_EQ(m->room()->getContents()->at(3).asRefOf<amf::PContainerEntry>(), moved);
    EXPECT_EQ(m->flooring()->isoPosition(), nullptr) << "the flooring model is not set again";
    EXPECT_EQ(heard.size(), 1u) << "nothing listed: no listener called";
}

TEST_F(RoomModelTest, ContainerEventsChangeTheContentsThenTheModelsThenTellTheListeners) {
    auto doorEntry = entry(door(7, SKIN), {Value(iso(2, 2))});
    auto m = built(room(4, {Value(entry(item(-1, LAMP), {Value(iso(1, 1))})),
                            Value(entry(item(-1, LAMP), {Value(iso(1, 2))})), Value(doorEntry),
                            Value(entry(item(8, LAMP), {Value(iso(3, 3))}))}));
    // A reference and not a copy, so each later check sees the room's contents as the latest event
    // left them.
    const auto& roomContents = *m->room()->getContents();

    // A door is never updated: its entry is replaced, its model stays.
    auto newDoor = entry(door(7, SKIN + 1), {Value(iso(2, 2))});
    // The entry is found by destination room and position, so a different skin does not stop the
    // match. No model changes, hence no listener is called.
    containerEvent(*m, "update", {Value(newDoor)});
    EXPECT_EQ(roomContents[2].asRefOf<amf::PContainerEntry>(), newDoor);
    EXPECT_EQ(m->doors()[0]->skinId(), SKIN);
    EXPECT_TRUE(heard.empty());

    // A door entry without an iso position names no door.
    containerEvent(*m, "remove", {Value(entry(door(7, SKIN)))});
    EXPECT_EQ(roomContents.size(), 4u);
    EXPECT_EQ(m->doors().size(), 1u);

    // Instance id -1 is never the same entry, but the models match by id:
    // an update sets both, a remove takes the first.
    auto minusOne = entry(item(-1, LAMP), {Value(iso(6, 6))});
    containerEvent(*m, "update", {Value(minusOne)});
    // Entries and models are matched separately. No entry is replaced, yet both models with id -1
    // take the position (6, 6) and both are reported.
    EXPECT_EQ(heard.back(), "ITEMS_UPDATED 2");
    EXPECT_NE(roomContents[0].asRefOf<amf::PContainerEntry>(), minusOne);
    EXPECT_EQ(m->items()[1]->isoPosition()->getPosX(), 6);
    // One of the two models goes, leaving items -1 and 8. The contents keep all four entries,
    // since -1 matches none of them.
    containerEvent(*m, "remove", {Value(minusOne)});
    EXPECT_EQ(heard.back(), "ITEMS_REMOVED 1");
    EXPECT_EQ(roomContents.size(), 4u);
    EXPECT_EQ(m->items().size(), 2u);

    // A door with its position is removed, entry and model.
    containerEvent(*m, "remove", {Value(entry(door(7, 0), {Value(iso(2, 2, 3))}))});
    EXPECT_EQ(heard.back(), "ITEMS_REMOVED 1");
    EXPECT_TRUE(m->doors().empty());
    EXPECT_EQ(roomContents.size(), 3u);

    // Adds append; an entry of another kind gives no model but is listed.
    containerEvent(*m, "add", {Value(entry(item(9, LAMP))), Value(entry(room(99)))});
    EXPECT_EQ(heard.back(), "ITEMS_ADDED 2");
    EXPECT_EQ(idOf(contents.back()[0]), 9);
    // The null keeps its place in the list, so a listener has to check each element before using
    // it.
    EXPECT_EQ(contents.back()[1], nullptr);
    EXPECT_EQ(roomContents.size(), 5u);

    // Other types, and an event without entries, change nothing.
    size_t told = heard.size();
    // An unknown event type is ignored even when it names an item that is in the room.
    containerEvent(*m, "move", {Value(entry(item(8, LAMP)))});
    containerEvent(*m, "remove", {});
    EXPECT_EQ(heard.size(), told);
    EXPECT_EQ(roomContents.size(), 5u);
    EXPECT_NE(m->getItemByInstanceId(8), nullptr);

    // Without a listener every change still takes place.
    m->stopListeningToRoomModelEvents(listener);
    containerEvent(*m, "remove", {Value(entry(item(8, LAMP)))});
    EXPECT_EQ(m->getItemByInstanceId(8), nullptr);
    EXPECT_EQ(heard.size(), told);
}

TEST_F(RoomModelTest, ReadsAnswerCopiesAndDoorDataFromTheRoomsEntries) {
    // Two doors lead to room 7, and the second has a flat record before its iso one. A lookup
    // therefore has to pass over records of other types, and it shows which of the two doors it
    // answers for.
    auto m = built(room(4, {Value(entry(door(7, SKIN), {Value(iso(1, 1))})), Value(entry(item(2, LAMP))),
                            Value(entry(door(7, SKIN), {Value(flat(5, 5)), Value(iso(3, 4))})),
                            Value(entry(door(8, SKIN), {Value(iso(9, 9))}))}));
    using platform::reflect::TypeName;
    // The model asked about comes from the door at (1, 1), but the search goes by destination room
    // and the last match wins, so the answer is the position (3, 4).
    auto position = std::dynamic_pointer_cast<amf::containerEntryData::PIsoPosition>(
        m->findDoorContainerData(m->doors()[0], TypeName::of<amf::containerEntryData::PIsoPosition>()));
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->getPosX(), 3) << "the record of the last door to that room";
    EXPECT_EQ(m->findItemContainerData(m->items()[0], TypeName::of<amf::containerEntryData::PIsoPosition>()), nullptr);
    auto doors = m->findObjectByPType(TypeName::of<amf::model::PRoomDoor>());
    // The search by type returns both entries for room 7 as well as the one for room 8; duplicates
    // are not merged.
    ASSERT_EQ(doors.size(), 3u);
    EXPECT_EQ(m->getDoorByDestinationRoomId(8)->id(), -8);

    // The caller gets its own list, so adding to it leaves the model at one item. Changes to the
    // room have to go through its events.
    auto items = m->items();
    items.push_back(items[0]);
    EXPECT_EQ(m->items().size(), 1u);
    EXPECT_EQ(m->getEditableModel()->id(), 4);

    // Cleanup leaves nulls, not the blank wallpaper of a built room, so the wallpaper needs a null
    // check from here on.
    m->cleanup();
    EXPECT_TRUE(m->items().empty());
    EXPECT_TRUE(m->doors().empty());
    EXPECT_EQ(m->room(), nullptr);
    EXPECT_EQ(m->roomPermissions(), nullptr);
    EXPECT_EQ(m->wallpaper(), nullptr);
}

TEST_F(RoomModelTest, AnEntryThatHoldsNoRoomIsRefusedWithAReport) {
    std::vector<std::string> reports;
    // The cast relies on this listener being registered for the report error type alone.
    platform::events::Listener onReport([&](platform::events::Event& e) {
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    });
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    auto m = built(room(4, {Value(entry(item(2, LAMP)))}));
    // Three ways to hold no room: an entry with an item, an entry with nothing in it, and no entry
    // at all. The last two both end up as "null" in the report.
    EXPECT_FALSE(m->setData(entry(item(1, LAMP))));
    EXPECT_FALSE(m->setData(entry(nullptr)));
    EXPECT_FALSE(m->setData(nullptr));
    // The report is shared by the whole process and the listener writes to local variables, so it
    // has to be removed before the test ends.
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    const std::string prefix = "SEV_4_ERROR ModelService::RoomModel:: tried to instantiate RoomModel with invalid object:";
    EXPECT_EQ(reports, (std::vector<std::string>{prefix + "[object PItem]", prefix + "null", prefix + "null"}));
    // The refusal comes before anything is overwritten: room 4 and its one item are still there.
    EXPECT_EQ(m->id(), 4);
    EXPECT_EQ(m->items().size(), 1u);
}

TEST_F(RoomModelTest, ListenersAreCalledPerRegistrationAndMayChangeTheListWhileCalled) {
    auto m = built(room(4));
    int first = 0, added = 0;
    RoomModelListener late([&](const RoomModelEvent&) { ++added; });
    // Declared first and assigned afterwards, so that the lambda can refer to the listener it
    // belongs to and take it off the list.
    RoomModelListener self;
    self = RoomModelListener([&](const RoomModelEvent&) {
        ++first;
        // The list changes here while the model is going through it. The calls already due must
        // still happen, and the newcomer must wait for the next event.
        m->stopListeningToRoomModelEvents(self);
        m->listenToRoomModelEvents(late);
    });
    m->listenToRoomModelEvents(self);
    m->listenToRoomModelEvents(listener);  // registered twice: called twice
    containerEvent(*m, "add", {Value(entry(item(1, LAMP)))});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0) << "a listener added while calling hears the next change";
    EXPECT_EQ(heard.size(), 2u);
    containerEvent(*m, "add", {Value(entry(item(2, LAMP)))});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
    // Each event calls the fixture's listener twice, so two events make four. The one that removed
    // itself stays at a single call.
    EXPECT_EQ(heard.size(), 4u);
    m->stopListeningToRoomModelEvents(listener);
    containerEvent(*m, "add", {Value(entry(item(3, LAMP)))});
    EXPECT_EQ(heard.size(), 5u) << "one registration removed, one left";
}

// ---- placed contents ----

TEST_F(RoomModelTest, ADoorLeadsToItsRoomUnderItsSkinsCatalogueEntry) {
    RoomDoorModel d;
    d.setDataFromContainer(entry(door(7, SKIN), {Value(iso(1, 2, 3))}));
    // A door's id is the negative of its destination room, and its skin id serves as its static
    // id. The name "Arch" therefore comes from the skin's catalogue entry.
    EXPECT_EQ(d.id(), -7);
    EXPECT_EQ(d.instanceId(), 0);
    EXPECT_EQ(d.staticId(), SKIN);
    EXPECT_EQ(d.descriptorId(), SKIN);
    EXPECT_EQ(d.skinId(), SKIN);
    EXPECT_EQ(d.destinationRoomId(), 7);
    EXPECT_EQ(d.name(), "Arch");
    EXPECT_EQ(d.pItem(), nullptr);
    EXPECT_EQ(d.rotation(), 3);
    // An item entry leaves the door's own fields as they were.
    d.setDataFromContainer(entry(item(5, LAMP)));
    EXPECT_EQ(d.destinationRoomId(), 7);
    EXPECT_EQ(d.instanceId(), 5);
}

TEST_F(RoomModelTest, CatalogueAnswersArePropertiesOfTheKindAskedFor) {
    // The very entry the catalogue holds, so properties added here are found by the models below.
    // SetUp builds a new catalogue, which keeps them out of other tests.
    auto lamp = catalogue->catalogue().items[LAMP];
    lamp->addDecoratedProperty("IPIsoItem", std::make_shared<deco::isoItem::PIsoItem>());
    lamp->addDecoratedProperty("IPColour", std::make_shared<deco::PColour>());
    lamp->addDecoratedProperty("IPTileTexture", std::make_shared<deco::PTileTexture>());
    lamp->addDecoratedProperty("IPSound", std::make_shared<deco::PSound>());
    lamp->addDecoratedProperty("IPViewLauncher", std::make_shared<deco::PViewLauncher>());
    lamp->addDecoratedProperty("IPIsoItem.IPInteractiveItem",
                               std::make_shared<deco::isoItem::interactiveItem::PInteractiveItem>());
    // An interactive item under the pet holder's name is no pet holder.
    lamp->addDecoratedProperty("IPIsoItem.IPInteractiveItem.IPPetHolderItem",
                               std::make_shared<deco::isoItem::interactiveItem::PInteractiveItem>());
    // Found by its full dotted name alone: it is answered although the entry one level up is of
    // the wrong kind and gives no pet holder.
    lamp->addDecoratedProperty("IPIsoItem.IPInteractiveItem.IPPetHolderItem.IPItemHolderItem",
                               std::make_shared<deco::isoItem::interactiveItem::PItemHolderItem>());
    RoomItemModel i;
    i.setDataFromContainer(entry(item(1, LAMP)));
    EXPECT_NE(i.isoItemProperties(), nullptr);
    EXPECT_NE(i.colourProperty(), nullptr);
    EXPECT_NE(i.tileTextureProperty(), nullptr);
    EXPECT_NE(i.soundProperty(), nullptr);
    EXPECT_NE(i.viewLauncher(), nullptr);
    EXPECT_NE(i.interactiveItemProperty(), nullptr);
    EXPECT_EQ(i.holderProperty(), nullptr);
    EXPECT_NE(i.itemHolderItemProperty(), nullptr);
    EXPECT_FALSE(i.isWallpaper());
    EXPECT_EQ(i.typeId(), 2);

    // The item model answers yes to both questions. Counting such an item as wallpaper first is
    // decided by the room.
    RoomItemModel both;
    both.setDataFromContainer(entry(item(2, BOTH)));
    EXPECT_TRUE(both.isWallpaper());
    EXPECT_TRUE(both.isFlooring());

    // An id without a catalogue entry is no error: flags are false, properties null, the name
    // empty and the type -1.
    RoomItemModel unknown;
    unknown.setDataFromContainer(entry(item(3, 4040)));
    EXPECT_FALSE(unknown.isWallpaper());
    EXPECT_FALSE(unknown.isFlooring());
    EXPECT_EQ(unknown.isoItemProperties(), nullptr);
    EXPECT_EQ(unknown.name(), "");
    EXPECT_EQ(unknown.typeId(), -1);
}

TEST_F(RoomModelTest, ItemStateRecordsAreFoundOnlyWhileTheEntryHasPlacementRecords) {
    auto face = std::make_shared<state::PJackOLanternItem>();
    // The carved face is a record on the item itself, while the iso position added below is a
    // record on the entry around it.
    auto carved = item(1, LAMP, {Value(face)});
    RoomItemModel placed;
    placed.setDataFromContainer(entry(carved, {Value(iso(1, 1, 2))}));
    EXPECT_EQ(placed.jackOLanternProperties(), face);
    // The item has one state record, so asking for any other kind gives null and not the record
    // that is there.
    EXPECT_EQ(placed.buildableItemProperties(), nullptr);
    EXPECT_EQ(placed.christmasTreeProperties(), nullptr);
    EXPECT_EQ(placed.seedlingItemProperties(), nullptr);
    EXPECT_EQ(placed.saplingItemProperties(), nullptr);
    EXPECT_EQ(placed.stateProperties(), nullptr);
    EXPECT_EQ(placed.rotation(), 2);
    EXPECT_EQ(placed.pItem(), carved);
    EXPECT_EQ(placed.id(), 1);
    EXPECT_TRUE(placed.hasStaticId());

    RoomItemModel bare;
    // The same item with the same face, but its entry has no placement records, so the face is not
    // found either. Rotation falls back to -1, as it is read from the iso position.
    bare.setDataFromContainer(entry(carved));
    EXPECT_EQ(bare.jackOLanternProperties(), nullptr);
    EXPECT_EQ(bare.isoPosition(), nullptr);
    EXPECT_EQ(bare.rotation(), -1);
}
