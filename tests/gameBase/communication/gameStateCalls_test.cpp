// The game's state calls against a loopback world server, the names they
// derive, and the client-version token.
#include "../controllers/GameBaseKit.hpp"

#include <sys/stat.h>

#include <fstream>

#include "gameBase/communication/ClientVersionToken.hpp"
#include "gameBase/communication/PGameStateCreator.hpp"
#include "gameBase/communication/SerializeUtil.hpp"
#include "gameBase/communication/TransportHTTPHelper.hpp"
#include "platform/base/Trace.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/game/IPGameState.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPView.hpp"

using gameBase::communication::ClientVersionToken;
using gameBase::communication::PGameStateCreator;
using gameBase::communication::SerializeUtil;
using gameBase::communication::TransportHTTPHelper;
using services::transportHTTPService::AMFResponsePtr;

namespace {
struct GameStateCalls : gamebasekit::GameBaseWorld {
    std::vector<std::string> log;
    // The callbacks write one line per outcome, such as "load:ok", so a test can compare the whole
    // sequence at once. A successful call without a reply is logged as ":ok-null", which tells it
    // apart.
    TransportHTTPHelper::AMFCallback ok(const std::string& n) {
        return [this, n](const AMFResponsePtr& r) { log.push_back(n + (r ? ":ok" : ":ok-null")); };
    }
    TransportHTTPHelper::AMFCallback err(const std::string& n) {
        return [this, n](const AMFResponsePtr& r) { log.push_back(n + (r ? ":err-reply" : ":err")); };
    }
    // The variant for failures that also carry a reason, which is appended to the line.
    TransportHTTPHelper::AMFFailureCallback failed(const std::string& n) {
        return [this, n](const AMFResponsePtr&, services::transportHTTPService::interfaces::CallFailure how) {
            log.push_back(n + ":err " + toString(how));
        };
    }
    // Returns the record passed as the second argument of the i-th call the server received.
    // Logging in is call 0, so a test's first state call is at 1.
    std::shared_ptr<platform::reflect::Reflectable> sent(size_t i) {
        return server.calls().at(i).args.at(1).asRefOf<platform::reflect::Reflectable>();
    }
};
}  // namespace

TEST(PGameStateCreatorNames, FromTheSubApplicationName) {
    struct Case {
        const char* name;
        const char* service;
    };
    // The name is split at hyphens, and each part gets a capital first letter and keeps the rest:
    // "x-Yz-" gives X and Yz, hence XYzService. Empty parts from doubled or trailing hyphens
    // disappear.
    for (auto c : {Case{"vozizid-oru", "VozizidOruService"}, Case{"tumble", "TumbleService"},
                   Case{"a--b", "ABService"}, Case{"x-Yz-", "XYzService"}})
        EXPECT_EQ(PGameStateCreator::serviceNameOf(c.name), c.service) << c.name;
}

TEST_F(GameStateCalls, TheRecordFollowsTheNameAndTheCallsTheOverride) {
    auto& creator = access->transportHTTPHelper()->creator();
    EXPECT_EQ(creator.getPGameStateClassName(), "VozizidOru");
    EXPECT_EQ(creator.getPGameStateClassNameWithPackage(),
              "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates.PVozizidOruState");
    EXPECT_TRUE(creator.hasRecordClass());
    auto record = creator.getNewCustomGameState();
    ASSERT_TRUE(record && record->getView());
    EXPECT_EQ(record->getView()->getId(), 1025);
    EXPECT_EQ(record->getView()->getDescriptorId(), 1025);
    EXPECT_EQ(creator.getAmfCommandWithServiceName("load"), "VozizidOruService.load");
    // The override changes only the service part of the commands. The record class still follows
    // the sub-application's name, as the last check shows.
    config->amfServiceName = "LabService";
    EXPECT_EQ(creator.getAmfCommandWithServiceName("sync"), "LabService.sync");
    EXPECT_EQ(creator.getPGameStateClassName(), "VozizidOru");
}

TEST_F(GameStateCalls, StandAloneSendingRefillsTheSameRecord) {
    logIn("tumlet", "pw");
    auto helper = access->transportHTTPHelper();
    reward->setScore(1000);
    reward->setLevel(3);
    helper->sendZuzeRodiForStandaloneGame(ok("send"), failed("send"));
    settle();
    auto first = sent(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(server.methods().back(), "VozizidOruService.unload");
    EXPECT_EQ(first->getProperty("score").toInt32(), 1000);
    // 1000 points at a ratio of 0.005 give 5.
    EXPECT_EQ(first->getProperty("zuzeRodi").toInt32(), 5);
    EXPECT_EQ(first->getProperty("level").toInt32(), 3);
    EXPECT_TRUE(first->getProperty("isValidForDBWrite").asBool());

    auto kept = helper->pGameState();
    // With the new ratio 400 points give 400 × 0.01 = 4, so the amount follows the current ratio,
    // while the ratio field of the reused record keeps 0.005 from the first sending.
    reward->setZuzerodiRatio(0.01);
    reward->setScore(400);
    helper->sendZuzeRodiForStandaloneGame(ok("send"), failed("send"));
    settle();
    // Same object as before: the second sending refills the record and does not create another.
    EXPECT_EQ(helper->pGameState(), kept);
    auto second = sent(2);
    EXPECT_EQ(second->getProperty("score").toInt32(), 400);
    EXPECT_EQ(second->getProperty("zuzeRodi").toInt32(), 4);
    EXPECT_DOUBLE_EQ(second->getProperty("zuzeRodiRatio").toNumber(), 0.005);  // the first filling's
    EXPECT_EQ(log, (std::vector<std::string>{"send:ok", "send:ok"}));
}

TEST_F(GameStateCalls, ALoadReplyRecordBecomesTheCurrentOne) {
    logIn("tumlet", "pw");
    auto helper = access->transportHTTPHelper();
    auto before = helper->pGameState();
    helper->makeInitAMFCall(ok("load"), err("load"));
    settle();
    EXPECT_EQ(server.methods().back(), "VozizidOruService.load");
    // A load sends its record marked as not valid for writing; the unload further down sends it
    // marked as valid.
    EXPECT_FALSE(sent(1)->getProperty("isValidForDBWrite").asBool());
    auto after = helper->pGameState();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);  // the decoded record of the answer

    reward->setScore(800);
    helper->submitStatsToArcade(ok("unload"), err("unload"));
    settle();
    auto out = sent(2);
    EXPECT_EQ(out->getProperty("score").toInt32(), 800);
    EXPECT_TRUE(out->getProperty("isValidForDBWrite").asBool());
    // Sending fills the record that came with the load answer, so that record stays the current
    // one.
    EXPECT_EQ(helper->pGameState(), after);

    // A failed sync keeps the record and empties its slot.
    server.script("VozizidOruService.sync", worldserver::Behaviour::Http500);
    helper->sync(ok("sync"), err("sync"));
    settle();
    EXPECT_EQ(helper->pGameState(), after);
    EXPECT_EQ(log, (std::vector<std::string>{"load:ok", "unload:ok", "sync:err"}));
}

TEST_F(GameStateCalls, ASecondLoadBeforeTheReplyTakesTheSlot) {
    logIn("tumlet", "pw");
    auto helper = access->transportHTTPHelper();
    helper->makeInitAMFCall(ok("first"), err("first"));
    helper->makeInitAMFCall(ok("second"), err("second"));
    settle();
    // Only the second caller is told anything: the first one's success and error callbacks are
    // both dropped when its slot is taken.
    EXPECT_EQ(log, std::vector<std::string>{"second:ok"});
}

namespace {
std::string writeKey(const std::string& dir, const std::string& text, mode_t mode) {
    std::string path = dir + "/client-token.key";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mode is set. The explicit chmod is needed because the mode of a newly created file depends
    // on the process's umask.
    std::ofstream(path) << text;
    ::chmod(path.c_str(), mode);
    return path;
}
const char* kTestKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
}  // namespace

TEST_F(GameStateCalls, TheClientVersionTokenGoesWithTheLogIn) {
    // Mode 0600 is required here: the next test shows that a key file others may read is refused.
    writeKey(keyDir.str(), kTestKey, 0600);
    auto key = ClientVersionToken::readKey(keyDir.str() + "/client-token.key");
    ASSERT_TRUE(key);
    std::string a = ClientVersionToken::make("1.0|1025|1.0.0");
    std::string b = ClientVersionToken::make("1.0|1025|1.0.0");
    EXPECT_EQ(a.rfind("sag", 0), 0u);
    // Equal input gives different tokens, so tokens cannot be compared with each other; only
    // opening them with the key shows that they carry the same text.
    EXPECT_NE(a, b);  // a fresh vector every time
    EXPECT_EQ(ClientVersionToken::open(a, *key), "1.0|1025|1.0.0");
    EXPECT_EQ(ClientVersionToken::open(b, *key), "1.0|1025|1.0.0");
    // Two ways to fail: the right prefix with a body that does not open, and a genuine token whose
    // "sag" prefix was cut off. Both give an empty result.
    EXPECT_FALSE(ClientVersionToken::open("sagAAAA", *key));
    EXPECT_FALSE(ClientVersionToken::open(a.substr(3), *key));
}

TEST_F(GameStateCalls, AKeyFileThatOthersMayReadIsRefused) {
    platform::base::CapturingTraceSink traces;
    EXPECT_EQ(ClientVersionToken::make("1.0|1025|1.0.0"), "");  // no file
    // The key text is good this time and only the mode is wrong, which isolates the permission
    // check. The next case turns this round, with a good mode and unusable text.
    writeKey(keyDir.str(), kTestKey, 0644);
    EXPECT_EQ(ClientVersionToken::make("1.0|1025|1.0.0"), "");
    writeKey(keyDir.str(), "not hex", 0600);
    EXPECT_EQ(ClientVersionToken::make("1.0|1025|1.0.0"), "");
    // One trace per refused attempt: no file, wrong mode, unusable text. In each case make gives
    // an empty string and does not throw.
    EXPECT_EQ(traces.count("[ClientVersionToken] no client-version key"), 3u);
    // The key's opening digits must not turn up in the trace, even though the second attempt met a
    // file that held them.
    EXPECT_FALSE(traces.contains("0001020304"));
}

TEST(SerializeUtil, EntriesComeOutReversedAndPatternsTakeRewardValues) {
    auto o = platform::base::Value::object({{"a", 1}, {"b", "x"}});
    // Entries come out last to first, and the number 1 is written as a quoted string.
    EXPECT_EQ(SerializeUtil::serializeForRPC(o), "{\"b\":\"x\",\"a\":\"1\"}");
    gameBase::rewardData::RewardData r;
    r.setScore(42);
    // One call replaces only the first occurrence, so the second [SCORE] stays as it was.
    EXPECT_EQ(SerializeUtil::substitutePatternWithValue("s=[SCORE] [SCORE]", "SCORE", r), "s=42 [SCORE]");
    // A pattern name the reward data does not know is replaced by -1, while an empty name leaves
    // the text unchanged.
    EXPECT_EQ(SerializeUtil::substitutePatternWithValue("n=[nope]", "nope", r), "n=-1");
    EXPECT_EQ(SerializeUtil::substitutePatternWithValue("[SCORE]", "", r), "[SCORE]");
    // The number 3 among the names does no harm: the names on both sides of it are still replaced.
    // LEVELS gives 1 on reward data where only the score was set.
    auto ids = platform::base::Value::array({"SCORE", 3, "LEVELS"});
    EXPECT_EQ(SerializeUtil::substituteAllPatterns("[SCORE]/[LEVELS]", ids, r), "42/1");
    // A value that is not a list of names leaves the text as it is.
    EXPECT_EQ(SerializeUtil::substituteAllPatterns("[SCORE]", platform::base::Value(), r), "[SCORE]");
}
