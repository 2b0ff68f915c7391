// The in-world access point against a real log-in on the loopback world
// server, the real world model and its database row, with the view,
// dialogue, statistics and registry services recording what they are asked.
#include <gtest/gtest.h>

#include "gameBase/ExtendedServiceAggregation.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/screen/Browser.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/viewService/DialogueRecorder.hpp"
#include "services/viewService/ViewService.hpp"
#include "support/RecordingStatistics.hpp"
#include "support/SeededRegistry.hpp"
#include "support/WorldModelKit.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PVozizidOruState.hpp"

namespace {

using gameBase::ExtendedServiceAggregation;
using platform::base::Value;
using services::transportHTTPService::AMFResponsePtr;
using utilities::pObjectLibrary::amf::game::gameStates::PVozizidOruState;
using Keys = services::registryService::constant::SettingConstants::Keys;

// The view service with the requests of a game kept instead of carried out.
class RecordingViews : public services::viewService::ViewService {
public:
    // The null return means that code under test gets no view to work on; only the order and the
    // ids of the requests can be checked.
    services::viewService::interfaces::IViewPtr loadView(int id, Value, std::optional<std::string>, int,
                                                         bool) override {
        requests.push_back("load " + std::to_string(id));
        return nullptr;
    }
    void unloadView(int id) override { requests.push_back("unload " + std::to_string(id)); }
    void centerView(int id, bool, double, bool) override { requests.push_back("centre " + std::to_string(id)); }
    void changeUserBusyStatus(bool busy) override { requests.push_back(busy ? "busy" : "free"); }
    // Only 1025, the id the fixture gives the access point, answers true. The question is not
    // recorded, so it does not show up in the request list.
    bool checkIsDirectWModeByID(int id) override { return id == 1025; }
    platform::xml::XmlNode getSubAppItemXMLByViewID(int id) override {
        requests.push_back("entry " + std::to_string(id));
        return entry->root();
    }
    // The recorder owns the parsed document because getSubAppItemXMLByViewID() hands out its root
    // node, which belongs to this tree.
    std::unique_ptr<platform::xml::XmlDocument> entry =
        platform::xml::XmlDocument::parse(R"(<subApplication id="4289" name="game-base"/>)");
    std::vector<std::string> requests;
};

// Builds the record the server sends back. The ratio here is in points per ZuzeRodi, so 200 stands
// for the 0.005 ZuzeRodi per point that RewardData holds. The pointer is cast to Object so that
// Value takes it as an object reference.
Value gameState(double ratio, int32_t bonus, bool best) {
    auto s = std::make_shared<PVozizidOruState>();
    s->setZuzeRodiRatio(ratio);
    s->setZuzeRodiBonus(bonus);
    s->setIsBestScore(best);
    return Value(std::static_pointer_cast<platform::base::Object>(s));
}

// Starts each test with a member logged in who owns 100 ZuzeRodi, an access point for view 1025
// and a local ratio of 0.1. Tests then script the loopback server, ask through the access point,
// and compare the reward data, the server's balance and the database row.
struct InWorldAccess : ::testing::Test {
    testsupport::WorldModelKit kit;
    std::shared_ptr<RecordingViews> views = std::make_shared<RecordingViews>();
    std::shared_ptr<viewtest::DialogueRecorder> dialogues = std::make_shared<viewtest::DialogueRecorder>();
    std::shared_ptr<testsupport::RecordingStatistics> statistics = std::make_shared<testsupport::RecordingStatistics>();
    std::shared_ptr<testsupport::SeededRegistry> registry = std::make_shared<testsupport::SeededRegistry>();
    std::shared_ptr<gameBase::rewardData::RewardData> reward = std::make_shared<gameBase::rewardData::RewardData>();
    std::shared_ptr<gameBase::ServiceAggregation> access;

    void SetUp() override {
        kit.server.addAccount({.userId = 7, .userName = "tumlet", .password = "pw", .token = "tok", .zuzeRodi = 100, .pets = {}, .contents = {}});
        // The recorders are put in place before start and log-in, so the access point made
        // afterwards finds them in the core and not the real services.
        kit.core->services["ViewService"] = views;
        kit.core->services["SystemDialogueService"] = dialogues;
        kit.core->services["StatisticsService"] = statistics;
        kit.core->services["RegistryService"] = registry;
        ASSERT_TRUE(kit.start());
        ASSERT_TRUE(kit.logIn("tumlet", "pw"));
        access = ExtendedServiceAggregation::make(kit.core.get(), nullptr, "vozizid-oru", 1025, "1.0.0",
                                                  "/vozizid-oru/1025/");
        access->setRewardData(reward);
        // This is the ratio that stays in force unless a load brings a usable one; the offline
        // bookings of 45 come from it.
        reward->setZuzerodiRatio(0.1);
    }
    void TearDown() override {
        // A failed assertion in SetUp leaves access null, and TearDown still runs then.
        if (access) access->destroy();
    }
    // Runs one game-state question to its answer.
    AMFResponsePtr ask(const std::function<void(gameBase::AMFCallback, gameBase::AMFCallback)>& question,
                       std::string* outcome = nullptr) {
        AMFResponsePtr answer;
        // Null is a legitimate answer, as in the offline cases, so a separate flag tells that a
        // callback ran. The callbacks write to locals by reference, which is why the wait comes
        // before the return.
        bool done = false;
        question(
            [&](const AMFResponsePtr& r) {
                answer = r;
                done = true;
                if (outcome) *outcome = "success";
            },
            [&](const AMFResponsePtr& r) {
                answer = r;
                done = true;
                if (outcome) *outcome = "error";
            });
        EXPECT_TRUE(kit.waitFor([&] { return done; })) << "no answer";
        return answer;
    }
    int32_t row() {
        auto rows = kit.sql("SELECT zuzeRodi FROM USER_INFO_TABLE WHERE userId = 7");
        // Gives -1 when the member has no row, so a missing row is not mistaken for a balance of
        // 0.
        return rows.size() ? rows.at(0).get("zuzeRodi").toInt32() : -1;
    }
    // Makes a server method that echoes the first argument as the session and returns the given
    // state as the result. It refuses a call that comes without a member. The state is captured by
    // value, so the handler can outlive the expression that built it.
    worldserver::WorldServer::MethodHandler answerWith(Value state) {
        return [state](worldserver::WorldServer&, const worldserver::WorldServer::Call& call,
                       worldserver::WorldServer::Account* member, Value& reply) {
            if (!member) return false;
            reply.set("session", call.args.at(0));
            reply.set("result", state);
            return true;
        };
    }
};

TEST_F(InWorldAccess, LoadTakesTheRatioUnloadTheBonusAndBestScore) {
    struct Case {
        double serverRatio;
        double ratio;
    };
    // A positive server ratio is inverted: 1 / 200 = 0.005. Zero, a negative number and NaN cannot
    // give a usable ratio, so the 0.1 already in the reward data stays.
    for (auto c : {Case{200, 0.005}, Case{0, 0.1}, Case{-3, 0.1}, Case{std::nan(""), 0.1}}) {
        // Set again in every round; otherwise the 0.005 of the first case would still be there and
        // the later cases could not show that 0.1 is kept.
        reward->setZuzerodiRatio(0.1);
        kit.server.on("VozizidOruService.load", answerWith(gameState(c.serverRatio, 0, false)));
        auto reply = ask([&](auto ok, auto error) { access->makeInitAMFCall(ok, error); });
        access->setZuzeRodiRatioFromServer(reply);
        EXPECT_DOUBLE_EQ(reward->getZuzerodiRatio(), c.ratio) << c.serverRatio;
    }
    auto loads = kit.server.callsTo("VozizidOruService.load");
    ASSERT_EQ(loads.size(), 4u);
    auto sent = loads[0].args.at(1).asRefOf<PVozizidOruState>();
    ASSERT_TRUE(sent);
    // A load only asks, so its record is marked as not to be written. The unload further down
    // sends the same type with the mark set.
    EXPECT_FALSE(sent->getIsValidForDBWrite());

    // The last load's record (ratio 200 came first, NaN last) is what the unload refills.
    kit.server.on("VozizidOruService.load", answerWith(gameState(200, 0, false)));
    access->setZuzeRodiRatioFromServer(ask([&](auto ok, auto error) { access->makeInitAMFCall(ok, error); }));
    reward->setScore(1234);
    // The reply carries ratio 0, while the request is expected to carry 200. The ratio sent must
    // therefore come from the record kept since the load.
    kit.server.on("VozizidOruService.unload", answerWith(gameState(0, 10, true)));
    auto reply = ask([&](auto ok, auto error) { access->submitStatsToArcade(ok, error); });
    access->setBonusZuzerodi(reply);
    EXPECT_EQ(reward->getZuzerodiBonus(), 10);
    EXPECT_TRUE(access->isBestScoreFromServer(reply));
    auto unload = kit.server.callsTo("VozizidOruService.unload").at(0).args.at(1).asRefOf<PVozizidOruState>();
    ASSERT_TRUE(unload);
    EXPECT_TRUE(unload->getIsValidForDBWrite());
    EXPECT_EQ(unload->getScore(), 1234);
    EXPECT_EQ(unload->getZuzeRodi(), 6);  // 1234 / 200, cut
    EXPECT_DOUBLE_EQ(unload->getZuzeRodiRatio(), 200);
    EXPECT_EQ(row(), 0);  // nothing booked offline

    // A reply without a record: no bonus, no best score.
    kit.server.on("VozizidOruService.unload", answerWith(Value(nullptr)));
    // The bonus stands at 10 from the previous reply, so the 0 expected next shows that a reply
    // without a record overwrites the old bonus instead of leaving it.
    reply = ask([&](auto ok, auto error) { access->submitStatsToArcade(ok, error); });
    access->setBonusZuzerodi(reply);
    EXPECT_EQ(reward->getZuzerodiBonus(), 0);
    EXPECT_FALSE(access->isBestScoreFromServer(reply));
    EXPECT_FALSE(access->isBestScoreFromServer(nullptr));
}

// Follows one score through both ways of avoiding the server. 456 points at 0.1 make 45.6, cut to
// 45, which goes into the database row. The caller still gets the success callback, with a null
// response, so a game can go on as if the server had answered.
TEST_F(InWorldAccess, WithoutNetworkOrServerCallsTheGameIsBookedOffline) {
    reward->setScore(456);  // 45 ZuzeRodi at 0.1
    kit.setNetwork(false);
    // Counted after the network went off, so the later comparison covers calls of every kind, not
    // just the unload.
    size_t before = kit.server.callCount();
    std::string outcome;
    EXPECT_EQ(ask([&](auto ok, auto error) { access->submitStatsToArcade(ok, error); }, &outcome), nullptr);
    EXPECT_EQ(outcome, "success");
    EXPECT_TRUE(kit.waitFor([&] { return row() == 45; })) << row();
    EXPECT_EQ(kit.server.callCount(), before);

    // The testing flag avoids the server also with the network there.
    kit.setNetwork(true);
    // With the network back the row is paid out: 100 + 45 = 145 on the server and 0 in the row.
    // Waiting for the 0 matters, since the second booking also ends at 45 and could otherwise be
    // confused with the first.
    EXPECT_TRUE(kit.waitFor([&] { return row() == 0; })) << "the award of the first booking";
    EXPECT_EQ(kit.server.zuzeRodiOf("tumlet"), 145);
    // The flag covers both questions: the load answers null as well and never reaches the server.
    access->setTestingAvoidServerCalls(true);
    EXPECT_EQ(ask([&](auto ok, auto error) { access->makeInitAMFCall(ok, error); }), nullptr);
    EXPECT_EQ(ask([&](auto ok, auto error) { access->submitStatsToArcade(ok, error); }), nullptr);
    EXPECT_EQ(kit.server.callsOf("VozizidOruService.load"), 0u);
    EXPECT_EQ(kit.server.callsOf("VozizidOruService.unload"), 0u);
    // Booked again, for the next award (the network is already there).
    EXPECT_TRUE(kit.waitFor([&] { return row() == 45; })) << row();
    EXPECT_EQ(kit.server.zuzeRodiOf("tumlet"), 145);
}

TEST_F(InWorldAccess, ViewQuestionsGoToTheViewService) {
    EXPECT_TRUE(access->checkIsDirectWMode());
    EXPECT_EQ(access->getSubAppItemXMLByViewID(4289).attribute("name"), "game-base");
    access->dispatchViewEventUserBusyStart();
    access->centerView();
    access->dispatchViewEventUserBusyEnd();
    access->exitSubApplication();
    // The list fixes the order of leaving: view 13 is requested before view 1025 is unloaded.
    EXPECT_EQ(views->requests, (std::vector<std::string>{"entry 4289", "busy", "centre 1025", "free", "load 13",
                                                         "unload 1025"}));
    EXPECT_FALSE(access->isCE());
    // The same access point changes its answer after this write, so the setting is read at the
    // time of the question and not kept from construction.
    registry->set(Keys::IS_CE, "true");
    EXPECT_TRUE(access->isCE());
}

// Working acceleration is only counted as a page. Each report of missing acceleration is counted
// too and opens a dialogue, whose text depends on whether the program runs on a device or in a
// browser.
TEST_F(InWorldAccess, SoftwareRenderingAsksTheMemberToLearnMore) {
    registry->set(Keys::POMARLY_CHIRP_URL, "https://news.example");
    std::vector<std::string> opened;
    platform::screen::setBrowserOpener([&](const std::string& url) { opened.push_back(url); });
    access->handleGPUAccelerationState(true);
    EXPECT_TRUE(dialogues->boxes.empty());
    // The device comes first, so box 0 holds the device text and box 1 the browser text.
    for (bool device : {true, false}) {
        kit.device->device = device;
        access->handleGPUAccelerationState(false);
    }
    EXPECT_EQ(statistics->pages,
              (std::vector<std::string>{"/vozizid-oru/1025/hardwareAccelerationEnabled",
                                        "/vozizid-oru/1025/hardwareAccelerationDisabled",
                                        "/vozizid-oru/1025/hardwareAccelerationDisabled"}));
    ASSERT_EQ(dialogues->boxes.size(), 2u);
    EXPECT_EQ(dialogues->boxes[0].prompt, ExtendedServiceAggregation::DEVICE_ALERT);
    EXPECT_EQ(dialogues->boxes[1].prompt, ExtendedServiceAggregation::BROWSER_ALERT);
    for (auto& box : dialogues->boxes) {
        EXPECT_EQ(box.title, "Alert!");
        EXPECT_EQ(box.type, 2u);
        EXPECT_EQ(box.modality, 2u);
        EXPECT_EQ(box.params->get("yesText").toString(), "Learn More");
        EXPECT_EQ(box.params->get("noText").toString(), "OK");
    }
    // Only the yes button opens the browser. After both callbacks the list holds one address, made
    // of the registry's base address and a fixed path.
    dialogues->boxes[0].params->get("yesCallback").call({});
    dialogues->boxes[1].params->get("noCallback").call({});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://news.example/announcements/gameplay-issues-with-newer-games/"}));
    // The opener refers to the local list, so it is taken out before that list goes out of scope.
    platform::screen::setBrowserOpener(nullptr);
}

}  // namespace

namespace {

// The network goes after Play began: an unload that is known not to have
// reached the server is booked offline; one that the server may have
// carried out (its answer lost) is not, so nothing is credited twice.
TEST_F(InWorldAccess, AnUnloadThatNeverReachedTheServerIsBookedOfflineOnly) {
    reward->setScore(456);  // 45 ZuzeRodi at 0.1
    // The server carries out the unload and then answers with a failure: the member has 100 + 45 =
    // 145, yet the game hears an error. Booking the score offline as well would credit the 45
    // twice.
    kit.server.scriptNext("VozizidOruService.unload", {worldserver::Behaviour::DoneThen500});
    std::string outcome;
    ask([&](auto ok, auto error) { access->submitStatsToArcade(ok, error); }, &outcome);
    EXPECT_EQ(outcome, "error");
    EXPECT_EQ(kit.server.zuzeRodiOf("tumlet"), 145);  // credited by the unload itself
    // Bookings arrive with a delay, so pending work is let finish first; a row of 0 read too early
    // would prove nothing.
    kit.settle();
    EXPECT_EQ(row(), 0);

    ASSERT_TRUE(kit.logIn("tumlet", "pw"));  // the failed call ended the session
    kit.server.stop();                         // the device has not noticed yet
    // Here the connection itself fails, so the server cannot have credited anything. The score is
    // booked in the row, and the caller gets success with a null response.
    EXPECT_EQ(ask([&](auto ok, auto error) { access->submitStatsToArcade(ok, error); }, &outcome), nullptr);
    EXPECT_EQ(outcome, "success");
    EXPECT_TRUE(kit.waitFor([&] { return row() == 45; })) << row();
    EXPECT_EQ(kit.server.zuzeRodiOf("tumlet"), 145);
    // The one counted call is the earlier one that failed after its work; the second never
    // arrived.
    EXPECT_EQ(kit.server.callsOf("VozizidOruService.unload"), 1u);
}

}  // namespace
