// Starts the program: the landscape window, every package's registration,
// the stand-alone entry view (which starts the framework and the lab game)
// and the runtime's event loop.
//
// A local world server can stand in for the build's hosts:
//   tumlets-lab --api-url=http://127.0.0.1:8080/ [--assets-url=http://…]
// or the environment variables TUMLET_LOCAL_API_URL and TUMLET_LOCAL_ASSETS_URL.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/base/Trace.hpp"
#include "platform/device/SdlDevice.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/Display.hpp"
#include "standAloneGames/Main.hpp"
#include "standAloneGames/Packages.hpp"

namespace {

std::string option(int argc, char** argv, const char* flag, const char* environment) {
    std::string prefix = std::string(flag) + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
    const char* env = std::getenv(environment);
    return env ? env : "";
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::base::trace(std::string("[main] SDL could not start: ") + SDL_GetError());
        return 1;
    }
    standAloneGames::ServerAddresses servers;
    servers.apiUrl = option(argc, argv, "--api-url", "TUMLET_LOCAL_API_URL");
    servers.assetsUrl = option(argc, argv, "--assets-url", "TUMLET_LOCAL_ASSETS_URL");
    standAloneGames::registerPackages(servers);
    // The shipped data is the application folder: beside the program when
    // it is installed with it, else the source tree's data folder.
    if (!std::filesystem::exists(platform::fs::applicationDirectory() / "subApplications"))
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    int code = 0;
    {
        platform::screen::DisplayOptions options;
        options.backend = platform::screen::Backend::Window;
        options.resizable = true;  // its size changes reach the stage as "resize"
        platform::screen::Display display(options);
        if (!display.ok()) {
            platform::base::trace(std::string("[main] no window: ") + SDL_GetError());
            code = 1;
        } else {
            // The window is the desktop's device screen: the game lays out
            // for it, not for the whole monitor.
            auto* desktop = dynamic_cast<platform::device::SdlDevice*>(&platform::device::device());
            if (desktop) desktop->setWindow(display.window());
            auto entry = std::make_shared<standAloneGames::Main>();
            display.stage()->addChild(entry);
            // The window's first layout: the entry view starts the framework on it.
            display.stage()->resize(display.width(), display.height());
            platform::loop::EventLoop::instance().run();
            display.stage()->removeChild(entry);
            if (desktop) desktop->setWindow(nullptr);
        }
    }
    SDL_Quit();
    return code;
}
