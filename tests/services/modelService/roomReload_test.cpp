// The room reload comparison: which entries of a room received again are
// updated, added or removed, and what the room model tells its listeners.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "services/modelService/events/RoomModelEvent.hpp"
#include "services/modelService/models/RoomModel.hpp"
#include "services/modelService/models/RoomModelDifference.hpp"
#include "support/RoomRecords.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PBuildableItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PChristmasTreeItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PJackOLanternItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSaplingItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSeedlingItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PStateItem.hpp"

namespace {

using namespace testsupport::rooms;
using services::modelService::events::RoomModelEvent;
using services::modelService::models::RoomModel;
using services::modelService::models::RoomModelDifference;
namespace state = ::utilities::pObjectLibrary::amf::object::decoration;

Value stateRecord(int32_t value) {
    auto s = std::make_shared<state::PStateItem>();
    s->setState(value);
    return Value(s);
}
Value buildable(int32_t current, int32_t max) {
    auto s = std::make_shared<state::PBuildableItem>();
    s->setCurrentState(current);
    s->setMaxState(max);
    return Value(s);
}
Value lantern(int32_t eyes) {
    auto s = std::make_shared<state::PJackOLanternItem>();
    s->setEyes(eyes);
    return Value(s);
}
Value tree(int32_t ornament3) {
    auto s = std::make_shared<state::PChristmasTreeItem>();
    s->setOrnament3(ornament3);
    return Value(s);
}
Value sapling(int32_t trunk) {
    auto s = std::make_shared<state::PSaplingItem>();
    s->setTrunk(trunk);
    return Value(s);
}
Value seedling(int32_t status) {
    auto s = std::make_shared<state::PSeedlingItem>();
    s->setStatus(status);
    return Value(s);
}

// Entries named by labels, so a case can say which entries land where.
struct Labelled {
    // held is the room as it was, fresh the room received again. The vectors keep the order of
    // insertion, which becomes the order of the room contents and so decides which of two similar
    // entries is found first.
    std::vector<std::pair<std::string, EntryPtr>> held, fresh;
    void h(std::string name, EntryPtr e) { held.emplace_back(std::move(name), std::move(e)); }
    void n(std::string name, EntryPtr e) { fresh.emplace_back(std::move(name), std::move(e)); }
    std::shared_ptr<amf::model::container::PRoom> room(const std::vector<std::pair<std::string, EntryPtr>>& entries) {
        // The member function hides the builder of the same name, so this call needs its
        // namespace; a bare room(1) would find the member and not compile. Each room gets id 1, so
        // the two sides are one room.
        auto r = testsupport::rooms::room(1);
        for (const auto& [name, e] : entries) r->getContents()->push_back(Value(e));
        return r;
    }
    // Turns a reported list into labels joined by spaces, in the order reported, so the expected
    // strings check the order too: "other new" would fail as "new other". An entry found on
    // neither side shows as "?".
    std::string names(const std::vector<std::shared_ptr<services::modelService::records::IPContainerEntry>>& list) {
        std::string out;
        for (const auto& e : list) {
            std::string name = "?";
            // Both sides are searched because the updated and added lists hold entries of the new
            // room, the removed list those of the held one.
            for (const auto* side : {&held, &fresh})
                for (const auto& [n, candidate] : *side)
                    if (candidate.get() == dynamic_cast<amf::PContainerEntry*>(e.get())) name = n;
            out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
};

struct Case {
    const char* what;
    std::function<void(Labelled&)> build;
    const char* updated;
    const char* added;
    const char* removed;
};

}  // namespace

// The cases run through one shared difference object, so they also need each compare() to start
// its lists anew; an entry left from an earlier case would appear as an extra name.
TEST(RoomModelDifference, SortsTheEntriesOfARoomReceivedAgain) {
    const std::vector<Case> cases = {
        {"same pets, doors to different rooms, equal states, same places: nothing",
         [](Labelled& l) {
             for (auto* side : {&l.held, &l.fresh}) {
                 // The equal state record matters here: an item without one is updated even when
                 // nothing else changed, as the next case shows.
                 side->emplace_back("", entry(item(5, 100, {stateRecord(2)}), {Value(iso(1, 1, 2))}));
                 side->emplace_back("", entry(item(6, 101, {buildable(3, 9)}), {Value(iso(2, 1))}));
                 side->emplace_back("", entry(door(7, 30), {Value(iso(4, 4))}));
                 side->emplace_back("", entry(door(8, 30), {Value(iso(5, 5))}));
                 side->emplace_back("", entry(pet(3), {Value(iso(6, 6, 1))}));
             }
         },
         "", "", ""},
        {"a plain item in its place is updated on every reload",
         [](Labelled& l) {
             l.h("h", entry(item(5, 100), {Value(iso(1, 1))}));
             l.n("n", entry(item(5, 100), {Value(iso(1, 1))}));
         },
         "n", "", ""},
        {"an item with instance id 0 is never updated, wherever it stands",
         [](Labelled& l) {
             // The place changes from (1, 1) to (9, 9), which would be an update for another id.
             // The pair still counts as matched, since the new entry is not added and the held one
             // not removed.
             l.h("h", entry(item(0, 100), {Value(iso(1, 1))}));
             l.n("n", entry(item(0, 100), {Value(iso(9, 9, 3))}));
         },
         "", "", ""},
        {"a pet moved in x, or turned, is updated; a new height only is not",
         [](Labelled& l) {
             // The result shows which arguments of iso() count: pet 5 gets a third value of 2 and
             // is updated, pet 4 gets a fourth value of 7 and is not. Pet 3 moves in x from 1 to
             // 2.
             l.h("h1", entry(pet(3), {Value(iso(1, 1))}));
             l.h("h2", entry(pet(4), {Value(iso(1, 1))}));
             l.h("h3", entry(pet(5), {Value(iso(1, 1))}));
             l.n("n1", entry(pet(3), {Value(iso(2, 1))}));
             l.n("n2", entry(pet(4), {Value(iso(1, 1, 0, 7))}));
             l.n("n3", entry(pet(5), {Value(iso(1, 1, 2))}));
         },
         "n1 n3", "", ""},
        {"a door whose skin changed, or which moved, is updated",
         [](Labelled& l) {
             // A door is matched by its room, not by its skin: door 7 going from skin 30 to 31 is
             // one update, not a removal and an addition.
             l.h("h1", entry(door(7, 30), {Value(iso(1, 1))}));
             l.h("h2", entry(door(8, 30), {Value(iso(2, 2))}));
             l.n("n1", entry(door(7, 31), {Value(iso(1, 1))}));
             l.n("n2", entry(door(8, 30), {Value(iso(3, 2))}));
         },
         "n1 n2", "", ""},
        {"an iso position against another first placement record: the position differs",
         [](Labelled& l) {
             l.h("h", entry(pet(3), {Value(iso(1, 1))}));
             // The same iso position (1, 1) is still in the list, but second. The flat record in
             // front of it is enough to make the positions differ.
             l.n("n", entry(pet(3), {Value(flat(1, 1)), Value(iso(1, 1))}));
         },
         "n", "", ""},
        {"an item gone is removed, a new one added; another instance of one kind is both",
         [](Labelled& l) {
             // Items 6 and 9 share descriptor 200 and the place (2, 2), but the instance id
             // decides, so 6 is removed and 9 added. Both lists follow the order of the room they
             // come from.
             l.h("gone", entry(item(5, 100), {Value(iso(1, 1))}));
             l.h("old", entry(item(6, 200), {Value(iso(2, 2))}));
             l.n("other", entry(item(9, 200), {Value(iso(2, 2))}));
             l.n("new", entry(item(7, 300), {Value(iso(3, 3))}));
         },
         "", "other new", "gone old"},
        {"two held pets of one id find the first new one; a second new one is added",
         [](Labelled& l) {
             // A new entry that was found is not used up. h1 and h2 both find n1, so neither is
             // removed, and n2, which no held pet found, is added.
             l.h("h1", entry(pet(3), {Value(iso(1, 1))}));
             l.h("h2", entry(pet(3), {Value(iso(1, 1))}));
             l.n("n1", entry(pet(3), {Value(iso(1, 1))}));
             l.n("n2", entry(pet(3), {Value(iso(1, 1))}));
         },
         "", "n2", ""},
        {"two unchanged doors to one room: the second finds the first new door",
         [](Labelled& l) {
             // h1 finds n1 in the same place. h2 also finds n1, compares (5, 5) with (1, 1) and so
             // reports n1 as updated, while n2 is found by neither and counts as added.
             l.h("h1", entry(door(7, 30), {Value(iso(1, 1))}));
             l.h("h2", entry(door(7, 30), {Value(iso(5, 5))}));
             l.n("n1", entry(door(7, 30), {Value(iso(1, 1))}));
             l.n("n2", entry(door(7, 30), {Value(iso(5, 5))}));
         },
         "n1", "n2", ""},
        {"entries without a model never match: the held one is removed, the new one not added",
         [](Labelled& l) {
             l.h("h", entry(nullptr));
             l.n("n", entry(nullptr));
         },
         "", "", "h"},
        {"items without state records, or with records of different kinds, are updated",
         [](Labelled& l) {
             l.h("h1", entry(item(5, 100), {Value(iso(1, 1))}));
             l.h("h2", entry(item(6, 100, {stateRecord(1)}), {Value(iso(1, 1))}));
             l.n("n1", entry(item(5, 100), {Value(iso(1, 1))}));
             l.n("n2", entry(item(6, 100, {buildable(1, 1)}), {Value(iso(1, 1))}));
         },
         "n1 n2", "", ""},
    };
    auto& difference = RoomModelDifference::instance();
    for (const auto& c : cases) {
        Labelled l;
        c.build(l);
        bool differs = difference.compare(l.room(l.held), l.room(l.fresh));
        EXPECT_EQ(l.names(difference.updated()), c.updated) << c.what;
        EXPECT_EQ(l.names(difference.added()), c.added) << c.what;
        EXPECT_EQ(l.names(difference.removed()), c.removed) << c.what;
        // The dereference reads the first character of each expected list, which is zero for an
        // empty one, so compare() must return true exactly when at least one list is expected to
        // have entries.
        EXPECT_EQ(differs, *c.updated || *c.added || *c.removed) << c.what;
    }
}

// Item 5 keeps its instance id, descriptor and place in every case, so the state record alone can
// decide whether it is updated.
TEST(RoomModelDifference, ComparesEachKindOfItemStateByItsOwnFields) {
    struct StateCase {
        Value held, fresh;
        bool updated;
    };
    const std::vector<StateCase> cases = {
        {buildable(2, 5), buildable(2, 9), false},  // the maximum is not compared
        {buildable(2, 5), buildable(3, 5), true},
        {stateRecord(1), stateRecord(1), false},
        {stateRecord(1), stateRecord(2), true},
        {tree(4), tree(4), false},
        {tree(4), tree(5), true},
        {lantern(1), lantern(1), false},
        {lantern(1), lantern(2), true},
        {sapling(3), sapling(3), false},
        {sapling(3), sapling(4), true},
        {seedling(6), seedling(6), false},
        {seedling(6), seedling(7), true},
    };
    auto& difference = RoomModelDifference::instance();
    for (size_t i = 0; i < cases.size(); ++i) {
        auto held = room(1, {Value(entry(item(5, 100, {cases[i].held}), {Value(iso(1, 1))}))});
        auto fresh = room(1, {Value(entry(item(5, 100, {cases[i].fresh}), {Value(iso(1, 1))}))});
        difference.compare(held, fresh);
        EXPECT_EQ(difference.updated().size(), cases[i].updated ? 1u : 0u) << "case " << i;
    }
}

// The room model applies the report and tells its listeners once, with the
// models: updated ones set again in place, new ones made, removed ones
// taken out; with nothing different nobody hears of it.
TEST(RoomModel, AReloadOfTheSameRoomAppliesTheDifferencesToItsModels) {
    // The items need their state records: without them the unchanged reload below would report
    // both as updated and the listener would hear of it.
    auto held = room(1, {Value(entry(item(5, 100, {stateRecord(1)}), {Value(iso(1, 1))})),
                         Value(entry(item(6, 100, {stateRecord(1)}), {Value(iso(2, 2))})),
                         Value(entry(door(7, 30), {Value(iso(3, 3))}))});
    auto model = std::make_shared<RoomModel>();
    ASSERT_TRUE(model->setData(entry(held)));
    auto kept = model->getItemByInstanceId(5);
    std::vector<std::string> heard;
    std::vector<size_t> sizes;
    std::shared_ptr<amf::model::container::PRoom> previous = held;
    // The listener captures by reference, so it sees the current value of previous at each event
    // and holds no share of the model that stores it.
    model->listenToRoomModelEvents(services::modelService::interfaces::RoomModelListener([&](const RoomModelEvent& e) {
        heard.push_back(e.type());
        sizes = {e.affectedContents().size(), e.addedItemsOnReload()->size(), e.removedItemsOnReload()->size()};
        EXPECT_EQ(e.target(), model);
        EXPECT_EQ(model->room(), previous) << "listeners hear while the previous room is held";
    }));

    // The same room again, unchanged: nobody hears of it.
    auto same = room(1, {Value(entry(item(5, 100, {stateRecord(1)}), {Value(iso(1, 1))})),
                         Value(entry(item(6, 100, {stateRecord(1)}), {Value(iso(2, 2))})),
                         Value(entry(door(7, 30), {Value(iso(3, 3))}))});
    ASSERT_TRUE(model->setData(entry(same)));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(model->room(), same);
    // previous has to follow the room now held, or the check inside the listener would compare
    // with the first room at the next event.
    previous = same;

    // Item 5 moved, item 6 gone, item 8 new; the room is bigger.
    auto changed = room(1,
                        {Value(entry(item(5, 100, {stateRecord(1)}), {Value(iso(4, 4))})),
                         Value(entry(door(7, 30), {Value(iso(3, 3))})),
                         Value(entry(item(8, 100), {Value(iso(5, 5))}))},
                        20, 30);
    changed->setRoomName("Den");
    ASSERT_TRUE(model->setData(entry(changed)));
    EXPECT_EQ(heard, std::vector<std::string>{"ITEMS_DIFFRENCE_ON_ROOM_RELOAD"});
    // Item 5 is the one updated, item 8 the one added and item 6 the one removed; the door,
    // matched in its place, is in none of the lists.
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 1, 1}));
    EXPECT_EQ(model->getItemByInstanceId(5), kept) << "the same model, set again";
    EXPECT_EQ(kept->isoPosition()->getPosX(), 4);
    EXPECT_EQ(model->getItemByInstanceId(6), nullptr);
    ASSERT_NE(model->getItemByInstanceId(8), nullptr);
    EXPECT_EQ(model->items().size(), 2u);
    EXPECT_EQ(model->doors().size(), 1u);
    EXPECT_EQ(model->sizeX(), 20);
    EXPECT_EQ(model->sizeY(), 30);
    EXPECT_EQ(model->roomName(), std::optional<std::string>("Den"));
}
