#pragma once
// The whole world client on the manual clock, as main.cpp starts it with
// --in-world: every package registered against the loopback world server,
// the world's entry view with its page parameters, the in-world content
// lists, the world's application folder (its descriptor and places) and
// the off-screen display. A member "tumlet" (password "pw", token "tok",
// 40 ZuzeRodi) with one pet, a room of two things and a friend, the member
// "pebble" (id 9), is on the server.
#include <memory>
#include <string>

#include "platform/base/Value.hpp"
#include "standAloneGames/MainInWorld.hpp"
#include "support/AppHarness.hpp"

namespace services::viewService::interfaces {
class IViewService;
}
namespace services::modelService {
class ModelService;
}
namespace services::transportHTTPService::interfaces {
class ITransportHTTPService;
}
namespace standAloneGames::worldViews {
class WorldPlace;
}
namespace gameBase {
class GameBase;
}

namespace testsupport {

struct WorldApp : AppHarness {
    struct Options {
        int width = 1280, height = 800;
        platform::screen::Backend backend = platform::screen::Backend::Software;
        // The page parameters (userName, token, key, initialViewToLoad, …).
        platform::base::Value pageParameters{};
        // The client in a web page: the device data service answers
        // isDevice false (a test-only stand-in of the device's service).
        bool web = false;
    };
    WorldApp();
    explicit WorldApp(const Options& options);
    ~WorldApp();

    // Starts the world client and runs until the first view has loaded
    // (false when it does not in time).
    bool start();

    services::viewService::interfaces::IViewService* views() const;
    services::modelService::ModelService* model() const;
    services::transportHTTPService::interfaces::ITransportHTTPService* transport() const;
    // The place of a loaded view (null when the view is not loaded or not a place).
    standAloneGames::worldViews::WorldPlace* place(int viewId) const;
    gameBase::GameBase* game() const;  // the lab game's view, when loaded
    bool loaded(int viewId) const;
    // Runs frames until the view is loaded (or gone, with `loaded` false).
    bool waitForView(int viewId, bool loaded = true, int limit = 24 * 30);
    // The main stack and the independent stack's ids, in order.
    std::vector<int> viewStack() const;

    // Types into a place's field and clicks its buttons where they are drawn.
    ::testing::AssertionResult fill(int viewId, const std::string& field, const std::string& text);
    ::testing::AssertionResult press(int viewId, const std::string& button);
    // Presses a button (by its place in the box) of the system box on screen.
    ::testing::AssertionResult pressBoxButton(size_t index);
    // Logs in through the start view's form and waits for the house.
    ::testing::AssertionResult logIn(const std::string& user = "tumlet", const std::string& password = "pw");
    // The network goes: the server is no longer reached, and the device
    // learns it from an exchange of the process that cannot reach it.
    ::testing::AssertionResult loseNetwork();
    bool networkAvailable() const;
    // The member's offline ZuzeRodi row (-1 without one).
    int32_t offlineRow(int32_t userId = 7);

    std::shared_ptr<standAloneGames::MainInWorld> entry;
    platform::base::Value pageParameters;

private:
    bool web_ = false;
};

}  // namespace testsupport
