// The model bases: ids, the collection's list and index with paging, and
// the pool of released instances.
#include <gtest/gtest.h>

#include "services/modelService/abstract/AbstractCollection.hpp"
#include "services/modelService/abstract/ModelWithId.hpp"
#include "services/modelService/pool/SimplePool.hpp"

namespace {

using services::modelService::abstract::AbstractCollection;
using services::modelService::abstract::CollectionItemPtr;
using services::modelService::abstract::ICollectionItem;
using services::modelService::abstract::ModelWithId;

// Counts how often it is emptied through getItemsAndClear, which the pool calls on release. The
// tests read the count to see that an item is released once and not twice.
struct Item : ModelWithId {
    explicit Item(int32_t id = -1) { _id = id; }
    platform::base::Array getItemsAndClear() override {
        ++cleared;
        return {};
    }
    int cleared = 0;
};
// Refuses to be pooled, for the cases where a release must leave the pool unchanged.
struct Kept : ModelWithId {
    bool returnsToPool() const override { return false; }
};

// The protected operations, opened for the test.
struct Collection : AbstractCollection {
    using AbstractCollection::addItem;
    using AbstractCollection::clearCachedItemsExceptId;
    using AbstractCollection::getNewItemInstance;
    using AbstractCollection::getNotTypedItemAt;
    using AbstractCollection::getNotTypedItemByIndex;
    using AbstractCollection::moveItemInBeginning;
    using AbstractCollection::removeItemAt;
    using AbstractCollection::removeItemById;
    using AbstractCollection::returnInstanceToPool;
};

// A null entry becomes -999, distinct from the -1 of an unset id, so a hole in a list fails the
// comparison instead of crashing.
std::vector<int32_t> ids(const AbstractCollection::Items& items) {
    std::vector<int32_t> out;
    for (const auto& i : items) out.push_back(i ? i->id() : -999);
    return out;
}

// Half-open, like the slices it is compared with: range(20, 25) ends at 24.
std::vector<int32_t> range(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t i = from; i < to; ++i) out.push_back(i);
    return out;
}

}  // namespace

TEST(ModelWithId, StartsUnsetAndCountsAZeroStaticIdAsSet) {
    Item m;
    EXPECT_EQ(m.id(), -1);
    EXPECT_EQ(m.staticId(), -1);
    EXPECT_FALSE(m.hasStaticId());
    // Unset is -1, so a test for "greater than zero" or for truth would wrongly treat static id 0
    // as missing.
    m.setStaticId(0);
    EXPECT_TRUE(m.hasStaticId());
}

TEST(AbstractCollection, PagesLikeListSlicing) {
    Collection c;
    for (int32_t i = 0; i < 25; ++i) c.addItem(std::make_shared<Item>(i));
    struct Case {
        int32_t start, length;
        std::vector<int32_t> expected;
    };
    // A negative start counts from the end of the 25 items: -2 is index 23. From -30 the start is
    // -5; two items end at -3, before the list, but seven end at 2 and leave 0 and 1. A length of
    // zero or less gives nothing. The largest length must not overflow when it is added to the
    // start 10.
    for (const Case& k : {Case{0, 10, range(0, 10)}, Case{20, 10, range(20, 25)}, Case{30, 10, {}},
                          Case{-2, 1, {23}}, Case{-30, 2, {}}, Case{-30, 7, {0, 1}}, Case{5, 0, {}}, Case{5, -3, {}},
                          Case{10, 2147483647, range(10, 25)}})
        EXPECT_EQ(ids(c.getItemsUntyped(k.start, k.length)), k.expected) << k.start << "," << k.length;
    EXPECT_EQ(ids(c.getItemsUntyped()), range(0, 10));
}

TEST(AbstractCollection, ListAndIndexStayInStep) {
    Collection c;
    // On an empty collection both reading and removing give null.
    EXPECT_EQ(c.getNotTypedItemAt(0), nullptr);
    EXPECT_EQ(c.removeItemAt(0), nullptr);
    auto seven = std::make_shared<Item>(7), eight = std::make_shared<Item>(8);
    c.addItem(seven);
    c.addItem(eight);
    // An id asked for twice is answered twice, an unknown one is skipped.
    EXPECT_EQ(ids(c.getItemsByIdsUntyped({7, 99, 7})), (std::vector<int32_t>{7, 7}));

    // A second item of a known id: both listed, the later one filed.
    auto sevenAgain = std::make_shared<Item>(7);
    c.addItem(sevenAgain);
    EXPECT_EQ(c.collectionSize(), 3);
    // The index holds one item per id, so the first seven is now reachable through the list but
    // not by its id.
    EXPECT_EQ(c.getNotTypedItemByIndex(7), sevenAgain);

    // Removal by id returns the item and must take it out of both list and index; an entry left in
    // either would bring it back through the other lookup.
    EXPECT_EQ(c.removeItemById(8), eight);
    EXPECT_FALSE(c.contains(8));
    EXPECT_TRUE(c.getItemsByIdsUntyped({8}).empty());
    EXPECT_EQ(c.removeItemAt(5), nullptr);
    EXPECT_EQ(c.collectionSize(), 2);

    // The list is now the old seven followed by the new one, so this really changes the order.
    c.moveItemInBeginning(sevenAgain);
    EXPECT_EQ(c.getNotTypedItemAt(0), sevenAgain);

    // An id that is not held returns false and removes nothing, so a wrong id cannot empty the
    // collection.
    EXPECT_FALSE(c.clearCachedItemsExceptId(99));
    EXPECT_EQ(c.collectionSize(), 2);
    // Both remaining items have id 7, yet one is kept. The last check shows that the survivor is
    // the one the index names.
    EXPECT_TRUE(c.clearCachedItemsExceptId(7));
    ASSERT_EQ(c.collectionSize(), 1);
    EXPECT_EQ(c.getNotTypedItemAt(0), c.getNotTypedItemByIndex(7));
}

TEST(SimplePool, HandsOutTheLastReleasedFirstThenMakesNewOnes) {
    services::modelService::pool::SimplePool pool;
    EXPECT_EQ(pool.getNewItemInstance(), nullptr);  // no class set
    int made = 0;
    pool.setITEM_CLASS([&made]() -> CollectionItemPtr {
        ++made;
        return std::make_shared<Item>();
    });
    // Released as 1 then 2, so getting b back before a proves the last-in, first-out order.
    auto a = std::make_shared<Item>(1), b = std::make_shared<Item>(2);
    pool.returnInstanceToPool(a);
    pool.returnInstanceToPool(b);
    pool.returnInstanceToPool(b);  // already there
    pool.returnInstanceToPool(nullptr);
    pool.returnInstanceToPool(std::make_shared<Kept>());
    // Of five releases two count: the second release of b, the null and the item that refuses
    // pooling are ignored. The repeated release does not clear b again either.
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(b->cleared, 1);
    EXPECT_EQ(pool.getNewItemInstance(), b);
    EXPECT_EQ(pool.getNewItemInstance(), a);
    // The pool is empty by now, so the factory is called, for the first and only time.
    EXPECT_NE(pool.getNewItemInstance(), nullptr);
    EXPECT_EQ(made, 1);
}

TEST(AbstractCollection, ClearWithPoolingReleasesEachItemOnce) {
    Collection c;
    auto a = std::make_shared<Item>(1);
    // Listed twice on purpose: if clear put the item into the pool twice, two later callers would
    // be handed the same instance.
    c.addItem(a);
    c.addItem(a);
    c.addItem(std::make_shared<Kept>());
    c.clear(true);
    EXPECT_TRUE(c.collectionIsEmpty());
    EXPECT_FALSE(c.contains(1));
    EXPECT_EQ(a->cleared, 1);
    EXPECT_EQ(c.getNewItemInstance(), a);
    // No item class is set, so null here shows that the pool held nothing besides a: the item that
    // refuses pooling did not get in.
    EXPECT_EQ(c.getNewItemInstance(), nullptr);
}
