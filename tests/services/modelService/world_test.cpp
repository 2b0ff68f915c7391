// The world model against the loopback world server with a real database:
// the device and web start-ups, log-in and log-out, the catalogue's order and
// the offline log-in from the local rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelKit.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using namespace modelkit;
using services::modelService::transport::TransportHandler;
using testsupport::WorldModelKit;
using worldserver::WorldServer;

WorldServer::Account tumlet() {
    WorldServer::Account a{7, "tumlet", "pw", "tok", 250};
    a.tier = 4;
    return a;
}

// True while no call is on the wire. The waits join it to their own condition, so that answers
// still under way from the log-in have come in before a test changes what the server replies.
bool idle() { return !services::transportHTTPService::proxies::AMFServerProxy::callOnWire(); }

// "UserService.getInfo": the member's record, one ZuzeRodi more each time.
bool recordWithOneMore(WorldServer& s, const WorldServer::Call& c, WorldServer::Account* a, Value& reply) {
    // With no account there is nobody's record to send: the handler gives up before it touches the
    // balance or the reply.
    if (!a) return false;
    // The change goes through the pointer to the server's own account, so it adds up over calls:
    // 250 becomes 251 on the first call and 252 on the second, whichever of the two handlers runs.
    a->zuzeRodi += 1;
    reply.set("session", c.args[0]);
    reply.set("user", s.userRecord(*a));
    return true;
}

// "PetService.getPets": one page with a pet of a kind the shipped catalogue
// lacks (555555), and one ZuzeRodi more.
bool petsPageWithANewKind(WorldServer& s, const WorldServer::Call& c, WorldServer::Account* a, Value& reply) {
    if (!a) return false;
    a->zuzeRodi += 1;
    // The pet is put in a copy, so it appears in this reply only. The balance was raised on the
    // account itself just before, so the copy carries the new figure and later calls build on it.
    WorldServer::Account page = *a;
    page.pets = {Value(pet(9002, 555555))};
    reply.set("session", c.args[0]);
    reply.set("user", s.userRecord(page, true));
    // One page in total and this is the last, so the reply describes a complete list.
    reply.set("result", Value::object({{"isLastPage", true}, {"numPages", 1}}));
    return true;
}

}  // namespace

// On a device the model is ready as soon as the start is done, before anyone has logged in. The
// test then follows one member through log-in, log-out and a second log-in, comparing the model
// with the local row at each stage.
TEST(World, OnADeviceTheMemberLogsInGetsTheConfigurationAndLogsOutAgain) {
    WorldModelKit kit;
    kit.server.addAccount(tumlet());
    ASSERT_TRUE(kit.start());
    EXPECT_EQ(kit.modelReadyCount, 1);
    // Recording starts after the start-up, so only events caused by the log-in are kept. The names
    // given here choose what to record; the order they are expected in is checked further down and
    // is the other way round.
    kit.recordModelEvents({"CONFIG_READY", "USERID_IS_SET"});
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getPConfig() != nullptr; }));
    auto user = kit.model->getUserModel();
    EXPECT_EQ(user->id(), 7);
    EXPECT_EQ(user->username(), "tumlet");
    EXPECT_EQ(user->zuzeRodi(), 250);
    EXPECT_TRUE(user->isDeluxe());
    EXPECT_EQ(user->firstName(), "tumlet");
    EXPECT_EQ(user->rezodidaCount(), 2);
    // The member's id has to be announced before the configuration, so a listener for CONFIG_READY
    // can count on the id being there.
    EXPECT_EQ(kit.modelEvents(), (std::vector<std::string>{"USERID_IS_SET", "CONFIG_READY"}));
    // The member's row is made on the device, with nothing stored.
    ASSERT_TRUE(kit.waitFor([&] { return kit.sql("SELECT * FROM USER_INFO_TABLE").size() == 1; }));
    auto row = kit.sql("SELECT * FROM USER_INFO_TABLE").at(0);
    EXPECT_EQ(row.get("userId").toInt32(), 7);
    // The row does not mirror the server's record: the model already shows 250 while the row holds
    // 0, and the account's tier is 4 while the row says 2.
    EXPECT_EQ(row.get("zuzeRodi").toInt32(), 0);
    EXPECT_EQ(row.get("tier").toInt32(), 2);

    ASSERT_TRUE(kit.logOut());
    EXPECT_EQ(kit.model->getPConfig(), nullptr);
    EXPECT_EQ(kit.model->getMapModel(), nullptr);
    // This compares pointers: log-out drops the configuration and the map model, but keeps the
    // same user object and clears its counts. Code that holds the user model may go on using it,
    // and must not take an id of 7 as proof that someone is logged in.
    EXPECT_EQ(kit.model->getUserModel(), user);
    EXPECT_EQ(user->rezodidaCount(), 0);
    EXPECT_EQ(user->messageCenterCount(), 0);
    EXPECT_EQ(user->id(), 7);

    // A second log-in keeps the member's row as it is.
    kit.sql("UPDATE USER_INFO_TABLE SET zuzeRodi = -3 WHERE userId = 7");
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    // Any late write to the row gets its chance to land before the row is read back.
    kit.settle();
    // -3 can come neither from the server (250 or more) nor from a newly made row (0), so finding
    // it again shows that the log-in left the row alone.
    EXPECT_EQ(kit.sql("SELECT zuzeRodi FROM USER_INFO_TABLE WHERE userId = 7").at(0).get("zuzeRodi").toInt32(), -3);
}

TEST(World, OnTheWebWithATokenTheServiceIsReadyAfterTheConfigurationThenAsksForPets) {
    WorldModelKit::Options o;
    o.device = false;
    o.token = "tok";
    o.userName = "tumlet";
    WorldModelKit kit(o);
    kit.server.addAccount(tumlet());
    ASSERT_TRUE(kit.start());
    // Off a device the end of start() does not mean the model is ready: that signal waits for the
    // token log-in and the configuration load.
    EXPECT_EQ(kit.modelReadyCount, 0);
    ASSERT_TRUE(kit.waitFor([&] { return kit.modelReadyCount == 1; }));
    ASSERT_TRUE(kit.waitFor([&] {
        return kit.server.callsOf("PetService.getPets") == 1 && kit.server.callsOf("UserService.getFriends") == 1 && idle();
    }));
    // The configuration asks for the pets and, as on every platform, the
    // friend list; the two go out in either order.
    auto methods = kit.server.methods();
    // This has to stop the test when the count is wrong, because the iterators below step two
    // places into the list.
    ASSERT_EQ(methods.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(methods.begin(), methods.begin() + 2),
              (std::vector<std::string>{"AccountService.desktopAMFLogin", "AccountService.load"}));
    // Only the tail is sorted. The first two calls must stay in the order they arrived, since the
    // load depends on the log-in before it.
    std::sort(methods.begin() + 2, methods.end());
    EXPECT_EQ(std::vector<std::string>(methods.begin() + 2, methods.end()),
              (std::vector<std::string>{"PetService.getPets", "UserService.getFriends"}));
    auto pets = kit.server.callsTo("PetService.getPets")[0];
    ASSERT_EQ(pets.args.size(), 3u);
    // The pets call carries the session that the token log-in opened.
    EXPECT_EQ(pets.sessionId, std::optional<std::string>("session-1"));
    // The 8 and the 0 are the same two numbers, in the same order, that later tests hand to
    // getPagedPets.
    EXPECT_EQ(pets.args[1].toInt32(), 8);
    EXPECT_EQ(pets.args[2].toInt32(), 0);
    EXPECT_EQ(kit.model->getUserModel()->id(), 7);
}

// A refused token must not leave the start-up hanging: readiness is still signalled once, and the
// missing configuration is how a caller can tell that nothing was loaded.
TEST(World, OnTheWebAFailedTokenLogInStillEndsTheStartUp) {
    WorldModelKit::Options o;
    o.device = false;
    o.token = "wrong";
    o.userName = "tumlet";
    WorldModelKit kit(o);
    kit.server.addAccount(tumlet());
    ASSERT_TRUE(kit.start());
    ASSERT_TRUE(kit.waitFor([&] { return kit.modelReadyCount == 1; }));
    EXPECT_EQ(kit.model->getPConfig(), nullptr);
}

TEST(World, OnTheWebAStartUpWhoseLoadIsNeverAnsweredEndsAfterTheWait) {
    WorldModelKit::Options o;
    o.device = false;
    o.token = "tok";
    o.userName = "tumlet";
    WorldModelKit kit(o);
    kit.server.addAccount(tumlet());
    kit.server.script("AccountService.load", worldserver::Behaviour::Late);
    ASSERT_TRUE(kit.start());
    // Two calls means that both the log-in and the load have reached the server. Moving the clock
    // earlier would test a start-up that was not yet waiting for the load.
    ASSERT_TRUE(kit.waitFor([&] { return kit.server.callCount() == 2; }));
    // The clock is moved by hand to either side of the limit: 100 ms short of it nothing is
    // signalled, and 200 ms later, 100 ms past it, the model is ready without an answer.
    kit.clock.advance(services::modelService::ModelService::STARTUP_WAIT_MS - 100);
    EXPECT_EQ(kit.modelReadyCount, 0);
    kit.clock.advance(200);
    EXPECT_EQ(kit.modelReadyCount, 1);
    kit.server.release();
}

TEST(World, AnAnswerThatNamesNoNewEntryIsAppliedBeforeItsCallbackOneThatDoesIsNot) {
    WorldModelKit kit;
    auto account = tumlet();
    account.pets = {Value(pet(9001, 987654, true))};  // a kind the shipped catalogue does not hold
    kit.server.addAccount(account);
    // The server's catalogue does hold kind 987654, so the fetch set off by the log-in's pet finds
    // the entry it is looking for.
    kit.server.setCatalogue(R"({"pets": [{"classId": 987654, "skeletonId": 3, "petSpeciesId": 1}]})");
    ASSERT_TRUE(kit.start());
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));  // the log-in's pet waits for the catalogue
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getUserModel()->id() == 7 && idle(); }));
    EXPECT_EQ(kit.server.catalogueRequests(), 1u);

    // Set only after the log-in has finished, so the balance is still 250 when the first counted
    // call is made.
    kit.server.on("UserService.getInfo", recordWithOneMore);
    int32_t seenInCallback = 0;
    bool done = false;
    TransportHandler::getInstance().getUserInformation(
        TransportHandler::AMFCallback([&](const services::transportHTTPService::AMFResponsePtr&) {
            // The balance is read inside the callback, because the order is the point: 251 here
            // means the record was applied before the callback ran. A read after the wait could
            // not tell the two orders apart.
            seenInCallback = kit.model->getUserModel()->zuzeRodi();
            done = true;
        }),
        nullptr);
    ASSERT_TRUE(kit.waitFor([&] { return done; }));
    EXPECT_EQ(seenInCallback, 251);

    // A pets page naming a new kind waits for the catalogue past its callback.
    auto fresh = std::make_shared<pol::object::model::container::PPet>();
    kit.server.on("PetService.getPets", petsPageWithANewKind);
    done = false;
    TransportHandler::getInstance().getPagedPets(
        TransportHandler::AMFCallback([&](const services::transportHTTPService::AMFResponsePtr&) {
            seenInCallback = kit.model->getUserModel()->zuzeRodi();
            done = true;
        }),
        nullptr, 8, 0);
    ASSERT_TRUE(kit.waitFor([&] { return done; }));
    // The server's account already stands at 252, but the model still shows 251 inside the
    // callback, since the page is being held for the catalogue.
    EXPECT_EQ(seenInCallback, 251);
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getUserModel()->zuzeRodi() == 252; }));
    // One request for kind 987654 and one for 555555. The second kind is not in the server's
    // catalogue either, yet the page was applied, so a fetch that does not find the kind does not
    // block the answer for good.
    EXPECT_EQ(kit.server.catalogueRequests(), 2u);
}

TEST(World, AnOfflineLogInIsFilledFromTheLocalRows) {
    WorldModelKit::Options o;
    o.network = false;
    WorldModelKit kit(o);
    kit.server.addAccount(tumlet());
    // The hook fills the database before the model exists, because the model looks for a
    // remembered log-in as it starts.
    kit.beforeModel = [&kit] {
        kit.storage->storeCredentials(7, std::string("tumlet"), std::string("pw"));
        // The credentials may not be in the table yet when storeCredentials returns, so the hook
        // waits for the row before it goes on.
        kit.waitFor([&] { return kit.sql("SELECT * FROM AUTH_TABLE WHERE password IS NOT NULL").size() == 1; });
        kit.sql("INSERT INTO USER_INFO_TABLE (userId, zuzeRodi, currentPetId, tier) VALUES (7, 25, 9001, 2)");
        kit.sql("INSERT INTO PET_INFO_TABLE (userId, petId, petClassId, skeletonId, petName, happiness, health, "
                "hunger) VALUES (7, 9001, 40, 3, 'Fizz', 60, 70, 20)");
    };
    ASSERT_TRUE(kit.start());
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getUserModel()->id() == 7; }));  // the remembered log-in
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    auto user = kit.model->getUserModel();
    // The stored 25 lands in the offline balance only. The server's balance stays at -1, so the
    // two must not be read as one.
    ASSERT_TRUE(kit.waitFor([&] { return user->offLineZuzeRodi() == 25; }));
    EXPECT_EQ(user->zuzeRodi(), -1);
    EXPECT_EQ(user->tier(), 2);
    // Tier 2 is not deluxe, while the tier 4 account in the first test is.
    EXPECT_FALSE(user->isDeluxe());
    // The name stays empty although the log-in was given one: the offline fill does not supply it.
    EXPECT_EQ(user->username(), "");
    // The pet row, marked active, is the current pet.
    ASSERT_TRUE(kit.waitFor([&] { return kit.model->getCurrentPet() != nullptr; }));
    auto pet = kit.model->getCurrentPet();
    EXPECT_EQ(pet->id(), 9001);
    EXPECT_EQ(pet->classId(), 40);
    EXPECT_EQ(pet->name(), "Fizz");
    EXPECT_EQ(pet->happiness(), 60);
    EXPECT_TRUE(pet->active());
    // Nothing reached the server in the whole test, so every value above came from the local rows.
    EXPECT_EQ(kit.server.callCount(), 0u);
}

// Answers are applied in the order they came, even when a later one has nothing to wait for.
// Otherwise the record (252) would go in first and the older page (251) would then overwrite it,
// leaving the model one short.
TEST(World, AnAnswerNamingNoNewEntryWaitsBehindOneThatWaitsForTheCatalogue) {
    WorldModelKit kit;
    kit.server.addAccount(tumlet());
    kit.server.setCatalogue(R"({"pets": [{"classId": 555555, "skeletonId": 3, "petSpeciesId": 1}]})");
    ASSERT_TRUE(kit.start());
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    auto user = kit.model->getUserModel();
    // The log-in must be fully applied before the listener is added, or its own update would turn
    // up in the list.
    ASSERT_TRUE(kit.waitFor([&] { return user->zuzeRodi() == 250 && idle(); }));

    // A pets page naming a kind the catalogue lacks (+1), then the member's
    // record (+1 again), while the server's catalogue is held back.
    kit.server.on("PetService.getPets", petsPageWithANewKind);
    kit.server.on("UserService.getInfo", recordWithOneMore);
    std::vector<int32_t> applied;
    platform::events::Listener onUpdate([&](platform::events::Event&) { applied.push_back(user->zuzeRodi()); });
    kit.model->addEventListener("MODEL_UPDATE_USER", onUpdate);
    // The catalogue is held before the calls go out, so the page cannot slip through before the
    // record arrives.
    kit.server.holdCatalogue();
    bool infoAnswered = false;
    // No callback is passed for the page; the test watches its effect through the update events
    // instead.
    TransportHandler::getInstance().getPagedPets(nullptr, nullptr, 8, 0);
    TransportHandler::getInstance().getUserInformation(
        TransportHandler::AMFCallback([&](const services::transportHTTPService::AMFResponsePtr&) { infoAnswered = true; }),
        nullptr);
    ASSERT_TRUE(kit.waitFor([&] { return infoAnswered; }));
    EXPECT_EQ(user->zuzeRodi(), 250) << "the record waits behind the page";
    EXPECT_TRUE(applied.empty());

    kit.server.release();
    ASSERT_TRUE(kit.waitFor([&] { return user->zuzeRodi() == 252; }));
    // Two separate updates, the page's 251 and then the record's 252. The final balance alone
    // would not show that the page had been applied first.
    EXPECT_EQ(applied, (std::vector<int32_t>{251, 252}));
    ASSERT_NE(kit.model->getPetsCollection()->getItemById(9002), nullptr);
    // The listener writes to a local vector that is destroyed before the kit, so it is taken off
    // while that vector still exists.
    kit.model->removeEventListener("MODEL_UPDATE_USER", onUpdate);
}
