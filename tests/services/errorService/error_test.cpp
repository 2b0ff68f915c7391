// The error service's table: what each severity does, with and without a
// views-to-close list, on a device and off one (the web stand-in); the
// server log sampled by "errorreporting" against the loopback world
// server; the log never feeding itself; no secret leaving the client.
#include <gtest/gtest.h>

#include "base/Report.hpp"
#include "platform/screen/Browser.hpp"
#include "services/errorService/ErrorService.hpp"
#include "services/errorService/ServiceUtilityAccessor.hpp"
#include "services/errorService/events/ErrorServiceEvent.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/statisticsService/IStatisticsService.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"
#include "services/viewService/ViewService.hpp"
#include "support/DialogueWorld.hpp"
#include "support/worldServer/WorldServer.hpp"

namespace {

using namespace services::errorService;
using base::Report;
using platform::base::Value;
using Keys = services::registryService::constant::SettingConstants::Keys;

// Takes the place of the statistics service and keeps the page names in call order. The tests
// compare them with the expected page or search them for secrets.
class RecordingStatistics : public serviceBase::ServiceBase,
                            public virtual services::statisticsService::IStatisticsService {
public:
    RecordingStatistics() : ServiceBase("com.pomarly.tests.errors::RecordingStatistics") {}
    void trackPomarlyPageClick(const std::string& page) override { pages.push_back(page); }
    std::vector<std::string> pages;
};

// The view service, with its view requests kept instead of loaded.
class RecordingViews : public services::viewService::ViewService {
public:
    // The suffix is added only when params is an object whose forcedLogOut is a real boolean true.
    // An entry of "4201 forced" therefore proves both the view and the flag, while a missing or
    // non-boolean flag leaves the bare id.
    void loadViewByID(const std::string& id, Value params = nullptr) override {
        requests.push_back(id + (params.isObject() && params.asObject()->get("forcedLogOut").isBool() &&
                                         params.asObject()->get("forcedLogOut").asBool()
                                     ? " forced"
                                     : ""));
    }
    std::vector<std::string> requests;
};

// Builds one complete world around a real ErrorService, with statistics and views replaced by
// recorders. The member initializers run before the constructor body, so the services already
// exist when they are put into the core. What the service does is then read from ready, events,
// opened and the two recorders.
struct Errors {
    explicit Errors(bool onDevice) : world(1280, 800, onDevice) {
        ErrorService::registerPackage();
        // The replacements go into the core before world.start(), so they are in place for
        // whatever is looked up from then on.
        world.core->services["StatisticsService"] = statistics;
        world.core->services["ViewService"] = views;
        world.core->services["ErrorService"] = service;
        world.start();
        // The ready callback is handed over before coreInit and init, so a report of readiness
        // from either one is counted. The table test expects exactly one.
        service->setBaseProperties(world.core.get(), "ErrorService", 40,
                                   core::interfaces::ReadyCallback([this](const std::string&) { ++ready; }));
        service->coreInit();
        service->init();
        // The same onEvent listener is added under each severity, because the destructor needs
        // that same listener to take it off again.
        for (const char* s : {"SEV_1_ERROR", "SEV_2_ERROR", "SEV_3_ERROR", "SEV_4_ERROR", "SEV_5_ERROR", "OTHER"})
            service->addEventListener(s, onEvent);
        platform::screen::setBrowserOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // Both the listener and the browser opener capture this object, and the opener is set through
    // a free function that outlives it. They are detached here, before the members they write to
    // are destroyed.
    ~Errors() {
        for (const char* s : {"SEV_1_ERROR", "SEV_2_ERROR", "SEV_3_ERROR", "SEV_4_ERROR", "SEV_5_ERROR", "OTHER"})
            service->removeEventListener(s, onEvent);
        platform::screen::setBrowserOpener(nullptr);
        service->unload();
    }
    services::systemDialogueService::SystemDialogueService& dialogues() { return *world.service; }
    // Presses the OK of the box on screen.
    void pressOk() {
        // The cast tells the two kinds of box apart: it succeeds for the mobile dialogue and
        // yields null for the web box, which is then searched by hand.
        auto box = std::dynamic_pointer_cast<services::systemDialogueService::dialogue::mobile::MobileDialogue>(
            dialogues().currentDialogueWindow());
        if (box) {
            auto c = world.centreOf(*box->buttons().at(0));
            world.click(c.x, c.y);
            return;
        }
        // The web box: its one button.
        auto* shown = dynamic_cast<platform::display::DisplayObjectContainer*>(dialogues().currentDialogueWindow().get());
        // A failed ASSERT in this helper leaves only the helper. The calling test carries on, and
        // its own expectations then fail as well.
        ASSERT_TRUE(shown);
        // A depth-first search by display name. It is a std::function so that the lambda can call
        // itself through the captured variable. The result is a bare pointer, good only as long as
        // the box keeps that child.
        std::function<platform::display::DisplayObject*(platform::display::DisplayObjectContainer*)> find =
            [&](platform::display::DisplayObjectContainer* c) -> platform::display::DisplayObject* {
            for (int i = 0; i < c->numChildren(); ++i) {
                auto child = c->getChildAt(i);
                if (child->name() == "OK") return child.get();
                if (auto* inner = dynamic_cast<platform::display::DisplayObjectContainer*>(child.get()))
                    if (auto* f = find(inner)) return f;
            }
            return nullptr;
        };
        auto* ok = find(shown);
        ASSERT_TRUE(ok);
        auto c = world.centreOf(*ok);
        world.click(c.x, c.y);
    }

    testsupport::DialogueWorld world;
    std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
    std::shared_ptr<RecordingViews> views = std::make_shared<RecordingViews>();
    std::shared_ptr<ErrorService> service = std::make_shared<ErrorService>();
    int ready = 0;
    struct Seen {
        std::string id;
        std::optional<std::vector<int>> views;
    };
    std::vector<Seen> events;
    std::vector<std::string> opened;
    // The cast is to a reference, so an event of another class throws std::bad_cast instead of
    // being recorded with wrong data.
    platform::events::Listener onEvent{[this](platform::events::Event& e) {
        auto& ev = dynamic_cast<events::ErrorServiceEvent&>(e);
        events.push_back({ev.type(), ev.viewsToCloseIfSevTwo()});
    }};
};

// One line of the table: the first three fields are the input, the rest the expected outcome.
// logsOutOnOk is checked only when box is true, since there is otherwise no box of this report to
// press.
struct Row {
    const char* severity;
    bool onDevice;
    bool withViews;
    // What follows.
    const char* page;  // "" for none
    bool box, closesOthers, refusesBoxes, logsOutOnOk, logsOutAtOnce;
};
// GoogleTest finds this function by argument-dependent lookup and uses it to describe the
// parameter. Without it a failing row would be printed as raw bytes.
void PrintTo(const Row& r, std::ostream* out) {
    *out << r.severity << (r.onDevice ? " device" : " web") << (r.withViews ? " +views" : "");
}

// The fixture is empty because the world depends on the row's onDevice value, so each test builds
// its own Errors in the body.
class Table : public ::testing::TestWithParam<Row> {};

// Severities 1 and 2 behave alike on a device and on the web. Severity 3 differs: on a device it
// shows a box above the earlier one, on the web it shows none. No row sets logsOutAtOnce, because
// each starts with boxes allowed; the separate tests below cover the immediate log-out.
const Row ROWS[] = {
    {"SEV_1_ERROR", true, false, "/ErrorService/sev-1/Oh no", true, true, true, true, false},
    {"SEV_1_ERROR", false, true, "/ErrorService/sev-1/Oh no", true, true, true, true, false},
    {"SEV_2_ERROR", true, true, "/ErrorService/sev-2/Oh no", true, true, true, true, false},
    {"SEV_2_ERROR", false, false, "/ErrorService/sev-2/Oh no", true, true, true, true, false},
    {"SEV_3_ERROR", true, true, "", true, false, false, true, false},
    {"SEV_3_ERROR", false, false, "", false, false, false, false, false},
    {"SEV_4_ERROR", true, true, "", false, false, false, false, false},
    {"SEV_5_ERROR", false, false, "", false, false, false, false, false},
    {"OTHER", true, false, "", false, false, false, false, false},
};

TEST_P(Table, EachSeverityDoesItsPart) {
    const Row row = GetParam();
    Errors e(row.onDevice);
    EXPECT_EQ(e.ready, 1);
    // An open box is needed to see whether the report closes others. Afterwards one box with the
    // new text means it was replaced, two mean the new one was stacked, and one with the old text
    // means no box was shown.
    e.dialogues().showPopupMessage("Earlier box", "", 1, 2);
    std::optional<std::vector<int>> list;
    if (row.withViews) list = std::vector<int>{4165};
    Report::ERROR("a reporter", row.severity, "Oh no", std::nullopt, list);

    ASSERT_EQ(e.events.size(), 1u);
    // The listener was added under the bare severity, yet the event it receives carries the
    // service name in front, as in "ErrorService_SEV_1_ERROR".
    EXPECT_EQ(e.events[0].id, std::string("ErrorService_") + row.severity);
    // Only severity 2 passes the views-to-close list on. A severity 1, 3 or 4 report given {4165}
    // still produces an event without a list.
    const bool carriesList = std::string(row.severity) == "SEV_2_ERROR" && row.withViews;
    EXPECT_EQ(e.events[0].views, carriesList ? list : std::nullopt);
    EXPECT_EQ(e.statistics->pages, row.page[0] ? std::vector<std::string>{row.page} : std::vector<std::string>{});
    auto shown = e.dialogues().currentDialogueWindow();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->prompt(), row.box ? "Oh no" : "Earlier box");
    if (row.box) {
        EXPECT_EQ(shown->modalType(), 1u);
    }
    // For example, severity 1 leaves 1 box because the earlier one was closed, severity 3 on a
    // device leaves 2, and OTHER leaves the 1 that was already there.
    EXPECT_EQ(e.dialogues().displayedPopupCount(), row.closesOthers ? 1u : row.box ? 2u : 1u);
    EXPECT_EQ(e.dialogues().popupAllowedFlag(), !row.refusesBoxes);
    EXPECT_EQ(e.views->requests, row.logsOutAtOnce ? std::vector<std::string>{"4201 forced"} : std::vector<std::string>{});
    // Pressing OK is what asks for the log-out, and afterwards boxes are allowed again, also for
    // severities 1 and 2, which had refused them while their box was open.
    if (row.box) {
        e.pressOk();
        EXPECT_EQ(e.views->requests, row.logsOutOnOk ? std::vector<std::string>{"4201 forced"} : std::vector<std::string>{});
        EXPECT_TRUE(e.dialogues().popupAllowedFlag());
    }
    EXPECT_TRUE(e.opened.empty());
}

// GoogleTest accepts only letters, digits and underscores in these names, so the PrintTo text with
// its spaces and plus sign can't be reused. Severity, platform and list together keep the names
// unique.
INSTANTIATE_TEST_SUITE_P(Severities, Table, ::testing::ValuesIn(ROWS), [](const auto& info) {
    const Row& r = info.param;
    return std::string(r.severity) + (r.onDevice ? "_device" : "_web") + (r.withViews ? "_views" : "");
});

// The first report opens its box and blocks further ones. The second can't show a box, so it logs
// out immediately and lifts the block. The first box still has its own OK action, which is why
// pressing it adds a second request.
TEST(ErrorService, ASecondSevereReportWhileTheBoxIsOpenLogsOutAtOnce) {
    Errors e(true);
    const std::string message =
        "I am sorry, we can't connect to Pomarly World. Please log back in later for more fun and games.";
    Report::ERROR("transport", Report::SEV_1_ERROR(), message);
    EXPECT_EQ(e.dialogues().popupAllowedFlag(), false);
    EXPECT_EQ(e.dialogues().showPopupMessage("refused", "", 1, 2), nullptr);
    Report::ERROR("transport", Report::SEV_1_ERROR(), message);
    EXPECT_EQ(e.views->requests, (std::vector<std::string>{"4201 forced"}));
    EXPECT_TRUE(e.dialogues().popupAllowedFlag());
    EXPECT_EQ(e.dialogues().currentDialogueWindow()->prompt(), message);  // the first box stays
    e.pressOk();
    EXPECT_EQ(e.views->requests, (std::vector<std::string>{"4201 forced", "4201 forced"}));
}

// In the table severity 3 on the web has no visible effect, but with boxes refused it forces a
// log-out. The severity 2 report then adds a second request although boxes are allowed again,
// because an empty message gives it nothing to show.
TEST(ErrorService, ASevereReportWhileBoxesAreRefusedLogsOutAtOnceAndAnEmptyMessageShowsNoBox) {
    Errors e(false);
    e.dialogues().setPopupAllowedFlag(false);
    Report::ERROR("x", Report::SEV_3_ERROR(), "Something");
    EXPECT_EQ(e.views->requests, (std::vector<std::string>{"4201 forced"}));
    EXPECT_TRUE(e.dialogues().popupAllowedFlag());
    Report::ERROR("x", Report::SEV_2_ERROR(), "");
    EXPECT_EQ(e.views->requests.size(), 2u);
    EXPECT_EQ(e.dialogues().displayedPopupCount(), 0u);
}

// The parameter picks the system: 1 is Android, 2 is iOS and 0 is neither.
class NewVersion : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Systems, NewVersion, ::testing::Values(0, 1, 2));

TEST_P(NewVersion, OkOpensTheStorePageOfTheDevicesSystem) {
    Errors e(true);
    // The flags are set after the service has started, so the test relies on the system being read
    // no earlier than the report.
    e.world.device->android = GetParam() == 1;
    e.world.device->ios = GetParam() == 2;
    Report::ERROR("x", Report::SEV_3_ERROR(), "A new version of the Pomarly mobile app is out. Please update.");
    ASSERT_EQ(e.dialogues().displayedPopupCount(), 1u);
    e.pressOk();
    EXPECT_EQ(e.views->requests, (std::vector<std::string>{"4201 forced"}));
    // For parameter 0 the list stays empty: no page is opened, but OK still asks for the log-out.
    std::vector<std::string> want;
    if (GetParam() == 1) want = {TUMLET_ANDROID_STORE_URL};
    if (GetParam() == 2) want = {TUMLET_IOS_STORE_URL};
    EXPECT_EQ(e.opened, want);
}

// The server log against the loopback world server, with a member logged in.
struct Logging : ::testing::Test {
    // Declared before e, so it is destroyed after it and outlives the client that talks to it.
    worldserver::WorldServer server;
    std::unique_ptr<Errors> e;
    // The order matters: the account and the running server must exist before the login, and the
    // transport must know the server's address before it sends anything. If the login never
    // completes, the fatal assertion keeps the test body from running.
    void SetUp() override {
        server.addAccount({7, "tumlet", "pw-Secret1", "tok", 0});
        server.start();
        e = std::make_unique<Errors>(true);
        e->world.transport->setApiDomain(server.url());
        e->world.transport->performLogin(std::string("tumlet"), std::string("pw-Secret1"), std::nullopt, false);
        ASSERT_TRUE(e->world.clock.runUntil([&] { return e->world.transport->loggedIn(); }));
    }
    // Filters the calls the server has received, oldest first, and returns copies. The result is a
    // snapshot, so the tests ask again after each settle().
    std::vector<worldserver::WorldServer::Call> submits() {
        std::vector<worldserver::WorldServer::Call> out;
        for (auto& c : server.calls())
            if (c.method == "LoggingService.submit") out.push_back(c);
        return out;
    }
    void settle() { EXPECT_TRUE(e->world.clock.settle(true)) << "work handed to other threads never came back"; }
    // The record is the second argument of the call. With fewer arguments the result is an empty
    // Value, so a check such as isObject() fails instead of the index running past the end.
    Value record(const worldserver::WorldServer::Call& c) { return c.args.size() > 1 ? c.args[1] : Value(); }
};

// A report is logged when the setting is a number above zero and the draw is not greater than it.
// With "0.25" a draw of 0.25 is logged and 0.26 is not, while "0" logs nothing even for a draw of
// 0.0. Absent, empty, negative and non-numeric settings also switch logging off.
TEST_F(Logging, OfferedReportsAreLoggedBySampling) {
    struct Case {
        const char* setting;
        double draw;
        bool logged;
    };
    // The server's call list is not reset between cases, so the expected number is a running
    // total. It reaches 3 by the end of the loop.
    int expected = 0;
    for (const Case& c : {Case{nullptr, 0.0, false}, Case{"", 0.1, false}, Case{"0", 0.0, false},
                          Case{"-1", 0.0, false}, Case{"often", 0.0, false}, Case{"1", 0.999, true},
                          Case{"0.5", 0.3, true}, Case{"0.5", 0.7, false}, Case{"0.25", 0.25, true},
                          Case{"0.25", 0.26, false}}) {
        // A null setting leaves the registry untouched, so that case has to come first, before
        // another one stores a value.
        if (c.setting) e->world.registry->set(Keys::ERROR_REPORTING, c.setting);
        e->service->setRandomSource([d = c.draw] { return d; });
        Report::ERROR("x", Report::SEV_4_ERROR(), "offered", std::nullopt, std::nullopt, true);
        // This second report is never logged, not even at rate "1", so each case adds one call at
        // most.
        Report::ERROR("x", Report::SEV_4_ERROR(), "not offered");
        settle();
        if (c.logged) ++expected;
        EXPECT_EQ(int(submits().size()), expected) << (c.setting ? c.setting : "<absent>") << " " << c.draw;
    }
    // Severities 1 and 2 are offered even when the reporter did not ask.
    e->world.registry->set(Keys::ERROR_REPORTING, "1");
    // The random source still returns 0.26 from the last case, which rate "1" lets through.
    Report::ERROR("x", Report::SEV_2_ERROR(), "severe", std::nullopt, std::nullopt, false);
    settle();
    ASSERT_EQ(int(submits().size()), expected + 1);
    auto r = record(submits().back());
    ASSERT_TRUE(r.isObject());
    EXPECT_EQ(r.asObject()->get("facility").toString(), ErrorService::LOG_FACILITY);
    EXPECT_EQ(r.asObject()->get("message").toString(), "severe");
    // Without an Error object there is no stack trace and the record's severity is "info",
    // although the report itself was severity 2.
    EXPECT_FALSE(r.asObject()->has("stacktrace"));
    EXPECT_EQ(r.asObject()->get("severity").toString(), "info");
    EXPECT_EQ(submits().back().sessionId, "session-1");
}

// The reverse of the record above: a mere severity 4 report becomes an "error" record because it
// carries an Error object, whose text goes into the stacktrace field.
TEST_F(Logging, AnErrorObjectMakesAnErrorRecordAndAnEmptyMessageIsLeftOut) {
    e->world.registry->set(Keys::ERROR_REPORTING, "1");
    Report::ERROR("x", Report::SEV_4_ERROR(), "", platform::base::Error("broken pipe"), std::nullopt, true);
    settle();
    ASSERT_EQ(submits().size(), 1u);
    auto r = record(submits()[0]);
    EXPECT_FALSE(r.asObject()->has("message"));
    EXPECT_EQ(r.asObject()->get("stacktrace").toString(), "Error: broken pipe");
    EXPECT_EQ(r.asObject()->get("severity").toString(), "error");
}

TEST_F(Logging, AFailedLogCallIsNotLoggedAgain) {
    e->world.registry->set(Keys::ERROR_REPORTING, "1");
    // The server answers the log call with a severity-1 error: the transport
    // reports it, and that report must not start another log call.
    server.script("LoggingService.submit", worldserver::Behaviour::Sev1Error);
    Report::ERROR("x", Report::SEV_4_ERROR(), "first", std::nullopt, std::nullopt, true);
    settle();
    // Counting only after settle() gives a repeated log call time to reach the server, so a count
    // of 1 shows that the chain ended.
    EXPECT_EQ(submits().size(), 1u);
    EXPECT_TRUE(e->world.traces.contains("not logged again"));
    // Without a session the transport refuses the call at once and reports
    // severity 1 from inside it: still one chain, no further attempt.
    services::transportHTTPService::serviceObject::TransportAMFServiceObject::CURRENT_SESSION = nullptr;
    // This report never reaches the server, because the call is refused on the client. The count
    // therefore stays at the 1 from the first report.
    Report::ERROR("x", Report::SEV_4_ERROR(), "second", std::nullopt, std::nullopt, true);
    settle();
    EXPECT_EQ(submits().size(), 1u);
    EXPECT_EQ(e->dialogues().displayedPopupCount(), 1u);  // the severity-1 box of the refusal
}

TEST_F(Logging, NoSecretLeavesInTheRecordAPageOrATrace) {
    e->world.registry->set(Keys::ERROR_REPORTING, "1");
    e->world.registry->set(Keys::KEY, "0123456789abcdef0123456789abcdef");
    e->world.registry->set(Keys::TOKEN, "tok-abcdef");
    e->world.transport->setToken(std::string("tok-abcdef"));
    const std::string message =
        "Call failed for session-1 with password=pw-Secret1&key=0123456789abcdef0123456789abcdef, token: tok-abcdef, "
        "client sagQUJDREVGR0hJSktMTU5PUFFSU1RVVldY==";
    // Drops the traces of the login and the setup, so that only those caused by the report are
    // searched.
    e->world.traces.clear();
    // Severity 1 is used because it also produces a statistics page, so a single report exercises
    // the record, the page and the traces. The Error text repeats the session id to cover the
    // stacktrace field too.
    Report::ERROR("x", Report::SEV_1_ERROR(), message, platform::base::Error("in session-1"));
    settle();
    ASSERT_EQ(submits().size(), 1u);
    std::string sent = record(submits()[0]).asObject()->get("message").toString() + " " +
                       record(submits()[0]).asObject()->get("stacktrace").toString();
    std::string pages;
    for (auto& p : e->statistics->pages) pages += p + "\n";
    std::string traces;
    for (auto& t : e->world.traces.lines()) traces += t + "\n";
    for (const char* secret : {"session-1", "pw-Secret1", "0123456789abcdef0123456789abcdef", "tok-abcdef",
                               "sagQUJDREVGR0hJSktMTU5PUFFSU1RVVldY"}) {
        EXPECT_EQ(sent.find(secret), std::string::npos) << secret << " in " << sent;
        EXPECT_EQ(pages.find(secret), std::string::npos) << secret << " in " << pages;
        EXPECT_EQ(traces.find(secret), std::string::npos) << secret << " in " << traces;
    }
    // The searches above would also pass on an empty record. This shows that the message was sent,
    // with the session id replaced by asterisks and the words around it kept.
    EXPECT_NE(sent.find("Call failed for ***"), std::string::npos) << sent;
}

}  // namespace
