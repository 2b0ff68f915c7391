// Starts the program: the landscape window, every package's registration,
// the stand-alone entry view (which starts the framework and the lab game)
// and the runtime's event loop.
//
// A local world server can stand in for the build's hosts:
//   tumlets-lab --api-url=http://127.0.0.1:8080/ [--assets-url=http://…]
// or the environment variables TUMLET_LOCAL_API_URL and TUMLET_LOCAL_ASSETS_URL.
//
// The world client instead of the stand-alone game:
//   tumlets-lab --in-world [--user-name=NAME] [--initial-view=ID] [--version=V] [--ad-blocker]
// Its application folder is the data's inWorld folder. The session token
// and the cipher key are secrets: they are read from the environment only
// (TUMLET_TOKEN, TUMLET_KEY), never from the command line, and never traced.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/base/Memory.hpp"
#include "platform/base/Trace.hpp"
#include "platform/device/SdlDevice.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/Display.hpp"
#include "platform/base/Value.hpp"
#include "standAloneGames/Main.hpp"
#include "standAloneGames/MainInWorld.hpp"
#include "standAloneGames/Packages.hpp"

namespace {

std::string option(int argc, char** argv, const char* flag, const char* environment) {
    std::string prefix = std::string(flag) + "=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) return argv[i] + prefix.size();
    const char* env = std::getenv(environment);
    return env ? env : "";
}

bool flag(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return true;
    return false;
}

// The world client's page parameters: from the command line, but the
// secrets from the environment only.
platform::base::Value inWorldPageParameters(int argc, char** argv) {
    auto parameters = platform::base::Value::object({});
    auto put = [&](const char* key, const std::string& value) {
        if (!value.empty()) parameters.set(key, value);
    };
    put("userName", option(argc, argv, "--user-name", "TUMLET_USER_NAME"));
    put("initialViewToLoad", option(argc, argv, "--initial-view", "TUMLET_INITIAL_VIEW"));
    put("v", option(argc, argv, "--version", "TUMLET_CLIENT_VERSION"));
    if (flag(argc, argv, "--ad-blocker")) put("isAdBlockerEnabled", "1");
    const char* token = std::getenv("TUMLET_TOKEN");
    const char* key = std::getenv("TUMLET_KEY");
    if (token) put("token", token);
    if (key) put("key", key);
    return parameters;
}

}  // namespace

int main(int argc, char** argv) {
    platform::base::tuneAllocator();  // before any thread starts
    standAloneGames::preloadLibraries();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::base::trace(std::string("[main] SDL could not start: ") + SDL_GetError());
        return 1;
    }
    standAloneGames::ServerAddresses servers;
    servers.apiUrl = option(argc, argv, "--api-url", "TUMLET_LOCAL_API_URL");
    servers.assetsUrl = option(argc, argv, "--assets-url", "TUMLET_LOCAL_ASSETS_URL");
    standAloneGames::registerPackages(servers);
    const bool inWorld = flag(argc, argv, "--in-world");
    // The shipped data is the application folder: beside the program when
    // it is installed with it, else the source tree's data folder. The
    // world client's is its inWorld folder.
    if (!std::filesystem::exists(platform::fs::applicationDirectory() / "subApplications"))
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    if (inWorld) platform::fs::setApplicationDirectory(platform::fs::applicationDirectory() / "inWorld");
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
            std::shared_ptr<platform::display::Sprite> entry;
            if (inWorld) entry = std::make_shared<standAloneGames::MainInWorld>(inWorldPageParameters(argc, argv));
            else entry = std::make_shared<standAloneGames::Main>();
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
