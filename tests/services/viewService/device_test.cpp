// The device controllers: the paw background, the turn to a view's
// orientation behind the loading cover (and its failure on the loop's
// clock), the offline boxes, keep-awake and the return to the foreground.
#include "TestSymbols.hpp"
#include "ViewWorld.hpp"
#include "platform/device/FakeDevice.hpp"
#include "platform/gpu/LayerSlots.hpp"
#include "platform/net/Http.hpp"
#include "platform/screen/Application.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"
#include "services/viewService/views/Background.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/LoopbackRegistry.hpp"

namespace viewtest {
namespace {

namespace display = platform::display;
using services::deviceDataService::DeviceDataServiceEvent;
using Mobile = vs::controllers::mobile::MobileController;

// The view service on a device whose rotation and screen come from the real
// device data service over a platform test device, on a stage.
struct OnDevice : ViewWorld {
    // Stands in for the network the device data service asks about. The route in SetUp answers 200
    // to every request for the root path.
    testsupport::LoopbackHttpServer server;
    std::shared_ptr<platform::device::FakeDevice> dev = std::make_shared<platform::device::FakeDevice>();
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(1024, 768);
    std::shared_ptr<display::Sprite> root = std::make_shared<display::Sprite>();
    std::shared_ptr<services::deviceDataService::DeviceDataService> deviceData =
        std::make_shared<services::deviceDataService::DeviceDataService>();
    std::shared_ptr<TestSymbols> symbols = TestSymbols::install();

    // The order matters. The server starts before its address is registered, the platform device
    // is in place before the data service initialises, and the data service is ready before the
    // view service starts and asks it for the orientation.
    void SetUp() override {
        ViewWorld::SetUp();
        server.get("/", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        server.start(0);
        testsupport::LoopbackRegistry::install(server.url("/"));
        dev->visible = {0, 0, 1024, 768};
        dev->fullScreen = {0, 0, 1024, 768};
        platform::device::setDevice(dev);
        stage->addChild(root);
        // The root is already on the stage here, so what the controllers add to it or above it has
        // a stage to lie on.
        core->setParentLoader(root.get());
        core->services["DeviceDataService"] = deviceData;
        deviceData->setHttpClient(std::make_shared<platform::net::HttpClient>());
        int deviceReady = 0;
        deviceData->setBaseProperties(core.get(), "DeviceDataService", 0,
                                      core::interfaces::ReadyCallback([&](const std::string&) { ++deviceReady; }));
        deviceData->coreInit();
        deviceData->init();
        // The data service becomes ready through the loop, so the clock has to be run.
        ASSERT_TRUE(clock.runUntil([&] { return deviceReady > 0; }));
        vs::views::Background::resetSharedPictureForTests();
        writeDescriptor(probeEntry(4273, "start-view") + probeEntry(13, "arcade", R"(offlineSupport="yes")") +
                        probeEntry(1025, "game-probe", R"(orientation="landscape" offlineSupport="yes" isDirectWMode="1")") +
                        probeEntry(4165, "dock") + probeEntry(4254, "adoption") +
                        probeEntry(50, "tall-view", R"(orientation="portrait" offlineSupport="yes")") +
                        probeEntry(51, "any-view", R"(orientation="any")"));
        startService();
    }
    // The core's map shares ownership of both services, so its entries go first and the resets can
    // then release them. The device and the server are taken down only after that, while the base
    // fixture goes last.
    void TearDown() override {
        core->services.erase("ViewService");
        core->services.erase("DeviceDataService");
        service.reset();
        deviceData.reset();
        platform::device::setDevice(nullptr);
        server.stop();
        ViewWorld::TearDown();
    }
    Mobile& mobile() { return *service->mobileController(); }
    bool coverShown() { return mobile().topLoadingScreenController()->shown(); }
};

TEST_F(OnDevice, AViewThatWantsTheOtherOrientationIsMadeAfterTheTurnBehindTheCover) {
    ASSERT_TRUE(service->mobileController());
    // Landscape while in landscape, and "any": at once, no cover.
    EXPECT_FALSE(service->loadView(1025));
    EXPECT_FALSE(coverShown());
    ASSERT_TRUE(waitForView(1025));
    service->loadIndependantView(51);
    EXPECT_TRUE(service->findLoadedView(51));
    EXPECT_FALSE(coverShown());

    // Portrait: the cover and the logo, laid out for the turned screen.
    bool coverAtLoad = false, landscapeAtLoad = true;
    // The listener notes the state at the moment of the event, since the cover is already gone
    // once the wait returns. It skips other ids because the event is sent for other views too.
    platform::events::Listener atLoad([&](platform::events::Event& e) {
        if (static_cast<vs::events::ViewEvent&>(e).affectedViewID() != 50) return;
        coverAtLoad = coverShown();
        landscapeAtLoad = deviceData->isLandscapeOrientation();
    });
    service->addEventListener(vs::events::ViewEvent::VIEW_LOADED_EVENT, atLoad);
    EXPECT_FALSE(service->loadView(50));
    // The load is only noted at this point: the view is made after the turn, so callers cannot use
    // it straight after loadView.
    EXPECT_FALSE(service->isViewLoaded(50));
    ASSERT_TRUE(coverShown());
    auto* cover = mobile().topLoadingScreenController();
    auto logo = cover->logo();
    ASSERT_TRUE(logo);
    // The turned screen is 768 by 1024. The logo's side is 307.2, which is 0.4 of that width, and
    // it is centred: (768 - 307.2) / 2 = 230.4 and (1024 - 307.2) / 2 = 358.4.
    EXPECT_DOUBLE_EQ(logo->height(), 307.2);
    EXPECT_DOUBLE_EQ(logo->width(), 307.2);
    EXPECT_DOUBLE_EQ(logo->x(), 230.4);
    EXPECT_DOUBLE_EQ(logo->y(), 358.4);
    // The logo is the topmost child of the stage and the cover lies directly beneath it, above the
    // root that holds the views.
    EXPECT_EQ(stage->getChildIndex(logo.get()), stage->numChildren() - 1);
    EXPECT_EQ(stage->getChildIndex(cover->cover().get()), stage->numChildren() - 2);
    EXPECT_EQ(dev->requestedOrientations.back(), platform::device::orientation::ROTATED_LEFT);
    // The turn happens on the loop's next turn; then the view is made and
    // the cover stays until it has loaded.
    ASSERT_TRUE(waitForView(50));
    EXPECT_FALSE(landscapeAtLoad);
    EXPECT_TRUE(coverAtLoad);
    EXPECT_FALSE(coverShown());
    // The listener refers to locals of this test, so it is taken off before they go out of scope.
    service->removeEventListener(vs::events::ViewEvent::VIEW_LOADED_EVENT, atLoad);
    EXPECT_FALSE(logo->parent());
}

TEST_F(OnDevice, ATurnThatNeverHappensEndsInTheRotationBoxAfterTheCheckTime) {
    // A view has to be loaded first, since the recovery below brings back the last loaded one.
    service->loadView(1025);
    ASSERT_TRUE(waitForView(1025));
    settle();
    EXPECT_EQ(service->lastViewLoaded, 1025);
    // From here the device no longer turns when asked, so the view service is left waiting behind
    // its cover.
    dev->rotation = platform::device::FakeDevice::Rotation::Ignored;
    service->loadView(50);
    ASSERT_TRUE(coverShown());
    // The two steps bracket the check time: nothing at 2900, the box by 3100.
    clock.advance(2900);
    EXPECT_TRUE(dialogues->boxes.empty());
    clock.advance(200);
    ASSERT_EQ(dialogues->boxes.size(), 1u);
    auto& box = dialogues->boxes[0];
    EXPECT_EQ(box.prompt, "We have detected a rotation issue with the app. Please restart and try again. ");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.type, 1u);
    EXPECT_EQ(box.modality, 1u);
    EXPECT_FALSE(service->isViewLoaded(50));
    // OK: the last loaded view goes and comes back, the cover goes.
    ProbeLog::instance().calls.clear();
    dialogues->press("okCallback");
    EXPECT_FALSE(coverShown());
    ASSERT_TRUE(waitForView(1025));
    // The reload is a full one: the old instance is cleaned up before the new one runs its two
    // start steps.
    EXPECT_EQ(ProbeLog::instance().calls,
              (std::vector<std::string>{"1025 cleanup", "1025 coreInit", "1025 init"}));
    // The failed load is dropped, not retried: much later there is still no view 50 and no second
    // box.
    clock.advance(5000);
    EXPECT_FALSE(service->isViewLoaded(50));
    EXPECT_EQ(dialogues->boxes.size(), 1u);
}

TEST_F(OnDevice, TheBackgroundLiesUnderEveryViewAndKeepsTheScreenAwake) {
    auto background = mobile().backgroundController()->background();
    ASSERT_TRUE(background);
    // The background is the lowest child of the root and the views' container comes next, so views
    // cover it whatever order they load in.
    EXPECT_EQ(root->getChildIndex(background.get()), 0);
    EXPECT_EQ(root->getChildIndex(service->rootView.get()), 1);
    EXPECT_TRUE(platform::screen::keepAwake());
    // A new GPU context takes it away, even just after it came back.
    platform::gpu::layerSlot(0).dispatchEvent(std::make_shared<platform::gpu::Context3DEvent>("context3DCreate", "software"));
    EXPECT_FALSE(background->parent());
    // Puts the same background object back at the bottom, and the next context event has to remove
    // it again.
    service->addMainBackground();
    EXPECT_EQ(root->getChildIndex(background.get()), 0);
    platform::gpu::layerSlot(0).dispatchEvent(std::make_shared<platform::gpu::Context3DEvent>("context3DCreate", "software"));
    EXPECT_FALSE(background->parent());
    // Back in the foreground it follows the current view's window mode.
    auto activate = [] {
        platform::screen::applicationEvents().dispatchEvent(
            std::make_shared<platform::events::Event>(platform::screen::APPLICATION_ACTIVATE));
    };
    // The arcade's entry has no isDirectWMode, so activation puts the background back. View 1025
    // has it set to 1, so activation leaves the background off.
    service->loadView(13);
    ASSERT_TRUE(waitForView(13));
    activate();
    EXPECT_EQ(root->getChildIndex(background.get()), 0);
    service->loadView(1025);
    ASSERT_TRUE(waitForView(1025));
    settle();
    activate();
    EXPECT_FALSE(background->parent());
}

// The network as the device data service reports it.
struct Offline : ViewWorld {
    void SetUp() override {
        ViewWorld::SetUp();
        writeDescriptor(probeEntry(13, "arcade", R"(offlineSupport="yes")") +
                        probeEntry(1025, "game-probe", R"(offlineSupport="yes" requiredSubApplications="4165")") +
                        probeEntry(4165, "dock", R"(offlineSupport="no")") +
                        probeEntry(4254, "adoption", R"(offlineSupport="no")") + probeEntry(30, "room", ""));
        startService();
        allContentLoaded();  // the offline handling starts listening
        settle();
    }
    // The flag is set before the event goes out, because the handlers look at the service's state
    // and not only at the event.
    void network(bool up) {
        device->network = up;
        device->dispatchEvent(std::make_shared<DeviceDataServiceEvent>(
            core.get(), "DeviceDataService", DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, nullptr));
    }
    void open(int id) {
        service->loadView(id);
        // A failed assertion here leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(waitForView(id));
        settle();
    }
};

TEST_F(Offline, LosingTheNetworkInAViewThatNeedsItOffersToLeaveOrWait) {
    // The game itself supports offline use, but the dock it requires does not, and one such loaded
    // view is enough for the box.
    open(1025);
    ASSERT_TRUE(service->isViewLoaded(4165));
    dialogues->boxes.clear();
    network(false);
    ASSERT_EQ(dialogues->openCount(), 1);
    auto* box = dialogues->top();
    EXPECT_EQ(box->prompt, "This section is not available offline. What would you like to do?");
    EXPECT_EQ(box->title, "");
    EXPECT_EQ(box->type, 2u);
    EXPECT_EQ(box->modality, 1u);
    EXPECT_EQ(box->params->get("yesText").toString(), "Leave");
    EXPECT_EQ(box->params->get("noText").toString(), "Wait");
    dialogues->press("noCallback");  // Wait: asked again while offline
    // Two boxes have been made and one is open: Wait closes the first, then the state is checked
    // again and a new one comes up.
    EXPECT_EQ(dialogues->openCount(), 1);
    EXPECT_EQ(dialogues->boxes.size(), 2u);
    dialogues->press("yesCallback");  // Leave: the arcade
    ASSERT_TRUE(waitForView(13));
    settle();
    EXPECT_EQ(service->currentViewID(), 13);
    // In the arcade no box, whatever else is loaded.
    service->loadIndependantView(4254);
    ASSERT_TRUE(waitForView(4254));
    // The network is brought up first so that the drop is a real change. The adoption view needs
    // the network and is loaded, yet the arcade as current view keeps the box away.
    network(true);
    network(false);
    EXPECT_EQ(dialogues->openCount(), 0);
}

TEST_F(Offline, TheAdoptionViewAsksForTheConnectionUntilItIsBackAndThenEveryBoxCloses) {
    open(30);
    // Loaded beside the room, not in its place. Its presence alone changes the box to the one with
    // a single OK button.
    service->loadIndependantView(4254);
    ASSERT_TRUE(waitForView(4254));
    network(false);
    ASSERT_EQ(dialogues->openCount(), 1);
    EXPECT_EQ(dialogues->top()->prompt,
              "A Wi-Fi or mobile data connection is needed to continue. Press OK after you have restored your connection.");
    EXPECT_EQ(dialogues->top()->type, 1u);
    EXPECT_EQ(dialogues->top()->modality, 1u);
    dialogues->press("okCallback");
    EXPECT_EQ(dialogues->openCount(), 1);  // still offline: again
    // This box has nothing to do with the network, yet it closes too when the connection returns,
    // because everything is closed with one call.
    vs::ViewService::showPopup("some other box", "", 1, 2);
    EXPECT_EQ(dialogues->openCount(), 2);
    network(true);
    EXPECT_EQ(dialogues->openCount(), 0);
    EXPECT_EQ(dialogues->closeAllCalls, 1);
    // With network, OK only closes.
    network(false);
    // Only the flag changes and no event is sent, so the boxes stay open until OK is pressed. OK
    // then reads the flag afresh and does not ask again.
    device->network = true;
    dialogues->press("okCallback");
    EXPECT_EQ(dialogues->openCount(), 0);
}

TEST_F(Offline, ViewsThatWorkOfflineShowNothing) {
    open(13);
    open(1025);
    // The unload has no effect while 1025 lists the dock among its required sub-applications.
    // Nothing requires 1025 itself, as the next check shows.
    service->unloadView(4165);
    EXPECT_FALSE(service->isViewStillRequired(1025));
    dialogues->boxes.clear();
    // 1025 still requires the dock, so the dock stays: a box.
    network(false);
    // The box is due to the dock, whose entry says "no"; the entries of 13 and 1025 both say
    // "yes".
    EXPECT_EQ(dialogues->openCount(), 1);
    network(true);
    EXPECT_EQ(dialogues->openCount(), 0);
}

}  // namespace
}  // namespace viewtest
