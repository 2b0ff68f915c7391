// The server's view-launch requests: queued by priority until the member's
// house has loaded on the device, then opened one at a time.
#include "PageStandIns.hpp"
#include "ViewWorld.hpp"
#include "services/viewService/controllers/AMFEventsController.hpp"
#include "utilities/pObjectLibrary/amf/event/PViewLauncherEvent.hpp"

namespace viewtest {
namespace {

Value launch(int viewId, int descriptorId = 0, int instanceId = 0) {
    auto e = std::make_shared<utilities::pObjectLibrary::amf::event::PViewLauncherEvent>();
    e->setViewId(viewId);
    e->setViewLauncherItemDescriptorId(descriptorId);
    e->setViewLauncherItem(Value::object({{"instanceId", Value(instanceId)}}).asObject());
    return Value(e);
}

struct Queue : ViewWorld {
    void SetUp() override {
        ViewWorld::SetUp();
        writeDescriptor(probeEntry(9, "house") + probeEntry(13, "arcade") +
                        probeEntry(4301, "blocker-warning", R"(subView="yes")") +
                        probeEntry(4178, "daily-care", R"(subView="yes")") +
                        probeEntry(4166, "announcement", R"(subView="yes")") +
                        probeEntry(20, "pop-a", R"(subView="yes")") + probeEntry(21, "pop-b", R"(subView="yes")"));
        startService(RecordingPapi::factory());
    }
    std::vector<int> queued() { return service->amfEventsController()->queue().queuedViewIds(); }
    void enterHouse() {
        service->loadView(9);
        ASSERT_TRUE(waitForView(9));
    }
};

TEST_F(Queue, RequestsWaitForTheHouseAndOpenOneAtATimeInPriority) {
    EXPECT_EQ(service->getLastPendingViewLaunchEventViewID(), 0);
    transport->reply({launch(4166), Value("not a launch"), launch(4301)});
    EXPECT_EQ(queued(), (std::vector<int>{4301, 4166}));
    EXPECT_EQ(service->getLastPendingViewLaunchEventViewID(), 4166);
    settle();
    EXPECT_EQ(service->getViewCount(), 0);
    // Another place does not start the queue; the house does.
    service->loadView(13);
    ASSERT_TRUE(waitForView(13));
    settle();
    EXPECT_FALSE(service->_isFirstViewLoaded);
    enterHouse();
    ASSERT_TRUE(waitForView(4301));
    EXPECT_TRUE(service->_isFirstViewLoaded);
    settle();
    EXPECT_FALSE(service->isViewLoaded(4166));
    service->unloadView(4301);
    ASSERT_TRUE(waitForView(4166));
    EXPECT_EQ(queued(), std::vector<int>{4166});
    service->unloadView(4166);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(service->isViewLoaded(9));
}

TEST_F(Queue, AfterTheHouseRequestsWithoutPriorityOpenAtOnce) {
    enterHouse();
    transport->reply({launch(20)});
    EXPECT_TRUE(queued().empty());
    ASSERT_TRUE(waitForView(20));
    // A batch with a priority request is queued whole, the priority first.
    transport->reply({launch(21), launch(4178)});
    EXPECT_EQ(queued(), (std::vector<int>{4178, 21}));
    ASSERT_TRUE(waitForView(4178));
    settle();
    EXPECT_FALSE(service->isViewLoaded(21));
    // Same priority goes behind, a higher one in front.
    transport->reply({launch(4178), launch(4301)});
    EXPECT_EQ(queued(), (std::vector<int>{4301, 4178, 4178, 21}));
    // The head is 4301 now, but the queue is still waiting for 4178.
    settle();
    EXPECT_FALSE(service->isViewLoaded(4301));
    service->unloadView(4178);
    EXPECT_EQ(queued(), (std::vector<int>{4301, 4178, 21}));
    ASSERT_TRUE(waitForView(4301));
}

TEST_F(Queue, UnloadingAQueuedIdBehindTheHeadDropsItAndAsksForTheHeadAgain) {
    enterHouse();
    transport->reply({launch(4301), launch(21)});
    ASSERT_TRUE(waitForView(4301));
    viewEvents.clear();
    service->unloadView(21);  // not loaded: reported, and the queue moves on
    EXPECT_TRUE(hasReport("SEV_4_ERROR Could not find view to determine view group."));
    EXPECT_EQ(queued(), std::vector<int>{4301});
    EXPECT_TRUE(service->amfEventsController()->queue().waiting());
    settle();
    EXPECT_EQ(countEvents("VIEW_LOADED_EVENT 4301 VIEW_GROUP_INDEPENDANT_VIEW"), 0);  // brought to the top, not reloaded
}

TEST_F(Queue, TheItemFunctionRequestGoesToThePageAndIsNeverQueued) {
    enterHouse();
    transport->reply({launch(4186, 501, 77)});
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(RecordingPapi::last()->calls.back(), R"(sfunc {"classId":501,"instanceId":77})");
    EXPECT_EQ(service->getViewCount(), 1);
}

TEST_F(Queue, OnlyAmfRepliesCountAndLogOutStopsTheQueue) {
    transport->reply({launch(4301)}, services::transportHTTPService::events::TransportHTTPEvent::REQUEST_TYPE_RPC);
    EXPECT_TRUE(queued().empty());
    // Registering again does not hear a reply twice.
    service->amfEventsController()->addAMFListener();
    transport->reply({launch(20)});
    EXPECT_EQ(queued(), std::vector<int>{20});
    enterHouse();
    ASSERT_TRUE(waitForView(20));
    transport->performLogout(false);
    EXPECT_FALSE(service->_isFirstViewLoaded);
    transport->reply({launch(21)});
    EXPECT_EQ(queued(), (std::vector<int>{20, 21}));
    settle();
    EXPECT_FALSE(service->isViewLoaded(21));
}

}  // namespace
}  // namespace viewtest
