// The offline ZuzeRodi store against the loopback world server and a real
// database: what was earned without network reaches the account once, to
// the unit, whatever happens to the award calls.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "ModelKit.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/controller/TimeoutController.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using testsupport::WorldModelKit;
using worldserver::Behaviour;
using Value = platform::base::Value;
using services::transportHTTPService::controller::TimeoutController;

struct Store : ::testing::Test {
    WorldModelKit kit;
    size_t abandoned = 0;  // held calls whose client has already timed them out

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
    void flapNetwork() {
        kit.setNetwork(false);
        kit.setNetwork(true);
    }

    // The client has nothing under way, and every call the server took has
    // been answered or is held after the client gave it up.
    bool idle() {
        return !store().busy() && !services::transportHTTPService::proxies::AMFServerProxy::callOnWire();
    }
    bool serverDone() {
        return kit.server.handledCount() + kit.server.heldCount() == kit.server.callCount();
    }
    // Waits in short steps: a change on the server's side posts nothing to
    // the loop. Fails after 60 s of real time, which only a hang takes.
    bool waitUntil(const std::function<bool()>& pred) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!kit.clock.runUntil(pred, 2))
            if (std::chrono::steady_clock::now() > deadline) return false;
        return true;
    }
    // Runs until the client and the server are quiet. A call the server
    // holds is the client's call on the wire: the transport's time-out ends
    // it. With `release` the held calls are then let go, and they end on
    // the server before this returns; without, they stay held.
    bool settle(bool release = true) {
        for (int round = 0; round < 50; ++round) {
            bool moved = waitUntil([&] { return kit.server.heldCount() > abandoned || (idle() && serverDone()); });
            if (!moved) {
                ADD_FAILURE() << "no progress: calls " << kit.server.callCount() << ", handled "
                              << kit.server.handledCount() << ", held " << kit.server.heldCount();
                return false;
            }
            if (kit.server.heldCount() > abandoned) {
                kit.clock.runFrames(TimeoutController::TIME_OUT + 1);
                abandoned = kit.server.heldCount();
                continue;
            }
            if (release && kit.server.heldCount() > 0) {
                if (!releaseHeld()) return false;
                continue;
            }
            kit.clock.runPosted();
            if (idle() && serverDone()) return true;
        }
        ADD_FAILURE() << "did not settle";
        return false;
    }
    // Lets the held calls go; they end on the server before this returns.
    bool releaseHeld() {
        kit.server.release();
        if (!waitUntil([&] { return kit.server.heldCount() == 0; })) {
            ADD_FAILURE() << "held calls did not end";
            return false;
        }
        abandoned = 0;
        return true;
    }
    // A failed call ends the member's session: the member logs in again.
    bool again() {
        if (kit.transport->isCommunicationAvailable()) return true;
        return kit.logIn("tumlet", "pw", false) && settle();
    }
    // An award whose outcome is open is settled by a balance the store asks
    // for once the server can no longer be carrying it out: the server ends
    // what it holds, the clock runs to that moment, and the member logs in
    // again where the session ended.
    bool settleOpenAward() {
        for (int i = 0; i < 4 && store().awardUncertain(); ++i) {
            if (!settle() || !again()) return false;
            if (auto from = store().balanceCheckFrom(); from && *from > kit.clock.now())
                kit.clock.advance(*from - kit.clock.now());
            if (!settle() || !again()) return false;
        }
        return !store().awardUncertain();
    }
    // Makes every change of the stored amount fail, as on a full disk.
    void fillDisk() {
        kit.sql("CREATE TRIGGER full BEFORE UPDATE OF zuzeRodi ON USER_INFO_TABLE "
                "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
    void freeDisk() { kit.sql("DROP TRIGGER full"); }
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
    flapNetwork();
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
    flapNetwork();
    ASSERT_TRUE(kit.clock.settle());  // the read has come back; the award stays held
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
    kit.settle();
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
        bool answered;  // an error record of the server ended the call
    };
    int32_t expected = 100;
    size_t awardsBefore = 0;
    seed(0);
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(settle());
    for (Case c : {Case{Behaviour::Fault, false, false}, Case{Behaviour::Http500, false, false},
                   Case{Behaviour::DoneThen500, true, false}, Case{Behaviour::Truncated, true, false},
                   Case{Behaviour::Sev1Error, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        user().adjustOfflineZuzeRodi(10);
        expected += 10;
        kit.server.scriptNext("UserService.awardZuzerodi", {c.behaviour});
        flapNetwork();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(store().awardUncertain());
        // The session ended with the call. The log-in's balance shows an
        // award that arrived; one that did not is sent again after the
        // balance the store asks for, which without an answer of the server
        // waits until the award can no longer land.
        ASSERT_TRUE(again());
        EXPECT_EQ(awards() - awardsBefore, c.answered && !c.credited ? 2u : 1u);
        ASSERT_TRUE(settleOpenAward());
        EXPECT_EQ(account(), expected);
        EXPECT_EQ(row(), 0);
        EXPECT_EQ(awards() - awardsBefore, c.credited ? 1u : 2u);
        awardsBefore = awards();
    }
}

TEST_F(Store, AnAwardTheServerCarriesOutAfterItsTimeOutIsCreditedOnce) {
    seed(0);
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(settle());
    user().adjustOfflineZuzeRodi(10);
    kit.server.hold();
    kit.server.scriptNext("UserService.awardZuzerodi", {Behaviour::Late});
    flapNetwork();
    ASSERT_TRUE(settle(false));  // timed out; the server still has it
    ASSERT_TRUE(store().awardUncertain());
    // The member logs in again while the server still holds the award: the
    // balance shows nothing of it yet, and that proves nothing.
    ASSERT_TRUE(kit.logIn("tumlet", "pw", false));
    ASSERT_TRUE(settle(false));
    EXPECT_EQ(awards(), 1u);
    EXPECT_EQ(row(), 10);
    kit.server.release();  // the late award is carried out now
    ASSERT_TRUE(settle());
    EXPECT_EQ(account(), 110);
    ASSERT_TRUE(settleOpenAward());
    EXPECT_EQ(account(), 110);
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(awards(), 1u);
    EXPECT_EQ(kit.server.callsOf("UserService.getInfo"), 1u);
}

TEST_F(Store, AnAwardThatNeverReachedTheServerIsSentAgainAtTheNextLogIn) {
    seed(0);
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(settle());
    user().adjustOfflineZuzeRodi(20);
    int port = kit.server.port();
    kit.server.stop();
    flapNetwork();  // the award finds no server
    ASSERT_TRUE(settle());
    EXPECT_FALSE(store().awardUncertain());
    kit.server.start(port);
    ASSERT_TRUE(again());
    ASSERT_TRUE(kit.waitFor([&] { return account() == 120 && row() == 0; }));
    EXPECT_EQ(awards(), 1u);
}

TEST_F(Store, OnAFullDiskWhatWasCreditedIsNotSentAgainAndNothingEarnedIsLost) {
    seed(30);
    fillDisk();
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(account(), 130);
    EXPECT_EQ(row(), 30);  // taking it off failed
    EXPECT_EQ(user().adjustOfflineZuzeRodi(5), 5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(row(), 30);  // the earning is in memory only
    flapNetwork();
    ASSERT_TRUE(settle());
    EXPECT_EQ(awards(), 1u);
    EXPECT_EQ(account(), 130);
    EXPECT_EQ(user().offLineZuzeRodi(), 5);
    // Space again: what memory holds reaches the row, then the account.
    freeDisk();
    flapNetwork();
    ASSERT_TRUE(kit.waitFor([&] { return account() == 135 && row() == 0; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(awards(), 2u);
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
// answers lost after the credit, late answers (some carried out only after
// the member logged in again) and a server gone for a while in between:
// at no point is more credited than was earned, and in the end every unit
// earned is credited once and the row is at 0.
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
        // A late award carried out only after the member logged in again.
        bool lateAfterLogIn = random() % 2 == 0;
        if (serverGone) kit.server.stop();
        kit.setNetwork(true);
        if (serverGone) {
            ASSERT_TRUE(settle()) << flap;
            kit.server.start(port);
        }
        ASSERT_TRUE(settle(!lateAfterLogIn)) << flap;
        ASSERT_TRUE(again()) << flap;
        ASSERT_LE(account() - 100, earned) << flap;
        if (random() % 4 == 0) {
            ASSERT_TRUE(settleOpenAward()) << flap;
        }
        if (!store().awardUncertain()) {
            ASSERT_EQ(account() - 100 + row(), earned) << flap;
        }
    }
    // Flush: the network comes back until everything is settled.
    kit.server.unscript("UserService.awardZuzerodi");
    for (int i = 0; i < 10 && (row() != 0 || store().awardUncertain()); ++i) {
        flapNetwork();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(again());
        ASSERT_TRUE(settleOpenAward());
    }
    EXPECT_EQ(account(), 100 + earned);
    EXPECT_EQ(row(), 0);
    EXPECT_FALSE(store().awardUncertain());
    EXPECT_FALSE(store().awardInFlight());
}
