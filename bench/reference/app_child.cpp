// The app as main.cpp starts it, telling the benchmark that started it, on
// descriptor 3, when its frames are shown:
//   "frame"   the first frame presented,
//   "menu"    the first frame presented with the start menu on the stage,
//   "hwm KB"  the peak resident memory so far, right after the menu,
//   "idle N D US" after N more frames: D of them drawn, US microseconds of
//             CPU per frame;
//   "end-hwm KB" its peak resident memory over the whole run, at its end;
// then it ends. BENCH_IDLE_FRAMES sets N (48 unless given); for profiling
// one stretch, BENCH_EXIT_AT=main, =frame or =menu ends it right there.
// With BENCH_IN_WORLD=1 it is the world client, and its first screen (the
// "menu") is the start view's place.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "gameBase/GameBase.hpp"
#include "platform/base/Memory.hpp"
#include "gameBase/controllers/GameBaseController.hpp"
#include "gameBase/controllers/ScreenController.hpp"
#include "gameBase/views/ScreenView.hpp"
#include "platform/device/SdlDevice.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/Display.hpp"
#include "services/viewService/interfaces/IViewService.hpp"
#include "standAloneGames/Main.hpp"
#include "standAloneGames/MainInWorld.hpp"
#include "standAloneGames/Packages.hpp"

namespace {

void say(const std::string& line) {
    std::string l = line + "\n";
    if (write(3, l.data(), l.size()) < 0) _exit(3);
}

long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double cpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

bool startMenuOnStage(const standAloneGames::Main& entry) {
    auto* game = entry.game().get();
    auto* flow = game ? game->gameBaseController().get() : nullptr;
    auto* splash = flow ? flow->splashScreenProxy.get() : nullptr;
    return splash && splash->view() && splash->view()->stage();
}

// The world client's first view: the start view's place on the stage.
bool startViewOnStage(const standAloneGames::MainInWorld& entry) {
    auto core = entry.core();
    auto views = core ? core->getInstanceByInterface<services::viewService::interfaces::IViewService>() : nullptr;
    auto view = views ? views->findView(4273) : nullptr;
    auto place = std::dynamic_pointer_cast<platform::display::DisplayObject>(view ? view->subAppRef() : nullptr);
    return place && place->stage();
}

}  // namespace

int main() {
    platform::base::tuneAllocator();
    const char* exitAt = std::getenv("BENCH_EXIT_AT");
    auto stopAt = [exitAt](const char* what) {
        if (exitAt && std::strcmp(exitAt, what) == 0) _exit(0);
    };
    if (std::getenv("BENCH_SAY_MAIN")) say("main");
    stopAt("main");
    standAloneGames::preloadLibraries();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    standAloneGames::ServerAddresses servers;
    if (const char* api = std::getenv("TUMLET_LOCAL_API_URL")) servers.apiUrl = api;
    standAloneGames::registerPackages(servers);
    if (!std::filesystem::exists(platform::fs::applicationDirectory() / "subApplications"))
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    const bool inWorld = std::getenv("BENCH_IN_WORLD") != nullptr;
    if (inWorld) platform::fs::setApplicationDirectory(platform::fs::applicationDirectory() / "inWorld");
    const char* f = std::getenv("BENCH_IDLE_FRAMES");
    const int idleFrames = f ? std::max(1, std::atoi(f)) : 48;
    auto& loop = platform::loop::EventLoop::instance();
    int code = 0;
    {
        platform::screen::DisplayOptions options;
        options.backend = platform::screen::Backend::Window;
        options.resizable = true;
        platform::screen::Display display(options);
        if (!display.ok()) return 1;
        auto* desktop = dynamic_cast<platform::device::SdlDevice*>(&platform::device::device());
        if (desktop) desktop->setWindow(display.window());
        std::shared_ptr<standAloneGames::Main> lab;
        std::shared_ptr<standAloneGames::MainInWorld> world;
        std::shared_ptr<platform::display::Sprite> entry;
        if (inWorld) entry = world = std::make_shared<standAloneGames::MainInWorld>();
        else entry = lab = std::make_shared<standAloneGames::Main>();
        auto firstScreenUp = [&] { return inWorld ? startViewOnStage(*world) : startMenuOnStage(*lab); };
        display.stage()->addChild(entry);
        display.stage()->resize(display.width(), display.height());
        // After each present (this hook comes after the display's own).
        uint64_t drawnAtMenu = 0, drawnBefore = 0;
        int idleSeen = -1;
        bool framed = false;
        double cpuAtMenu = 0;
        auto hook = loop.addFrameHook(platform::loop::FramePhase::Present, [&] {
            const uint64_t drawn = display.framesDrawn();
            if (drawn > 0 && !framed) {
                say("frame");
                framed = true;
                stopAt("frame");
            }
            if (idleSeen < 0) {
                const bool drewNow = drawn > drawnBefore;
                drawnBefore = drawn;
                if (drewNow && firstScreenUp()) {
                    say("menu");
                    say("hwm " + std::to_string(peakResidentKb()));
                    stopAt("menu");
                    idleSeen = 0;
                    drawnAtMenu = drawn;
                    cpuAtMenu = cpuMicros();
                }
                return;
            }
            if (++idleSeen < idleFrames) return;
            say("idle " + std::to_string(idleFrames) + " " + std::to_string(drawn - drawnAtMenu) + " " +
                std::to_string((cpuMicros() - cpuAtMenu) / idleFrames));
            loop.quit();
        });
        loop.setTimeout(60000, [&] {  // a start that never reaches the menu ends too
            code = 2;
            loop.quit();
        });
        loop.run();
        loop.removeFrameHook(hook);
        display.stage()->removeChild(entry);
        if (desktop) desktop->setWindow(nullptr);
    }
    SDL_Quit();
    say("end-hwm " + std::to_string(peakResidentKb()));
    return code;
}
