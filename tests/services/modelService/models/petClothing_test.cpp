// What a pet wears: rows by instance id, look-ups by catalogue type, the
// buddy, and clothing events with removals before additions.
#include <gtest/gtest.h>

#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/models/PetClothing.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/PetRecords.hpp"

namespace {

using services::modelService::models::PetClothing;
using namespace testsupport::pets;
using Ids = std::vector<int32_t>;

// A catalogue with a hat (9), a helmet (25), glasses (10) and a shirt (12).
class PetClothingTest : public ::testing::Test {
protected:
    void SetUp() override {
        serviceBase::ServiceBase::resetConstructedForTests();
        catalogue = std::make_shared<services::staticDataService::StaticDataService>();
        for (auto [id, type] : std::vector<std::pair<int32_t, int32_t>>{{901, 9}, {925, 25}, {910, 10}, {912, 12}})
            catalogue->catalogue().items[id] = clothingKind(id, type);
        services::modelService::ServiceUtilityAccessor::STATICDATA_SERVICE = catalogue.get();
        clothing.setPetId(1);
    }
    void TearDown() override { services::modelService::ServiceUtilityAccessor::resetForTests(); }

    std::shared_ptr<services::staticDataService::StaticDataService> catalogue;
    PetClothing clothing;
};

TEST_F(PetClothingTest, LookUpsByTypeIdAndTheBuddy) {
    // Items arrive bare or in container entries; a repeated instance id keeps
    // its first row.
    clothing.addItems(Value(list({Value(item(11, 925)), Value(entry(item(12, 910))), Value(buddy(13, 3200)),
                                  Value(item(11, 912))})));
    EXPECT_EQ(clothing.getClothingIds(), (Ids{11, 12}));
    EXPECT_EQ(clothing.getStaticIds(), (Ids{925, 910}));
    EXPECT_EQ(clothing.getTypeIds(), (Ids{25, 10}));
    EXPECT_EQ(clothing.getClothingAndBuddyStaticIds(), (Ids{925, 910, 3200}));
    EXPECT_EQ(clothing.buddyId(), 3200);

    struct Case {
        int32_t type, staticId, descriptorId;
    };
    for (Case c : {Case{32, 3200, 0}, Case{12, -1, 0}, Case{25, 925, 925}, Case{10, 910, 910}})
        EXPECT_EQ(std::make_pair(clothing.getStaticIdForTypeId(c.type), clothing.getDescriptorId(c.type)),
                  std::make_pair(c.staticId, c.descriptorId))
            << c.type;
    EXPECT_EQ(clothing.getIdsOfTypeIds({9, 32, 12}), (Ids{-1, 3200, -1}));
    // No hat: the helmet; then a hat wins over it; without either, 0.
    EXPECT_EQ(clothing.getHatDescriptorId(), 925);
    clothing.addItems(Value(list({Value(item(14, 901))})));
    EXPECT_EQ(clothing.getHatDescriptorId(), 901);
    EXPECT_EQ(clothing.getGlassesDescriptorId(), 910);
    clothing.populateCleanOnAMFResponse(Value(list({Value(item(20, 912))})));
    EXPECT_EQ(clothing.getHatDescriptorId(), 0);
    EXPECT_EQ(clothing.petBuddy(), nullptr);
    EXPECT_EQ(clothing.getClothingIds(), (Ids{20}));
    // cleanup forgets only the buddy.
    clothing.addItems(Value(list({Value(buddy(21, 3201))})));
    clothing.cleanup();
    EXPECT_EQ(clothing.buddyId(), 0);
    EXPECT_EQ(clothing.getClothingIds(), (Ids{20}));
}

TEST_F(PetClothingTest, AnItemMissingFromTheCatalogueIsWornWithTypeMinusOne) {
    clothing.addItems(Value(list({Value(item(30, 4444)), Value(item(31, 901))})));
    EXPECT_EQ(clothing.getTypeIds(), (Ids{-1, 9}));
    EXPECT_EQ(clothing.getStaticIdForTypeId(-1), 4444);
    EXPECT_EQ(clothing.getHatDescriptorId(), 901);
    // Without any catalogue the rows are kept the same way.
    services::modelService::ServiceUtilityAccessor::STATICDATA_SERVICE = nullptr;
    clothing.addItems(Value(list({Value(item(32, 910))})));
    EXPECT_EQ(clothing.getTypeIds(), (Ids{-1, 9, -1}));
}

TEST_F(PetClothingTest, EventsApplyRemovalsBeforeAdditionsForThisPetOnly) {
    auto me = pet({.id = 1, .backpackId = 77});
    auto other = pet({.id = 2, .backpackId = 88});
    clothing.addItems(Value(list({Value(item(11, 901)), Value(buddy(13, 3200))})));

    // One list that adds and removes the same item leaves it worn; only the
    // first entry of an event counts; the buddy goes whichever it names.
    Value events = Value::array({Value(containerEvent("add", me, {item(12, 910), item(15, 912)})),
                                 Value(containerEvent("remove", me, {item(12, 910)})),
                                 Value(containerEvent("remove", me, {buddy(99, 3999)})),
                                 Value(containerEvent("remove", other, {item(11, 901)})), Value(petEvent(me))});
    EXPECT_TRUE(clothing.updateOnAMFEvents(events));
    EXPECT_EQ(clothing.getClothingIds(), (Ids{11, 12}));
    EXPECT_EQ(clothing.petBuddy(), nullptr);
    EXPECT_EQ(clothing.backpackId(), 77);

    // An update of the pet moves the backpack and reports no change; a
    // removal of what is not worn still counts as one.
    EXPECT_FALSE(clothing.updateOnAMFEvents(Value::array({Value(containerEvent("update", pet({.id = 1, .backpackId = 78}), {item(11, 901)}))})));
    EXPECT_EQ(clothing.backpackId(), 78);
    EXPECT_EQ(clothing.getClothingIds(), (Ids{11, 12}));
    EXPECT_TRUE(clothing.updateOnAMFEvents(Value::array({Value(containerEvent("remove", me, {item(40, 901)}))})));
    EXPECT_EQ(clothing.getClothingIds(), (Ids{11, 12}));
    // Events of another pet change nothing at all.
    EXPECT_FALSE(clothing.updateOnAMFEvents(Value::array({Value(containerEvent("add", other, {item(41, 901)}))})));
    EXPECT_EQ(clothing.backpackId(), 77);
}

}  // namespace
