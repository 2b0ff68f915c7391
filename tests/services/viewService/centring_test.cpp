// Centring a view's sub-application between the top interface and the
// dock, and the descriptor's scale of a loaded view.
#include <cmath>

#include "PageStandIns.hpp"
#include "ViewWorld.hpp"
#include "platform/display/Graphics.hpp"

namespace viewtest {
namespace {

// The descriptor says which bars a view requires, and the probe settings, matched by the same
// names, give the sizes. Both must be in place before a test starts the service. The room requires
// both bars, the bare view only the dock.
struct Centring : ViewWorld {
    void SetUp() override {
        ViewWorld::SetUp();
        device->screen = ScreenPoint{1024, 768};
        // The second and third figures are width and height. The dock's first figure is the 100
        // that the bands below lose at the bottom.
        probeSettings()["room"] = {0, 800, 600};
        probeSettings()["dock"] = {100, 0, 0};
        probeSettings()["bare"] = {};
        writeDescriptor(probeEntry(30, "room", R"(requiredSubApplications="4256,4165" scale="0.5")") +
                        probeEntry(31, "bare", R"(requiredSubApplications="4165" scale="")") +
                        probeEntry(4256, "top-interface", R"(scale="2")") +    //
                        probeEntry(4165, "dock", R"(scale="-1")") +           //
                        probeEntry(13, "arcade", R"(scale="lots")"));
    }
    // Both views opened this way require the dock, so it is waited for as well; a centring done
    // earlier could miss its height. The top interface, required by the room alone, is left for
    // the tests to wait for.
    Probe* open(int id) {
        service->loadView(id);
        EXPECT_TRUE(waitForView(id));
        EXPECT_TRUE(waitForView(4165));
        settle();
        return Probe::find(id);
    }
};

// The free band runs from 135 to 668, which is 533 high. Unscaled, y is 135 + (533 - 600) / 2 =
// 101.5, cut to 101. Filling the band gives scale 533 / 600 and a width of about 710.7, so x is
// 156. With share 0.5 the height is 266.5, so y is 135 + 133.25, cut to 268.
TEST_F(Centring, TheFiguresOfA1024By768Device) {
    startService();
    auto* room = open(30);
    ASSERT_TRUE(waitForView(4256));
    struct Case {
        bool scale;
        double share;
        double x, y, s;
    } cases[] = {
        {false, 1, 112, 101, 1},
        {true, 1, 156, 135, 533.0 / 600},
        {true, 0.5, 334, 268, 533.0 / 1200},
        {true, 0, 112, 101, 533.0 / 1200},  // no scaling: the scale stays, placed as at scale 1
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.share);
        // The cases run on one view and in this order: the last one expects the scale that the
        // third left behind.
        service->centerView(30, c.scale, c.share);
        EXPECT_EQ(room->x(), c.x);
        EXPECT_EQ(room->y(), c.y);
        EXPECT_NEAR(room->scaleX(), c.s, 1e-9);
        EXPECT_NEAR(room->scaleY(), c.s, 1e-9);
    }
    auto view = service->findLoadedView(30);
    EXPECT_EQ(view->topInterfaceHeight(), 135);
    // The dock's top edge is the screen height less the dock: 768 - 100.
    EXPECT_EQ(view->dockUIy(), 668);
}

TEST_F(Centring, TheBoundsOriginMovesTheViewByHalfItsOffset) {
    startService();
    auto* room = open(30);
    service->centerView(30);
    double x0 = room->x(), y0 = room->y();
    auto mark = std::make_shared<platform::display::Shape>();
    mark->graphics().beginFill(0xFF0000);
    // The mark pushes the left and top edges of the room's bounds out to -40 and -20, and half of
    // each is added to the position: 20 and 10.
    mark->graphics().drawRect(-40, -20, 10, 10);
    room->addChild(mark);
    service->centerView(30);
    EXPECT_EQ(room->x(), x0 + 20);
    EXPECT_EQ(room->y(), y0 + 10);
    // With the last argument false the bounds origin is left out, so the room returns to its first
    // x although the mark is still there.
    service->centerView(30, false, 1, false);
    EXPECT_EQ(room->x(), x0);
}

TEST_F(Centring, ABarCountsOnlyWhenTheViewRequiresIt) {
    startService();
    auto* bare = open(31);
    // No top interface: the band starts at the top; a device with no
    // visual size takes the whole screen.
    service->centerView(31);
    EXPECT_EQ(bare->x(), 0);
    // The band is 668 high and the view counts as 768, so y is (668 - 768) / 2 = -50.
    EXPECT_EQ(bare->y(), -50);
    EXPECT_EQ(service->findLoadedView(31)->topInterfaceHeight(), 0);
    service->centerView(999);  // not loaded: nothing
}

TEST_F(Centring, InAWebPageASubApplicationWithoutSizeIsCentredAs800By600) {
    // This flag selects the web layout and must be cleared before the service starts.
    device->device = false;
    startService(RecordingPapi::factory());
    auto* bare = open(31);
    service->centerView(31);
    EXPECT_EQ(bare->x(), 112);
    // Only the dock is taken off here: (768 - 100 - 600) / 2 = 34, and x is (1024 - 800) / 2 =
    // 112.
    EXPECT_EQ(bare->y(), 34);
    auto* room = open(30);
    ASSERT_TRUE(waitForView(4256));
    service->centerView(30);
    // In the page the top interface takes 47, not the 135 of the device, so y is 47 + 10 = 57.
    EXPECT_EQ(room->y(), 47 + std::trunc((768 - 47 - 100 - 600) / 2.0));
}

// The attribute is held between 0 and 1: "2" gives 1 and "-1" gives 0. An empty text gives 0,
// while a text that is no number gives 1. A view that is not loaded gives 1 whatever its entry
// says.
TEST_F(Centring, TheDescriptorScaleOfALoadedView) {
    startService();
    EXPECT_EQ(service->getSubApplicationScaleFromXML(30), 1);  // not loaded
    open(30);
    ASSERT_TRUE(waitForView(4256));
    EXPECT_EQ(service->getSubApplicationScaleFromXML(30), 0.5);
    EXPECT_EQ(service->getSubApplicationScaleFromXML(4256), 1);
    EXPECT_EQ(service->getSubApplicationScaleFromXML(4165), 0);
    service->loadIndependantView(13);
    service->loadIndependantView(31);
    ASSERT_TRUE(waitForView(13));
    ASSERT_TRUE(waitForView(31));
    EXPECT_EQ(service->getSubApplicationScaleFromXML(13), 1);
    EXPECT_EQ(service->getSubApplicationScaleFromXML(31), 0);
}

}  // namespace
}  // namespace viewtest
