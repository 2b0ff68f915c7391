// Program start to the first frame presented, side by side with a minimal
// SDL2 program that opens the same window (1280 × 800, shown, centred), makes
// the same renderer, clears and presents once.
//
// Each sample starts a new process (this program again, told which side to
// play) and takes the time from just before the start to the first present,
// which the child reports on a pipe. "Ours" starts the way the program does:
// SDL, every package's registration, the window's display, the entry view
// on the stage and its first layout, then the event loop.
//
// Needs a display: xvfb-run -a taskset -c 3 build/release/bench/bench_first_frame [--rounds=N]
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "RatioBench.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/screen/Display.hpp"
#include "standAloneGames/Main.hpp"
#include "standAloneGames/Packages.hpp"
#include "support/TempDir.hpp"

extern char** environ;

namespace {

double monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The child's answer: the moment of its first present, on the shared clock.
void report(int fd) {
    std::string line = std::to_string(monotonicMs()) + "\n";
    if (write(fd, line.data(), line.size()) < 0) _exit(3);
}

int childOurs(int fd) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 2;
    platform::base::setTraceSink({});
    standAloneGames::registerPackages(standAloneGames::ServerAddresses{});
    if (!std::filesystem::exists(platform::fs::applicationDirectory() / "subApplications"))
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    platform::screen::DisplayOptions options;
    options.backend = platform::screen::Backend::Window;
    platform::screen::Display display(options);
    if (!display.ok()) return 2;
    auto entry = std::make_shared<standAloneGames::Main>();
    display.stage()->addChild(entry);
    display.stage()->resize(display.width(), display.height());
    auto& loop = platform::loop::EventLoop::instance();
    // After the display's own present, in the same phase.
    loop.addFrameHook(platform::loop::FramePhase::Present, [&] {
        if (display.framesDrawn() == 0) return;
        report(fd);
        _exit(0);  // the moment is taken; the rest of the start-up is not measured
    });
    loop.run();
    return 4;
}

int childReference(int fd) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 2;
    SDL_Window* window = SDL_CreateWindow("Tumlet's Lab", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800,
                                          SDL_WINDOW_SHOWN);
    if (!window) return 2;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 2;
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(r, 0x22, 0x44, 0x88, 0xFF);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    report(fd);
    _exit(0);
}

// Starts this program as the given side; milliseconds to its first present.
double sample(const char* self, const char* side) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    std::string fdArg = "--child-fd=" + std::to_string(fds[1]);
    std::string sideArg = std::string("--child=") + side;
    char* args[] = {const_cast<char*>(self), sideArg.data(), fdArg.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    double start = monotonicMs();
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char buf[64] = {};
    ssize_t n = 0, got = 0;
    while ((n = read(fds[0], buf + got, sizeof buf - 1 - got)) > 0) got += n;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got <= 0) {
        std::fprintf(stderr, "the %s side presented no frame (exit %d)\n", side, WEXITSTATUS(status));
        std::exit(2);
    }
    return std::atof(buf) - start;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) != 0) continue;
        int fd = -1;
        for (int j = 1; j < argc; ++j)
            if (std::strncmp(argv[j], "--child-fd=", 11) == 0) fd = std::atoi(argv[j] + 11);
        return std::strcmp(argv[i] + 8, "ours") == 0 ? childOurs(fd) : childReference(fd);
    }
    // The children keep their files (the local database, settings) here.
    testsupport::TempDir home;
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<ratiobench::Pair> pairs;
    pairs.push_back({"program start to first frame presented",
                     [&] { return sample(self.c_str(), "ours"); },
                     {{"minimal SDL2 program, same window", [&] { return sample(self.c_str(), "reference"); }, 1.2}}});
    return ratiobench::run(argc, argv, pairs, 11, "ms");
}
