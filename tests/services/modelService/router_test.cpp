// The answer router: answers wait for the catalogue entries they name and
// are applied in arrival order; item groups wait behind their own requests;
// log-out drops what is queued.
#include <gtest/gtest.h>

#include "ModelKit.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/controller/AMFResponseHandler.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PMedallion.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"

namespace {

using namespace modelkit;
using services::modelService::controller::AMFResponseHandler;
using testsupport::WorldModelKit;

struct Router : ::testing::Test {
    // This catalogue answers when a test calls reply(), so each test decides when, and in which
    // order, waiting answers go on. asked keeps the requests it was given.
    std::shared_ptr<HeldCatalogue> catalogue;
    std::unique_ptr<WorldModelKit> kit;
    AMFResponseHandler* router = nullptr;

    void SetUp() override { start(true); }
    void start(bool device) {
        WorldModelKit::Options o;
        o.device = device;
        // No server runs; the tests hand their answers straight to the router.
        o.startServer = false;
        o.makeCatalogue = [this] {
            catalogue = std::make_shared<HeldCatalogue>();
            return catalogue;
        };
        kit = std::make_unique<WorldModelKit>(o);
        // On failure this returns from start() alone, before router is set. Being called from
        // SetUp(), the fatal failure also keeps googletest from running the test body.
        ASSERT_TRUE(kit->start());
        router = kit->model->amfResponseHandler();
        kit->recordModelEvents({"MODEL_UPDATE_USER", "CONFIG_READY"});
    }
    // The balance shows which answer was applied last; -1 means no user has been applied yet.
    int32_t money() const { return kit->model->getUserModel()->zuzeRodi(); }
    // An answer whose user carries money and, with a descriptor, an item.
    AMFResponseHandler::Answer withMoney(int32_t m, int32_t descriptor = -1) {
        auto u = user(7, m);
        if (descriptor != -1) u->getContents()->push_back(entryOf(item(descriptor)));
        return answer("UserService.getInfo", Value(u));
    }
};

}  // namespace

TEST_F(Router, AnAnswerWithoutDescriptorsIsAppliedAtOnceOneWithThemWaits) {
    router->receiveAnswer(withMoney(10));
    EXPECT_EQ(money(), 10);
    router->receiveAnswer(withMoney(20, 1200));
    EXPECT_EQ(money(), 10);
    ASSERT_EQ(catalogue->asked.size(), 1u);
    EXPECT_EQ(catalogue->asked[0].items, (std::vector<int32_t>{1200}));
    catalogue->reply(catalogue->asked[0].id);
    EXPECT_EQ(money(), 20);
    EXPECT_EQ(router->waitingCount(), 0u);
}

TEST_F(Router, AnswersBehindAWaitingOneAreAppliedInArrivalOrder) {
    router->receiveAnswer(withMoney(20, 1200));
    router->receiveAnswer(withMoney(30));
    router->receiveAnswer(withMoney(40, 1300));
    router->receiveAnswer(withMoney(50));
    EXPECT_EQ(money(), -1);
    // 20 waits for its catalogue entry; 30, 40 and 50 queue behind it unexamined, although 30 and
    // 50 need nothing. That is why 1300 has not been asked for yet and the second request appears
    // after the first reply.
    EXPECT_EQ(router->processingCount(), 3u);
    catalogue->reply(catalogue->asked[0].id);  // 20, 30, then 40 waits
    EXPECT_EQ(money(), 30);
    ASSERT_EQ(catalogue->asked.size(), 2u);
    catalogue->reply(catalogue->asked[1].id);
    EXPECT_EQ(money(), 50);
    // Each answer raised its own update, in order.
    EXPECT_EQ(kit->modelEvents().size(), 4u);
}

TEST_F(Router, CatalogueAnswersInReverseOrderApplyBothOnTheSecond) {
    std::vector<int32_t> ids = {10, 20, 30};
    router->processLegacyItemData(ids, 15, "add", false);
    router->receiveAnswer(withMoney(20, 1200));  // waits behind the group, in the processing queue
    ASSERT_EQ(catalogue->asked.size(), 1u);
    // A group asks for its entries at once, even while an answer is queued, so its request is the
    // second. The answer of 20 has not been examined and has no request yet.
    router->processLegacyItemData({40}, 15, "add", false);
    ASSERT_EQ(catalogue->asked.size(), 2u);
    catalogue->reply(catalogue->asked[1].id);  // the second: the head is not ready
    // The second group is ready but may not overtake the first, so both stay.
    EXPECT_EQ(router->waitingCount(), 2u);
    catalogue->reply(catalogue->asked[0].id);  // both groups, then the answer is examined
    EXPECT_EQ(router->waitingCount(), 1u);
    // The third request is the queued answer asking for 1200, now that nothing waits in front of
    // it.
    ASSERT_EQ(catalogue->asked.size(), 3u);
    catalogue->reply(catalogue->asked[2].id);
    EXPECT_EQ(money(), 20);
}

TEST_F(Router, TheNewestOfTwoEqualRequestIdsIsMarkedAndAnUnknownIdChangesNothing) {
    catalogue->setNextRequestId(5);
    router->processLegacyItemData({10}, 15, "add", false);
    router->receiveAnswer(withMoney(30, 1200));
    catalogue->reply(99);  // no entry has it: nothing moves
    EXPECT_EQ(router->waitingCount(), 1u);
    catalogue->setNextRequestId(5);  // a second request with the same id
    // Both groups now wait under id 5. The reply is given to the newer, and the older in front
    // still blocks it, so two entries wait and the money answer stays queued.
    router->processLegacyItemData({11}, 15, "add", false);
    catalogue->reply(5);  // marks the newer: the head still waits
    EXPECT_EQ(router->waitingCount(), 2u);
    EXPECT_EQ(router->processingCount(), 1u);
    EXPECT_EQ(money(), -1);
}

TEST_F(Router, DescriptorsAreCollectedFromContentsResultAndEventsOnceEach) {
    namespace container = pol::object::model::container;
    auto u = user(7, 5);
    auto room = std::make_shared<container::PRoom>();
    room->getContents()->push_back(entryOf(item(-1)));  // no id
    room->getContents()->push_back(entryOf(item(1200)));
    auto door = std::make_shared<pol::object::model::PRoomDoor>();
    // The skin of a door is asked for among the items, which is why 77 stands between 1200 and
    // 1300.
    door->setSkinId(77);
    room->getContents()->push_back(entryOf(door));
    u->getContents()->push_back(entryOf(room));
    u->getContents()->push_back(entryOf(pet(9, 40)));
    u->getContents()->push_back(Value("not an entry"));
    // A room that holds itself: walked once.
    room->getContents()->push_back(entryOf(room));
    auto medallions = Value::array();
    auto m = std::make_shared<pol::object::model::PMedallion>();
    m->setDescriptorId(500);
    medallions.push(Value(m));
    auto event = std::make_shared<pol::event::PContainerEvent>();
    event->setType(std::string("add"));
    event->setEntries(std::make_shared<platform::base::Array>(platform::base::Array{entryOf(item(1300))}));
    // Needs no router: the ids are gathered from the answer alone, those of the contents before
    // those of the event entries.
    auto ids = AMFResponseHandler::neededIds(
        answer("X.y", Value(u), medallions, Value::array({Value(event)})));
    EXPECT_EQ(ids.items, (std::vector<int32_t>{1200, 77, 1300}));
    EXPECT_EQ(ids.pets, (std::vector<int32_t>{40}));
    EXPECT_EQ(ids.medallions, (std::vector<int32_t>{500}));
    room->getContents()->clear();  // lets the cycle go
}

TEST_F(Router, AMedallionListWithoutAUserIsRequestedButNotAppliedToTheDock) {
    auto m = std::make_shared<pol::object::model::PMedallion>();
    m->setDescriptorId(500);
    // With no user in the answer, the medallion is still fetched from the catalogue, but the view
    // model stays unpopulated after the reply.
    router->receiveAnswer(answer("MedallionService.listMedallions", Value(nullptr), Value::array({Value(m)})));
    ASSERT_EQ(catalogue->asked.size(), 1u);
    EXPECT_EQ(catalogue->asked[0].medallions, (std::vector<int32_t>{500}));
    catalogue->reply(catalogue->asked[0].id);
    EXPECT_FALSE(kit->model->getMedallionViewModel()->populated());
}

TEST_F(Router, LoadAnswersSetEveryConfigurationOfTheirResultLogInAnswersNone) {
    // The plain object between the two configurations is passed over. Each configuration is set in
    // turn with its own event, so B, the last, is the one that stays.
    auto result = Value::array({Value(config("A")), Value::object(), Value(config("B"))});
    router->receiveAnswer(answer("AccountService.login", Value(user(7, 1)), result));
    EXPECT_EQ(kit->model->getPConfig(), nullptr);
    // Cleared so that the events counted next come from the load answer alone.
    kit->clearModelEvents();
    router->receiveAnswer(answer("AccountService.load", Value(user(7, 1)), result));
    EXPECT_EQ(kit->modelEvents(), (std::vector<std::string>{"CONFIG_READY", "CONFIG_READY"}));
    EXPECT_EQ(kit->model->getPConfig()->getFirstName(), std::optional<std::string>("B"));
    EXPECT_EQ(kit->model->getUserModel()->firstName(), "B");
}

TEST_F(Router, LogOutDropsWhatIsQueuedAndItsRequestIdsStayUsed) {
    router->receiveAnswer(withMoney(20, 1200));
    router->receiveAnswer(withMoney(30));
    // One answer waits for the catalogue and one is queued behind it; log-out must empty both
    // places.
    ASSERT_TRUE(kit->logOut());
    EXPECT_EQ(router->waitingCount(), 0u);
    EXPECT_EQ(router->processingCount(), 0u);
    // The reply arrives after its request was dropped. It finds no entry, so the old member's 20
    // is not applied.
    catalogue->reply(catalogue->asked[0].id);
    EXPECT_EQ(money(), -1);
    // The next member's answers go through as ever.
    router->receiveAnswer(withMoney(40));
    EXPECT_EQ(money(), 40);
}

TEST_F(Router, APageItemGroupTakesClassIdsBeforeClassesAndWaitsForTheCatalogueOnlyForAdd) {
    // Item a has both keys and classId wins, giving 12 and not 99; item b has just class, whose
    // text "13" is read as a number.
    auto group = Value::object({{"view", 15},
                                {"action", "add"},
                                {"isPending", "true"},
                                {"item", Value::object({{"a", Value::object({{"classId", 12}, {"class", 99}})},
                                                        {"b", Value::object({{"class", "13"}})}})}});
    kit->model->updateItemCollectionFromLegacy(group);
    ASSERT_EQ(catalogue->asked.size(), 1u);
    EXPECT_EQ(catalogue->asked[0].items, (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(router->waitingCount(), 1u);
    catalogue->reply(catalogue->asked[0].id);
    EXPECT_EQ(router->waitingCount(), 0u);
    // Any other action goes to the dock at once.
    group.set("action", "remove");
    kit->model->updateItemCollectionFromLegacy(group);
    // Still the request from the add; the remove asked for nothing and left nothing waiting.
    EXPECT_EQ(catalogue->asked.size(), 1u);
    EXPECT_EQ(router->waitingCount(), 0u);
}
