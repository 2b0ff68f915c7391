// The member's pets: the current pet chosen from the active flags, the order
// of the list, paging, legacy objects, and the pet and clothing events of
// server answers.
#include <gtest/gtest.h>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/events/PetModelEvent.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/ModelEventRecorder.hpp"
#include "support/PetRecords.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using services::modelService::events::PetModelEvent;
using namespace testsupport::pets;

// The pet events of the model service, in order.
struct PetEvents : testsupport::ModelEventRecorder<PetModelEvent> {
    // The recorder is given these five identifiers, so an exact comparison with seen() checks the
    // order across all of them and also that no further one of them was raised.
    explicit PetEvents(services::modelService::ModelService& service)
        : ModelEventRecorder(service, {"MODEL_CHANGE_PET", "MODEL_UPDATE_PET", "MODEL_CHANGE_CLOTHING",
                                       "MODEL_PET_PURCHASED", "PET_DATA"}) {}
    // "<identifier> <pet id or -> [adopt]".
    std::vector<std::string> seen() const {
        // An event without a pet model prints "-", which is how the PET_DATA events show up in the
        // expectations below.
        std::vector<std::string> out;
        for (const auto& e : events)
            out.push_back(e->eventIdentifier() + " " + (e->petModel() ? std::to_string(e->petModel()->id()) : "-") +
                          (e->isEventOnAdoptPetCall() ? " adopt" : ""));
        return out;
    }
};

using Seen = std::vector<std::string>;

class PetsCollectionTest : public ::testing::Test {
protected:
    // The start comes first because the catalogue and the model are reached through the kit; the
    // assertion leaves SetUp early if it fails. The recorder comes last, as it needs the model of
    // the started kit.
    void SetUp() override {
        ASSERT_TRUE(kit.start());
        kit.catalogue->catalogue().pets[500] = petKind(500);
        kit.catalogue->catalogue().items[901] = clothingKind(901, 9);
        events = std::make_unique<PetEvents>(*kit.model);
    }
    services::modelService::collections::PetsCollection& pets() { return *kit.model->petsCollection; }
    void apply(std::vector<std::shared_ptr<services::modelService::records::IPPet>> records) {
        pets().updateOnAMFResponse(records);
    }
    // The explicit length matters: getItems() without arguments stops at ten pets, while 100
    // covers every list this is called on.
    std::vector<int32_t> order() {
        std::vector<int32_t> out;
        for (const auto& p : pets().getItems(0, 100)) out.push_back(p->id());
        return out;
    }

    // The kit is declared before the recorder, so the recorder is destroyed first, while the model
    // it listens to still exists.
    testsupport::WorldModelKit kit;
    std::unique_ptr<PetEvents> events;
};

TEST_F(PetsCollectionTest, TheLastActiveRecordOfAnAnswerBecomesCurrent) {
    apply({});
    // An answer without records raises nothing at all, not even PET_DATA.
    EXPECT_TRUE(events->seen().empty());
    apply({pet({.id = 1, .active = true}), pet({.id = 2}), pet({.id = 3, .active = true})});
    // Records are applied one by one: pet 1 becomes current, pet 2 changes nothing, pet 3 takes
    // over. One PET_DATA closes the answer and carries the three pets.
    EXPECT_EQ(events->seen(), (Seen{"MODEL_CHANGE_PET 1", "MODEL_CHANGE_PET 3", "PET_DATA -"}));
    EXPECT_EQ(events->events.back()->petArray().size(), 3u);
    EXPECT_EQ(pets().currentPet()->id(), 3);
    // The record of pet 1 said active, but the take-over by pet 3 cleared its flag, so at most one
    // of the two stays marked.
    EXPECT_FALSE(pets().getItemById(1)->active());
    EXPECT_EQ(kit.model->getCurrentPet(), pets().currentPet());

    // The current pet's own record without the flag keeps it current.
    events->events.clear();
    // The flag itself is still written, so afterwards the current pet reports active() as false.
    // Being current and being active are therefore separate facts: do not derive one from the
    // other.
    apply({pet({.id = 3, .active = false})});
    EXPECT_EQ(events->seen(), (Seen{"PET_DATA -"}));
    EXPECT_EQ(pets().currentPet()->id(), 3);
    EXPECT_FALSE(pets().currentPet()->active());
    EXPECT_EQ(pets().size(), 3);
}

TEST_F(PetsCollectionTest, OrderIsActiveThenLatestThenNameAndPagingSlices) {
    // Pet 5 leads by its flag despite the oldest date. Pet 3 has the latest date of the rest. Pets
    // 2 and 1 share a date, so "Amy" goes before "bob". Pet 4 is given no date and comes last,
    // although "Al" would be first by name alone.
    apply({pet({.id = 1, .name = "bob", .lastActiveDate = "2024-01-01 10:00:00"}),
           pet({.id = 2, .name = "Amy", .lastActiveDate = "2024-01-01 10:00:00"}),
           pet({.id = 3, .name = "Zed", .lastActiveDate = "2024-05-01 09:00:00"}),
           pet({.id = 4, .name = "Al"}),
           pet({.id = 5, .name = "Cy", .active = true, .lastActiveDate = "2020-01-01"})});
    EXPECT_EQ(order(), (std::vector<int32_t>{5, 3, 2, 1, 4}));
    // The size is one past the last index. A negative index gives null too; it does not count from
    // the end as a negative start does in the paging of the base collection.
    EXPECT_EQ(pets().getItemAt(pets().size()), nullptr);
    EXPECT_EQ(pets().getItemAt(-1), nullptr);
    EXPECT_EQ(pets().getItemAt(1)->id(), 3);
    // Nine more pets arrive in separate answers, making fourteen, which is enough to show the
    // default page of ten. None of them is active, so pet 5 keeps the front.
    for (int i = 6; i <= 14; ++i) apply({pet({.id = i, .name = "p" + std::to_string(i)})});
    EXPECT_EQ(pets().getItems().size(), 10u);
    EXPECT_EQ(pets().getItems().front()->id(), 5);
    // The unknown id 99 is left out without a gap and the repeated id is answered twice, so three
    // ids give two entries. The result cannot be matched to the request by position.
    auto some = pets().getItemsByIds({4, 99, 4});
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[1]->id(), 4);
}

TEST_F(PetsCollectionTest, PetEventsUpdateTheCurrentPetOrAddAndAdopt) {
    apply({pet({.id = 1, .active = true, .health = 50})});
    events->events.clear();
    // The four entries take different ways: a record of the current pet updates it, an unknown
    // active pet is added and adopted, a held pet that is not current goes through the list
    // update, and a bare item is passed over.
    Value list = Value::array({Value(petEvent(pet({.id = 1, .active = true, .health = 60}))),
                               Value(petEvent(pet({.id = 2, .name = "New", .active = true}))),
                               Value(petEvent(pet({.id = 1, .health = 70}))), Value(item(5, 901))});
    pets().updatePetOnAMFEvents(list);
    // Pet 1 is no longer current at the third event: its record is applied
    // as a list of one.
    EXPECT_EQ(events->seen(), (Seen{"MODEL_UPDATE_PET 1", "MODEL_CHANGE_PET 2 adopt", "PET_DATA -",
                                    "MODEL_PET_PURCHASED 2", "PET_DATA -", "MODEL_PET_PURCHASED 2"}));
    // Index 2 is the PET_DATA of the adoption. It carries just the one pet that was applied,
    // though the collection holds two by then.
    EXPECT_EQ(events->events[2]->petArray().size(), 1u);
    EXPECT_EQ(pets().currentPet()->id(), 2);
    EXPECT_EQ(pets().getItemById(1)->health(), 70);
    EXPECT_FALSE(pets().getItemById(1)->active());
}

TEST_F(PetsCollectionTest, ClothingEventsReachEveryKnownPetOncePerList) {
    auto one = pet({.id = 1, .active = true});
    auto two = pet({.id = 2, .backpackId = 40});
    apply({one, two});
    events->events.clear();
    // Both add events name pet 2, which is not the current pet, with a new backpack id. The pet
    // ends up with both items and with backpack 41 in place of 40, yet is announced once.
    auto twoMoved = pet({.id = 2, .backpackId = 41});
    Value list = Value::array({Value(containerEvent("add", twoMoved, {item(7, 901)})),
                               Value(containerEvent("add", twoMoved, {item(8, 901)})),
                               Value(containerEvent("update", one, {})),
                               Value(containerEvent("add", pet({.id = 99}), {item(9, 901)}))});
    // Pet 1 gets an update without entries and raises no event. Pet 99 is not held: its event is
    // dropped and does not add the pet, so the size stays 2.
    pets().updateCurrentPetClothingOnAMFEvents(list);
    EXPECT_EQ(events->seen(), (Seen{"MODEL_CHANGE_CLOTHING 2"}));
    EXPECT_EQ(pets().getItemById(2)->petClothing()->getClothingIds(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(pets().getItemById(2)->backpackId(), 41);
    EXPECT_EQ(pets().getItemById(2)->petClothing()->getHatDescriptorId(), 901);
    EXPECT_EQ(pets().size(), 2);
}

TEST_F(PetsCollectionTest, LegacyObjectsTheMembersPetAndTheOthers) {
    // The id arrives once as text and once as a number; both forms have to be read. As the
    // member's own answer, just the first object is used, so pet 5 is never added.
    Value mine = Value::array({Value::object({{"id", "4"}, {"class", 500}, {"name", "Mo"}, {"health", 50}}),
                               Value::object({{"id", 5}, {"name", "Ignored"}})});
    pets().updateOnHttpResponse(mine, true);
    pets().updateOnHttpResponse(mine, true);
    // The same answer twice: first pet 4 becomes current, then it is already current and is merely
    // updated.
    EXPECT_EQ(events->seen(), (Seen{"MODEL_CHANGE_PET 4", "MODEL_UPDATE_PET 4"}));
    EXPECT_EQ(pets().size(), 1);
    EXPECT_EQ(pets().currentPet()->name(), "Mo");
    EXPECT_EQ(pets().currentPet()->classId(), 500);
    // The other pets: new ones are added, the held ones keep their stats.
    events->events.clear();
    // With false, pet 4 keeps health 50 against the 5 sent here, pet 6 is added, and neither an
    // event nor a change of the current pet follows.
    pets().updateOnHttpResponse(Value::array({Value::object({{"id", 4}, {"health", 5}}),
                                              Value::object({{"id", 6}, {"name", "Six"}, {"health", 30}})}),
                                false);
    EXPECT_TRUE(events->seen().empty());
    EXPECT_EQ(pets().getItemById(4)->health(), 50);
    EXPECT_EQ(pets().getItemById(6)->health(), 30);
    EXPECT_EQ(pets().currentPet()->id(), 4);
    // The bridge hands one object as the member's own pet.
    kit.model->petUpdateFromBridge(Value::object({{"id", 6}, {"health", 40}}));
    // Pet 6 was already held as one of the others. Handed in as the member's own, it becomes
    // current and its health does get overwritten, from 30 to 40.
    EXPECT_EQ(pets().currentPet()->id(), 6);
    EXPECT_EQ(pets().currentPet()->health(), 40);
}

TEST_F(PetsCollectionTest, PagesOfTheServerSetThePagingFlagsAndClearResetsThem) {
    kit.server.addAccount({31, "mina", "pw", "tok", 0});
    ASSERT_TRUE(kit.logIn("mina", "pw"));
    std::vector<Value> owned;
    for (int i = 1; i <= 10; ++i) owned.push_back(Value(pet({.id = i, .name = "p" + std::to_string(i)})));
    kit.server.setPets("mina", owned);
    pets().getPagedPets(8, 0);
    ASSERT_TRUE(kit.waitFor([&] { return pets().size() == 8; }));
    EXPECT_FALSE(pets().haveAllPets());
    // Ten pets in pages of eight need two pages, so the count is known from the first answer,
    // before the second page is asked for.
    EXPECT_EQ(pets().petPageCount(), 2);
    pets().getPagedPets(8, 1);
    ASSERT_TRUE(kit.waitFor([&] { return pets().haveAllPets(); }));
    EXPECT_EQ(pets().size(), 10);
    auto calls = kit.server.calls();
    ASSERT_EQ(calls.back().method, "PetService.getPets");
    ASSERT_EQ(calls.back().args.size(), 3u);  // the session, the page size, the page index
    EXPECT_EQ(calls.back().args[1].toInt32(), 8);
    EXPECT_EQ(calls.back().args[2].toInt32(), 1);
    // A page past the end carries no pets: the flags stay.
    size_t before = kit.server.callCount();
    pets().getPagedPets(8, 5);
    ASSERT_TRUE(kit.waitFor([&] { return kit.server.callCount() > before; }));
    kit.settle();
    EXPECT_TRUE(pets().haveAllPets());
    EXPECT_EQ(pets().petPageCount(), 2);
    // A log-out empties the collection.
    ASSERT_TRUE(kit.logOut());
    // The log-out has to reset the paging state along with the pets; a left-over haveAllPets would
    // describe the previous member's list.
    EXPECT_TRUE(pets().isEmpty());
    EXPECT_FALSE(pets().haveAllPets());
    EXPECT_EQ(pets().petPageCount(), 0);
    EXPECT_EQ(pets().currentPet(), nullptr);
}

}  // namespace
