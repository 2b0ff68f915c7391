// Server views and the inventory dock: records, server container events,
// the page player's changes and pending drops with their events in order,
// the new-item list, filters, the name order by UTF-16 code units and the
// medallion pages.
#include <gtest/gtest.h>

#include <random>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/ViewsCollection.hpp"
#include "services/modelService/events/DockModelEvent.hpp"
#include "services/modelService/events/DockModelIngredientsEvent.hpp"
#include "services/modelService/models/DockViewModel.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PMedallion.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"

namespace {

namespace pol = utilities::pObjectLibrary::amf;
using platform::base::Value;
using services::modelService::events::DockModelEvent;
using services::modelService::models::DockViewModel;
using testsupport::WorldModelKit;
using Names = std::vector<std::string>;

// Wraps the values in a shared platform Array, the form in which apply hands its records to the
// views collection.
Value list(std::vector<Value> values) { return Value(std::make_shared<platform::base::Array>(std::move(values))); }

// Records and container events carry their models inside container entries, so both view contents
// and containerEvent go through this wrapper. The medallion calls pass bare models instead.
Value entryOf(const std::shared_ptr<pol::object::PModel>& model) {
    auto e = std::make_shared<pol::object::PContainerEntry>();
    e->setEntry(model);
    return Value(e);
}

// A stock row with an absolute quantity: merging it into the dock sets the total to this number
// rather than adding to it. The same builder supplies the count inside a medallion.
std::shared_ptr<pol::object::model::PInventoryItem> inventory(int32_t descriptorId, int32_t quantity) {
    auto i = std::make_shared<pol::object::model::PInventoryItem>();
    i->setDescriptorId(descriptorId);
    i->setQuantity(quantity);
    return i;
}

// The count sits in a nested inventory item that repeats the medallion's descriptor id, so a
// medallion has no quantity of its own here.
std::shared_ptr<pol::object::model::PMedallion> medallion(int32_t descriptorId, int32_t count) {
    auto m = std::make_shared<pol::object::model::PMedallion>();
    m->setDescriptorId(descriptorId);
    m->setInventoryItem(inventory(descriptorId, count));
    return m;
}

// A plain item has no quantity. In an add or remove event it stands for one unit, while inside a
// dock record it counts for nothing.
std::shared_ptr<pol::object::model::container::PItem> item(int32_t descriptorId) {
    auto i = std::make_shared<pol::object::model::container::PItem>();
    i->setDescriptorId(descriptorId);
    return i;
}

// The entries are pushed into the contents array the view already holds, so PView must come with a
// non-null array when constructed.
std::shared_ptr<pol::object::model::container::PView> view(int32_t descriptorId, std::vector<Value> entries) {
    auto v = std::make_shared<pol::object::model::container::PView>();
    v->setDescriptorId(descriptorId);
    for (auto& e : entries) v->getContents()->push_back(e);
    return v;
}

// The target view is empty and serves to carry the id by which the event finds its view model.
// What was added or removed travels in the entries, so every value in models must hold a PModel
// reference.
Value containerEvent(const std::string& type, int32_t viewId, std::vector<Value> models) {
    auto e = std::make_shared<pol::event::PContainerEvent>();
    e->setType(type);
    e->setTarget(view(viewId, {}));
    auto entries = std::make_shared<platform::base::Array>();
    for (auto& m : models) entries->push_back(entryOf(m.asRefOf<pol::object::PModel>()));
    e->setEntries(entries);
    return Value(e);
}

// The catalogue: names in no order of their ids, two of them outside the
// Basic Multilingual Plane and one in its private use area.
const char* CATALOGUE = R"({"items": [
    {"descriptorId": 101, "name": "lamp", "typeId": 2},
    {"descriptorId": 102, "name": "Armchair", "typeId": 2},
    {"descriptorId": 103, "name": "bed", "typeId": 4},
    {"descriptorId": 104, "name": "Zebra rug", "typeId": 7},
    {"descriptorId": 105, "name": "\ud83d\ude00 smile", "typeId": 7},
    {"descriptorId": 106, "name": "\uff21 wide", "typeId": 7},
    {"descriptorId": 500, "name": "Fox medallion", "typeId": 9},
    {"descriptorId": 501, "name": "Owl medallion", "typeId": 9}],
  "medallions": [{"descriptorId": 500, "associatedPetDescriptor": 40}, {"descriptorId": 501}],
  "pets": [{"classId": 40}]})";

// The tests call the models directly and read the raised events back from a log. The kit therefore
// runs with its server switched off, and nothing arrives from outside while a test is checking the
// order of events.
struct Dock : ::testing::Test {
    WorldModelKit kit{[] {
        WorldModelKit::Options o;
        o.startServer = false;
        return o;
    }()};
    std::shared_ptr<DockViewModel> dock;
    std::vector<std::string> log;  // "<identifier> <entries' ids>"
    // Turns a dock event into one line, such as "ITEM_ADDED 101 103" for two entries. An event
    // without an array, or with an empty one, leaves the bare identifier, which is how
    // ITEMS_AVAILABLE and SESSION_ITEM_ADDED appear in the expectations. Events of other classes
    // are passed over.
    platform::events::Listener onDock{[this](platform::events::Event& e) {
        auto* d = dynamic_cast<DockModelEvent*>(&e);
        if (!d) return;
        std::string line = d->eventIdentifier();
        if (d->affectedItemsArray())
            for (const auto& entry : *d->affectedItemsArray()) line += " " + std::to_string(entry->staticId());
        log.push_back(line);
    }};
    // SetUp and TearDown both walk this list, so an identifier added here is registered and
    // removed together.
    const std::vector<std::string> ids{"ITEMS_AVAILABLE", "ITEM_ADDED", "ITEM_REMOVED", "SESSION_ITEM_ADDED"};

    // The catalogue is loaded before any record is applied, because the dock passes over inventory
    // ids the catalogue does not know. The cast also checks that the model returned for the dock
    // view really is a DockViewModel.
    void SetUp() override {
        ASSERT_TRUE(kit.start());
        ASSERT_TRUE(kit.catalogue->addCatalogue(CATALOGUE));
        for (const auto& id : ids) kit.model->addEventListener(id, onDock);
        dock = std::dynamic_pointer_cast<DockViewModel>(kit.model->getDockViewModel());
        ASSERT_NE(dock, nullptr);
    }
    // The listener writes to log, and both are declared after kit and so destroyed before it.
    // Removing the listener here keeps the model from calling it while the kit shuts down.
    void TearDown() override {
        for (const auto& id : ids) kit.model->removeEventListener(id, onDock);
    }
    // Hands over the lines gathered so far and empties the log, so a later check sees just what
    // happened since this call. Tests also call it for that effect alone, to drop the events of
    // their preparation.
    std::vector<std::string> events() {
        auto l = log;
        log.clear();
        return l;
    }
    // Ids in the dock's own name order. With all set to false, entries with nothing available are
    // left out; with true they are included.
    std::vector<int32_t> sorted(bool all = false) const {
        std::vector<int32_t> out;
        for (const auto& e : dock->getAllSortedItems(all)) out.push_back(e->staticId());
        return out;
    }
    // Dereferences without a check, so the id must have an entry. Where it might be gone, test
    // getDockItemModelByClassId for null first.
    services::modelService::models::DockItemModel& entry(int32_t id) {
        return *std::dynamic_pointer_cast<services::modelService::models::DockItemModel>(
            dock->getDockItemModelByClassId(id));
    }
    // Takes the same route as a batch of server events: the collection picks the view model by the
    // target's id, and the dock does the rest.
    void apply(std::vector<Value> records) {
        kit.model->viewsCollection->updateOnAMFEvents(list(std::move(records)));
    }
};

}  // namespace

// Covers filling an empty dock from a record, the counts and filters over it, and the merge of a
// second record.
TEST_F(Dock, ARecordFillsTheDockInNameOrderByCodeUnits) {
    EXPECT_FALSE(dock->populated());
    dock->setData(view(15, {entryOf(inventory(101, 2)), entryOf(inventory(102, 1)), entryOf(inventory(103, 1)),
                            entryOf(inventory(104, 3)), entryOf(inventory(105, 1)), entryOf(inventory(106, 1)),
                            entryOf(inventory(999, 5)),  // not in the catalogue
                            entryOf(item(101))}));
    EXPECT_EQ(events(), (Names{"ITEMS_AVAILABLE"}));
    EXPECT_TRUE(dock->populated());
    // Capitals first; U+1F600 (surrogates D83D DE00) before U+FF21.
    EXPECT_EQ(sorted(), (std::vector<int32_t>{102, 104, 103, 101, 105, 106}));
    // Eight entries went in, but id 999 is unknown and the plain item is not an inventory row,
    // which leaves six kinds.
    EXPECT_EQ(dock->itemTypeCount(), 6);
    // 2 + 1 + 1 + 3 + 1 + 1 = 9. Neither the 5 of id 999 nor the plain item 101 is counted.
    EXPECT_EQ(dock->totalItemCount(), 9);
    EXPECT_TRUE(dock->itemsThisSessionDescriptorIds().empty()) << "a record adds nothing new";

    std::vector<int32_t> byType;
    // Filtering keeps the name order: "Zebra rug", then the emoji name, then the wide letter.
    for (const auto& e : dock->filterByType(7)) byType.push_back(e->staticId());
    EXPECT_EQ(byType, (std::vector<int32_t>{104, 105, 106}));
    // This sums quantities, not kinds: type 2 gives 2 + 1 and type 4 gives 1. The types 0 and -3
    // match no entry and add nothing.
    EXPECT_EQ(dock->filteredItemCount({2, 4, 0, -3}), 4);
    EXPECT_EQ(dock->filterByTypes({4}).size(), 1u);
    // An empty list of types means no entries, not an absent filter.
    EXPECT_TRUE(dock->filterByTypes({}).empty());

    // A second record merges: the quantities it names replace the totals.
    dock->setData(view(15, {entryOf(inventory(101, 7))}));
    // The total is 7 and not 2 + 7, and entry 104, which the second record does not name, keeps
    // its 3.
    EXPECT_EQ(entry(101).totalAmount(), 7);
    EXPECT_EQ(entry(104).totalAmount(), 3);
}

// Follows entry 101 through one chain of changes. The available quantity is the total less the
// pending units, which are drops accepted but not yet confirmed by a removal from the page.
TEST_F(Dock, ServerEventsAndThePagePlayerChangeQuantitiesAndPendingDrops) {
    dock->setData(view(15, {entryOf(inventory(101, 3)), entryOf(inventory(102, 1))}));
    // Drops the ITEMS_AVAILABLE of the record, so the first step starts with an empty log.
    events();
    struct Step {
        const char* what;
        std::function<void()> run;
        Names events;
        int32_t total, pending, available;  // of entry 101 (-1: gone)
    };
    // The steps share one dock and each starts from the state the one before it left, so they
    // cannot be reordered or run alone. For entry 101 the total goes 3, 2, 1 and then gone, while
    // pending goes 0, 1, 0, 1, 0.
    const Step steps[] = {
        {"server add of a new id: new first, then added", [&] { apply({containerEvent("add", 15, {Value(item(103))})}); },
         {"SESSION_ITEM_ADDED", "ITEM_ADDED 103"}, 3, 0, 3},
        {"server add of another view: nothing", [&] { apply({containerEvent("add", 99, {Value(item(101))})}); }, {}, 3, 0, 3},
        {"the page player's view: nothing", [&] { apply({containerEvent("add", 4251, {Value(item(101))})}); }, {}, 3, 0, 3},
        {"accepted drop", [&] { kit.model->itemDropAcceptedByLegacy(101); }, {"ITEM_REMOVED 101"}, 3, 1, 2},
        {"server remove keeps the pending unit", [&] { apply({containerEvent("remove", 15, {Value(item(101))})}); },
         {"ITEM_REMOVED 101"}, 2, 1, 1},
        {"page remove consumes it", [&] { dock->updateFromBridge("remove", {101}); }, {"ITEM_REMOVED 101"}, 1, 0, 1},
        {"accepted twice with a total of 1", [&] {
             // The first call raises pending from 0 to 1. The second would pass the total of 1, so
             // pending stays at 1 and available at 0, yet the removal event is raised both times.
             kit.model->itemDropAcceptedByLegacy(101);
             kit.model->itemDropAcceptedByLegacy(101);
         },
         {"ITEM_REMOVED 101", "ITEM_REMOVED 101"}, 1, 1, 0},
        {"rejected drop: back and new", [&] { kit.model->itemDropRejectedByLegacy(101); },
         {"SESSION_ITEM_ADDED", "ITEM_ADDED 101"}, 1, 0, 1},
        {"accepted, then rejected while still new", [&] {
             // Entry 102 has its single unit put on hold here, which touches neither entry 101 nor
             // the new-item list.
             kit.model->itemDropAcceptedByLegacy(102);
             // Entry 103 has been on the new-item list since the first step, so a rejected drop
             // raises ITEM_ADDED without another SESSION_ITEM_ADDED. The step before shows the
             // other case, where 101 was not yet on the list.
             kit.model->itemDropRejectedByLegacy(103);
         },
         {"ITEM_REMOVED 102", "ITEM_ADDED 103"}, 1, 0, 1},
        {"server remove to 0 takes the entry out", [&] { apply({containerEvent("remove", 15, {Value(item(101))})}); },
         {"ITEM_REMOVED 101"}, -1, 0, 0},
        {"drops of an id without entry: nothing", [&] {
             // The previous step removed entry 101, so none of these three calls may create it
             // again or raise an event.
             kit.model->itemDropAcceptedByLegacy(101);
             kit.model->itemDropRejectedByLegacy(101);
             apply({containerEvent("remove", 15, {Value(item(101))})});
         },
         {}, -1, 0, 0},
    };
    for (const auto& s : steps) {
        s.run();
        // Reading the log also clears it, which keeps the events of one step out of the next
        // comparison.
        EXPECT_EQ(events(), s.events) << s.what;
        auto held = dock->getDockItemModelByClassId(101);
        // For a removed entry the check ends here, because the entry helper below would
        // dereference null.
        if (s.total == -1) {
            EXPECT_EQ(held, nullptr) << s.what;
            continue;
        }
        ASSERT_NE(held, nullptr) << s.what;
        EXPECT_EQ(entry(101).totalAmount(), s.total) << s.what;
        EXPECT_EQ(entry(101).pendingItemAmount(), s.pending) << s.what;
        EXPECT_EQ(held->quantity(), s.available) << s.what;
    }
    // 101 left the new-item list with its entry; 103 came first, 101 after.
    EXPECT_EQ(dock->itemsThisSessionDescriptorIds(), (std::vector<int32_t>{103}));
}

// Follows new items from the page player through a save, a clear and a restore, starting with a
// unit that arrives already pending.
TEST_F(Dock, APendingAdditionFromThePagePlayerAndTheSavedNewItems) {
    // The last argument marks the added unit as pending: total 1, pending 1, available 0. Such a
    // unit raises a removal followed by an addition and does not join the new-item list.
    dock->updateFromBridge("add", {104, 999}, true);  // 999: unknown, passed over
    EXPECT_EQ(events(), (Names{"ITEM_REMOVED 104", "ITEM_ADDED 104"}));
    EXPECT_EQ(entry(104).totalAmount(), 1);
    EXPECT_EQ(entry(104).pendingItemAmount(), 1);
    EXPECT_EQ(entry(104).quantity(), 0);
    // With nothing available, entry 104 shows up only when all entries are asked for.
    EXPECT_TRUE(dock->getAllSortedItems().empty());
    EXPECT_EQ(dock->getAllSortedItems(true).size(), 1u);
    EXPECT_TRUE(dock->itemsThisSessionDescriptorIds().empty());
    // A type other than add or remove leaves the dock alone and raises nothing.
    dock->updateFromBridge("launch", {104});
    EXPECT_TRUE(events().empty());

    // The new-item event comes once for every new id, before a single ITEM_ADDED that names both.
    // The list puts the newest id first, so 103 stands ahead of 101.
    dock->updateFromBridge("add", {101, 103});
    EXPECT_EQ(events(), (Names{"SESSION_ITEM_ADDED", "SESSION_ITEM_ADDED", "ITEM_ADDED 101 103"}));
    EXPECT_EQ(dock->itemsThisSessionDescriptorIds(), (std::vector<int32_t>{103, 101}));
    // A record below the pending amount leaves a negative available quantity.
    dock->setData(view(15, {entryOf(inventory(104, 0))}));
    EXPECT_EQ(entry(104).quantity(), -1);
    EXPECT_TRUE(dock->filterByTypes({7}).empty());
    // Giving back the pending unit works like a rejected drop in one respect: the id joins the
    // front of the new-item list, even though its total is 0 here.
    dock->removeAllItemsPendingStatus();
    EXPECT_EQ(entry(104).pendingItemAmount(), 0);

    // The saved objects follow the list order 104, 103, 101, so the last one checked is 101 with
    // its single unit.
    auto saved = dock->getNewItemsForSessionGenericObjects();
    ASSERT_EQ(saved.size(), 3u);  // 104 joined when its drop was given back
    EXPECT_EQ(saved.at(0).get("descriptorId").toInt32(), 104);
    EXPECT_EQ(saved.at(1).get("descriptorId").toInt32(), 103);
    EXPECT_EQ(saved.at(2).get("quantity").toInt32(), 1);
    // Clearing drops the entries and resets the page count but keeps the new-item ids and the
    // populated mark. The list therefore still has three places, and a caller must expect null in
    // them.
    dock->clear();
    auto after = dock->getNewItemsForSession();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], nullptr);
    EXPECT_EQ(dock->currentPageToRequestCount(), 0);
    EXPECT_TRUE(dock->populated());

    // Restored from the page: no catalogue asked, nothing raised.
    events();
    // The saved list replaces the current one in the order given. Id 103 comes without a quantity
    // and is left out, whereas 777 gets an entry with total 4 although the catalogue does not know
    // it.
    dock->setItemsThisSessionFromBridge(Value::array({Value::object({{"descriptorId", 777}, {"quantity", 4}}),
                                                      Value::object({{"descriptorId", 103}}),
                                                      Value::object({{"descriptorId", 101}, {"quantity", 2}})}));
    EXPECT_EQ(dock->itemsThisSessionDescriptorIds(), (std::vector<int32_t>{777, 101}));
    EXPECT_EQ(entry(777).totalAmount(), 4);
    EXPECT_TRUE(events().empty());
}

// Medallions live in a DockViewModel of their own, filled page by page. Unlike dock items, they
// keep their entry when the count reaches 0.
TEST_F(Dock, MedallionsListsPagesAndTheirDock) {
    auto medallions = std::dynamic_pointer_cast<DockViewModel>(kit.model->getMedallionViewModel());
    auto& views = *kit.model->viewsCollection;
    // An empty page still counts as an answer: it populates the view, moves the page count to 1
    // and marks the list as complete.
    views.updateDockViewOnMedallions(Value::array(), true);
    EXPECT_EQ(events(), (Names{"ITEMS_AVAILABLE"}));
    EXPECT_TRUE(medallions->populated());
    EXPECT_EQ(medallions->currentPageToRequestCount(), 1);
    EXPECT_TRUE(medallions->haveAllItems());

    // The plain item is passed over, leaving two kinds. Medallion 501 is taken in although its
    // count is 0.
    views.updateDockViewOnMedallions(Value::array({Value(medallion(500, 2)), Value(item(101)), Value(medallion(501, 0))}),
                                     true);
    EXPECT_EQ(medallions->currentPageToRequestCount(), 2);
    EXPECT_FALSE(medallions->haveAllItems()) << "three elements, two of them medallions";
    EXPECT_EQ(medallions->itemTypeCount(), 2);
    auto fox = medallions->getDockItemModelByClassId(500);
    ASSERT_NE(fox->medallionModel(), nullptr);
    // The entry reports type 33 in place of the catalogue's 9, so filters for medallions must ask
    // for 33.
    EXPECT_EQ(fox->typeId(), 33);
    // What decides is the catalogue's associated pet: 500 names pet 40, while 501 names none and
    // so counts as wild.
    EXPECT_FALSE(fox->medallionModel()->isWildMedallion());
    EXPECT_TRUE(medallions->getDockItemModelByClassId(501)->medallionModel()->isWildMedallion());
    // A medallion at 0 stays: filtered by its type, not among the available.
    EXPECT_EQ(medallions->filterByTypes({33}).size(), 2u);
    EXPECT_EQ(medallions->getAllSortedItems().size(), 1u);

    // Not the medallion call: merged, the pages untouched.
    views.updateDockViewOnMedallions(Value::array({Value(medallion(500, 5))}), false);
    EXPECT_EQ(medallions->currentPageToRequestCount(), 2);
    // The merge updates the entry in place, so the pointer fetched before the call already shows
    // the new count.
    EXPECT_EQ(fox->quantity(), 5);
    // A server remove sets the count the record carries; the entry stays.
    events();
    // The count drops from 5 straight to 0, because the medallion's own number is taken. A plain
    // item in the dock would take off one unit.
    apply({containerEvent("remove", 4170, {Value(medallion(500, 0))})});
    EXPECT_EQ(events(), (Names{"ITEM_REMOVED 500"}));
    EXPECT_EQ(fox->quantity(), 0);
    EXPECT_NE(medallions->getDockItemModelByClassId(500), nullptr);
    medallions->resetHaveAllItems();
    EXPECT_EQ(medallions->currentPageToRequestCount(), 0);
    EXPECT_FALSE(medallions->haveAllItems());
}

TEST_F(Dock, TheViewsCollectionMakesModelsByIdAndPassesLauncherIngredients) {
    auto& views = *kit.model->viewsCollection;
    // An id without a special model gets a plain, unlocked view model on first request. A second
    // request returns the same instance, so callers share its state.
    auto plain = views.getViewById(999);
    EXPECT_EQ(std::dynamic_pointer_cast<DockViewModel>(plain), nullptr);
    EXPECT_FALSE(plain->locked());
    EXPECT_EQ(plain->getEditableViewModel()->descriptorId(), 999);
    EXPECT_EQ(views.getViewById(999), plain);

    // A container event before any record makes the dock and applies it.
    kit.model->viewsCollection->clear();
    apply({containerEvent("add", 15, {Value(item(102))})});
    auto fresh = std::dynamic_pointer_cast<DockViewModel>(kit.model->getDockViewModel());
    EXPECT_NE(fresh, dock);
    // The event gives the dock an entry, but only a record marks it as populated.
    EXPECT_FALSE(fresh->populated());
    EXPECT_EQ(fresh->getDockItemModelByClassId(102)->quantity(), 1);

    std::vector<Value> got;
    platform::events::Listener onIngredients([&](platform::events::Event& e) {
        // The cast is unchecked and relies on this listener being registered for a single
        // identifier, whose events are of this class.
        got.push_back(static_cast<services::modelService::events::DockModelIngredientsEvent&>(e).itemIds());
    });
    kit.model->addEventListener("COMBINER_INGREDIENTS_RECEIVED", onIngredients);
    // Anything but an object leaves the details unset, so passing an empty Value builds a launcher
    // event without details.
    auto launcher = [](Value details) {
        auto e = std::make_shared<pol::event::PViewLauncherEvent>();
        e->setViewId(4180);
        if (details.isObject()) e->setDetails(details.asObject());
        return Value(e);
    };
    // Of the three launchers, the second has no details and the third an empty ingredient list.
    // Neither raises an event, so one arrives, with both ids of the first.
    apply({launcher(Value::object({{"ingredients", Value::array({12, 13})}})), launcher(Value()),
           launcher(Value::object({{"ingredients", Value::array()}}))});
    // The listener refers to the local vector got. It is removed before the assertion, because a
    // failing ASSERT returns at once and would skip a later removal.
    kit.model->removeEventListener("COMBINER_INGREDIENTS_RECEIVED", onIngredients);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 2u);
    EXPECT_EQ(got[0].at(1).toInt32(), 13);
}

TEST(DockSort, UTF16CodeUnitsOfRandomNamesOutsideThePlaneToo) {
    // The sort key against an independent UTF-16 encoding of code points.
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> pick(0, 5);
    // The ranges cover UTF-8 lengths of one to four bytes. The one from 0xE000 matters most: those
    // units sort above the surrogates, so there UTF-16 order differs from code point order.
    const uint32_t ranges[][2] = {{0x41, 0x7A}, {0xC0, 0x2FF}, {0x3040, 0x30FF}, {0xE000, 0xFFFD}, {0x1F300, 0x1F6FF}, {0x10000, 0x10FFFF}};
    // Encodes one code point by hand, independent of the code under test. For example U+FF21 gives
    // EF BC A1, the bytes used in the fixed cases at the end.
    auto utf8 = [](uint32_t cp) {
        std::string s;
        if (cp < 0x80) s += char(cp);
        else if (cp < 0x800) s += char(0xC0 | (cp >> 6)), s += char(0x80 | (cp & 63));
        else if (cp < 0x10000) s += char(0xE0 | (cp >> 12)), s += char(0x80 | ((cp >> 6) & 63)), s += char(0x80 | (cp & 63));
        else s += char(0xF0 | (cp >> 18)), s += char(0x80 | ((cp >> 12) & 63)), s += char(0x80 | ((cp >> 6) & 63)), s += char(0x80 | (cp & 63));
        return s;
    };
    std::string previous;
    for (int n = 0; n < 2000; ++n) {
        std::string name;
        std::u16string expected;
        for (int k = 0; k < 4; ++k) {
            auto& r = ranges[pick(random)];
            uint32_t cp = std::uniform_int_distribution<uint32_t>(r[0], r[1])(random);
            if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0x41;
            name += utf8(cp);
            if (cp >= 0x10000) {
                // For U+1F600 the offset is 0xF600: its upper ten bits 0x3D give D83D, and the
                // lower ten 0x200 give DE00.
                expected += char16_t(0xD800 + ((cp - 0x10000) >> 10));
                expected += char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
            } else {
                expected += char16_t(cp);
            }
        }
        ASSERT_EQ(DockViewModel::sortKey(name), expected) << name;
        // The order read from the UTF-8 texts is the order of their keys.
        EXPECT_EQ(DockViewModel::nameLess(previous, name), DockViewModel::sortKey(previous) < expected) << previous << " " << name;
        // Checking both directions shows the order is strict: equal names must yield false either
        // way.
        EXPECT_EQ(DockViewModel::nameLess(name, previous), expected < DockViewModel::sortKey(previous)) << name << " " << previous;
        previous = name;
    }
    EXPECT_TRUE(DockViewModel::nameLess("\xf0\x9f\x98\x80", "\xef\xbc\xa1"));  // U+1F600 before U+FF21
    EXPECT_FALSE(DockViewModel::nameLess("\xef\xbc\xa1", "\xf0\x9f\x98\x80"));
    // Case is not folded: Z is 0x5A and a is 0x61, so capitals come first. A name also precedes
    // any longer name that begins with it.
    EXPECT_TRUE(DockViewModel::nameLess("Zebra", "apple"));
    EXPECT_TRUE(DockViewModel::nameLess("lamp", "lamps"));
    // The bad byte becomes one U+FFFD and the b after it survives. The literal is split because b
    // is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(DockViewModel::sortKey("a\xff" "b"), (std::u16string{u'a', 0xFFFD, u'b'}));  // malformed byte
}
