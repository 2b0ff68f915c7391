// The user model: identity and values from user records, legacy nodes and
// page objects; the tier rule; unread counts; bonuses; the remembered log-in.
#include <gtest/gtest.h>

#include <limits>

#include "ModelKit.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/events/BonusEvent.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/notificationService/NotificationService.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/event/PBonusEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PConfigEvent.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMessageCenterState.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaState.hpp"

namespace {

using namespace modelkit;
using services::modelService::models::UserModel;
using testsupport::WorldModelKit;

// Runs the model with no server: the tests hand it records, nodes and events directly and compare
// the values and events that come out.
struct Users : ::testing::Test {
    WorldModelKit kit{[] {
        WorldModelKit::Options o;
        o.startServer = false;
        return o;
    }()};
    // Borrowed from kit.model, which owns it; set once the kit has started.
    UserModel* model = nullptr;
    std::vector<std::string> bonuses;
    // The casts are unchecked, so this listener may be registered just for events that are
    // BonusEvent objects. A bonus is kept as its name and amount, such as "CASH_BONUS 50".
    platform::events::Listener onBonus{[this](platform::events::Event& e) {
        bonuses.push_back(static_cast<services::modelService::events::BonusEvent&>(e).eventIdentifier() + " " +
                          static_cast<services::modelService::events::BonusEvent&>(e).bonusAmount());
    }};
    void SetUp() override {
        ASSERT_TRUE(kit.start());
        model = kit.model->userModel.get();
        kit.recordModelEvents({"USERID_IS_SET", "MODEL_UPDATE_USER", "QUEST_USER_STATUS_CHANGED", "QUEST_PARK_DIGS_CHANGED"});
        kit.model->addEventListener("CASH_BONUS", onBonus);
        kit.model->addEventListener("FAMILY_SCORE_BONUS", onBonus);
    }
    // Members are destroyed in reverse order, onBonus before kit, so the listener is taken off
    // while both still exist.
    void TearDown() override {
        kit.model->removeEventListener("CASH_BONUS", onBonus);
        kit.model->removeEventListener("FAMILY_SCORE_BONUS", onBonus);
    }
    // Hands over the recorded events and empties the record, so a comparison sees what happened
    // since the last call. A bare events() throws away what the set-up steps raised.
    std::vector<std::string> events() {
        auto e = kit.modelEvents();
        kit.clearModelEvents();
        return e;
    }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(UserModelRead, NumbersAreReadTheWayTextIsRead) {
    struct Case {
        Value v;
        std::optional<int32_t> n;
    };
    // Leading space and a sign are accepted and reading stops at the first character that is no
    // digit, so "12abc" gives 12. Text without digits gives no number, which differs from 0, and
    // so do booleans and null. 2.9 loses its fraction. "4294967295" is 2^32 - 1 and wraps to -1 in
    // 32 bits; it is not clamped.
    for (const Case& c : {Case{Value(12), 12}, Case{Value("12abc"), 12}, Case{Value(" -7"), -7}, Case{Value("+3"), 3},
                          Case{Value("abc"), std::nullopt}, Case{Value(""), std::nullopt}, Case{Value(2.9), 2},
                          Case{Value(true), std::nullopt}, Case{Value(nullptr), std::nullopt},
                          Case{Value("4294967295"), -1}})
        EXPECT_EQ(UserModel::readInteger(c.v), c.n) << c.v.toString();
}

TEST_F(Users, TheTierRuleMakesTier4DeluxeAtTier2) {
    struct Step {
        int32_t tier;
        bool deluxe;
        int32_t held;
    };
    // The held tier stays 2 through the first three steps while deluxe goes on, off and on again.
    // An update that compared held tiers alone would miss those changes.
    for (Step s : {Step{4, true, 2}, Step{2, false, 2}, Step{4, true, 2}, Step{1, false, 1}}) {
        model->updateOnHttpResponse(Value(user(7, 100, s.tier)), true);
        EXPECT_EQ(model->isDeluxe(), s.deluxe) << s.tier;
        EXPECT_EQ(model->tier(), s.held) << s.tier;
    }
}

TEST_F(Users, ALogInSetsTheIdentityLaterAnswersOnlyValues) {
    model->updateOnHttpResponse(Value(user(7, 100, 0, "ann")), true);
    EXPECT_EQ(model->id(), 7);
    EXPECT_EQ(model->username(), "ann");
    EXPECT_EQ(model->zuzeRodi(), 100);
    // The identity is passed on to the notification service too.
    EXPECT_EQ(kit.notifications->userId(), 7);
    EXPECT_EQ(kit.notifications->userName(), std::optional<std::string>("ann"));
    // The values are updated before the id is announced, so a listener of USERID_IS_SET finds them
    // in place.
    EXPECT_EQ(events(), (Events{"MODEL_UPDATE_USER", "USERID_IS_SET"}));
    // The same record again: no update, and a log-in still sets the id.
    model->updateOnHttpResponse(Value(user(7, 100, 0, "ann")), true);
    EXPECT_EQ(events(), (Events{"USERID_IS_SET"}));
    // Another answer's record changes values, not the identity.
    model->updateOnHttpResponse(Value(user(8, 120, 0, "bob")), false);
    // The id 8 of the second record is ignored, while its 120 is taken.
    EXPECT_EQ(model->id(), 7);
    EXPECT_EQ(model->zuzeRodi(), 120);
    EXPECT_EQ(events(), (Events{"MODEL_UPDATE_USER"}));
}

TEST_F(Users, LegacyNodesAndPageObjectsCarryValuesAndQuestFields) {
    model->updateOnHttpResponse(Value(user(7, 100)), true);
    events();
    // A node holds its numbers as text and the status inside an array of objects. "abc" is no
    // number, so the 100 of the log-in becomes 0; the status "7" leaves 0, while the "2" of the
    // next node is kept.
    auto node = Value::object({{"money", "abc"}, {"quest", "1"}, {"qpUserStatus", Value::array({Value::object({{"value", "7"}})})}});
    model->updateOnHttpResponse(node, false);
    EXPECT_EQ(model->zuzeRodi(), 0);
    EXPECT_TRUE(model->hasQuestPet());
    EXPECT_EQ(model->questUserStatus(), 0);
    model->updateOnHttpResponse(Value::object({{"money", "abc"}, {"qpUserStatus", Value::array({Value::object({{"value", "2"}})})}}), false);
    EXPECT_EQ(model->questUserStatus(), 2);
    // A text without digits differs from every value: an update each time.
    auto e = events();
    EXPECT_EQ(std::count(e.begin(), e.end(), "MODEL_UPDATE_USER"), 2);
    EXPECT_EQ(std::count(e.begin(), e.end(), "QUEST_USER_STATUS_CHANGED"), 2);
    EXPECT_EQ(model->id(), 7);  // a node carries no identity

    // A page object: the values it carries and its quest-pet flag.
    model->setHasQuestPet(false);
    // The flag was put back to false just before, so the true below comes from the page object. It
    // arrives as a number and the points as text; both are read.
    kit.model->userUpdateFromBridge(Value::object({{"hasQuestPet", 1}, {"estorePoints", "15"}}));
    EXPECT_TRUE(model->hasQuestPet());
    EXPECT_EQ(model->estorePoints(), 15);
    model->setQuestParkDigs(0);
    EXPECT_EQ(events(), (Events{"MODEL_UPDATE_USER", "QUEST_PARK_DIGS_CHANGED"}));
}

TEST_F(Users, UnreadCountsNeverGoBelowZeroAndMoveWithNotificationsAndConfigurations) {
    // At 0 a decrement changes nothing and raises no event.
    kit.model->decrementMessageCenterCount();
    EXPECT_EQ(model->messageCenterCount(), 0);
    EXPECT_TRUE(events().empty());

    auto c = config("Ann");
    auto r = std::make_shared<pol::rezodida::PRezodidaState>();
    r->setUnread(3);
    auto m = std::make_shared<pol::rezodida::PMessageCenterState>();
    m->setUnread(1);
    c->setRezodidaState(r);
    c->setMessageCenterState(m);
    // Both counts and the first name arrive together and make one update. The counts replace the
    // old ones; they are not added to them.
    kit.model->setPConfig(c);
    EXPECT_EQ(model->rezodidaCount(), 3);
    EXPECT_EQ(model->messageCenterCount(), 1);
    EXPECT_EQ(model->firstName(), "Ann");
    EXPECT_EQ(events(), (Events{"MODEL_UPDATE_USER"}));
    kit.model->setPConfig(c);  // the same counts: nothing
    EXPECT_TRUE(events().empty());

    // A notification adds one to the count it names: 3 becomes 4 here, and 1 becomes 2 for the
    // message center. It needs no data with it.
    model->updateOnNotificationEvent(services::notificationService::NotificationEvent(
        kit.core.get(), "NotificationService", "REZODIDA_NOTIFICATION", nullptr));
    model->updateOnNotificationEvent(services::notificationService::NotificationEvent(
        kit.core.get(), "NotificationService", "MESSAGECENTER_NOTIFICATION", nullptr));
    EXPECT_EQ(model->rezodidaCount(), 4);
    EXPECT_EQ(model->messageCenterCount(), 2);
    kit.model->decrementRezodidaCount();
    EXPECT_EQ(model->rezodidaCount(), 3);

    // A count at the top of its range stays there.
    r->setUnread(std::numeric_limits<int32_t>::max());
    // c shares r and m, so setting the same configuration again brings in the new counts.
    m->setUnread(std::numeric_limits<int32_t>::max());
    kit.model->setPConfig(c);
    // Drops the update of the new counts, so the empty list below speaks for the two notifications
    // alone.
    events();
    model->updateOnNotificationEvent(services::notificationService::NotificationEvent(
        kit.core.get(), "NotificationService", "REZODIDA_NOTIFICATION", nullptr));
    model->updateOnNotificationEvent(services::notificationService::NotificationEvent(
        kit.core.get(), "NotificationService", "MESSAGECENTER_NOTIFICATION", nullptr));
    // One more than 2147483647 would overflow a signed 32-bit integer; the count stays put, and
    // with no change there is no event.
    EXPECT_EQ(model->rezodidaCount(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(model->messageCenterCount(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(events().empty());

    model->clear();
    EXPECT_EQ(model->rezodidaCount(), 0);
    EXPECT_EQ(model->messageCenterCount(), 0);
}

TEST_F(Users, ConfigurationAndBonusEventsOfAnAnswer) {
    auto cash = std::make_shared<pol::event::PBonusEvent>();
    cash->setBonusType(std::string("money"));
    cash->setValue(std::string("50"));
    auto family = std::make_shared<pol::event::PBonusEvent>();
    family->setBonusType(std::string("familyScore"));
    family->setValue(std::string("3"));
    auto other = std::make_shared<pol::event::PBonusEvent>();
    other->setBonusType(std::string("stars"));
    auto configEvent = std::make_shared<pol::event::PConfigEvent>();
    configEvent->setTarget(config("Eve"));
    // The listeners run before this call returns, so nothing is waited for. "stars" raises neither
    // bonus event and does not stop the entries after it; the two bonuses keep their order in the
    // array.
    model->updateOnAMFEvents(Value::array({Value(cash), Value(other), Value(configEvent), Value(family)}));
    EXPECT_EQ(bonuses, (std::vector<std::string>{"CASH_BONUS 50", "FAMILY_SCORE_BONUS 3"}));
    ASSERT_NE(kit.model->getPConfig(), nullptr);
    // The target of the configuration event went the way of setPConfig(): the first name follows
    // it.
    EXPECT_EQ(model->firstName(), "Eve");
}

TEST_F(Users, TheRowOfALogInAndTheRecordOfTheMember) {
    // Taken before any log-in, the row's values have their defaults, with -1 for the current pet.
    auto params = model->toParams();
    EXPECT_EQ(params.get("currentPetId").toInt32(), -1);
    EXPECT_EQ(params.get("zuzeRodi").toInt32(), 0);
    model->updateOnHttpResponse(Value(user(7, 100, 4, "ann")), true);
    auto record = model->pUser();
    EXPECT_EQ(record->getId(), 7);
    EXPECT_EQ(record->getMoney(), 100);
    // The record is built from the held tier: the 4 that came in goes out as 2.
    EXPECT_EQ(record->getTier(), 2);
    EXPECT_EQ(record->getName(), std::optional<std::string>("ann"));
    // Adding 0 leaves the total alone, so the order in which the two arguments are evaluated does
    // not matter.
    EXPECT_EQ(model->adjustOfflineZuzeRodi(0), model->offLineZuzeRodi());
    // A log-in ends with USERID_IS_SET, so an update in last place came after it: adjusting by 0
    // raises one too.
    EXPECT_EQ(events().back(), "MODEL_UPDATE_USER");
}

TEST(UsersOffline, ARememberedLogInSetsTheIdWithoutNetwork) {
    WorldModelKit::Options o;
    o.startServer = false;
    o.network = false;
    WorldModelKit kit(o);
    // The row must be in the database before the model is made, so the hook is set before start(),
    // which runs it.
    kit.beforeModel = [&kit] {
        kit.sql("INSERT INTO AUTH_TABLE (userId, username, password) VALUES (42, 'ann', 'pbkdf2-hash')");
    };
    ASSERT_TRUE(kit.start());
    // The remembered id can arrive after start() has returned, so the test runs the loop until it
    // is there.
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getUserModel()->id() == 42; }));
}
