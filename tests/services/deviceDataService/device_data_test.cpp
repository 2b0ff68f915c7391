/*
 * Tests the device data service and its controllers against a fake device, a loopback server and a
 * clock moved by hand. In the DeviceData tests, init measures the screen at once and sends a
 * network probe, whose answer makes the service ready. Readiness and events are recorded as
 * strings in one list, in the order heard. The rotation and keyboard tests then act through the
 * service or the device and check that list, the device's own record or the root's position. The
 * last two tests need no fixture and cover the desktop device and the web controller.
 */
#include <gtest/gtest.h>

#include "core/Core.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/device/FakeDevice.hpp"
#include "platform/device/SdlDevice.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/deviceDataService/MobileController.hpp"
#include "services/deviceDataService/WebController.hpp"
#include "platform/app/PageBridge.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "support/EventBus.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/LoopbackRegistry.hpp"

using services::deviceDataService::DeviceDataService;
using services::deviceDataService::DeviceDataServiceEvent;
using services::deviceDataService::MobileController;
using services::deviceDataService::ScreenPoint;
namespace device = platform::device;
namespace display = platform::display;

namespace {

// A display object of a fixed size, standing in for a text field.
struct Box : display::DisplayObject {
    Box(double w, double h) : w(w), h(h) {}
    display::Rectangle localBounds() const override { return {0, 0, w, h}; }
    double w, h;
};

// Members are destroyed in reverse order, so the clock, traces and server, declared first, outlive
// the device, stage, core and service.
struct DeviceData : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    testsupport::LoopbackHttpServer server;
    std::shared_ptr<device::FakeDevice> dev = std::make_shared<device::FakeDevice>();
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1024, 768);
    std::shared_ptr<display::Sprite> root = std::make_shared<display::Sprite>();
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<DeviceDataService> service = std::make_shared<DeviceDataService>();
    std::vector<std::string> events;
    int ready = 0;

    // The order matters: the server takes a free port before its URL goes into the registry, and
    // the listeners are added before init so that its first size event is heard. Calling init is
    // left to each test, which may first change the device or stop the server.
    void SetUp() override {
        // httplib also routes HEAD requests to GET handlers, so this one answers the probe.
        server.get("/", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        server.start(0);
        testsupport::LoopbackRegistry::install(server.url("/"));
        device::setDevice(dev);
        stage->addChild(root);
        core->setParentLoader(root.get());
        testsupport::addEventBus(*core);
        core->services["DeviceDataService"] = service;
        service->setHttpClient(std::make_shared<platform::net::HttpClient>());
        service->setBaseProperties(core.get(), "DeviceDataService", 3,
                                   core::interfaces::ReadyCallback([this](const std::string&) {
                                       // The network state is read inside the callback, so "ready
                                       // online" shows that the probe's result is stored before
                                       // readiness is announced.
                                       ++ready;
                                       events.push_back(std::string("ready ") +
                                                        (service->isNetworkAvailable() ? "online" : "offline"));
                                   }));
        service->coreInit();
        for (const char* type : {DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, DeviceDataServiceEvent::SCREEN_SIZE_CHANGE,
                                 DeviceDataServiceEvent::ROTATE_FAILED_TO_COMPLETE})
            service->addEventListener(type, platform::events::Listener([this, type](platform::events::Event& e) {
                std::string t = type;
                if (t == DeviceDataServiceEvent::NETWORK_STATUS_CHANGE) {
                    auto& de = static_cast<DeviceDataServiceEvent&>(e);
                    EXPECT_EQ(de.vornTarget().asRefOf<DeviceDataService>(), service);
                    t += service->isNetworkAvailable() ? " online" : " offline";
                }
                events.push_back(t);
            }));
    }
    // The device is shared by the whole process, so it is cleared here and does not reach the next
    // test.
    void TearDown() override {
        service.reset();
        device::setDevice(nullptr);
        server.stop();
    }
    // Either answer ends the wait, since an unreachable server makes the service ready too. A
    // failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void startAndAnswer() {
        service->init();
        ASSERT_TRUE(clock.runUntil([&] { return ready > 0; }));
    }
    // The cast is unchecked and holds only while the service runs on a MobileController.
    MobileController& controller() { return static_cast<MobileController&>(service->controller()); }
    size_t count(const std::string& e) const { return std::count(events.begin(), events.end(), e); }
};

}  // namespace

TEST_F(DeviceData, FactsBeforeInitAndTheFirstAnswer) {
    EXPECT_EQ(service->screenResolution(), std::nullopt);
    EXPECT_EQ(service->fixedContentSize(), std::nullopt);
    EXPECT_FALSE(service->isNetworkAvailable());
    EXPECT_FALSE(service->isDesktop());
    EXPECT_TRUE(service->isDevice());
    EXPECT_EQ(service->version(), "0.0.0");
    service->init();
    EXPECT_EQ(ready, 0);  // waits for the probe
    EXPECT_EQ(events, std::vector<std::string>{"SCREEN_SIZE_CHANGE"});
    ASSERT_TRUE(clock.runUntil([&] { return ready > 0; }));
    // The size event comes from within init, then readiness, then the network report. Code that
    // waits for readiness can therefore already read both the screen size and the network state.
    EXPECT_EQ(events, (std::vector<std::string>{"SCREEN_SIZE_CHANGE", "ready online", "NETWORK_STATUS_CHANGE online"}));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].method, "HEAD");
    // An interval of 0 means no polling: one reachable answer ends it, so there is a single
    // request.
    EXPECT_EQ(controller().monitor()->pollInterval(), 0);
    EXPECT_EQ(service->screenResolution(), (ScreenPoint{1024, 768}));
    EXPECT_TRUE(traces.contains("Orientation default _landscapeOrientation default _portraitOrientation rotatedLeft"));
}

TEST_F(DeviceData, UnreachableFirstAnswerStillReadiesThenPollsUntilReachable) {
    server.stop();
    service->init();
    ASSERT_TRUE(clock.runUntil([&] { return ready > 0; }));
    EXPECT_EQ(events.back(), "NETWORK_STATUS_CHANGE offline");
    EXPECT_EQ(events[events.size() - 2], "ready offline");
    EXPECT_EQ(controller().monitor()->pollInterval(), MobileController::UNREACHABLE_POLL_MS);
    clock.advance(10000);  // probes again, still refused: no new report
    // The second probe must have ended before the count is checked; while it is pending, a count
    // of 1 would prove nothing.
    ASSERT_TRUE(clock.settle(true)) << "the refused probe never ended";
    EXPECT_EQ(count("NETWORK_STATUS_CHANGE offline"), 1u);
    // The registry still holds the URL from set-up, so the server has to come back at the same
    // address to be found.
    server.start();
    clock.advance(10000);
    ASSERT_TRUE(clock.runUntil([&] { return count("NETWORK_STATUS_CHANGE online") == 1; }));
    EXPECT_TRUE(service->isNetworkAvailable());
    EXPECT_EQ(controller().monitor()->pollInterval(), 0);
    // Only the first answer makes the service ready; later changes are reported as events alone.
    EXPECT_EQ(ready, 1);
}

TEST_F(DeviceData, TabletRuleByShorterSideInInches) {
    struct Case { double w, h, dpi; bool tablet; };
    // The shorter sides are 768 / 132 = 5.8, 640 / 326 = 2.0 and 720 / 160 = 4.5 inches, so the
    // limit lies between 4.5 and 5.8. The longer side could not decide: the third device's 1280 /
    // 160 = 8 inches exceeds the tablet's 1024 / 132 = 7.8.
    for (const Case& c : {Case{1024, 768, 132, true}, Case{1136, 640, 326, false}, Case{1280, 720, 160, false}}) {
        dev->visible = {0, 0, c.w, c.h};
        dev->dpi = c.dpi;
        MobileController m(service.get(), *dev, std::make_shared<platform::net::HttpClient>());
        m.setReady();
        EXPECT_EQ(m.isTablet(), c.tablet) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_EQ(m.screenDPI(), static_cast<int>(c.dpi));
    }
}

TEST_F(DeviceData, MeasurementFollowsOrientationAndWindowsUsesTheFullScreen) {
    // The visible area is upright while the view is landscape, so the sides are swapped to give
    // 1024 by 768. The offset of 40 is not taken off the size.
    dev->visible = {0, 40, 768, 1024};
    startAndAnswer();
    EXPECT_EQ(service->screenResolution(), (ScreenPoint{1024, 768}));
    service->rotateView(false);
    clock.runPosted();  // the stage turns
    EXPECT_FALSE(service->isLandscapeOrientation());
    EXPECT_EQ(service->screenResolution(), (ScreenPoint{768, 1024}));
    EXPECT_EQ(dev->aspectRatios, std::vector<std::string>{"portrait"});
    EXPECT_EQ(dev->requestedOrientations, std::vector<std::string>{"rotatedLeft"});
    // This passes the moment at which the rotation check would report; the turn has already
    // stopped it.
    clock.advance(3000);
    EXPECT_EQ(count("ROTATE_FAILED_TO_COMPLETE"), 0u);

    // On Windows the full-screen size is measured, not the window's.
    dev->manufacturerText = "Windows 10";
    // The resize triggers a new measurement, which now finds the changed manufacturer text and
    // ignores the 800 by 600 window.
    stage->resize(800, 600);
    EXPECT_EQ(service->screenResolution(), (ScreenPoint{1080, 1920}));  // still portrait
    EXPECT_TRUE(service->isWindows());
    EXPECT_TRUE(service->isDevice());
}

// A request for the orientation already held must not reach the device or arm the check. No turn
// would follow, and the check would then report a failure.
TEST_F(DeviceData, LandscapeWhileLandscapeOnlyTraces) {
    startAndAnswer();
    size_t before = events.size();
    service->rotateView(true);
    EXPECT_TRUE(traces.contains("REQUESTED ROTATION :true"));
    EXPECT_FALSE(controller().rotationCheckArmed());
    clock.advance(5000);
    EXPECT_EQ(events.size(), before);
    EXPECT_TRUE(dev->requestedOrientations.empty());
    EXPECT_TRUE(service->isLandscapeOrientation());
}

// The service takes on the requested orientation at once, before the device has turned. If no
// change comes within 3000 ms, it reports the failure and returns to the earlier orientation.
TEST_F(DeviceData, IgnoredRotationFallsBackAndStopsMeasuringUntilTheNextChange) {
    dev->rotation = device::FakeDevice::Rotation::Ignored;
    startAndAnswer();
    service->rotateView(false);
    EXPECT_TRUE(traces.contains("REQUESTED ROTATION :false"));
    EXPECT_FALSE(service->isLandscapeOrientation());
    // The two steps pin the limit: nothing at 2999 ms, one report at 3000 ms.
    clock.advance(2999);
    EXPECT_EQ(count("ROTATE_FAILED_TO_COMPLETE"), 0u);
    clock.advance(1);
    EXPECT_EQ(count("ROTATE_FAILED_TO_COMPLETE"), 1u);
    EXPECT_TRUE(service->isLandscapeOrientation());
    size_t sizes = count("SCREEN_SIZE_CHANGE");
    stage->resize(900, 700);
    EXPECT_EQ(count("SCREEN_SIZE_CHANGE"), sizes);  // resizes not followed
    // A real orientation change is measured itself, the first added event, and makes the service
    // follow resizes again, the second.
    dev->turnTo(device::orientation::DEFAULT);
    EXPECT_EQ(count("SCREEN_SIZE_CHANGE"), sizes + 1);
    stage->resize(1000, 700);
    EXPECT_EQ(count("SCREEN_SIZE_CHANGE"), sizes + 2);
}

TEST_F(DeviceData, ASecondRequestReplacesTheArmedCheck) {
    dev->rotation = device::FakeDevice::Rotation::Ignored;
    startAndAnswer();
    service->rotateView(false);
    clock.advance(1000);
    // The first request already switched the view to portrait, so this one is a real change and
    // arms its own check. That check is due at 1000 + 3000 = 4000 ms; at 3500 ms the first one,
    // due at 3000, must have stayed silent.
    service->rotateView(true);
    clock.advance(2500);  // the first check would have fired here
    EXPECT_EQ(count("ROTATE_FAILED_TO_COMPLETE"), 0u);
    clock.advance(10000);
    EXPECT_EQ(count("ROTATE_FAILED_TO_COMPLETE"), 1u);
}

TEST_F(DeviceData, AnUnconsumedChangeDoesNotHideALaterFailedRotation) {
    startAndAnswer();
    service->rotateView(false);  // succeeds: the change stops the check, leaving its mark
    clock.runPosted();
    EXPECT_FALSE(service->isLandscapeOrientation());
    dev->rotation = device::FakeDevice::Rotation::Ignored;
    // The mark of the earlier turn must be dropped when the new check is armed, or the check would
    // take it for this request's turn and report nothing. The fallback is the orientation before
    // the request, here portrait, not a fixed landscape.
    service->rotateView(true);
    clock.advance(3000);
    EXPECT_EQ(count("ROTATE_FAILED_TO_COMPLETE"), 1u);
    EXPECT_FALSE(service->isLandscapeOrientation());
}

TEST_F(DeviceData, AndroidSoftKeyboardLiftsTheRootView) {
    dev->manufacturerText = "Android Linux";
    dev->visible = {0, 0, 1024, 768};
    startAndAnswer();
    EXPECT_TRUE(service->isAndroid());
    struct Case { double top; display::Rectangle keyboard; double rootY; };
    // With the field at 600 to 640 and the keyboard from 400, a lift of 294 brings the field's
    // lower edge to 346, clear of the keyboard. The other cases stay at 0: a field ending at 240
    // is not covered, a keyboard over the whole screen leaves no room above it, and one of height
    // 0 covers nothing.
    for (const Case& c : {Case{600, {0, 400, 1024, 368}, -294}, Case{200, {0, 400, 1024, 368}, 0},
                          Case{600, {0, 0, 1024, 768}, 0}, Case{600, {0, 400, 1024, 0}, 0}}) {
        auto field = std::make_shared<Box>(300, 40);
        field->setY(c.top);
        root->addChild(field);
        dev->openSoftKeyboard(c.keyboard, field);
        EXPECT_EQ(root->y(), c.rootY) << c.top;
        dev->closeSoftKeyboard(field);
        EXPECT_EQ(root->y(), 0);
        root->removeChild(field);
    }
    // Losing focus puts the view back as well; no text field, no lift.
    auto field = std::make_shared<Box>(300, 40);
    field->setY(600);
    root->addChild(field);
    dev->openSoftKeyboard({0, 400, 1024, 368}, field);
    EXPECT_EQ(root->y(), -294);
    // Only the focus event is sent here, without closing the keyboard, so the return to 0 comes
    // from the loss of focus alone.
    field->dispatchEvent(std::make_shared<platform::events::Event>(device::FOCUS_OUT));
    EXPECT_EQ(root->y(), 0);
    dev->openSoftKeyboard({0, 400, 1024, 368}, nullptr);
    EXPECT_EQ(root->y(), 0);
    // The keyboard opens six times in this test, five of them with a field.
    EXPECT_EQ(dev->keyboardRequests, 5);
}

// No init is needed: these answers come from the device when asked, so values set after set-up
// count. Disk access is the reverse of fileReadDisabled, and the pixel aspect ratio stays 1
// although the device says 1.7.
TEST_F(DeviceData, FactsComeFromTheDevice) {
    dev->manufacturerText = "iOS iPad";
    dev->languageCode = "fr";
    dev->fileReadDisabled = true;
    dev->touch = true;
    dev->cameras = {"Front"};
    dev->camera = true;
    dev->aspect = 1.7;
    EXPECT_TRUE(service->isIOS());
    EXPECT_FALSE(service->isAndroid());
    EXPECT_EQ(service->deviceLanguage(), "fr");
    EXPECT_FALSE(service->diskWriteAccess());
    EXPECT_TRUE(service->touchAvailable());
    EXPECT_EQ(service->cameraNames(), std::vector<std::string>{"Front"});
    EXPECT_EQ(service->pixelAspectRatio(), 1);
    EXPECT_EQ(service->portraitLetterboxSize(), 0);
    EXPECT_FALSE(service->isStandalone());
    service->setIsStandalone(true);
    EXPECT_TRUE(service->isStandalone());
}

// The service tells platforms apart by words in the manufacturer text, so the desktop's must
// contain none of the three. Lower-casing it first catches any spelling.
TEST(SdlDevice, TheLinuxDesktopIsAPlainLandscapeDevice) {
    device::SdlDevice d;
    std::string m = platform::base::text::toLower(d.manufacturer());
    for (const char* s : {"android", "windows", "ios"}) EXPECT_EQ(m.find(s), std::string::npos) << m;
    EXPECT_EQ(d.orientation(), "default");
    EXPECT_FALSE(d.supportsOrientationChange());
    // Without support for orientation changes the request is ignored, so the device still reads
    // "default".
    d.setOrientation("rotatedLeft");
    EXPECT_EQ(d.orientation(), "default");
    EXPECT_FALSE(d.language().empty());
    EXPECT_GT(d.screenDPI(), 0);
}

// The web controller takes the screen size from the page and is ready within setReady, so the test
// needs no clock or server. Setting standalone has no effect on it.
TEST(WebController, AnswersForAPageWithoutDeviceFacts) {
    struct Page : platform::app::IPageBridge {
        platform::base::Value call(const std::string& f, const std::vector<platform::base::Value>&) override {
            return f == "getObjWidth" ? 1000 : f == "getObjHeight" ? 700 : 0;
        }
    };
    platform::app::setPageBridge(std::make_shared<Page>());
    auto core = std::make_shared<core::Core>();
    auto service = std::make_shared<DeviceDataService>();
    int ready = 0;
    service->setBaseProperties(core.get(), "DeviceDataService", 0,
                               core::interfaces::ReadyCallback([&](const std::string&) { ++ready; }));
    // The stage is wider than the page's 1000 so that the two can be told apart: the ratio of 2
    // equals 1600 / 800, stage width over fixed content width, while the page would give 1.25.
    display::Stage stage(1600, 700);
    services::deviceDataService::WebController web(service.get(), &stage);
    web.setReady();
    EXPECT_EQ(ready, 1);  // no probe
    EXPECT_EQ(web.screenResolution(), (ScreenPoint{1000, 700}));
    EXPECT_EQ(web.fixedContentSize(), (ScreenPoint{800, 600}));
    EXPECT_EQ(web.pixelAspectRatio(), 2);
    EXPECT_EQ(web.screenDPI(), 1);
    EXPECT_TRUE(web.isNetworkAvailable());
    EXPECT_FALSE(web.isDevice());
    EXPECT_EQ(web.supportedGestures(), std::nullopt);
    web.setIsStandalone(true);
    EXPECT_FALSE(web.isStandalone());
    EXPECT_TRUE(web.isLandscapeOrientation());
    // The bridge is shared by the whole process, so it is removed before other tests run.
    platform::app::setPageBridge(nullptr);
}
