// Item models, dock entries and medallion models.
#include <gtest/gtest.h>

#include "base/Report.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/models/DockItemModel.hpp"
#include "services/modelService/models/ItemModel.hpp"
#include "services/modelService/models/MedallionModel.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/RoomRecords.hpp"
#include "support/SeededRegistry.hpp"
#include "utilities/pObjectLibrary/amf/modelDescriptor/PPetDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PMedallion.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PMedallionDescriptor.hpp"

namespace {

using platform::base::Value;
using services::modelService::ServiceUtilityAccessor;
using services::modelService::models::DockItemModel;
using services::modelService::models::ItemModel;
using services::modelService::models::MedallionModel;
using services::staticDataService::models::ItemStaticModel;
namespace amf = ::utilities::pObjectLibrary::amf;

// The models under test find their services through static pointers in ServiceUtilityAccessor, not
// through arguments. The fixture points the catalogue slot at a fresh service for each test and
// clears the slots afterwards, so tests can't see each other's data.
class ItemModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the new service is constructed, as every test here constructs one in
        // the same process.
        serviceBase::ServiceBase::resetConstructedForTests();
        catalogue = std::make_shared<services::staticDataService::StaticDataService>();
        // A raw pointer that owns nothing: the catalogue member keeps the service alive until
        // after TearDown has cleared the slot.
        ServiceUtilityAccessor::STATICDATA_SERVICE = catalogue.get();
    }
    void TearDown() override {
        ServiceUtilityAccessor::STATICDATA_SERVICE = nullptr;
        // A test may point this slot at a registry local to its body, which is already destroyed
        // when TearDown runs.
        ServiceUtilityAccessor::REGISTRY_SERVICE = nullptr;
    }
    // Writes straight into the catalogue's map; an id that is already there gets a new entry
    // object.
    void add(int32_t id, const char* name, int32_t type, int32_t value) {
        catalogue->catalogue().items[id] = std::make_shared<ItemStaticModel>(id, name, type, value);
    }
    std::shared_ptr<services::staticDataService::StaticDataService> catalogue;
};

// The count sits on the inner inventory record, not on the medallion, so both are needed for a
// quantity to be read or changed.
std::shared_ptr<amf::object::model::PMedallion> medallion(int32_t quantity) {
    auto m = std::make_shared<amf::object::model::PMedallion>();
    auto inventory = std::make_shared<amf::object::model::PInventoryItem>();
    inventory->setQuantity(quantity);
    m->setInventoryItem(inventory);
    return m;
}

std::shared_ptr<amf::object::PContainerEntry> inventoryEntry(int32_t descriptorId, int32_t quantity) {
    auto i = std::make_shared<amf::object::model::PInventoryItem>();
    i->setDescriptorId(descriptorId);
    i->setQuantity(quantity);
    return testsupport::rooms::entry(i);
}

}  // namespace

TEST_F(ItemModelTest, ReadsTheCatalogueEntryOnceItExistsAndTheUrlsFromTheRegistry) {
    ItemModel item;
    item.setStaticId(77);
    // The id is set but the catalogue has no entry 77, so the getters fall back: empty name, type
    // -1, value 0.
    EXPECT_EQ(item.name(), "");
    EXPECT_EQ(item.typeId(), -1);
    EXPECT_EQ(item.value(), 0);
    EXPECT_EQ(item.iconUrl(), std::nullopt);
    // Fetched since: the next access finds it and keeps it.
    add(77, "Teapot", 2, 40);
    EXPECT_EQ(item.name(), "Teapot");
    auto entry = item.staticModel();
    // With the entry gone from the catalogue, a fresh lookup would find nothing. The same pointer
    // coming back shows that the item kept its own reference.
    catalogue->catalogue().items.erase(77);
    EXPECT_EQ(item.staticModel(), entry);
    EXPECT_EQ(item.typeId(), 2);
    EXPECT_EQ(item.value(), 40);
    EXPECT_TRUE(item.pPet().isObject());
    EXPECT_NE(item.pPet().asObject(), item.pPet().asObject()) << "a new object on every call";

    testsupport::SeededRegistry registry;
    registry.set("getItemIconURL", "http://assets.test/icons/^.png");
    registry.set("getItemURL", "http://assets.test/items/^.alib");
    ServiceUtilityAccessor::REGISTRY_SERVICE = &registry;
    // The "^" in the registry's pattern is replaced by the static id, 77 here.
    EXPECT_EQ(item.iconUrl(), std::optional<std::string>("http://assets.test/icons/77.png"));
    EXPECT_EQ(item.itemUrl(), std::optional<std::string>("http://assets.test/items/77.alib"));
}

// Keys are tried in the order descriptorId, class, staticId, and the first that gives a positive
// number wins. So 0, -3 and "x" are passed over, "12" is read as 12, and 4.9 is cut to 4. Empty or
// null data gives 0.
TEST(ItemModel, StaticIdOfLooseData) {
    struct Case {
        Value data;
        int32_t id;
    };
    const std::vector<Case> cases = {
        {Value::object({{"descriptorId", 5}, {"class", 9}}), 5},
        {Value::object({{"descriptorId", 0}, {"class", "12"}}), 12},
        {Value::object({{"class", -3}, {"staticId", "8"}}), 8},
        {Value::object({{"class", "x"}, {"staticId", 4.9}}), 4},
        {Value::object(), 0},
        {Value(nullptr), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemModel::getStaticIdFromAnyData(c.data), c.id) << c.id;
}

// Follows three numbers through one entry: the total, the pending part of it, and the quantity
// still available, which is total minus pending.
TEST_F(ItemModelTest, ADockEntryCountsTotalPendingAndAvailable) {
    add(40, "Hat", 9, 5);
    DockItemModel d;
    d.setDataFromContainer(inventoryEntry(40, 2));
    EXPECT_EQ(d.staticId(), 40);
    EXPECT_EQ(d.descriptorId(), 40);
    EXPECT_EQ(d.totalAmount(), 2);
    EXPECT_TRUE(d.isValid());
    EXPECT_EQ(d.categoryId(), 0) << "an entry set from a server record keeps category 0";

    d.addPendingStatus();
    d.addPendingStatus();
    // The third call has no effect: with a total of 2, pending stops at 2 and the quantity at 2 -
    // 2 = 0. The third removal below likewise stops at 0.
    d.addPendingStatus();
    EXPECT_EQ(d.pendingItemAmount(), 2) << "never above the total";
    EXPECT_EQ(d.quantity(), 0);
    d.removePendingStatus();
    d.removePendingStatus();
    d.removePendingStatus();
    EXPECT_EQ(d.pendingItemAmount(), 0);

    // The server may set a total below the pending amount.
    d.addPendingStatus();
    d.addPendingStatus();
    // A server record replaces the total, here 2 by 1, and leaves pending at 2. The quantity is
    // then 1 - 2 = -1, so callers can't rely on it being zero or more.
    d.setDataFromContainer(inventoryEntry(40, 1));
    EXPECT_EQ(d.pendingItemAmount(), 2);
    EXPECT_EQ(d.quantity(), -1);

    // Adds to the total, 1 + 3 = 4, where a server record would overwrite it.
    d.adjustQuantity(3);
    EXPECT_EQ(d.totalAmount(), 4);
    EXPECT_EQ(d.removeItemModel(), &d);
    EXPECT_EQ(d.totalAmount(), 3);
    // After the removal pending is 0, not 2 - 1 = 1: the count is dropped as a whole.
    EXPECT_EQ(d.pendingItemAmount(), 0);
    EXPECT_EQ(d.toGeneric().get("descriptorId").toInt32(), 40);
    EXPECT_EQ(d.toGeneric().get("quantity").toInt32(), 3);

    auto cleared = d.getItemsAndClear();
    // One element although the total was 3: the list holds the catalogue entry once, not once per
    // piece, and clearing sets the total to 0.
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].asRef(), std::static_pointer_cast<platform::base::Object>(catalogue->catalogue().items[40]));
    EXPECT_EQ(d.totalAmount(), 0);
}

// Errors go out through the static base::Report, so the test listens there and collects each
// report as one string of severity and message.
TEST_F(ItemModelTest, RemovingFromAnEmptyDockEntryIsReportedAndGoesNoLower) {
    std::vector<std::string> reports;
    platform::events::Listener onReport([&](platform::events::Event& e) {
        // The cast is unchecked; it relies on this listener being registered for TYPE_ERROR alone.
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    });
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    DockItemModel d;
    d.adjustQuantity(1);
    d.addPendingStatus();
    d.removeItemModel();
    // The first removal took the total from 1 to 0. This one finds 0, changes nothing and causes
    // the single report.
    d.removeItemModel();
    // The listener captures a local by reference, and Report outlives this test, so it must be
    // detached before the test ends.
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    EXPECT_EQ(d.totalAmount(), 0);
    EXPECT_EQ(d.pendingItemAmount(), 0);
    EXPECT_EQ(reports,
              std::vector<std::string>{"SEV_4_ERROR Attempted to remove item when none are left (quantity is zero)"});
    d.adjustQuantity(-1);
    EXPECT_EQ(d.totalAmount(), -1) << "only removal guards against going below 0";
}

// The second argument of adjustQuantity is the server's count. It decides the total only once the
// entry has a medallion; otherwise the first argument is added as usual.
TEST_F(ItemModelTest, AMedallionEntryFollowsTheServersCountAndReadsAsAMedallion) {
    add(12, "Wooly", 4, 0);
    DockItemModel plain;
    plain.adjustQuantity(3);
    // 3 + 1 = 4; the 7 is ignored.
    plain.adjustQuantity(1, 7);
    EXPECT_EQ(plain.totalAmount(), 4) << "no medallion: the count is not taken";
    // Setting the static id also looks up the category from the catalogue type: type 4 gives
    // category 3.
    plain.setStaticId(12);
    EXPECT_EQ(plain.categoryId(), 3);

    DockItemModel d;
    d.setStaticId(12);
    d.adjustQuantity(3);
    auto first = medallion(3);
    d.setMedallion(first, nullptr);
    // The first medallion stays; a second call does not replace it.
    d.setMedallion(medallion(9), nullptr);
    EXPECT_EQ(d.medallionModel()->medallion(), first);
    // Having a medallion overrides the catalogue, where item 12 has type 4.
    EXPECT_EQ(d.typeId(), 33);
    d.adjustQuantity(1, 7);
    // The server's 7 replaces the total, which would otherwise be 3 + 1 = 4. It is also written
    // through to the inventory record of the medallion that was passed in, so other holders of
    // that record see it.
    EXPECT_EQ(d.totalAmount(), 7);
    EXPECT_EQ(d.medallionModel()->quantity(), 7);
    EXPECT_EQ(first->getInventoryItem()->getQuantity(), 7);
    // Same id as before, set again because the category is worked out at this call: the first time
    // the type was still 4, now it is 33.
    d.setStaticId(12);
    EXPECT_EQ(d.categoryId(), 0) << "type 33 lies outside the category table";
}

TEST(MedallionModel, WildWithoutAPetAndZeroWithoutRecords) {
    auto descriptor = std::make_shared<amf::staticData::modelDescriptor::PMedallionDescriptor>();
    descriptor->setDescriptorId(61);
    // The model keeps the descriptor it is given and asks it on each call, so adding a pet to the
    // descriptor further down changes the answer of this same model.
    MedallionModel wild(medallion(2), descriptor);
    EXPECT_TRUE(wild.isWildMedallion());
    EXPECT_EQ(wild.descriptorId(), 61);
    EXPECT_EQ(wild.quantity(), 2);
    descriptor->setAssociatedPetDescriptor(std::make_shared<amf::modelDescriptor::PPetDescriptor>());
    EXPECT_FALSE(wild.isWildMedallion());

    // Without a descriptor a medallion counts as wild, and both numbers read 0.
    MedallionModel bare(nullptr, nullptr);
    EXPECT_TRUE(bare.isWildMedallion());
    EXPECT_EQ(bare.descriptorId(), 0);
    EXPECT_EQ(bare.quantity(), 0);
    // The quantity lives in the inventory record alone. With no record to write to, the call does
    // nothing and the quantity still reads 0; a medallion that has no inventory record behaves the
    // same.
    bare.setQuantity(5);
    EXPECT_EQ(bare.quantity(), 0);
    MedallionModel noInventory(std::make_shared<amf::object::model::PMedallion>(), nullptr);
    noInventory.setQuantity(5);
    EXPECT_EQ(noInventory.quantity(), 0);
}
