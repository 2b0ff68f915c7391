// What a requested view id becomes, on a device and in a web page; the
// addresses that reach the browser; the page area's reload check.
#include "PageStandIns.hpp"
#include "ViewWorld.hpp"
#include "platform/screen/Browser.hpp"
#include "services/viewService/controllers/UnloadViewController.hpp"
#include "services/viewService/data/CalendarData.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"

namespace viewtest {
namespace {

using vs::interfaces::IViewService;

// Drives loadViewByID, loadView and divReloadCheck on a running view service and checks where each
// id ends up. The fixture writes one descriptor of probe views and collects opened addresses in a
// vector instead of starting a browser. A device test begins with startOnDeviceIn; a web test
// first sets device->device to false, then starts the service with a recording papi that logs the
// calls it gets. Loads finish over time, so waitForView stands before checks that need a finished
// view, and settle before checks that something stayed away or has gone.
struct Loading : ViewWorld {
    std::vector<std::string> opened;
    void SetUp() override {
        ViewWorld::SetUp();
        // The lambda holds this fixture's address, so the opener has to be taken out again before
        // the fixture is destroyed.
        platform::screen::setBrowserOpener([this](const std::string& url) { opened.push_back(url); });
        // The subView attribute does not settle the group alone: 4170 has none and still opens as
        // an independent view on a device, and 4254 goes by the log-in state. Entry 777 has an id
        // and nothing else, so it is listed but ends like 999, which is not listed.
        writeDescriptor(probeEntry(4273, "start-view") +                                    //
                        probeEntry(13, "arcade") +                                          //
                        probeEntry(20, "pop-a", R"(subView="yes")") +                       //
                        probeEntry(4254, "adoption") +                                      //
                        probeEntry(4168, "dress-pet", R"(subView="yes")") +                 //
                        probeEntry(4170, "my-pets") +                                       //
                        probeEntry(4002, "clubhouse-room") +                                //
                        probeEntry(40, "parent-room") +                                     //
                        probeEntry(41, "child-panel") +                                     //
                        probeEntry(1025, "game-probe", R"(isDirectWMode="1")") +            //
                        probeEntry(1026, "other-game", R"(isDirectWMode="1")") +            //
                        probeEntry(4192, "iso-engine") +                                    //
                        R"(<subApplication id="777"/>)");
    }
    // The opener and the page bridge are set through free functions and not on the fixture, so
    // they are reset here, which also covers a test that an assertion ended early.
    void TearDown() override {
        platform::screen::setBrowserOpener(nullptr);
        platform::app::setPageBridge(nullptr);
        ViewWorld::TearDown();
    }
    // A device whose current main view is the id.
    void startOnDeviceIn(int currentView) {
        startService();
        service->loadView(currentView);
        // A failed ASSERT in a helper returns from the helper only; the calling test runs on.
        ASSERT_TRUE(waitForView(currentView));
        // The start view's own events are dropped, so a later count of 0 means that it was not
        // loaded a second time.
        viewEvents.clear();
    }
    // A view is found as soon as it is in a stack, even before its load has finished: the web page
    // test reads where(20) ahead of waitForView(20).
    std::string where(int id) {
        auto v = service->findLoadedView(id);
        return v ? v->type() : "none";
    }
};

// The rows run in order on one service and their views stay open, so 4254 from the third row is
// still there after the loop and has to be unloaded before it can be tried without a log-in.
TEST_F(Loading, OnADeviceAnIdOpensByItsEntry) {
    startOnDeviceIn(4273);
    struct Case {
        const char* text;
        bool loggedIn;
        int id;
        const char* group;  // where the id ends up, or "none"
        const char* box;    // the box shown, or ""
    } cases[] = {
        {"4273", false, 4273, IViewService::VIEW_GROUP_MAIN_VIEW, ""},  // the current view: dropped
        {"20", false, 20, IViewService::VIEW_GROUP_INDEPENDANT_VIEW, ""},
        {"4254", true, 4254, IViewService::VIEW_GROUP_INDEPENDANT_VIEW, ""},
        {"4170", false, 4170, IViewService::VIEW_GROUP_INDEPENDANT_VIEW, ""},
        {"777", false, 777, "none", "Please, play the game in Web Browser. It's not available on mobile."},
        {"999", false, 999, "none", "Please, play the game in Web Browser. It's not available on mobile."},
        {"0", false, 0, "none", "This feature is currently unavailable"},
    };
    // The box count is taken anew for each row because the boxes pile up: 777 brings the list from
    // 0 to 1, 999 from 1 to 2 and 0 from 2 to 3.
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        transport->loggedIn_ = c.loggedIn;
        size_t boxes = dialogues->boxes.size();
        service->loadViewByID(c.text);
        settle();
        EXPECT_EQ(where(c.id), c.group);
        // An empty text has the terminator as its first character, so this is false for the rows
        // that expect no box.
        if (*c.box) {
            ASSERT_EQ(dialogues->boxes.size(), boxes + 1);
            EXPECT_EQ(dialogues->boxes.back().prompt, c.box);
            EXPECT_EQ(dialogues->boxes.back().title, "Oops!");
            EXPECT_EQ(dialogues->boxes.back().type, 1u);
            EXPECT_EQ(dialogues->boxes.back().modality, 2u);
            EXPECT_EQ(dialogues->boxes.back().params->get("okText").toString(), "OK");
        } else {
            EXPECT_EQ(dialogues->boxes.size(), boxes);
        }
    }
    EXPECT_EQ(countEvents("VIEW_LOADED_EVENT 4273 VIEW_GROUP_MAIN_VIEW"), 0);
    // Without a log-in the adoption view is a place of its own: the main view.
    service->unloadView(4254);
    transport->loggedIn_ = false;
    service->loadViewByID("4254");
    ASSERT_TRUE(waitForView(4254));
    EXPECT_EQ(where(4254), IViewService::VIEW_GROUP_MAIN_VIEW);
    // The old main view need not be gone at the moment the new one has loaded, so the check on
    // 4273 waits for things to settle.
    settle();
    EXPECT_FALSE(service->isViewLoaded(4273));  // the new place replaced the old
}

// Place 4002 refuses both ids, each with its own message, while the arcade allows them. The
// refusal depends on the current view, as the same service gives both answers.
TEST_F(Loading, PetAndClothingSwitchesAreRefusedInRestrictedPlaces) {
    startOnDeviceIn(4002);
    service->loadViewByID("4168");
    service->loadViewByID("4170");
    settle();
    EXPECT_FALSE(service->isViewLoaded(4168));
    EXPECT_FALSE(service->isViewLoaded(4170));
    EXPECT_EQ(dialogues->prompts(),
              (std::vector<std::string>{"Clothing and Pet Buddies currently cannot be switched while in this location.",
                                        "You cannot change your pet while in this location."}));
    // These two questions have a side effect: a negative answer puts a box on the screen. Two
    // refused loads and two questions make the 4 boxes counted below.
    EXPECT_FALSE(service->isPetSwitchable());
    EXPECT_FALSE(service->isDressingOrBuddySwitchAllowedInCurrentView());
    EXPECT_EQ(dialogues->boxes.size(), 4u);  // every question shows the message again
    // Elsewhere they open above the place.
    service->loadView(13);
    ASSERT_TRUE(waitForView(13));
    settle();
    EXPECT_TRUE(service->isPetSwitchable());
    service->loadViewByID("4168");
    ASSERT_TRUE(waitForView(4168));
    EXPECT_EQ(where(4168), IViewService::VIEW_GROUP_INDEPENDANT_VIEW);
}

TEST_F(Loading, TextsThatAreNoNumberOpenOnlyAsWebAddresses) {
    startOnDeviceIn(4273);
    // A plus sign becomes %20, the escape %41 is decoded to A, and the cut-off %2 at the end is
    // kept as it stands.
    service->loadViewByID("http://www.example.com/news+of+the+day?x=%41%2");
    EXPECT_EQ(opened, std::vector<std::string>{"http://www.example.com/news%20of%20the%20day?x=A%2"});
    // Besides foreign schemes and relative paths, the list has addresses with the right scheme but
    // no host, and one whose %0A would decode to a line break.
    struct Hostile {
        const char* text;
    } refused[] = {{"file:///etc/passwd"},     {"javascript:alert(1)"}, {"`touch /tmp/owned`"},
                   {"; rm -rf ~"},             {"$(reboot)"},            {"../relative/path"},
                   {"//evil.example/x"},       {"http://"},              {"https:///no-host"},
                   {"http://a.example/%0Aset"}, {"ftp://files.example/"}};
    for (auto& h : refused) {
        SCOPED_TRACE(h.text);
        // Reports are cleared in each round so that a row cannot pass on the report of the row
        // before. The opened list is not cleared and stays at the 1 address from the top of the
        // test.
        reports.clear();
        service->loadViewByID(h.text);
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_TRUE(hasReport("SEV_4_ERROR Refused to open an address that is not an absolute http or https address"));
        EXPECT_EQ(service->getViewCount(), 1);
    }
    // A text counts as the id 0, so with no current view it is dropped.
    service->unloadView(4273);
    // With nothing loaded currentViewID is 0, which equals the id the text counts as. It is
    // dropped for the same reason as 4273 in the table of ids, although the address itself is a
    // good one.
    service->loadViewByID("https://www.example.com/");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Loading, LinksOfIds0And32OpenWithTheDateFilledIn) {
    startOnDeviceIn(4273);
    std::string year = vs::data::CalendarData::getCurrentYearString();
    std::string month = vs::data::CalendarData::getCurrentMonthString();
    ASSERT_EQ(year.size(), 4u);
    // The month has two digits, so April has to come out as 04 and not as 4.
    ASSERT_EQ(month.size(), 2u);
    service->loadViewByID("0", Value::object({{"link", Value("https://news.example/*current-year*/*current-month*/"
                                                              "*current-year*.html")}}));
    service->loadViewByID("32", Value::object({{"link", Value("https://news.example/*current-year*.html")}}));
    service->loadViewByID("32", Value::object({{"link", Value("file:///tmp/*current-year*/*current-month*")}}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://news.example/" + year + "/" + month + "/" + year + ".html",
                                                "https://news.example/*current-year*.html"}));
    // Without a link, id 0 shows the unavailable box; with one it shows none. The refused file
    // address brings no box either.
    EXPECT_TRUE(dialogues->boxes.empty());
}

TEST_F(Loading, AParentViewMakesADependentViewAndAMissingParentIsReported) {
    startOnDeviceIn(40);
    // The parentView number selects the dependent group and names the view to attach to. The extra
    // x is there to show that nothing of the params reaches the child.
    service->loadViewByID("41", Value::object({{"parentView", Value(40)}, {"x", Value(1)}}));
    ASSERT_TRUE(waitForView(41));
    auto child = service->findLoadedView(41);
    EXPECT_EQ(child->type(), IViewService::VIEW_GROUP_DEPENDANT_VIEW);
    EXPECT_TRUE(child->params().isNull());  // the params are not handed on
    EXPECT_EQ(Probe::find(41)->parent(), Probe::find(40));
    // The stack lists the main view alone, while the modality below is already that of the
    // dependent view on top of it.
    EXPECT_EQ(service->getViewStack(), std::vector<int>{40});
    EXPECT_EQ(service->getCurrentViewGroupModality(), IViewService::VIEW_GROUP_DEPENDANT_VIEW);
    // A server launch request is never read for a parent.
    auto launch = std::make_shared<utilities::pObjectLibrary::amf::event::PViewLauncherEvent>();
    // The params are an event object here and not a plain one, so 13 opens by its entry as a main
    // view, although 40 is loaded and could have been a parent.
    launch->setViewId(13);
    service->loadViewByID("13", Value(launch));
    ASSERT_TRUE(waitForView(13));
    EXPECT_EQ(where(13), IViewService::VIEW_GROUP_MAIN_VIEW);
    // The second argument is the parent. View 77 is not loaded, so nothing is made and the report
    // names the child, 5.
    service->loadDependantView(5, 77);
    EXPECT_TRUE(hasReport("SEV_3_ERROR Unable to find specified parent view, view 5 was not loaded"));
}

TEST_F(Loading, BetweenTwoDirectModeViewsTheOldOneLetsGoOfItsGpuLayerFirst) {
    startOnDeviceIn(1025);
    service->loadView(1025);  // the same view stays, with its layer
    service->loadView(13);
    ASSERT_TRUE(waitForView(13));
    settle();
    service->loadView(1025);
    ASSERT_TRUE(waitForView(1025));
    settle();
    service->loadView(1026);
    ASSERT_TRUE(waitForView(1026));
    settle();
    auto& calls = ProbeLog::instance().calls;
    // Of the loads above, just the step from 1025 to 1026 goes between two different direct-mode
    // views. Loading 1025 again, leaving it for 13 and coming back release nothing, hence exactly
    // one call.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "1025 cleanupGpuLayer"), 1);
    auto layer = std::find(calls.begin(), calls.end(), "1025 cleanupGpuLayer");
    auto next = std::find(calls.begin(), calls.end(), "1026 coreInit");
    // Both iterators point into the same log, so the smaller one is the earlier call. A missing
    // cleanup would give end() and fail here too.
    EXPECT_LT(layer, next);
}

TEST_F(Loading, InAWebPageIdsOpenByThePagesRules) {
    device->device = false;
    startService(RecordingPapi::factory());
    // The factory makes the papi while the service starts, so last() is asked for it afterwards.
    auto* papi = RecordingPapi::last();
    ASSERT_TRUE(papi);
    // No page reports a view of its own: the current view is always 0.
    EXPECT_EQ(service->currentViewID(), 0);
    // The web makes views at once and ignores subView.
    auto made = service->loadView(20);
    // The view is returned by the call itself, before its load has finished.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id(), 20);
    service->unloadView(20);
    service->loadViewByID("20");
    EXPECT_EQ(where(20), IViewService::VIEW_GROUP_MAIN_VIEW);
    ASSERT_TRUE(waitForView(20));
    // The papi now claims 55 as a sub-view of the page, so the request is handed to it and no view
    // is made.
    papi->subView = 55;
    service->loadViewByID("55", Value::object({{"p", Value(1)}}));
    EXPECT_EQ(papi->calls.back(), "perform 55");
    // A game the papi names as an arcade game opens the arcade, 13, in place of its own id. As a
    // main view the arcade then replaces 20.
    papi->arcadeGame = 1025;
    service->loadViewByID("1025", Value::object({{"game", Value(1025)}}));
    EXPECT_EQ(where(1025), "none");
    EXPECT_EQ(where(13), IViewService::VIEW_GROUP_MAIN_VIEW);
    ASSERT_TRUE(waitForView(13));
    settle();
    EXPECT_FALSE(service->isViewLoaded(20));
    transport->loggedIn_ = true;
    service->loadViewByID("4254");
    EXPECT_EQ(where(4254), IViewService::VIEW_GROUP_INDEPENDANT_VIEW);
    // With 4110 active in the page, 4170 is refused with the general message. The whole prompt
    // list is compared, so it is also the first box of this test.
    papi->activeView = 4110;
    service->loadViewByID("4170");
    EXPECT_EQ(where(4170), "none");
    EXPECT_EQ(dialogues->prompts(), std::vector<std::string>{"This feature is currently unavailable"});
    // An id the page owns: every view goes, the page is told.
    ASSERT_TRUE(waitForView(4254));
    // The calls are cleared so that both dock calls compared below come from the request for 777.
    papi->calls.clear();
    service->loadViewByID("777");
    EXPECT_EQ(service->getViewCount(), 0);
    // (With the arcade left alone, the dock-only layout went on once already.)
    EXPECT_EQ(papi->calls, (std::vector<std::string>{R"(dock {"viewLoaded":4254,"divStatus":"min"})",
                                                     R"(dock {"viewLoaded":-1,"divStatus":"min"})"}));
    EXPECT_TRUE(service->dockOnlyMode());
}

TEST_F(Loading, InAWebPageTheReloadCheckFollowsTheWindowModeTable) {
    device->device = false;
    auto page = std::make_shared<RecordingPage>();
    platform::app::setPageBridge(page);
    startService(RecordingPapi::factory());
    auto* papi = RecordingPapi::last();
    auto* unload = service->unloadViewController();
    // A reload is due when the direct mode of the next view differs from the page's, and in both
    // rows with 4192 loaded even though the modes agree. The parameters carry a direct id as a
    // number and a transparent one as text. The unlisted 888 is passed to the papi as a legacy
    // view, and the reload names 4165 instead.
    struct Case {
        bool pageDirect, isoLoaded;
        int next;
        bool reload;
        const char* parameters;
    } cases[] = {
        {false, false, 1025, true, R"(["direct",1025,{"n":1}])"},
        {true, false, 13, true, R"(["transparent","13",{"n":1}])"},
        {true, true, 1025, true, R"(["direct",1025,{"n":1}])"},
        {false, true, 13, true, R"(["transparent","13",{"n":1}])"},
        {false, false, 13, false, ""},
        {true, false, 1025, false, ""},
        {true, false, 888, true, R"(["transparent","4165",{"n":1}])"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.next);
        page->directMode = c.pageDirect;
        // The rows share one service, so 4192 is loaded or unloaded only where its state differs:
        // row three loads it, row four keeps it and row five removes it.
        if (c.isoLoaded && !service->isViewLoaded(4192)) service->loadIndependantView(4192);
        if (!c.isoLoaded && service->isViewLoaded(4192)) service->unloadView(4192);
        ASSERT_EQ(service->isViewLoaded(4192), c.isoLoaded);
        EXPECT_EQ(service->divReloadCheck(c.next, Value::object({{"n", Value(1)}})), c.reload);
        if (c.reload) {
            EXPECT_EQ(RecordingPapi::text(unload->reloadParameters()), c.parameters);
        }
    }
    EXPECT_EQ(std::count(papi->calls.begin(), papi->calls.end(), "legacy 888"), 1);
    // The page's own sub-views never reload it.
    papi->subView = 1025;
    page->directMode = false;
    // Page mode and id are those of the first row, which did reload; the papi's claim on 1025 as a
    // sub-view is the one difference.
    EXPECT_FALSE(service->divReloadCheck(1025, nullptr));
}

TEST_F(Loading, AReloadOfThePageAreaUnloadsEveryViewThenEveryServiceThenAsksThePage) {
    device->device = false;
    auto page = std::make_shared<RecordingPage>();
    platform::app::setPageBridge(page);
    // The arcade holds back its unload callback until finishUnload, which makes the waiting state
    // visible. The setting is made before the service starts.
    probeSettings()["arcade"].unloadsLater = true;
    startService(RecordingPapi::factory());
    auto* papi = RecordingPapi::last();
    page->directMode = false;
    service->loadView(13);
    ASSERT_TRUE(waitForView(13));
    service->loadIndependantView(20);
    ASSERT_TRUE(waitForView(20));
    papi->calls.clear();
    // A direct-mode view in a transparent page: the load stops.
    EXPECT_FALSE(service->loadView(1025, Value::object({{"n", Value(2)}})));
    EXPECT_EQ(ProbeLog::instance().count("20 unload"), 1);
    EXPECT_EQ(ProbeLog::instance().count("13 unload"), 1);
    EXPECT_TRUE(papi->calls.empty());  // the arcade has not finished unloading
    // The last callback leads straight to the reload request, with no clock step between. The
    // request carries the params of the stopped load, n = 2.
    Probe::find(13)->finishUnload();
    EXPECT_EQ(papi->calls, std::vector<std::string>{R"(reload ["direct",1025,{"n":2}])"});
    EXPECT_FALSE(service->isViewLoaded(1025));
    EXPECT_TRUE(service->isViewLoaded(13));  // the views stay; the page starts a new framework
}

}  // namespace
}  // namespace viewtest
