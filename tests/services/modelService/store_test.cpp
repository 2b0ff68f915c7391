// The offline ZuzeRodi store against the loopback world server and a real
// database: what was earned without network reaches the account once, to
// the unit, whatever happens to the award calls.
#include <gtest/gtest.h>

#include <random>

#include "ModelKit.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using testsupport::WorldModelKit;
using worldserver::Behaviour;
using Value = platform::base::Value;

struct Store : ::testing::Test {
    WorldModelKit kit;
    void SetUp() override {
        kit.server.addAccount({7, "tumlet", "pw", "tok", 100});
        ASSERT_TRUE(kit.start());
    }
    services::modelService::models::UserModel& user() { return *kit.model->userModel; }
    services::modelService::models::StoredZuzeRodiHandler& store() { return user().offlineStore(); }
    void seed(int32_t amount) {
        kit.sql("INSERT INTO USER_INFO_TABLE (userId, zuzeRodi, currentPetId, tier) VALUES (7, :z, -1, 0)",
                Value::object({{"z", amount}}));
    }
    Value storedValue() {
        auto rows = kit.sql("SELECT zuzeRodi FROM USER_INFO_TABLE WHERE userId = 7");
        return rows.size() ? rows.at(0).get("zuzeRodi") : Value();
    }
    int32_t row() { return storedValue().toInt32(); }
    int32_t account() { return kit.server.zuzeRodiOf("tumlet"); }
    size_t awards() { return kit.server.callsOf("UserService.awardZuzerodi"); }
    bool quiet() {
        return !store().busy() && !services::transportHTTPService::proxies::AMFServerProxy::callOnWire() &&
               kit.server.handledCount() == kit.server.callCount();
    }
    // A failed call ends the member's session: the member logs in again.
    bool again() {
        if (kit.transport->isCommunicationAvailable()) return true;
        return kit.logIn("tumlet", "pw", false) && settle();
    }
    // Waits until no award is under way and every answer has been taken; a
    // held answer is left to the transport's time-out and then let go.
    bool settle() {
        for (int i = 0; i < 400; ++i) {
            if (kit.waitFor([&] { return quiet(); }, 80)) {
                kit.clock.runPosted();
                if (quiet()) return true;
                continue;
            }
            if (kit.server.callCount() > kit.server.handledCount()) {
                kit.clock.runFrames(1351);
                kit.server.release();
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(Store, WhatIsStoredGoesToTheAccountWhenTheMemberLogsIn) {
    seed(30);
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(kit.waitFor([&] { return account() == 130 && row() == 0; }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(awards(), 1u);
    auto call = kit.server.callsTo("UserService.awardZuzerodi")[0];
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_EQ(call.args[1].toInt32(), 30);
    EXPECT_EQ(user().offLineZuzeRodi(), 0);
    EXPECT_EQ(user().zuzeRodi(), 130);  // the award's answer carried the balance
}

TEST_F(Store, NothingIsSentForANothingOrANegativeTotal) {
    seed(-5);
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(settle());
    kit.setNetwork(false);
    kit.setNetwork(true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(awards(), 0u);
    EXPECT_EQ(row(), -5);
}

TEST_F(Store, AnAmountEarnedWhileAnAwardIsUnderWayGoesWithTheNextOne) {
    seed(30);
    kit.server.hold();
    kit.server.scriptNext("UserService.awardZuzerodi", {Behaviour::Late});
    ASSERT_TRUE(kit.logIn("tumlet", "pw", false));  // the account load waits behind the award
    ASSERT_TRUE(kit.waitFor([&] { return awards() == 1; }));
    EXPECT_EQ(user().adjustOfflineZuzeRodi(20), 50);
    ASSERT_TRUE(kit.waitFor([&] { return row() == 50; }));
    // A second read meanwhile sends nothing: one award at a time.
    kit.setNetwork(false);
    kit.setNetwork(true);
    kit.settle(100);
    EXPECT_EQ(awards(), 1u);
    kit.server.release();
    ASSERT_TRUE(kit.waitFor([&] { return account() == 150 && row() == 0; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(awards(), 2u);
    EXPECT_EQ(kit.server.callsTo("UserService.awardZuzerodi")[1].args[1].toInt32(), 20);
}

TEST_F(Store, AdjustingWritesTheRowAtOnceAndNeverSends) {
    seed(10);
    kit.server.scriptNext("UserService.awardZuzerodi", {Behaviour::ErrorRecord});  // the log-in's award is refused
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(kit.waitFor([&] { return awards() == 1; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(row(), 10);  // a refused award takes nothing off
    EXPECT_EQ(user().adjustOfflineZuzeRodi(25), 35);
    ASSERT_TRUE(kit.waitFor([&] { return row() == 35; }));
    kit.settle(100);
    EXPECT_EQ(awards(), 1u);
    // The network coming back sends what is stored.
    kit.setNetwork(false);
    EXPECT_EQ(awards(), 1u);
    kit.setNetwork(true);
    ASSERT_TRUE(kit.waitFor([&] { return account() == 135 && row() == 0; }));
}

TEST_F(Store, AnAwardThatFailedIsSentAgainAndOneWhoseAnswerWasLostIsNot) {
    struct Case {
        Behaviour behaviour;
        bool credited;  // the server carried it out before its answer went wrong
    };
    int32_t expected = 100;
    size_t awardsBefore = 0;
    seed(0);
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(settle());
    for (Case c : {Case{Behaviour::Fault, false}, Case{Behaviour::Http500, false}, Case{Behaviour::DoneThen500, true},
                   Case{Behaviour::Truncated, true}, Case{Behaviour::Sev1Error, false}}) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        user().adjustOfflineZuzeRodi(10);
        expected += 10;
        kit.server.scriptNext("UserService.awardZuzerodi", {c.behaviour});
        kit.setNetwork(false);
        kit.setNetwork(true);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(store().awardUncertain());
        // No answer: the session ended with the call; the log-in's balance
        // settles the award.
        ASSERT_TRUE(again());
        ASSERT_TRUE(kit.waitFor([&] { return account() == expected && row() == 0; }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(account(), expected);
        EXPECT_EQ(awards() - awardsBefore, c.credited ? 1u : 2u);
        awardsBefore = awards();
        EXPECT_FALSE(store().awardUncertain());
    }
}

TEST_F(Store, AmountsAddedBeforeTheMemberIsKnownReachTheRowAndTheAccount) {
    EXPECT_EQ(user().adjustOfflineZuzeRodi(15), 15);
    EXPECT_EQ(kit.sql("SELECT * FROM USER_INFO_TABLE").size(), 0u);
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(kit.waitFor([&] { return account() == 115 && row() == 0; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(awards(), 1u);
}

// A thousand flaps of the network with earnings, refused and failed awards,
// answers lost after the credit, late answers and a server gone for a while
// in between: every unit earned is credited once and the row ends at 0.
TEST_F(Store, AThousandNetworkFlapsCreditWhatWasEarnedToTheUnit) {
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(settle());
    std::mt19937 random(20240611);
    const std::vector<Behaviour> behaviours = {Behaviour::Normal,      Behaviour::Normal,     Behaviour::ErrorRecord,
                                               Behaviour::Fault,       Behaviour::Http500,    Behaviour::DoneThen500,
                                               Behaviour::Truncated,   Behaviour::LateDone,   Behaviour::Late};
    int64_t earned = 0;
    int port = kit.server.port();
    for (int flap = 0; flap < 1000; ++flap) {
        kit.setNetwork(false);
        for (int games = random() % 3; games > 0; --games) {
            int32_t amount = 1 + static_cast<int32_t>(random() % 40);
            user().adjustOfflineZuzeRodi(amount);
            earned += amount;
        }
        Behaviour b = behaviours[random() % behaviours.size()];
        if (b == Behaviour::Late || b == Behaviour::LateDone) kit.server.hold();
        kit.server.scriptNext("UserService.awardZuzerodi", {b});
        bool serverGone = random() % 50 == 0;
        if (serverGone) kit.server.stop();
        kit.setNetwork(true);
        if (serverGone) {
            ASSERT_TRUE(settle());
            kit.server.start(port);
        }
        ASSERT_TRUE(settle()) << flap;
        ASSERT_TRUE(again()) << flap;
    }
    // Flush: the network comes back until everything is settled.
    kit.server.unscript("UserService.awardZuzerodi");
    for (int i = 0; i < 10 && (row() != 0 || store().awardUncertain()); ++i) {
        kit.setNetwork(false);
        kit.setNetwork(true);
        ASSERT_TRUE(settle());
        ASSERT_TRUE(again());
    }
    EXPECT_EQ(account(), 100 + earned);
    EXPECT_EQ(row(), 0);
    EXPECT_FALSE(store().awardUncertain());
    EXPECT_FALSE(store().awardInFlight());
}
