// The model service's start-up, its façade and its vocabulary.
#include <gtest/gtest.h>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/events/SubApplicationStateEvent.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using services::modelService::ModelServiceConstants;
using testsupport::WorldModelKit;

}  // namespace

// The front and back values pin the order in which the lists are joined, which a check of the size
// alone would not notice.
TEST(ModelServiceConstants, AllTypesJoinsTheFiveListsAndCategoriesFollowTheTable) {
    EXPECT_EQ(ModelServiceConstants::ALL_TYPES.size(), 28u);
    EXPECT_EQ(ModelServiceConstants::ALL_TYPES.front(), 8);
    EXPECT_EQ(ModelServiceConstants::ALL_TYPES.back(), 22);
    struct Case {
        int32_t type, category;
    };
    // Type 30 is the last here with a category of its own and 31 already falls back to 0, as does
    // -1. Since 0 is also the answer for types 0 and 5, it does not by itself mean an unknown
    // type.
    for (Case c : {Case{0, 0}, Case{1, 5}, Case{5, 0}, Case{8, 2}, Case{12, 4}, Case{18, 7}, Case{30, 7}, Case{31, 0},
                   Case{-1, 0}})
        EXPECT_EQ(ModelServiceConstants::categoryOfTypeId(c.type), c.category) << c.type;
}

// With the kit's default options, start-up has to report ready exactly once, fill the static slots
// with the kit's own objects, and leave user, rooms and map models in place although there is no
// config.
TEST(ModelService, OnADeviceItIsReadyAtOnceAndRegisteredAsItsAccessorSlot) {
    WorldModelKit kit;
    ASSERT_TRUE(kit.start());
    EXPECT_EQ(kit.modelReadyCount, 1);
    EXPECT_EQ(services::modelService::ModelService::getInstance(), kit.model.get());
    EXPECT_EQ(services::modelService::ServiceUtilityAccessor::MODEL_SERVICE, kit.model.get());
    EXPECT_EQ(services::modelService::ServiceUtilityAccessor::CORE, kit.core.get());
    EXPECT_EQ(kit.model->getPConfig(), nullptr);
    EXPECT_NE(kit.model->getUserModel(), nullptr);
    // Until a visitor's rooms are active, the active collection is the very same object as the
    // user's own.
    EXPECT_EQ(kit.model->getActiveRoomsCollection(), kit.model->getRoomsCollection());
    EXPECT_FALSE(kit.model->isVisitorRoomsCollectionActive());
    EXPECT_NE(kit.model->getMapModel(), nullptr);
    EXPECT_EQ(kit.model->getDockItemTypes(), ModelServiceConstants::ALL_TYPES);
}

// The default options stand for a device; turning that off takes the web path, which without a
// token must also report ready once and not wait for anything more.
TEST(ModelService, WebWithoutATokenIsReadyAtOnce) {
    WorldModelKit::Options o;
    o.device = false;
    WorldModelKit kit(o);
    ASSERT_TRUE(kit.start());
    EXPECT_EQ(kit.modelReadyCount, 1);
}

TEST(ModelService, FaçadeOperationsWithoutServerData) {
    WorldModelKit kit;
    ASSERT_TRUE(kit.start());
    auto& m = *kit.model;
    // The views collection makes a model for any id it is asked.
    EXPECT_NE(m.getDockViewModel(), nullptr);
    EXPECT_NE(m.getMedallionViewModel(), nullptr);
    // The model is made on request, so a non-null result says nothing about whether the id is
    // known. It is a general view model, as the failed cast to the dock interface shows.
    EXPECT_EQ(m.getViewModel(999)->id(), 999);
    EXPECT_EQ(std::dynamic_pointer_cast<services::modelService::interfaces::IDockViewModel>(m.getViewModel(999)),
              nullptr);
    // Affordability with a balance of 30.
    auto user = platform::base::Value::object({{"money", 30}});
    m.userUpdateFromBridge(user);
    // A cost is affordable from 1 up to the balance, 30 included. Zero and negative costs are
    // refused, although 30 would cover them.
    for (auto [cost, affordable] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {30, true}, {31, false}, {-5, false}})
        EXPECT_EQ(m.isAffordableUsingZuzeRodi(cost), affordable) << cost;

    // Recording starts only here, so events from start-up and from the user update above don't
    // count.
    kit.recordModelEvents({"DOCK_RESET", "CHANGED"});
    m.setDockItemTypes({2});
    // Setting the same types again is not filtered out: it sends a second "DOCK_RESET". Narrowing
    // the dock's types leaves the list of all types as it was.
    m.setDockItemTypes({2});
    EXPECT_EQ(m.getDockItemTypes(), (std::vector<int32_t>{2}));
    EXPECT_EQ(m.getAllItemTypes(), ModelServiceConstants::ALL_TYPES);
    m.notifySubApplicationChangedState(1025, "open");
    EXPECT_EQ(kit.modelEvents(), (std::vector<std::string>{"DOCK_RESET", "DOCK_RESET", "CHANGED"}));

    // createPObject knows items and interactions only.
    using platform::reflect::TypeName;
    EXPECT_NE(m.createPObject(TypeName{services::modelService::records::IPItem::QUALIFIED_NAME}), nullptr);
    EXPECT_NE(m.createPObject(TypeName{services::modelService::records::IPInteraction::QUALIFIED_NAME}), nullptr);
    // A type it doesn't know gives null, so callers have to check the result.
    EXPECT_EQ(m.createPObject(TypeName{services::modelService::records::IPPet::QUALIFIED_NAME}), nullptr);
}

// Cloning has to keep the concrete class, or a listener casting the copy would lose the id and
// both states.
TEST(SubApplicationStateEvent, ACopyCarriesItsThreeValues) {
    WorldModelKit kit;
    ASSERT_TRUE(kit.start());
    services::modelService::events::SubApplicationStateEvent e("CHANGED", 13, "open", std::string("closed"));
    auto copy = std::dynamic_pointer_cast<services::modelService::events::SubApplicationStateEvent>(e.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->subApplicationId(), 13);
    EXPECT_EQ(copy->newState(), "open");
    EXPECT_EQ(copy->oldState(), std::optional<std::string>("closed"));
    // The event was made with "CHANGED" and carries the prefix "ModelService_" in its type. The
    // copy has the prefix once, so cloning must not add it to a type that already has it.
    EXPECT_EQ(copy->type(), "ModelService_CHANGED");
}
