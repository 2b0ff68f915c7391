// The view service's own members: questions about views and groups, the
// busy flag, the messages, a view whose load fails and a sub-application
// that is not compiled in, and the page area in a web page.
#include "PageStandIns.hpp"
#include "ViewWorld.hpp"
#include "platform/display/MovieClip.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/viewService/events/ViewManagerEvent.hpp"

namespace viewtest {
namespace {

using vs::interfaces::IViewService;

// Calls the view service directly and reads the outcome from its stacks, the probes' call log, the
// events, the reports and the dialogue boxes. The descriptor mixes views that load with entries
// that cannot, and a test makes a good view fail by deleting its asset map. Probe settings and the
// device flag are set before startService in the tests that need them. Main views and independent
// views are kept by two separate managers, each with its own unload pass, while dependent views
// hang below a parent and do not appear in the main stack.
struct Members : ViewWorld {
    void SetUp() override {
        ViewWorld::SetUp();
        // The last three entries fail in different ways: 60 names a class but its map has no
        // content, 61 has a content file but no class, and 62 gets no asset map at all.
        writeDescriptor(probeEntry(4273, "start-view") + probeEntry(13, "arcade") +
                        probeEntry(20, "pop-a", R"(subView="yes" position="FLOAT")") +
                        probeEntry(40, "parent-room") + probeEntry(41, "child-panel") +
                        probeEntry(42, "grandchild") + probeEntry(4165, "dock") + probeEntry(4256, "top-interface") +
                        probeEntry(4254, "adoption") +
                        R"(<subApplication id="60" name="not-compiled" mainClass="com.pomarly.subApplications.notCompiled.NotCompiled"/>)"
                        R"(<subApplication id="61" name="downloaded"/>)"
                        R"(<subApplication id="62" name="no-map"/>)");
        // A sub-application whose asset map offers a content file: data, never code.
        write("subApplications/not-compiled/assetmap.json", R"({"AssetMap": {"Skin": []}})");
        write("subApplications/downloaded/assetmap.json",
              R"({"AssetMap": {"Content": [{"AssetName": "content", "Source": "downloaded/device-assets/code.alib"}]}})");
        // The content is plain text, so it could never be loaded as a library; the outcome for 61
        // has to be the same as for 60.
        write("subApplications/downloaded/device-assets/code.alib", "not a library at all");
    }
};

TEST_F(Members, QuestionsAboutViewsStacksAndGroups) {
    startService();
    // With nothing loaded the id is 0 and the modality falls back to the main group, so neither
    // question needs a view to be present.
    EXPECT_EQ(service->currentViewID(), 0);
    EXPECT_EQ(service->getCurrentViewGroupModality(), IViewService::VIEW_GROUP_MAIN_VIEW);
    service->loadView(40);
    ASSERT_TRUE(waitForView(40));
    // The views form a chain, 40 with 41 below it and 42 below that. A dependent view can itself
    // be a parent, and the searches by id reach down to 42.
    service->loadDependantView(41, 40, platform::draw::Point{5, 6});
    ASSERT_TRUE(waitForView(41));
    service->loadDependantView(42, 41);
    ASSERT_TRUE(waitForView(42));
    EXPECT_EQ(Probe::find(41)->x(), 5);  // a dependent view goes to its point
    EXPECT_EQ(Probe::find(41)->y(), 6);
    EXPECT_EQ(service->getViewStack(), std::vector<int>{40});
    EXPECT_TRUE(service->isViewLoaded(42));
    // Three views are loaded but the count is 1, as dependent views are left out, just as in the
    // stack above.
    EXPECT_EQ(service->getViewCount(), 1);
    EXPECT_EQ(service->getCurrentViewGroupModality(), IViewService::VIEW_GROUP_DEPENDANT_VIEW);
    EXPECT_EQ(service->getViewGroupByViewID(42).value_or(""), IViewService::VIEW_GROUP_DEPENDANT_VIEW);
    // An unknown id gives an empty optional and also leaves a report, so asking for the group is
    // not a silent way to test whether a view exists.
    EXPECT_FALSE(service->getViewGroupByViewID(99));
    EXPECT_TRUE(hasReport("SEV_4_ERROR Could not find view to determine view group."));
    service->loadViewByID("20");
    ASSERT_TRUE(waitForView(20));
    // The modality follows what lies on top: it went from main to dependent and is now
    // independent, and the box below turns it into message, while 40 remains the main view
    // throughout.
    EXPECT_EQ(service->getCurrentViewGroupModality(), IViewService::VIEW_GROUP_INDEPENDANT_VIEW);
    vs::ViewService::showPopup("a box", "", 1, 2);
    EXPECT_EQ(service->getCurrentViewGroupModality(), IViewService::VIEW_GROUP_MESSAGE);
    // The position comes from the descriptor entry of 20. View 40 answers to MAIN_POS although its
    // entry here is given no position, and an unknown position gives null.
    EXPECT_EQ(service->getViewByLayoutPosition("FLOAT")->id(), 20);
    EXPECT_EQ(service->getViewByLayoutPosition("MAIN_POS")->id(), 40);
    EXPECT_FALSE(service->getViewByLayoutPosition("NOWHERE"));
    EXPECT_EQ(service->findView(42)->type(), IViewService::VIEW_GROUP_DEPENDANT_VIEW);
    // Moving a dependent view changes only the order inside its parent.
    service->moveViewInViewStack(41, false);
    // False sends the view to the back, which is child index 0 of its parent.
    EXPECT_EQ(Probe::find(40)->getChildIndex(Probe::find(41)), 0);
    // Unloading the parent takes its dependent views along, the
    // sub-application first.
    ProbeLog::instance().calls.clear();
    // One call cleans up the whole chain from the parent down, 40, 41, 42. This is the reverse of
    // unloadAllViews in the next test, which asks the dependent view before its parent.
    service->unloadView(40);
    EXPECT_EQ(ProbeLog::instance().calls, (std::vector<std::string>{"40 cleanup", "41 cleanup", "42 cleanup"}));
    EXPECT_FALSE(service->isViewLoaded(42));
}

TEST_F(Members, AStackUnloadsDependentViewsBeforeTheirParentAndReportsWhenAllHaveCalledBack) {
    // Settings are keyed by the entry's name and not by its id. The parent keeps its callback
    // back, so the pass stays open after 41 has answered.
    probeSettings()["parent-room"].unloadsLater = true;
    startService();
    service->loadView(40);
    ASSERT_TRUE(waitForView(40));
    service->loadDependantView(41, 40);
    ASSERT_TRUE(waitForView(41));
    int done = 0;
    platform::events::Listener allUnloaded([&](platform::events::Event&) { ++done; });
    // The listener writes to the local counter done by reference, so it has to be removed from
    // both managers before the test returns.
    service->viewManager->addEventListener(vs::events::ViewManagerEvent::ALL_VIEWS_UNLOADED, allUnloaded);
    ProbeLog::instance().calls.clear();
    service->viewManager->unloadAllViews();
    EXPECT_EQ(ProbeLog::instance().calls, (std::vector<std::string>{"41 unload", "40 unload"}));
    // View 41 has called back and 40 has not: one answer of two is not enough for the event.
    EXPECT_EQ(done, 0);
    Probe::find(40)->finishUnload();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mainIds(), std::vector<int>{40});  // the views stay
    // A second pass counts from zero again; an empty stack reports at once.
    service->viewManager->unloadAllViews();
    // The views stay in the stack after a pass, so the same view is asked again. Only its new
    // callback may raise the counter, from 1 to 2.
    Probe::find(40)->finishUnload();
    EXPECT_EQ(done, 2);
    service->independantViewManager->addEventListener(vs::events::ViewManagerEvent::ALL_VIEWS_UNLOADED, allUnloaded);
    // An empty stack has no callback to wait for, so the event comes within the call and the
    // counter is 3 at once. Code that waits for the event does not need to test for an empty stack
    // first.
    service->independantViewManager->unloadAllViews();
    EXPECT_EQ(done, 3);
    service->viewManager->removeEventListener(vs::events::ViewManagerEvent::ALL_VIEWS_UNLOADED, allUnloaded);
    service->independantViewManager->removeEventListener(vs::events::ViewManagerEvent::ALL_VIEWS_UNLOADED, allUnloaded);
}

TEST_F(Members, OnlyACompiledInClassBecomesASubApplication) {
    startService();
    // Neither a class name in the descriptor nor a content file in the map is enough. Both ids
    // give the same report, differing in the name alone.
    for (auto [id, name] : {std::pair{60, "not-compiled"}, std::pair{61, "downloaded"}}) {
        SCOPED_TRACE(id);
        service->loadView(id);
        settle();
        const std::string report = std::string("SEV_4_ERROR Failed to find the code for ") + name +
                                   ", it may not be included in the package";
        ASSERT_TRUE(hasReport(report)) << report;
        auto view = service->findLoadedView(id);
        ASSERT_TRUE(view);  // it stays in its stack, unplaced
        EXPECT_FALSE(view->subAppRef());
        // No loaded event is sent for such a view, so code waiting for one would wait forever,
        // although findLoadedView already finds the view.
        EXPECT_EQ(countEvents("VIEW_LOADED_EVENT " + std::to_string(id) + " VIEW_GROUP_MAIN_VIEW"), 0);
    }
    EXPECT_TRUE(hasReport("SEV_4_ERROR Failed to find the code for not-compiled, it may not be included in the package"));
    EXPECT_TRUE(hasReport("SEV_4_ERROR Failed to find the code for downloaded, it may not be included in the package"));
}

TEST_F(Members, AStartViewWhoseAssetsFailAsksForTheNetworkUntilItReturnsThenLoadsAgain) {
    startService();
    // The map is deleted before allContentLoaded, since that call leads to the load of the start
    // view.
    std::remove((app.path() / "subApplications/start-view/assetmap.json").c_str());
    device->network = false;
    allContentLoaded();
    // The failure shows only after the clock has run for a while, so the test runs it until a box
    // is open and not for a fixed time.
    ASSERT_TRUE(clock.runUntil([&] { return dialogues->openCount() > 0; }));
    EXPECT_EQ(dialogues->top()->prompt,
              "A Wi-Fi or mobile data connection is needed to continue. Press OK after you have restored your connection.");
    EXPECT_EQ(dialogues->top()->modality, 2u);
    EXPECT_TRUE(hasReport("SEV_5_ERROR AssetMap Not Found for view or failed to reload png files while waking4273."));
    // Pressing OK closes the box and, while the network is still away, opens the same question
    // again. The count is therefore 1 and not 0, and it does not grow to 2.
    dialogues->press("okCallback");
    EXPECT_EQ(dialogues->openCount(), 1);  // still offline: asked again
    // The network returns and the map is there again: the same group loads.
    write("subApplications/start-view/assetmap.json", R"({"AssetMap": {"Skin": []}})");
    // The flag changes before the event is sent, because the event carries no data and a listener
    // can learn the new state from the device alone.
    device->network = true;
    device->dispatchEvent(std::make_shared<services::deviceDataService::DeviceDataServiceEvent>(
        core.get(), "DeviceDataService", services::deviceDataService::DeviceDataServiceEvent::NETWORK_STATUS_CHANGE,
        nullptr));
    // The network event is enough to start the load again; nobody presses OK on the open box.
    ASSERT_TRUE(waitForView(4273));
    // Other views only report.
    dialogues->boxes.clear();
    // View 62 fails in the same way, with the network back. It gets the report but no box, as it
    // is not the start view.
    service->loadIndependantView(62);
    settle();
    ASSERT_TRUE(clock.runUntil([&] { return hasReport("SEV_5_ERROR AssetMap Not Found for view or failed to reload png files while waking62."); }));
    EXPECT_TRUE(dialogues->boxes.empty());
}

// The failure is that of the test before, but with the network present. The box then has another
// text, a title and modality 1 where the network question has 2.
TEST_F(Members, WithNetworkAFailedStartViewShowsTheOopsBox) {
    startService();
    std::remove((app.path() / "subApplications/start-view/assetmap.json").c_str());
    allContentLoaded();
    ASSERT_TRUE(clock.runUntil([&] { return dialogues->openCount() > 0; }));
    EXPECT_EQ(dialogues->top()->prompt,
              "Looks like Zibbet & Quorl have been tinkering again and caused a problem. Let's try that again.");
    EXPECT_EQ(dialogues->top()->title, "Oops!");
    EXPECT_EQ(dialogues->top()->modality, 1u);
}

TEST_F(Members, TheBusyFlagAndTheNotEnoughZuzeRodiQuestion) {
    startService();
    // Busy is a flag and not a counter: one call with false ends it after two with true. The event
    // is sent on each call, even when nothing changes, so listeners have to cope with a repeated
    // start.
    service->changeUserBusyStatus(true);
    service->changeUserBusyStatus(true);
    EXPECT_TRUE(service->isUserBusy());
    service->changeUserBusyStatus(false);
    EXPECT_EQ(viewEvents, (std::vector<std::string>{"USER_BUSY_START 0 ", "USER_BUSY_START 0 ", "USER_BUSY_END 0 "}));
    service->showNSFMessage();
    ASSERT_EQ(dialogues->boxes.size(), 1u);
    auto& box = dialogues->boxes[0];
    EXPECT_EQ(box.prompt,
              "Sorry, you don\u2019t have enough ZuzeRodi for that. You can earn more ZuzeRodi by playing a fun game in the Arcade!");
    EXPECT_EQ(box.title, "Sorry");
    EXPECT_EQ(box.type, 2u);
    EXPECT_EQ(box.modality, 2u);
    // The icon is asserted because the next lines read through it.
    ASSERT_TRUE(box.icon);
    EXPECT_EQ(box.icon->getIconName().value_or(""), "arcade");
    EXPECT_EQ(box.icon->getIconType().value_or(""), "generic");
    EXPECT_EQ(box.params->get("yesText").toString(), "OK");
    // The answers are turned round from what their keys suggest: the yes side is labelled OK and
    // just closes the box, while the no side leads to the arcade.
    EXPECT_EQ(box.params->get("noText").toString(), "Arcade");
    dialogues->press("noCallback");
    ASSERT_TRUE(waitForView(13));
    service->showNSFMessage();
    dialogues->press("yesCallback");  // OK only closes
    settle();
    // The one view left is the arcade from the first answer; the second answer opened nothing.
    EXPECT_EQ(service->getViewCount(), 1);
}

TEST_F(Members, InAWebPageTheDockAndTopInterfaceStayAndThePageAreaFollowsTheLayout) {
    device->device = false;
    auto page = std::make_shared<RecordingPage>();
    platform::app::setPageBridge(page);
    // The page area gets its height from the dock's visual height, so 120 has to come back in the
    // calls to the page.
    probeSettings()["dock"].visualHeight = 120;
    startService(RecordingPapi::factory());
    auto* papi = RecordingPapi::last();
    EXPECT_TRUE(service->dockOnlyMode());
    EXPECT_TRUE(service->isPAPIDominantDisplay());
    service->loadDock(4165);
    ASSERT_TRUE(waitForView(4165));
    EXPECT_EQ(page->calls.back(), "setFrameworkDivHeight false 120");
    EXPECT_FALSE(service->isDivFullScreen());
    EXPECT_TRUE(service->dockIsOnlyView());
    // The top interface is not counted when the service asks whether the dock is the only view, so
    // the answer is the same before and after this load.
    service->loadIndependantView(4256);
    ASSERT_TRUE(waitForView(4256));
    EXPECT_TRUE(service->dockIsOnlyView());
    // The dock and the top interface are hidden, never unloaded; the dock
    // stays shown while it is the only view besides the top interface.
    service->unloadView(4256);
    // Asking to unload the dock has no visible effect here: with nothing else but the top
    // interface, hiding it would leave the page area empty.
    service->unloadView(4165);
    EXPECT_TRUE(service->isViewLoaded(4256));
    EXPECT_FALSE(Probe::find(4256)->visible());
    EXPECT_TRUE(Probe::find(4165)->visible());
    // A box takes the whole page area while it shows.
    page->calls.clear();
    vs::ViewService::showPopup("a box", "", 1, 2);
    // Full screen is sent without a height. When the box closes, the earlier state is sent again
    // with the dock's 120, so a box does not lose the layout.
    EXPECT_EQ(page->calls, std::vector<std::string>{"setFrameworkDivHeight true"});
    EXPECT_TRUE(service->isDivFullScreen());
    dialogues->press("okCallback");
    EXPECT_EQ(page->calls.back(), "setFrameworkDivHeight false 120");
    // Another main view switches the dock-only layout off.
    service->loadDock(13);
    ASSERT_TRUE(waitForView(13));
    settle();
    EXPECT_FALSE(service->dockOnlyMode());
    EXPECT_EQ(papi->calls.back(), "frame 13");
    // The dock message is searched for in the whole log because the frame call comes after it. Its
    // status is now max, where the dock-only layout in the other web page test sends min.
    EXPECT_NE(std::find(papi->calls.begin(), papi->calls.end(), R"(dock {"viewLoaded":13,"divStatus":"max"})"),
              papi->calls.end());
    EXPECT_FALSE(service->isPAPIDominantDisplay());
    // Moving the papi area to the top makes it dominant even outside the dock-only layout, and
    // moving it to the bottom takes that back.
    service->papiDivMovedToTop();
    EXPECT_TRUE(service->isPAPIDominantDisplay());
    service->papiDivMovedToBottom();
    EXPECT_FALSE(service->isPAPIDominantDisplay());
    service->loadLegacyViewOnTop(7);
    EXPECT_FALSE(Probe::find(4256)->visible());
    platform::app::setPageBridge(nullptr);
}

}  // namespace
}  // namespace viewtest
