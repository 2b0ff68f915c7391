// Pet actions: the list fetched with "PetService.getActions" from the
// loopback world server, kept, handed out and searched by animation name.
#include <gtest/gtest.h>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/ActionsCollection.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/events/PetActionEvent.hpp"
#include "services/modelService/events/PetActionListEvent.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "support/ModelEventRecorder.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using services::modelService::events::PetActionEvent;
using services::modelService::events::PetActionListEvent;

class ActionsCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit.start());
        kit.server.addAccount({31, "mina", "pw", "tok", 0});
        ASSERT_TRUE(kit.logIn("mina", "pw"));
        // A page of pets brings the member's user record.
        kit.model->petsCollection->getPagedPets(8, 0);
        ASSERT_TRUE(kit.waitFor([&] { return kit.model->getUserModel()->id() == 31; }));
        answered();
        recorder = std::make_unique<testsupport::ModelEventRecorder<base::FrameworkEventBase>>(
            *kit.model, std::vector<std::string>{"ACTION_LIST_AVAILABLE", "ACTION_LIST_UPDATED", "PET_ACTION"});
    }
    services::modelService::collections::ActionsCollection& actions() { return *kit.model->actionsCollection; }
    size_t getActionsCalls() {
        size_t n = 0;
        for (const auto& m : kit.server.methods()) n += m == "PetService.getActions";
        return n;
    }
    // Waits for the answers of every call made so far, then a little more.
    void answered() {
        kit.waitFor([&] { return !services::transportHTTPService::proxies::AMFServerProxy::callOnWire(); });
        kit.settle();
    }
    std::vector<std::string> identifiers() const { return recorder->identifiers(); }

    testsupport::WorldModelKit kit;
    std::unique_ptr<testsupport::ModelEventRecorder<base::FrameworkEventBase>> recorder;
    std::vector<std::shared_ptr<base::FrameworkEventBase>>& events() { return recorder->events; }
};

using Names = std::vector<std::string>;

TEST_F(ActionsCollectionTest, FetchedOnceThenHandedOutAndFoundByExactName) {
    EXPECT_EQ(actions().getActionByAnimation("beg"), nullptr);
    // Two requests before the first answer send two calls; each answer
    // replaces the list.
    kit.model->requestPetActions();
    kit.model->requestPetActions();
    EXPECT_TRUE(events().empty());
    ASSERT_TRUE(kit.waitFor([&] { return events().size() == 2; }));
    EXPECT_EQ(identifiers(), (Names{"ACTION_LIST_UPDATED", "ACTION_LIST_UPDATED"}));
    events().erase(events().begin());
    auto list = std::static_pointer_cast<PetActionListEvent>(events()[0])->actionList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContents()->size(), 3u);
    // The call carried the member's user record after the session.
    auto call = kit.server.calls().back();
    ASSERT_EQ(call.args.size(), 2u);
    auto user = call.args[1].asRefOf<services::modelService::records::IPUser>();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getId(), 31);

    kit.model->requestPetActions();
    EXPECT_EQ(identifiers(), (Names{"ACTION_LIST_UPDATED", "ACTION_LIST_AVAILABLE"}));
    EXPECT_EQ(std::static_pointer_cast<PetActionListEvent>(events()[1])->actionList(), list);
    answered();
    EXPECT_EQ(getActionsCalls(), 2u);

    auto beg = actions().getActionByAnimation("beg");
    ASSERT_NE(beg, nullptr);
    EXPECT_EQ(beg->getName(), std::optional<std::string>("beg"));
    EXPECT_EQ(actions().getActionByAnimation("Beg"), nullptr);

    // An update asks again and replaces the list.
    kit.server.setPetActions({"kiss"});
    actions().updatePetActions();
    ASSERT_TRUE(kit.waitFor([&] { return events().size() == 3; }));
    EXPECT_EQ(actions().getActionByAnimation("beg"), nullptr);
    EXPECT_NE(actions().getActionByAnimation("kiss"), nullptr);
    EXPECT_EQ(getActionsCalls(), 3u);

    // After a log-out the next log-in fetches the list again.
    ASSERT_TRUE(kit.logOut());
    EXPECT_EQ(actions().actionList(), nullptr);
    ASSERT_TRUE(kit.logIn("mina", "pw"));
    kit.model->requestPetActions();
    ASSERT_TRUE(kit.waitFor([&] { return getActionsCalls() == 4; }));
}

// A fault ends the server session (the transport's rule), so each fault
// here is followed by a new log-in.
TEST_F(ActionsCollectionTest, AFaultKeepsTheListAndRaisesNothing) {
    kit.server.script("PetService.getActions", worldserver::Behaviour::Fault);
    kit.model->requestPetActions();
    ASSERT_TRUE(kit.waitFor([&] { return getActionsCalls() == 1; }));
    answered();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(actions().actionList(), nullptr);

    // Nothing was held, so the next request asks again.
    ASSERT_TRUE(kit.logIn("mina", "pw"));
    kit.server.script("PetService.getActions", worldserver::Behaviour::Normal);
    kit.model->requestPetActions();
    ASSERT_TRUE(kit.waitFor([&] { return events().size() == 1; }));
    EXPECT_EQ(getActionsCalls(), 2u);

    // A fault of a later update leaves the held list.
    kit.server.script("PetService.getActions", worldserver::Behaviour::Fault);
    actions().updatePetActions();
    ASSERT_TRUE(kit.waitFor([&] { return getActionsCalls() == 3; }));
    answered();
    EXPECT_EQ(events().size(), 1u);
    EXPECT_NE(actions().getActionByAnimation("dance"), nullptr);
    kit.model->requestPetActions();
    EXPECT_EQ(identifiers(), (Names{"ACTION_LIST_UPDATED", "ACTION_LIST_AVAILABLE"}));
}

TEST_F(ActionsCollectionTest, APetActionIsRaisedForAnyName) {
    kit.model->setPetAction("moonwalk");
    kit.model->setPetAction(PetActionEvent::PET_ACTION_SMILE);
    ASSERT_EQ(identifiers(), (Names{"PET_ACTION", "PET_ACTION"}));
    auto first = std::static_pointer_cast<PetActionEvent>(events()[0]);
    EXPECT_EQ(first->petActionModel()->petActionEventName(), std::optional<std::string>("moonwalk"));
    EXPECT_EQ(first->vornTarget().asRef(), first->petActionModel());
    // The animation names callers pass, as the world's views know them.
    EXPECT_EQ((Names{PetActionEvent::PET_ACTION_TWO_LEGS, PetActionEvent::PET_ACTION_BACK_FLIP,
                     PetActionEvent::PET_ACTION_DANCE, PetActionEvent::PET_ACTION_HIDE_EYES,
                     PetActionEvent::PET_ACTION_JUMP, PetActionEvent::PET_ACTION_KICK, PetActionEvent::PET_ACTION_KISS,
                     PetActionEvent::PET_ACTION_ROLL_OVER, PetActionEvent::PET_ACTION_TAP,
                     PetActionEvent::PET_ACTION_SMILE, PetActionEvent::PET_ACTION_WAVE,
                     PetActionEvent::PET_ACTION_GIGGLE, PetActionEvent::PET_ACTION_EAR_PERK,
                     PetActionEvent::PET_ACTION_WAG_TAIL}),
              (Names{"2leg_walk", "back_flip", "dance", "hide_eyes", "jump", "kick", "kiss", "roll_over", "stamp",
                     "beg", "wave", "giggle", "ear_perk", "wag_tail"}));
}

}  // namespace
