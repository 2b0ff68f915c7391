#pragma once
// The whole stand-alone app on the manual clock: every package registered,
// the entry view on a display's stage, the framework's bootstrap with its
// real services (storage in a temporary folder, the shipped data as the
// application folder, a loopback world server for the hosts), the game
// base and the lab game as the shell loads them.
#include <memory>
#include <optional>
#include <string>

#include "standAloneGames/Main.hpp"
#include "support/AppHarness.hpp"

namespace subApplications::vozizidOru {
class VozizidOru;
class VozizidOruGame;
}  // namespace subApplications::vozizidOru

namespace testsupport {

struct LabApp : AppHarness {
    // The scene's random stream takes `seed` (none: the game's own). Without
    // `drawEveryFrame` only the frames that are captured are drawn.
    LabApp(int width, int height, platform::screen::Backend backend = platform::screen::Backend::Null,
           std::optional<uint64_t> seed = 7, bool drawEveryFrame = true);
    ~LabApp();

    // Runs the loop until the game base has opened its start menu and the
    // game's scene is built; false when that does not happen in time.
    bool start();

    subApplications::vozizidOru::VozizidOru* game() const;
    subApplications::vozizidOru::VozizidOruGame* scene() const;

    std::shared_ptr<standAloneGames::Main> entry;

private:
    std::optional<uint64_t> seed_;
};

}  // namespace testsupport
