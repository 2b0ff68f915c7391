// One pet: filling and updating from records and legacy objects, dates, size
// kinds and bubbles, the climb to 100 that syncs once, and the device's local
// pet row on a real database, against the loopback world server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/base/Trace.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/models/PetModel.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/PetRecords.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPPet.hpp"

namespace {

using services::modelService::models::PetModel;
using namespace testsupport::pets;
using Ids = std::vector<int32_t>;

// Dates are local: the tests read them in UTC.
class PetModelTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The tzset call makes the C library take up the
    // changed variable, without which the expected milliseconds would depend on the machine's time
    // zone.
    static void SetUpTestSuite() {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // The catalogue entries are written straight into the service, so the models find them without
    // loading a file. The tests below read the second number of a pet kind back as its skeleton
    // id.
    void SetUp() override {
        ASSERT_TRUE(kit.start());
        auto& c = kit.catalogue->catalogue();
        c.pets[500] = petKind(500, 7, 1, false);
        c.pets[501] = petKind(501, 8, 13, true);  // a water hamster
        c.items[901] = clothingKind(901, 9);
        c.items[912] = clothingKind(912, 12);
    }
    // Fills a fresh model the way a first record does. The value may be a pet record, a legacy
    // object with named fields or a row of the local database.
    std::shared_ptr<PetModel> made(const Value& record) {
        auto model = std::make_shared<PetModel>();
        model->setDataFromObject(record);
        return model;
    }

    testsupport::WorldModelKit kit;
};

// The first record fills everything; later ones go through updateOnHttpResponse, which takes over
// just the changing part and checks the pet's id first.
TEST_F(PetModelTest, ARecordFillsTheModelAndLaterRecordsUpdateOnlyTheirPart) {
    auto first = pet({.id = 4, .descriptorId = 500, .name = "Pip", .active = true, .health = 120, .happiness = 40,
                      .hunger = 30, .lastActiveDate = "2024-03-05 14:07:09", .pomarlySize = 1, .state = "sleep",
                      .backpackId = 77, .contents = {Value(item(11, 901)), Value(entry(buddy(12, 3200)))}});
    auto pet4 = made(Value(first));
    EXPECT_EQ(pet4->id(), 4);
    EXPECT_EQ(pet4->classId(), 500);
    EXPECT_EQ(pet4->staticId(), 500);
    EXPECT_EQ(pet4->name(), "Pip");
    EXPECT_EQ(pet4->gender(), "f");
    EXPECT_EQ(pet4->health(), 100);  // kept within 0 to 100
    EXPECT_EQ(pet4->happiness(), 40);
    EXPECT_EQ(pet4->state(), "sleep");
    EXPECT_TRUE(pet4->active());
    EXPECT_EQ(pet4->skeletonId(), 7);
    EXPECT_EQ(pet4->backpackId(), 77);
    EXPECT_EQ(pet4->petClothing()->petId(), 4);
    // The backpack id is handed on to the clothing, which keeps its own copy beside the pet's id.
    EXPECT_EQ(pet4->petClothing()->backpackId(), 77);
    EXPECT_EQ(pet4->petClothing()->getClothingIds(), (Ids{11}));
    // The buddy arrives in the same contents list as the clothes, but is kept apart and does not
    // appear among the clothing ids.
    EXPECT_EQ(pet4->buddyId(), 3200);
    EXPECT_EQ(pet4->adoptionDate(), std::optional<std::string>("2024-01-02"));
    // Compares pointers: the model holds on to the very record it was given.
    EXPECT_EQ(pet4->pPet(), first);
    EXPECT_EQ(pet4->petMood(), "neutral");

    // A second record changes stats, state and clothing, never name, size
    // kind or backpack; an empty contents list leaves the clothing.
    auto second = pet({.id = 4, .descriptorId = 500, .name = "Other", .health = 5, .happiness = 90, .hunger = 60,
                       .pomarlySize = 2, .backpackId = 99, .contents = {Value(item(13, 912))}});
    pet4->updateOnHttpResponse(Value(second));
    EXPECT_EQ(pet4->name(), "Pip");
    // A size of 2 would make this kind a PET_TYPE_PIPLING, so the unchanged value shows that the
    // second record's size was not read.
    EXPECT_EQ(pet4->petSizeType(), "POMARLY_PET");
    EXPECT_EQ(pet4->size(), 1);
    EXPECT_EQ(pet4->backpackId(), 77);
    // Fields the second record leaves at their defaults are still applied when they belong to the
    // changing part: active turns false and the state becomes empty.
    EXPECT_FALSE(pet4->active());
    EXPECT_EQ(pet4->health(), 5);
    // Health of 5 decides the mood here, in spite of a happiness of 90.
    EXPECT_EQ(pet4->petMood(), "tired");
    EXPECT_EQ(pet4->state(), "");
    // A list with contents replaces the clothing instead of adding to it, so item 11 is gone.
    EXPECT_EQ(pet4->petClothing()->getClothingIds(), (Ids{13}));
    pet4->updateOnHttpResponse(Value(pet({.id = 4, .descriptorId = 500, .health = 50, .happiness = 90})));
    EXPECT_EQ(pet4->petClothing()->getClothingIds(), (Ids{13}));
    // A record of another pet is not applied.
    pet4->updateOnHttpResponse(Value(pet({.id = 5, .health = 1})));
    EXPECT_EQ(pet4->health(), 50);
}

// Legacy objects may give a number as text or as a number, and both forms are mixed here on
// purpose to show they read alike.
TEST_F(PetModelTest, LegacyObjectsAreReadByNameWithNumbersAsText) {
    auto legacy = made(Value::object({{"id", "9"}, {"class", "500"}, {"size", "2"}, {"health", "30"},
                                      {"happiness", 80}, {"hunger", "12"}, {"name", "Old"}, {"backpackId", "5"},
                                      {"careMeter", "3"}, {"careLevel", 2}}));
    EXPECT_EQ(legacy->id(), 9);
    EXPECT_EQ(legacy->classId(), 500);
    EXPECT_EQ(legacy->size(), 2);
    EXPECT_EQ(legacy->skeletonId(), 7);
    EXPECT_EQ(legacy->petSizeType(), "POMARLY_PET");  // worked out for pet records only
    EXPECT_EQ(legacy->backpackId(), 5);
    EXPECT_EQ(legacy->careMeter(), 3);
    EXPECT_EQ(legacy->petMood(), "happy");
    // staticId wins over class when it reads as a number.
    EXPECT_EQ(made(Value::object({{"id", 1}, {"staticId", 501}, {"class", 500}}))->classId(), 501);
    // An update takes a legacy class.
    legacy->updateOnHttpResponse(Value::object({{"id", 9}, {"class", 501}, {"health", 40}}));
    EXPECT_EQ(legacy->classId(), 501);
    EXPECT_EQ(legacy->skeletonId(), 7);  // the first catalogue entry found is kept
}

// Covers the three accepted lengths of the text, and the input that yields no date instead of an
// error or a zero time.
TEST_F(PetModelTest, LastActiveDatesAreLocalTimes) {
    struct Case {
        const char* text;
        std::optional<double> ms;
    };
    // The first value is midnight of that day. The time 14:07 adds 50820 seconds, or 50820000 ms,
    // and the last form adds another 9000 ms for its seconds.
    for (Case c : {Case{"2024-03-05", 1709596800000.0}, Case{"2024-03-05 14:07", 1709647620000.0},
                   Case{"2024-03-05 14:07:09", 1709647629000.0}, Case{"", std::nullopt},
                   Case{"yesterday", std::nullopt}, Case{"2024-xx-05", std::nullopt}}) {
        auto date = PetModel::parseLastActiveDate(std::string(c.text));
        EXPECT_EQ(date ? std::optional<double>(date->ms) : std::nullopt, c.ms) << c.text;
    }
    EXPECT_EQ(PetModel::parseLastActiveDate(std::nullopt), std::nullopt);
    // The model keeps the text as it came beside the parsed time.
    auto model = made(Value(pet({.lastActiveDate = "2024-03-05 14:07"})));
    EXPECT_EQ(model->lastActiveDateString(), std::optional<std::string>("2024-03-05 14:07"));
    ASSERT_TRUE(model->lastActiveDate());
    EXPECT_EQ(model->lastActiveDate()->ms, 1709647620000.0);
}

// The size kind is worked out from the record and the catalogue together, while bubbles depend on
// the catalogue entry alone.
TEST_F(PetModelTest, SizeKindsAndBubblesFollowTheCatalogue) {
    using Row = ::utilities::pObjectLibrary::amf::object::model::localDB::LocalDBPPet;
    auto row = std::make_shared<Row>();
    row->setId(3);
    row->setDescriptorId(500);
    // Deliberately different from the catalogue's 7, so the later check can tell that the row's
    // own skeleton id wins.
    row->setSkeletonId(44);
    struct Case {
        Value record;
        const char* kind;
    };
    // Size 1 gives POMARLY_PET and size 2 PET_TYPE_PIPLING for kind 500. Kind 501 is a hamster
    // even at size 1, so the catalogue's kind goes before the size.
    for (const Case& c : {Case{Value(pet({.descriptorId = 500, .pomarlySize = 1})), "POMARLY_PET"},
                          Case{Value(pet({.descriptorId = 500, .pomarlySize = 2})), "PET_TYPE_PIPLING"},
                          Case{Value(pet({.descriptorId = 501, .pomarlySize = 1})), "PET_TYPE_HAMPSTER"},
                          Case{Value(row), "PET_TYPE_PIPLING"}})
        EXPECT_EQ(made(c.record)->petSizeType(), c.kind);
    EXPECT_EQ(made(Value(row))->skeletonId(), 44);

    // Land pets answer to bubble 5 at the head and water pets to bubble 3 at the body. Every other
    // pairing tried here gives an empty text.
    auto land = made(Value(pet({.descriptorId = 500})));
    auto water = made(Value(pet({.descriptorId = 501})));
    auto unknown = made(Value(pet({.descriptorId = 777})));
    EXPECT_EQ(unknown->skeletonId(), -1);
    EXPECT_EQ(land->getBubbleType(5), "PET_BUBBLE_TYPE_HEAD");
    EXPECT_EQ(water->getBubbleType(5), "");
    EXPECT_EQ(water->getBubbleType(3), "PET_BUBBLE_TYPE_BODY");
    EXPECT_EQ(land->getBubbleType(3), "");
    EXPECT_EQ(unknown->getBubbleType(5), "");  // no catalogue entry: no bubble
    EXPECT_EQ(unknown->staticModel(), nullptr);
    // The entry is asked for again until it is there.
    kit.catalogue->catalogue().pets[777] = petKind(777, 9, 1, true);
    EXPECT_EQ(unknown->getBubbleType(3), "PET_BUBBLE_TYPE_BODY");
}

// The member is signed in on a device, with pets the server pages out.
class PetModelServerTest : public PetModelTest {
protected:
    // The base SetUp must run first, since it starts the kit that the log-in needs. The account's
    // id 31 comes back later as the userId of the local row.
    void SetUp() override {
        PetModelTest::SetUp();
        kit.server.addAccount({31, "mina", "pw", "tok", 0});
        ASSERT_TRUE(kit.logIn("mina", "pw"));
    }
    // Asks for the first page and waits until its answer has been applied.
    void loadPets(std::vector<Value> pets) {
        // The pets must be on the server before the page is requested. The call count is also
        // taken beforehand, so that waiting for a higher one means this request has reached the
        // server.
        kit.server.setPets("mina", std::move(pets));
        size_t before = kit.server.callCount();
        kit.model->petsCollection->getPagedPets(8, 0);
        ASSERT_TRUE(kit.waitFor([&] { return kit.server.callCount() > before && applied(); }));
    }
    // A call seen by the server is not yet an answer applied by the model, hence the further look
    // at the collection and the trace. Both stay true after a first load, so a test that loads
    // again must clear the traces before it.
    bool applied() { return kit.model->petsCollection->size() > 0 && traces.contains("PetService.getPets"); }
    // Picks the sync calls out of everything the server has received since the start, so the
    // counts in a test add up over its whole run.
    std::vector<worldserver::WorldServer::Call> syncs() {
        std::vector<worldserver::WorldServer::Call> out;
        for (auto& c : kit.server.calls())
            if (c.method == "ModelService.sync") out.push_back(c);
        return out;
    }
    platform::base::CapturingTraceSink traces;
};

// A sync is sent when a stat arrives at 100 from below, not for each increment that leaves it
// there.
TEST_F(PetModelServerTest, OneSyncPerClimbTo100WithThePetsRecord) {
    loadPets({Value(pet({.id = 8, .descriptorId = 500, .name = "Nim", .active = true, .health = 60, .happiness = 95,
                         .hunger = 40, .pomarlySize = 2}))});
    auto nim = kit.model->petsCollection->currentPetModel();
    ASSERT_NE(nim, nullptr);
    // 95 + 10 is held at 100, and this arrival sends the sync. The next increment starts from 100
    // and sends nothing.
    nim->incrementHappiness(10);
    EXPECT_EQ(nim->happiness(), 100);
    nim->incrementHappiness(10);
    // 60 - 70 is held at 0. A falling stat sends no sync.
    nim->incrementHealth(-70);
    EXPECT_EQ(nim->health(), 0);
    ASSERT_TRUE(kit.waitFor([&] { return syncs().size() == 1; }));
    // Waiting for one call would not notice a second one still on its way, so the kit is given
    // time to settle before the exact count is checked.
    kit.settle();
    auto sent = syncs();
    ASSERT_EQ(sent.size(), 1u);
    // The session first, then the bare pet record with the nine fields.
    ASSERT_EQ(sent[0].args.size(), 2u);
    auto record = sent[0].args[1].asRefOf<services::modelService::records::IPPet>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getId(), 8);
    EXPECT_EQ(record->getDescriptorId(), 500);
    EXPECT_EQ(record->getName(), std::optional<std::string>("Nim"));
    EXPECT_TRUE(record->getActive());
    EXPECT_EQ(record->getHappiness(), 100);
    // The record holds the values from the moment of the climb: health is still 60, although the
    // model was down to 0 before the call was checked.
    EXPECT_EQ(record->getHealth(), 60);
    EXPECT_EQ(record->getHunger(), 40);
    EXPECT_EQ(record->getAdoptionDate(), std::optional<std::string>("2024-01-02"));
    EXPECT_EQ(record->getPomarlySize(), 2);
    // These three fields are not among those sent, so they arrive at their defaults.
    EXPECT_EQ(record->getLastActiveDate(), std::nullopt);
    EXPECT_EQ(record->getState(), std::nullopt);
    EXPECT_EQ(record->getBackpackId(), 0);

    // A record below 100 arms the sync again; health climbs on its own.
    nim->updateOnHttpResponse(Value(pet({.id = 8, .descriptorId = 500, .active = true, .health = 95, .happiness = 80})));
    // Happiness goes from 80 to 100 and sends the second sync. Health goes from 95 to 100 and
    // sends the third, and its further increment sends none.
    nim->incrementHappiness(30);
    nim->incrementHealth(5);
    nim->incrementHealth(5);
    ASSERT_TRUE(kit.waitFor([&] { return syncs().size() == 3; }));
    kit.settle();
    EXPECT_EQ(syncs().size(), 3u);
}

// Follows the member's single row from its insertion through an update to its use as the source of
// the current pet when there is no network.
TEST_F(PetModelServerTest, TheActivePetIsKeptInTheLocalRowAndReadBackOffline) {
    // The count is checked with EXPECT, which does not stop the test; at then throws on an empty
    // result instead of reading past its end.
    auto rowOf = [&] {
        auto rows = kit.sql("SELECT * FROM PET_INFO_TABLE");
        EXPECT_EQ(rows.size(), 1u);
        return rows.at(0);
    };
    // Two active records in one answer, before the member has a row: the row
    // ends with the later pet, alone.
    loadPets({Value(pet({.id = 8, .descriptorId = 500, .name = "Nim", .active = true, .health = 61})),
              Value(pet({.id = 9, .descriptorId = 500, .name = "Bo", .active = true, .health = 21}))});
    // The first active record inserts the row and the second updates it, so the update message
    // marks the end of both writes.
    ASSERT_TRUE(kit.waitFor([&] { return traces.contains("Pet info successfully updated into local database"); }));
    EXPECT_TRUE(traces.contains("Pet info successfully inserted into local database"));
    EXPECT_EQ(rowOf().get("petId").toInt32(), 9);

    // The next record of the active pet rewrites the member's row.
    traces.clear();
    // The active mark moves back to pet 8, so the row must change from pet 9 to pet 8 in all its
    // columns.
    loadPets({Value(pet({.id = 8, .descriptorId = 500, .name = "Nim", .active = true, .health = 60, .happiness = 70,
                         .hunger = 40})),
              Value(pet({.id = 9, .descriptorId = 500, .name = "Bo", .health = 20}))});
    ASSERT_TRUE(kit.waitFor([&] { return traces.contains("Pet info successfully updated into local database"); }));
    Value row = rowOf();
    for (auto [column, value] : std::vector<std::pair<const char*, Value>>{
             {"userId", 31}, {"petId", 8}, {"petClassId", 500}, {"skeletonId", 7}, {"petName", "Nim"},
             {"happiness", 70}, {"health", 60}, {"hunger", 40}})
        EXPECT_TRUE(row.get(column).deepEquals(value)) << column << ": " << row.get(column).toString();
    EXPECT_FALSE(traces.contains("Failed"));

    // Offline, the next log-in (with remembered credentials) shows that pet
    // from the row.
    ASSERT_TRUE(kit.logOut());
    EXPECT_EQ(kit.model->petsCollection->size(), 0);
    kit.storage->storeCredentials(31, std::string("mina"), std::string("pw"));
    // The credentials are written in the background. The network may go only once they are in the
    // table, because the offline log-in has nothing else to check against.
    ASSERT_TRUE(kit.waitFor([&] { return kit.sql("SELECT * FROM AUTH_TABLE WHERE password IS NOT NULL").size() > 0; }));
    kit.setNetwork(false);
    ASSERT_TRUE(kit.logIn("mina", "pw"));
    // The log-in can finish before the row has been read, so the test waits for the current pet to
    // appear.
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getCurrentPet() != nullptr; }));
    auto nim = kit.model->getCurrentPet();
    EXPECT_EQ(nim->id(), 8);
    EXPECT_EQ(nim->name(), "Nim");
    EXPECT_EQ(nim->happiness(), 70);
    EXPECT_EQ(nim->skeletonId(), 7);
    EXPECT_EQ(nim->petSizeType(), "PET_TYPE_PIPLING");  // a row carries no size
}

}  // namespace
