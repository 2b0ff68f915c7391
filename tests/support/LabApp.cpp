/*
 * Puts the stand-alone app on the test harness with one account on its server. start() shows the
 * entry view and runs the clock until scene() finds something, so a test calls it before it
 * touches the game. game() and scene() look their objects up afresh on each call and give null
 * until loading has got that far.
 */
#include "support/LabApp.hpp"

#include "subApplications/vozizidOru/Startup.hpp"
#include "subApplications/vozizidOru/VozizidOru.hpp"
#include "subApplications/vozizidOru/VozizidOruGame.hpp"

namespace testsupport {

namespace {
AppHarness::Options labOptions(int width, int height, platform::screen::Backend backend, bool drawEveryFrame) {
    AppHarness::Options o;
    o.width = width;
    o.height = height;
    o.backend = backend;
    o.drawEveryFrame = drawEveryFrame;
    return o;
}
}  // namespace

LabApp::LabApp(int width, int height, platform::screen::Backend backend, std::optional<uint64_t> seed,
               bool drawEveryFrame)
    : AppHarness(labOptions(width, height, backend, drawEveryFrame)), seed_(seed) {
    server.addAccount({.userId = 7, .userName = "tumlet", .password = "pw", .token = "tok", .pets = {}, .contents = {}});
}

LabApp::~LabApp() {
    entry.reset();  // the harness takes the entry view down
}

bool LabApp::start() {
    entry = std::make_shared<standAloneGames::Main>();
    // The seed is set before show(), so it is in place before the view reaches the stage.
    entry->setGameSeed(seed_);
    show(entry);
    return clock.runUntil([this] { return scene() != nullptr; });
}

subApplications::vozizidOru::VozizidOru* LabApp::game() const {
    return entry ? dynamic_cast<subApplications::vozizidOru::VozizidOru*>(entry->game().get()) : nullptr;
}

subApplications::vozizidOru::VozizidOruGame* LabApp::scene() const {
    auto* g = game();
    return g && g->startup() ? g->startup()->scene() : nullptr;
}

}  // namespace testsupport
