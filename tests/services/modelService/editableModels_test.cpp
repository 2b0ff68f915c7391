// Editable models: the records the world model sends, built from the fields
// set on them and sharing their placement lists.
#include <gtest/gtest.h>

#include "services/modelService/models/ItemModel.hpp"
#include "services/modelService/models/editable/EditableItemModel.hpp"
#include "services/modelService/models/editable/EditablePetModel.hpp"
#include "services/modelService/models/editable/EditableRoomDoorModel.hpp"
#include "services/modelService/models/editable/EditableRoomModel.hpp"
#include "services/modelService/models/editable/EditableViewModel.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"

namespace {

using namespace services::modelService;
using models::editable::EditableItemModel;
using models::editable::EditablePetModel;
using models::editable::EditableRoomModel;
using models::editable::EditableViewModel;
using platform::base::objectPointerCast;

// Casts the record held inside an entry to the type a test wants to read. The entry is
// dereferenced without a check, so it must not be null itself; the tests assert on the result
// where the cast is in question.
template <class T>
std::shared_ptr<T> modelOf(const std::shared_ptr<records::IPContainerEntry>& entry) {
    return objectPointerCast<T>(entry->getEntry());
}

}  // namespace

// Pins the defaults that go out when no setter was called: numbers are 0, a name is absent rather
// than "", and lists exist but are empty, so they can be read without a null check.
TEST(EditableModels, ABlankRoomAndABlankItemBuildBlankRecords) {
    EditableRoomModel blankRoom;
    auto entry = blankRoom.toAMFObject();
    auto room = modelOf<records::IPRoom>(entry);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getId(), 0);
    EXPECT_EQ(room->getRoomType(), 0);
    EXPECT_EQ(room->getSizeX(), 0);
    EXPECT_EQ(room->getSizeY(), 0);
    EXPECT_EQ(room->getZoom(), 0);
    EXPECT_EQ(room->getRoomName(), std::nullopt);
    EXPECT_TRUE(room->getContents()->empty());
    EXPECT_TRUE(entry->getProperties()->empty());
    EXPECT_EQ(blankRoom.addCurrentPet(), nullptr) << "no current pet";

    auto item = modelOf<records::IPItem>(EditableItemModel().toAMFObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getInstanceId(), 0);
    EXPECT_EQ(item->getDescriptorId(), 0);
    // The one default that is not 0: an item's own id starts at -1, while its instance and
    // descriptor ids start at 0.
    EXPECT_EQ(item->getId(), -1);

    // The base builds an entry with no model and a list of its own.
    models::editable::EditableModel base;
    // Added before the build, yet the entry's list comes out empty. This is the opposite of rooms
    // and items, whose entries share the list that positions are added to.
    base.addIsoPosition();
    auto baseEntry = base.toAMFObject();
    EXPECT_EQ(baseEntry->getEntry(), nullptr);
    EXPECT_TRUE(baseEntry->getProperties()->empty());
}

// Children are filled in through the pointers that the add calls return, and one build of the room
// then turns the whole tree into nested entries, in the order the children were added.
TEST(EditableModels, ARoomBuildsItsChildrenInOrderAndSharesEachPlacementList) {
    EditableRoomModel room;
    room.setId(12);
    room.setRoomName("Attic");
    auto base = std::make_shared<models::ItemModel>();
    // The static id of the model passed to addItem becomes the built item's descriptor id, 300
    // below.
    base->setStaticId(300);
    auto item = room.addItem(base);
    // Set after the item joined the room and still found in the result, because the room holds
    // this same object and reads it only when it builds.
    item->setInstanceId(9);
    auto door = room.addDoor();
    door->setSkin(30);
    door->setDestinationRoomId(7);
    auto pet = room.addPet();
    pet->setId(4);

    auto entry = room.toAMFObject();
    auto built = modelOf<records::IPRoom>(entry);
    EXPECT_EQ(built->getId(), 12);
    EXPECT_EQ(built->getRoomName(), std::optional<std::string>("Attic"));
    const auto& contents = *built->getContents();
    // Stops the test here on a wrong count, since the lines below index 0 to 2 directly.
    ASSERT_EQ(contents.size(), 3u);
    auto builtItem = modelOf<records::IPItem>(contents[0].asRefOf<records::IPContainerEntry>());
    ASSERT_NE(builtItem, nullptr);
    EXPECT_EQ(builtItem->getDescriptorId(), 300);
    EXPECT_EQ(builtItem->getInstanceId(), 9);
    auto builtDoor = modelOf<records::IPRoomDoor>(contents[1].asRefOf<records::IPContainerEntry>());
    ASSERT_NE(builtDoor, nullptr);
    EXPECT_EQ(builtDoor->getSkinId(), 30);
    EXPECT_EQ(builtDoor->getDstRoomId(), 7);
    EXPECT_EQ(modelOf<records::IPPet>(contents[2].asRefOf<records::IPContainerEntry>())->getId(), 4);

    // A position added after a build shows in that build's entry; a second
    // build shares the list but makes new records.
    auto itemEntry = contents[0].asRefOf<records::IPContainerEntry>();
    // Goes through the editable item, not through the entry, although the entry was built earlier.
    // It shows up there because both hold one list.
    auto position = item->addIsoPosition();
    position->setPosX(5);
    ASSERT_EQ(itemEntry->getProperties()->size(), 1u);
    // The cast only brings both sides to the same pointer type; the check is for the very same
    // position object.
    EXPECT_EQ(itemEntry->getProperties()->at(0).asRef(), std::static_pointer_cast<platform::base::Object>(position));
    auto again = item->toAMFObject();
    // Equal list pointers beside unequal record pointers: a change to a placement reaches every
    // entry built so far, while a field set later reaches only the builds that follow.
    EXPECT_EQ(again->getProperties(), itemEntry->getProperties());
    EXPECT_NE(again->getEntry(), itemEntry->getEntry());
    room.add2dPosition();
    // The count is 1, not 2: the room's entry gets the room's own position, and the item's
    // position stays in the item's list.
    EXPECT_EQ(entry->getProperties()->size(), 1u);
}

// A pet can be built bare or wrapped in an entry. Both ways have to carry the same values, so a
// field added to one has to be added to the other.
TEST(EditableModels, APetsBareRecordCarriesTheNineFieldsOfItsEntry) {
    EditablePetModel pet;
    pet.setId(4);
    pet.setDescriptorId(11);
    pet.setName("Pim");
    pet.setActive(true);
    pet.setHealth(80);
    pet.setHappiness(70);
    pet.setHunger(20);
    pet.setAdoptionDate("2020-01-02");
    pet.setPomarlySize(2);
    auto bare = pet.toAMFObjectNoPContainer();
    auto inEntry = modelOf<records::IPPet>(pet.toAMFObject());
    // One set of checks runs over both records, so a field dropped on either path fails here.
    for (const auto& p : {bare, inEntry}) {
        EXPECT_EQ(p->getId(), 4);
        EXPECT_EQ(p->getDescriptorId(), 11);
        EXPECT_EQ(p->getName(), std::optional<std::string>("Pim"));
        EXPECT_TRUE(p->getActive());
        EXPECT_EQ(p->getHealth(), 80);
        EXPECT_EQ(p->getHappiness(), 70);
        EXPECT_EQ(p->getHunger(), 20);
        EXPECT_EQ(p->getAdoptionDate(), std::optional<std::string>("2020-01-02"));
        EXPECT_EQ(p->getPomarlySize(), 2);
        // Gender and care level were not set above; they go out as absent and 0.
        EXPECT_EQ(p->getGender(), std::nullopt);
        EXPECT_EQ(p->getCareLevel(), 0);
    }
    // Each build makes its own record, so changing one of the two leaves the other as it was.
    EXPECT_NE(bare, inEntry);
}

// A view nests its items in the same way as a room, each wrapped in an entry of its own.
TEST(EditableModels, AViewBuildsItsItems) {
    EditableViewModel view;
    view.setId(3);
    view.setDescriptorId(15);
    view.setLocked(true);
    // Called without a base model, addItem gives a blank item; the static id set on it, 41, is
    // what the record carries as descriptor id.
    view.addItem()->setStaticId(41);
    auto built = modelOf<records::IPView>(view.toAMFObject());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getId(), 3);
    EXPECT_EQ(built->getDescriptorId(), 15);
    EXPECT_TRUE(built->getLocked());
    // Setting descriptor id 15 fills in the number only; no descriptor record is attached.
    EXPECT_EQ(built->getDescriptor(), nullptr);
    ASSERT_EQ(built->getContents()->size(), 1u);
    EXPECT_EQ(modelOf<records::IPItem>(built->getContents()->at(0).asRefOf<records::IPContainerEntry>())->getDescriptorId(),
              41);
}
