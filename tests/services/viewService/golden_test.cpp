// What the view service shows on a device, drawn on an off-screen 1280 × 800
// surface with the shipped in-world art: the paw background under a view,
// the screen blocker, the loading cover with the logo, and a portrait view
// between the two letterbox strips.
#include "ViewWorld.hpp"
#include "platform/device/FakeDevice.hpp"
#include "platform/screen/Display.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"
#include "services/viewService/views/Background.hpp"
#include "support/DialogueWorld.hpp"
#include "support/GpuScene.hpp"
#include "support/Golden.hpp"

namespace viewtest {
namespace {

struct Screens : ViewWorld {
    testsupport::InWorldArt art;
    platform::screen::Display display{testsupport::displayOptions(1280, 800)};
    std::shared_ptr<platform::display::Sprite> root = std::make_shared<platform::display::Sprite>();

    void SetUp() override {
        ViewWorld::SetUp();
        ASSERT_TRUE(art.library) << "the in-world library is not generated";
        display.stage()->addChild(root);
        core->setParentLoader(root.get());
        device->screen = ScreenPoint{1280, 800};
        auto fake = std::make_shared<platform::device::FakeDevice>();
        fake->fullScreen = {0, 0, 1280, 800};
        platform::device::setDevice(fake);
        vs::views::Background::resetSharedPictureForTests();
        probeSettings()["tall-view"] = {0, 450, 800, false, 0x2A4FB0, false};
        probeSettings()["dock"] = {0, 1280, 110, false, 0x1E2C55};
        writeDescriptor(probeEntry(50, "tall-view", R"(orientation="portrait" subView="yes")") +
                        probeEntry(4165, "dock", R"(subView="yes")"));
        startService();
        ASSERT_TRUE(service->mobileController());
    }
    void TearDown() override {
        core->services.erase("ViewService");
        service.reset();
        platform::device::setDevice(nullptr);
        ViewWorld::TearDown();
    }
    ::testing::AssertionResult looksLike(const char* name) {
        display.renderFrame(true);
        return testsupport::matchesGolden(*display.captureFrame(),
                                          std::string("services/viewService/golden/") + name + ".png", {});
    }
    void turned() {
        device->dispatchEvent(std::make_shared<services::deviceDataService::DeviceDataServiceEvent>(
            core.get(), "DeviceDataService", services::deviceDataService::DeviceDataServiceEvent::SCREEN_SIZE_CHANGE,
            nullptr));
    }
};

TEST_F(Screens, ThePawBackgroundUnderAViewWithItsScreenBlocker) {
    service->loadViewByID("4165");
    ASSERT_TRUE(waitForView(4165));
    Probe::find(4165)->setY(800 - 110);
    EXPECT_TRUE(looksLike("background_1280x800"));
    Probe::find(4165)->showScreenBlocker();
    EXPECT_TRUE(looksLike("blocker_1280x800"));
}

TEST_F(Screens, TheLoadingCoverWithTheLogoLaidOutForTheTurnedScreen) {
    service->loadViewByID("50");  // portrait: the cover goes up, the view waits for the turn
    ASSERT_TRUE(service->mobileController()->topLoadingScreenController()->shown());
    display.resize(800, 1280);  // the window as it stands once turned
    EXPECT_TRUE(looksLike("cover_800x1280"));
}

TEST_F(Screens, APortraitViewBetweenTheLetterboxStripsOfALandscapeWindow) {
    device->letterbox = (1280 - 450) / 2;
    service->loadViewByID("50");
    turned();  // the screen stays landscape: the view is made beside the strips
    ASSERT_TRUE(waitForView(50));
    EXPECT_EQ(Probe::find(50)->x(), 415);
    service->mobileController()->addPortraitFraming();
    EXPECT_TRUE(looksLike("letterbox_1280x800"));
}

}  // namespace
}  // namespace viewtest
