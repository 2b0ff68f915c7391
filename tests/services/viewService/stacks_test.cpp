// Views in their stacks, against a descriptor of probe sub-applications:
// the first view, reuse, required views, the blocker, clean-up, cycles.
#include "ViewWorld.hpp"
#include "platform/display/DisplayObject.hpp"

namespace viewtest {
namespace {

using vs::interfaces::IViewService;

// Fixture for the tests below: a descriptor of small probe entries is written before the service
// starts, and the tests then drive the service by view id. The requirement lists are what they
// turn on. The house (9) needs 4256 and 4165, the arcade (13) and pop-c (22) need only 4165, and
// the two loop entries need each other. Changing a list changes the stack orders expected further
// down.
struct Stacks : ViewWorld {
    void SetUp() override {
        ViewWorld::SetUp();
        // The blank in the arcade's " 4165" matters:
        // RequiredViewsComeAndGoWithTheMainViewThatNeedsThem keeps the dock alive through that
        // entry, so the id has to be recognised with the blank in front.
        writeDescriptor(probeEntry(4273, "start-view") +                                          //
                        probeEntry(9, "house", R"(requiredSubApplications="4256,4165")") +       //
                        probeEntry(13, "arcade", R"(requiredSubApplications=" 4165")") +         //
                        probeEntry(4256, "top-interface") +                                       //
                        probeEntry(4165, "dock") +                                                //
                        probeEntry(20, "pop-a", R"(subView="yes" position="FLOAT")") +            //
                        probeEntry(22, "pop-c", R"(subView="yes" requiredSubApplications="4165")") + //
                        probeEntry(21, "pop-b", R"(subView="yes")") +                             //
                        probeEntry(4100, "loop-a", R"(requiredSubApplications="4101")") +        //
                        probeEntry(4101, "loop-b", R"(requiredSubApplications="4100")") +        //
                        probeEntry(30, "room", R"(requiredSubApplications="4256,4165")"));
        startService();
    }
    // Looks up entries of the form "id call" in the shared probe log, so probeCalls(9, "cleanup")
    // counts "9 cleanup". The wording must match what the probes write, or a check for zero calls
    // would pass for the wrong reason.
    int probeCalls(int id, const std::string& call) { return ProbeLog::instance().count(std::to_string(id) + " " + call); }
};

TEST_F(Stacks, OnADeviceTheStartViewOpensAsTheFirstMainViewOnceStartUpHasEnded) {
    ASSERT_EQ(ready, 1);
    // Being ready is not enough to open a view: the main stack stays empty until
    // allContentLoaded().
    EXPECT_TRUE(mainIds().empty());
    allContentLoaded();
    ASSERT_TRUE(waitForView(4273));
    EXPECT_EQ(mainIds(), std::vector<int>{4273});
    EXPECT_EQ(service->currentViewID(), 4273);
    EXPECT_EQ(service->lastViewLoaded, 4273);
    auto view = service->findLoadedView(4273);
    EXPECT_EQ(view->type(), IViewService::VIEW_GROUP_MAIN_VIEW);
    EXPECT_EQ(view->layoutPosition(), "MAIN_POS");
    EXPECT_EQ(view->viewName(), "start-view");
    auto* probe = Probe::find(4273);
    ASSERT_TRUE(probe);
    // Placed where the placeholder stood, with its assets, group and name.
    EXPECT_EQ(probe->parent(), service->rootView.get());
    EXPECT_FALSE(service->rootView->getChildByName("view4273"));
    EXPECT_TRUE(probe->subApplicationAssets());
    EXPECT_EQ(probe->viewType(), IViewService::VIEW_GROUP_MAIN_VIEW);
    EXPECT_EQ(probe->subApplicationName(), "start-view");
    // Compares the whole log, which fixes the order coreInit before init and also shows that no
    // other probe was started.
    EXPECT_EQ(ProbeLog::instance().calls, (std::vector<std::string>{"4273 coreInit", "4273 init"}));
    EXPECT_EQ(countEvents("VIEW_LOADED_EVENT 4273 VIEW_GROUP_MAIN_VIEW"), 1);
    EXPECT_NE(std::find(statistics->pages.begin(), statistics->pages.end(), "/start-view/4273/loaded"),
              statistics->pages.end());
}

TEST_F(Stacks, AViewLoadedTwiceMovesToTheTopWithOneLoadedEvent) {
    service->loadViewByID("20", Value::object({{"from", Value("first")}}));
    service->loadViewByID("21");
    ASSERT_TRUE(waitForView(20));
    ASSERT_TRUE(waitForView(21));
    EXPECT_EQ(independentIds(), (std::vector<int>{20, 21}));
    auto a = service->findLoadedView(20);
    EXPECT_EQ(a->subAppRef()->viewType(), IViewService::VIEW_GROUP_INDEPENDANT_VIEW);
    EXPECT_EQ(Probe::find(20)->alpha(), 0);  // "FLOAT"
    // Hidden on purpose, so that the visible() check after the second load proves that loading a
    // view again also shows it.
    a->hide();
    // Different parameters on the second load: the view is reused as it is, so it keeps "first"
    // and init is not run again.
    service->loadViewByID("20", Value::object({{"from", Value("second")}}));
    settle();
    EXPECT_EQ(independentIds(), (std::vector<int>{21, 20}));
    // The display list has to follow the stack: the top view is the last child of the root, drawn
    // over the others.
    EXPECT_EQ(service->rootView->getChildIndex(Probe::find(20)), service->rootView->numChildren() - 1);
    EXPECT_TRUE(Probe::find(20)->visible());
    EXPECT_EQ(Probe::find(20)->params().asObject()->get("from").toString(), "first");
    EXPECT_EQ(countEvents("VIEW_LOADED_EVENT 20 VIEW_GROUP_INDEPENDANT_VIEW"), 1);
    EXPECT_EQ(probeCalls(20, "init"), 1);
}

TEST_F(Stacks, RequiredViewsComeAndGoWithTheMainViewThatNeedsThem) {
    service->loadView(9);
    ASSERT_TRUE(waitForView(4256));
    ASSERT_TRUE(waitForView(4165));
    EXPECT_EQ(mainIds(), std::vector<int>{9});
    // Required views go into the independent stack in the order the descriptor lists them, even
    // though a main view asked for them.
    EXPECT_EQ(independentIds(), (std::vector<int>{4256, 4165}));
    // The combined stack puts the main views first, then the independent ones.
    EXPECT_EQ(service->getViewStack(), (std::vector<int>{9, 4256, 4165}));
    EXPECT_TRUE(service->isViewStillRequired(4165));
    EXPECT_FALSE(service->isViewStillRequired(9));
    // Unloading a view that another still requires only tells the queue.
    service->unloadView(4256);
    EXPECT_TRUE(service->isViewLoaded(4256));

    // The arcade needs only the dock: the house and the top interface go
    // once it runs, the dock stays.
    viewEvents.clear();
    service->loadView(13);
    EXPECT_EQ(mainIds(), (std::vector<int>{9, 13}));  // the house still runs while the arcade loads
    ASSERT_TRUE(waitForView(13));
    settle();
    EXPECT_EQ(mainIds(), std::vector<int>{13});
    EXPECT_EQ(independentIds(), std::vector<int>{4165});
    // The order matters: the new main view reports itself loaded before the old one goes, and the
    // view only the old one needed follows it out.
    EXPECT_EQ(viewEvents, (std::vector<std::string>{"VIEW_LOADED_EVENT 13 VIEW_GROUP_MAIN_VIEW",
                                                    "VIEW_UNLOADED_EVENT 9 VIEW_GROUP_MAIN_VIEW",
                                                    "VIEW_UNLOADED_EVENT 4256 VIEW_GROUP_INDEPENDANT_VIEW"}));
    EXPECT_EQ(probeCalls(9, "cleanup"), 1);
    EXPECT_EQ(probeCalls(4256, "cleanup"), 1);
    EXPECT_EQ(probeCalls(4165, "cleanup"), 0);
    // Still one init after the change of main view: the dock is the same instance throughout, not
    // one unloaded and loaded afresh.
    EXPECT_EQ(probeCalls(4165, "init"), 1);
    EXPECT_FALSE(Probe::find(9));
}

TEST_F(Stacks, ARequiredViewThatIsStillNeededMovesRightAboveItsOtherUser) {
    service->loadView(9);
    ASSERT_TRUE(waitForView(4256));
    ASSERT_TRUE(waitForView(4165));
    // Puts a view above the dock that has no need of it. Without it, the later move of the dock
    // down the stack could not be told from the dock staying where it was.
    service->loadViewByID("21");
    ASSERT_TRUE(waitForView(21));
    service->loadViewByID("22");
    ASSERT_TRUE(waitForView(22));
    settle();
    // The pop-up's own need brought the dock to the top.
    EXPECT_EQ(independentIds(), (std::vector<int>{4256, 21, 22, 4165}));
    service->unloadView(22);
    // The house still needs the dock: it goes right above the top interface.
    EXPECT_EQ(independentIds(), (std::vector<int>{4256, 4165, 21}));
    auto* root = service->rootView.get();
    // The same move must reach the display list, or the stack and what is drawn would disagree.
    EXPECT_EQ(root->getChildIndex(Probe::find(4165)), root->getChildIndex(Probe::find(4256)) + 1);
    EXPECT_EQ(probeCalls(4165, "cleanup"), 0);
}

TEST_F(Stacks, PopChangeAndChangeToKeepAStackInOrder) {
    service->loadViewByID("20");
    service->loadViewByID("21");
    service->loadViewByID("22");
    ASSERT_TRUE(waitForView(20));
    ASSERT_TRUE(waitForView(21));
    ASSERT_TRUE(waitForView(22));
    ASSERT_TRUE(waitForView(4165));
    auto& stack = *service->independantViewManager;
    // Several views share this group; the lookup gives the one at the bottom of the stack, the
    // first loaded.
    EXPECT_EQ(stack.getViewByType(IViewService::VIEW_GROUP_INDEPENDANT_VIEW)->id(), 20);
    EXPECT_FALSE(stack.getViewByType(IViewService::VIEW_GROUP_MAIN_VIEW));
    // Both the top view and the one beneath it are hidden before the pop, so the visibility seen
    // afterwards can come only from popView().
    stack.currentView()->hide();
    auto below = stack.getViewArray()[stack.getViewCount() - 2];
    below->hide();
    stack.popView();
    EXPECT_TRUE(below->view_mc()->visible());  // the new current view shows
    // changeToView takes views off the top until one of the same name.
    auto twenty = stack.getViewByID(20);
    stack.changeToView(twenty);
    EXPECT_EQ(stack.getLoadedViewIds(), std::vector<int>{20});
    // With no new view to put in, changeView() empties the stack, and the last view is cleaned up
    // once rather than just dropped from the list.
    stack.changeView(nullptr);
    EXPECT_EQ(stack.getViewCount(), 0);
    EXPECT_EQ(probeCalls(20, "cleanup"), 1);
}

TEST_F(Stacks, TheScreenBlockerIsCountedAcrossViews) {
    service->loadViewByID("20");
    service->loadViewByID("21");
    ASSERT_TRUE(waitForView(20));
    ASSERT_TRUE(waitForView(21));
    // Set before the first request, because the blocker is expected to take its width and height
    // from the device's screen.
    device->screen = ScreenPoint{1024, 768};
    auto* a = Probe::find(20);
    auto* b = Probe::find(21);
    viewEvents.clear();
    // Three requests from two views share one blocker. The first adds it and fires the event; the
    // others only lengthen the list of blocking views, which therefore holds view 20 twice and
    // view 21 once.
    a->showScreenBlocker();
    a->showScreenBlocker();
    b->showScreenBlocker();
    EXPECT_EQ(viewEvents, std::vector<std::string>{"BLOCKER_ADDED"});
    auto blocker = service->findLoadedView(20)->screenBlocker();
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->parent(), a);
    // Index 0 puts the blocker beneath the view's own content, so it covers what lies behind the
    // view and not the view itself.
    EXPECT_EQ(a->getChildIndex(blocker.get()), 0);
    EXPECT_EQ(blocker->width(), 1024);
    EXPECT_EQ(blocker->height(), 768);
    EXPECT_EQ(vs::views::View::screenBlockingViews().size(), 3u);
    // Two of the three requests are withdrawn, 3 - 2 = 1, so the blocker stays and no removal
    // event may appear yet.
    b->hideScreenBlocker();
    a->hideScreenBlocker();
    EXPECT_EQ(viewEvents, std::vector<std::string>{"BLOCKER_ADDED"});
    // The second request of the first view goes with the view.
    service->unloadView(20);
    // The removal is the last event, after anything the unloading itself reports.
    EXPECT_EQ(viewEvents.back(), "BLOCKER_REMOVED");
    EXPECT_EQ(countEvents("BLOCKER_REMOVED"), 1);
    EXPECT_TRUE(vs::views::View::screenBlockingViews().empty());
}

TEST_F(Stacks, CleaningUpLeavesOnlyTheDock) {
    service->loadView(9);
    ASSERT_TRUE(waitForView(4165));
    ASSERT_TRUE(waitForView(4256));
    service->loadViewByID("20");
    ASSERT_TRUE(waitForView(20));
    // Events and reports from the loading are dropped here, so the exact comparisons below cover
    // unloadAllViews() alone.
    viewEvents.clear();
    reports.clear();
    service->unloadAllViews();
    EXPECT_EQ(independentIds(), std::vector<int>{4165});
    EXPECT_TRUE(mainIds().empty());
    EXPECT_TRUE(service->isViewLoaded(4165));
    // Each view is out of its stack when it is unloaded: no group, and a
    // severity-4 report for each; the top interface, still required by the
    // house when its turn comes, is destroyed without an event.
    EXPECT_EQ(viewEvents, (std::vector<std::string>{"VIEW_UNLOADED_EVENT 20 ", "VIEW_UNLOADED_EVENT 9 "}));
    // Two reports for views 20 and 9, matching the two events. View 4256 adds to neither, so its
    // cleanup count below is what shows that it went.
    EXPECT_EQ(countReports("SEV_4_ERROR Could not find view to determine view group."), 2);
    EXPECT_EQ(probeCalls(20, "cleanup"), 1);
    EXPECT_EQ(probeCalls(4256, "cleanup"), 1);
    EXPECT_EQ(probeCalls(9, "cleanup"), 1);
    EXPECT_EQ(probeCalls(4165, "cleanup"), 0);
}

TEST_F(Stacks, ACycleAmongRequiredViewsEndsWithOneReport) {
    service->loadView(4100);
    ASSERT_TRUE(waitForView(4100));
    ASSERT_TRUE(waitForView(4101));
    settle();
    EXPECT_EQ(mainIds(), std::vector<int>{4100});
    // View 4101 needs 4100 in turn, but that one is already loaded as the main view, so no second
    // copy appears here.
    EXPECT_EQ(independentIds(), std::vector<int>{4101});
    // Bringing either to the top goes round the cycle once.
    service->moveViewInViewStack(4100);
    service->moveViewInViewStack(4101);
    // A new place lets both go.
    service->loadView(13);
    // Each of the pair is still required by the other, so asking only whether some view needs it
    // would keep both for good. The checks below want both gone, each cleaned up once.
    ASSERT_TRUE(waitForView(13));
    settle();
    EXPECT_EQ(mainIds(), std::vector<int>{13});
    EXPECT_FALSE(service->isViewLoaded(4100));
    EXPECT_FALSE(service->isViewLoaded(4101));
    EXPECT_EQ(probeCalls(4100, "cleanup"), 1);
    EXPECT_EQ(probeCalls(4101, "cleanup"), 1);
    int cycles = 0;
    // Adds 1 for each report that mentions the cycle. The sum spans the loading, both moves and
    // the unloading, so a fresh report at every pass round the cycle would fail the test.
    for (auto& r : reports) cycles += r.find("form a cycle") != std::string::npos;
    EXPECT_EQ(cycles, 1) << ::testing::PrintToString(reports);
}

}  // namespace
}  // namespace viewtest
