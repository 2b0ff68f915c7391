#include "support/LabApp.hpp"

#include "gameBase/config/GameFrameworkConfig.hpp"
#include "platform/device/FakeDevice.hpp"
#include "platform/fs/FileSystem.hpp"
#include "standAloneGames/Packages.hpp"
#include "support/GpuScene.hpp"
#include "subApplications/vozizidOru/Startup.hpp"
#include "subApplications/vozizidOru/VozizidOru.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"

namespace testsupport {

using namespace platform;

LabApp::LabApp(int width, int height, screen::Backend backend, std::optional<uint64_t> seed, bool drawEveryFrame) {
    subApplications::vozizidOru::VozizidOruGame::randomSeed = seed;
    fs::setApplicationStorageDirectory(storage.path());
    fs::setApplicationDirectory(TUMLET_DATA_DIR);
    // The device's screen is the display: the game is laid out for it.
    auto device = std::make_shared<device::FakeDevice>();
    device->visible = device->fullScreen = {0, 0, double(width), double(height)};
    device::setDevice(device);
    server.addAccount({7, "tumlet", "pw", "tok", 0});
    server.start();
    standAloneGames::registerPackages({server.url(), server.url()});
    screen::DisplayOptions o = displayOptions(width, height, backend);
    o.installFrameHooks = drawEveryFrame;
    display = std::make_unique<screen::Display>(o);
    if (!drawEveryFrame) {
        frameDriver = std::make_unique<display::FrameDriver>();
        animationDriver = std::make_unique<anim::AnimationDriver>();
    }
}

LabApp::~LabApp() {
    if (entry) {
        display->stage()->removeChild(entry);
        entry.reset();
    }
    clock.runPosted();
    animationDriver.reset();
    frameDriver.reset();
    display.reset();
    server.stop();
    device::setDevice(nullptr);
    subApplications::vozizidOru::VozizidOruGame::randomSeed.reset();
    fs::setApplicationDirectory({});
    fs::setApplicationStorageDirectory({});
}

bool LabApp::start() {
    entry = std::make_shared<standAloneGames::Main>();
    display->stage()->addChild(entry);
    display->stage()->resize(display->width(), display->height());
    return clock.runUntil([this] { return scene() != nullptr; }, 20000);
}

subApplications::vozizidOru::VozizidOru* LabApp::game() const {
    return entry ? dynamic_cast<subApplications::vozizidOru::VozizidOru*>(entry->game().get()) : nullptr;
}

subApplications::vozizidOru::VozizidOruGame* LabApp::scene() const {
    auto* g = game();
    return g && g->startup() ? g->startup()->scene() : nullptr;
}

}  // namespace testsupport
