// The stand-alone end of a game against a loopback world server: the end
// screen's automatic send, the log-in panel and the ZuzeRodi that reaches
// an account exactly once.
#include "GameBaseKit.hpp"

#include "gameBase/componenets/CredentialsVO.hpp"
#include "gameBase/controllers/EndScreenController.hpp"
#include "gameBase/controllers/StandAloneGameController.hpp"
#include "platform/base/Trace.hpp"

using gameBase::componenets::CredentialsVO;
using gameBase::controllers::EndScreenController;
using gameBase::controllers::StandAloneGameController;
using worldserver::Behaviour;

namespace {

struct TestEndScreen : EndScreenController {
    platform::display::DisplayObjectPtr getAssetFromMainSymbol() override { return gamebasekit::GameBaseWorld::emptyArt(); }
};
struct TestPanel : StandAloneGameController {
    platform::display::DisplayObjectPtr getAssetFromMainSymbol() override { return gamebasekit::GameBaseWorld::emptyArt(); }
};

struct StandAloneSend : gamebasekit::GameBaseWorld {
    std::shared_ptr<TestEndScreen> end = std::make_shared<TestEndScreen>();
    std::shared_ptr<TestPanel> panel = std::make_shared<TestPanel>();
    std::shared_ptr<CredentialsVO> credentials = std::make_shared<CredentialsVO>();
    int failures = 0;

    void SetUp() override {
        GameBaseWorld::SetUp();
        end->initialize(screens, access.get(), nullptr);
        panel->initialize(screens, access.get(), nullptr);
        panel->setSendLedger(end->sendLedger());
    }
    void TearDown() override {
        panel->destroy();
        end->destroy();
        GameBaseWorld::TearDown();
    }
    void endGameWith(int score) {
        reward->setScore(score);
        end->loadComponent();
        settle();
    }
    void pressSend(const std::string& user, const std::string& password) {
        credentials->setUsername(user);
        credentials->setPassword(password);
        panel->loadComponent();
        panel->loginAndSendZuzerodiClickHandler(credentials, false, [this](platform::events::Event*) { ++failures; });
        settle();
    }
};

}  // namespace

TEST_F(StandAloneSend, LogInFromThePanelSendsOnce) {
    endGameWith(1000);
    EXPECT_EQ(server.callCount(), 0u);  // nobody logged in: nothing sent
    pressSend("tumlet", "pw");
    EXPECT_EQ(server.methods(), (std::vector<std::string>{"AccountService.login", "VozizidOruService.unload"}));
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 5);
    EXPECT_EQ(panel->lastMessage(), "Zuzerodi sent!");
    EXPECT_EQ(completes, std::vector<std::string>{"true:Zuzerodi sent!"});
    EXPECT_EQ(reward->getScore(), 0);
    EXPECT_TRUE(credentials->password().empty());
    EXPECT_EQ(stats->pages, std::vector<std::string>{"/vozizid-oru/1025/login-success -- stand-alone"});

    // The record that went out: the game's state, filled from the reward data.
    auto calls = server.calls();
    auto state = calls[1].args.at(1).asRefOf<platform::reflect::Reflectable>();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->getProperty("score").toInt32(), 1000);
    EXPECT_EQ(state->getProperty("zuzeRodi").toInt32(), 5);
    EXPECT_DOUBLE_EQ(state->getProperty("zuzeRodiRatio").toNumber(), 0.005);
    EXPECT_TRUE(state->getProperty("isValidForDBWrite").asBool());

    // Once sent, a further log-in sends nothing again.
    completes.clear();
    pressSend("tumlet", "pw");
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 5);
    EXPECT_EQ(completes, std::vector<std::string>{"true:Account switched."});
}

TEST_F(StandAloneSend, FailureTexts) {
    endGameWith(1000);
    // Offline: no call at all.
    device->network = false;
    pressSend("tumlet", "pw");
    EXPECT_EQ(server.callCount(), 0u);
    EXPECT_EQ(panel->lastMessage(), "Sorry, a Wi-Fi or mobile connection is required.");
    EXPECT_EQ(stats->pages, std::vector<std::string>{"/vozizid-oru/1025/login-offline"});
    EXPECT_EQ(failures, 1);

    // A wrong password.
    device->network = true;
    {
        platform::base::CapturingTraceSink traces;
        pressSend("tumlet", "wrong");
        EXPECT_FALSE(traces.contains("wrong"));
        EXPECT_TRUE(traces.contains("[StandAloneGameController].loginFailureHandler()"));
    }
    EXPECT_EQ(panel->lastMessage(), "Sorry, that account information is not correct.");
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(completes.empty());

    // A server error on the send: whether the server credited it is not
    // known; the panel stays open, nothing credited.
    server.script("VozizidOruService.unload", Behaviour::Http500);
    pressSend("tumlet", "pw");
    EXPECT_EQ(panel->lastMessage(), "Zuzerodi sending could not be confirmed.");
    EXPECT_TRUE(completes.empty());
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 0);
    EXPECT_EQ(reward->getScore(), 1000);

    // The retry's log-in shows the balance unchanged: it sends, and credits once.
    server.script("VozizidOruService.unload", Behaviour::Normal);
    pressSend("tumlet", "pw");
    EXPECT_EQ(completes, std::vector<std::string>{"true:Zuzerodi sent!"});
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 5);
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 2u);
}

TEST_F(StandAloneSend, AnErrorRecordInTheAnswerNamesTheServersMessage) {
    endGameWith(1000);
    server.script("VozizidOruService.unload", Behaviour::ErrorRecord);  // not carried out: the balance shows it
    pressSend("tumlet", "pw");
    EXPECT_EQ(panel->lastMessage(), "Zuzerodi sending failed. Sever error: scripted refusal");
    EXPECT_TRUE(completes.empty());
    EXPECT_EQ(reward->getScore(), 1000);
}

TEST_F(StandAloneSend, TheEndScreenSendsAtOnceWhenLoggedIn) {
    logIn("tumlet", "pw");
    server.script("VozizidOruService.unload", Behaviour::Normal);
    endGameWith(1000);
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(end->lastMessage(), "Zuzerodi sent!");
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 5);
    EXPECT_EQ(reward->getScore(), 0);

    // Nothing earned: nothing sent.
    endGameWith(100);
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
}

TEST_F(StandAloneSend, ARetryAfterAFailedAutomaticSendCreditsExactlyOnce) {
    logIn("tumlet", "pw");
    server.script("VozizidOruService.unload", Behaviour::Http500);
    endGameWith(1000);
    EXPECT_EQ(end->lastMessage(), "Zuzerodi sending could not be confirmed.");
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 0);

    // "Switch Account" with the same member (the failed call already ended
    // the session): the log-in's balance shows nothing arrived; send.
    server.script("VozizidOruService.unload", Behaviour::Normal);
    pressSend("tumlet", "pw");
    EXPECT_EQ(completes, std::vector<std::string>{"true:Zuzerodi sent!"});
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 5);
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 2u);
}

TEST_F(StandAloneSend, AnAccountSwitchSendsToTheNewAccount) {
    logIn("tumlet", "pw");
    // The automatic send finds no server: known not to have arrived.
    int port = server.port();
    server.stop();
    endGameWith(1000);
    EXPECT_EQ(end->lastMessage(), "Zuzerodi sending failed.");
    server.start(port);
    pressSend("bramble", "pw2");
    auto methods = server.methods();
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(methods.end() - 2, methods.end()),
              (std::vector<std::string>{"AccountService.login", "VozizidOruService.unload"}));
    EXPECT_EQ(completes, std::vector<std::string>{"true:Zuzerodi sent!"});
    EXPECT_EQ(server.zuzeRodiOf("bramble"), 5);
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 0);
}

TEST_F(StandAloneSend, ASecondPressWhileLoggingInChangesNothing) {
    logIn("tumlet", "pw");
    server.script("VozizidOruService.unload", Behaviour::Normal);
    reward->setScore(100);  // nothing to send
    end->loadComponent();
    settle();
    credentials->setUsername("bramble");
    credentials->setPassword("pw2");
    panel->loadComponent();
    panel->loginAndSendZuzerodiClickHandler(credentials);
    panel->loginAndSendZuzerodiClickHandler(credentials);
    settle();
    EXPECT_EQ(callsOf("AccountService.logout"), 1u);
    EXPECT_EQ(callsOf("AccountService.login"), 2u);  // the fixture's and one
    EXPECT_EQ(completes, std::vector<std::string>{"true:Account switched."});
}

TEST_F(StandAloneSend, BackCancels) {
    panel->loadComponent();
    platform::events::Event click("click");
    panel->backClickHandler(click);
    EXPECT_EQ(completes, std::vector<std::string>{"false:Login canceled"});
}

// The answer to a send is lost in every way the world server can lose it:
// a send whose outcome is unknown is never made again blindly, the next
// log-in's balance settles it, and every send known not to have arrived is
// made good. Over all games, what the account was credited never exceeds
// what was earned, and after each Send it equals it.
TEST_F(StandAloneSend, LostAnswersAreSettledByTheNextLogInAndNeverCreditedTwice) {
    struct Case {
        Behaviour behaviour;
        const char* name;
        const char* shown;  // on the end screen after the automatic send
    };
    const char* unconfirmed = "Zuzerodi sending could not be confirmed.";
    std::vector<Case> cases = {
        {Behaviour::Truncated, "cut in half (credited)", unconfirmed},
        {Behaviour::LateDone, "late (credited, the time-out ends it)", unconfirmed},
        {Behaviour::DoneThen500, "credited, then status 500", unconfirmed},
        {Behaviour::Sev2Error, "credited, with an error record", unconfirmed},
        {Behaviour::WrongContent, "credited, an answer to another call", unconfirmed},
        {Behaviour::DropSession, "credited, without the session", "Zuzerodi sent!"},
        {Behaviour::Late, "late (the time-out ends it)", unconfirmed},
        {Behaviour::Garbage, "unreadable", unconfirmed},
        {Behaviour::Http500, "status 500", unconfirmed},
        {Behaviour::Fault, "a fault", unconfirmed},
        {Behaviour::FaultShaped, "a fault-shaped result", unconfirmed},
        {Behaviour::Sev1Error, "an error record that ends the session", unconfirmed},
        {Behaviour::ErrorRecord, "refused, the balance unchanged", "scripted refusal"},
    };
    int earned = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        completes.clear();
        logIn("tumlet", "pw");
        server.hold();
        server.script("VozizidOruService.unload", c.behaviour);
        earned += 5;
        if (c.behaviour == Behaviour::Late || c.behaviour == Behaviour::LateDone) {
            size_t before = callsOf("VozizidOruService.unload");
            reward->setScore(1000);
            end->loadComponent();
            ASSERT_TRUE(waitFor([&] { return callsOf("VozizidOruService.unload") == before + 1; }));
            clock.runFrames(1400);  // the transport's time-out ends the call
            server.release();
            settle();
        } else {
            endGameWith(1000);
        }
        EXPECT_EQ(end->lastMessage(), c.shown);
        EXPECT_LE(server.zuzeRodiOf("tumlet"), earned);

        // Send from the log-in panel: the log-in's balance settles the game.
        server.unscript("VozizidOruService.unload");
        size_t unloads = callsOf("VozizidOruService.unload");
        bool arrived = server.zuzeRodiOf("tumlet") == earned;
        pressSend("tumlet", "pw");
        EXPECT_EQ(server.zuzeRodiOf("tumlet"), earned);
        EXPECT_EQ(callsOf("VozizidOruService.unload"), unloads + (arrived ? 0 : 1));
        // A send that was confirmed at once leaves nothing to send: the
        // log-in only switches the account.
        bool confirmed = std::string(c.shown) == "Zuzerodi sent!";
        EXPECT_EQ(completes, std::vector<std::string>{confirmed ? "true:Account switched." : "true:Zuzerodi sent!"});
    }
}

TEST_F(StandAloneSend, AnUnsettledSendIsNeverSentToAnotherAccount) {
    logIn("tumlet", "pw");
    server.script("VozizidOruService.unload", Behaviour::Truncated);  // credited, the answer cut
    endGameWith(1000);
    EXPECT_EQ(end->lastMessage(), "Zuzerodi sending could not be confirmed.");
    server.unscript("VozizidOruService.unload");
    pressSend("bramble", "pw2");
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(server.zuzeRodiOf("bramble"), 0);
    EXPECT_EQ(completes, std::vector<std::string>{"true:Zuzerodi sending could not be confirmed."});

    // Back on the account it went to: its balance shows it arrived.
    completes.clear();
    pressSend("tumlet", "pw");
    EXPECT_EQ(callsOf("VozizidOruService.unload"), 1u);
    EXPECT_EQ(server.zuzeRodiOf("tumlet"), 5);
    EXPECT_EQ(completes, std::vector<std::string>{"true:Zuzerodi sent!"});
}
