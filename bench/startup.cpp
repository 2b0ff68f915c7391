// Start-up of the app against a minimal SDL2 program, each a fresh process:
//
//   bench_startup [--rounds=N] [--idle-frames=F]
//
// Round by round (the order reversed every other round) it starts three
// programs beside this one: bench_minimal_sdl2 (a window, a renderer, one
// cleared frame presented; linking SDL2 alone), bench_app_child (the app as
// main.cpp starts it, against a world server on loopback) and
// bench_app_child once more as the world client, to its start view. For
// each it takes the time from the process's start to its first frame on
// the screen (for the app: the first frame presented, and the first one
// with the start menu on the stage), the peak resident memory of its whole
// run (as each program reports it at its end, else wait4's) and, for the app, its peak at the menu and, over F frames
// after it with nothing touched, the CPU per frame and how many frames
// were drawn again.
//
// It prints the median and the minimum of each ratio over the rounds and
// ends with 1 when a goal is missed (by the medians): the menu and the
// world client's view at most 3 times the minimal program's time (1.5
// under an X server; BENCH_GOAL_RATIO overrides), the app's peak memory at
// most the minimal program's + 40 MB, no idle frame drawn again.
// Measure in a Release build; the video driver is the environment's
// (SDL_VIDEODRIVER=dummy, or an X server such as xvfb-run -a).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RatioBench.hpp"
#include "support/TempDir.hpp"
#include "support/worldServer/WorldServer.hpp"

extern char** environ;

namespace {

struct Run {
    double frameMs = -1, menuMs = -1;
    double peakMb = -1;      // up to the menu (the app) or over the whole run
    double wholeRunMb = -1;  // over the whole run
    double ownWholeRunMb = -1;  // the same, as the program itself reports it at its end
    long redrawn = -1;
    double cpuUsPerFrame = -1;
    int exitCode = -1;
};

Run spawn(const std::string& program, bool inWorld = false) {
    Run run;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    std::string world = "BENCH_IN_WORLD=1";
    if (inWorld) env.push_back(world.data());
    env.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    auto t0 = std::chrono::steady_clock::now();
    auto sinceStart = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return run;
    }
    FILE* in = fdopen(fds[0], "r");
    char line[256];
    while (in && std::fgets(line, sizeof line, in)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "frame") {
            run.frameMs = sinceStart();
        } else if (what == "menu" || what == "drawn") {
            run.menuMs = sinceStart();
            if (run.frameMs < 0) run.frameMs = run.menuMs;
        } else if (what == "hwm") {
            long kb = 0;
            words >> kb;
            run.peakMb = double(kb) / 1024;
        } else if (what == "end-hwm") {
            long kb = 0;
            words >> kb;
            run.ownWholeRunMb = double(kb) / 1024;
        } else if (what == "idle") {
            int frames = 0;
            words >> frames >> run.redrawn >> run.cpuUsPerFrame;
        }
    }
    if (in) std::fclose(in);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The kernel counts, in ru_maxrss, the spawning process's own size
    // (exec keeps the high-water mark of the memory it replaces), so a
    // program smaller than this benchmark would read as its size: what the
    // program reports of itself at its end counts first.
    run.wholeRunMb = run.ownWholeRunMb >= 0 ? run.ownWholeRunMb : double(usage.ru_maxrss) / 1024;
    if (run.peakMb < 0) run.peakMb = run.wholeRunMb;
    return run;
}

double minimum(std::vector<double> v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    const int rounds = ratiobench::intOption(argc, argv, "--rounds", 11);
    const int idle = ratiobench::intOption(argc, argv, "--idle-frames", 48);
    // The children keep their files (the local database, settings) here.
    testsupport::TempDir home;
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    setenv("BENCH_IDLE_FRAMES", std::to_string(idle).c_str(), 1);
    const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string minimal = (here / "bench_minimal_sdl2").string(), app = (here / "bench_app_child").string();

    worldserver::WorldServer server;
    worldserver::WorldServer::Account account;
    account.userId = 1;
    account.userName = account.password = "tumlet";
    account.token = "tumlet-token";
    server.addAccount(account);
    server.start();
    setenv("TUMLET_LOCAL_API_URL", (server.url() + "/").c_str(), 1);

    std::vector<double> frameRatio, menuRatio, sdlMs, frameMs, menuMs, sdlMb, appMb, wholeMb, cpu, redrawn;
    std::vector<double> worldMs, worldRatio, worldMb;
    int failed = 0;
    for (int r = 0; r < rounds; ++r) {
        Run a, s, w;
        if (r % 2 == 0) s = spawn(minimal), a = spawn(app), w = spawn(app, true);
        else w = spawn(app, true), a = spawn(app), s = spawn(minimal);
        std::fprintf(stderr, "round %d: minimal SDL2 %.1f ms, app first frame %.1f ms, menu %.1f ms, world client %.1f ms\n",
                     r + 1, s.menuMs, a.frameMs, a.menuMs, w.menuMs);
        if (s.exitCode != 0 || a.exitCode != 0 || w.exitCode != 0 || s.menuMs <= 0 || a.menuMs <= 0 || w.menuMs <= 0) {
            ++failed;
            continue;
        }
        sdlMs.push_back(s.menuMs), frameMs.push_back(a.frameMs), menuMs.push_back(a.menuMs);
        frameRatio.push_back(a.frameMs / s.menuMs), menuRatio.push_back(a.menuMs / s.menuMs);
        sdlMb.push_back(s.peakMb), appMb.push_back(a.peakMb), wholeMb.push_back(a.wholeRunMb);
        cpu.push_back(a.cpuUsPerFrame), redrawn.push_back(double(a.redrawn));
        worldMs.push_back(w.menuMs), worldRatio.push_back(w.menuMs / s.menuMs), worldMb.push_back(w.peakMb);
    }
    server.stop();

    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool x = !driver && std::getenv("DISPLAY");
    double goal = x ? 1.5 : 3.0;
    if (const char* g = std::getenv("BENCH_GOAL_RATIO")) goal = std::atof(g);
    using ratiobench::median;
    std::printf("start-up, %d rounds, video driver %s, %d idle frames\n", rounds, driver ? driver : x ? "x11" : "default",
                idle);
    std::printf("%-40s %12s %12s\n", "", "median", "minimum");
    // One row: the median and the minimum, then the goal if there is one.
    const auto row = [](const char* label, const std::vector<double>& v, int decimals = 1, const char* goalText = "") {
        std::printf("%-40s %12.*f %12.*f%s\n", label, decimals, median(v), decimals, minimum(v), goalText);
    };
    char ratioGoal[32];
    std::snprintf(ratioGoal, sizeof ratioGoal, "   (goal <= %.1fx)", goal);
    const auto ratioRow = [](const char* label, const std::vector<double>& v, const char* goalText = "") {
        std::printf("%-40s %11.2fx %11.2fx%s\n", label, median(v), minimum(v), goalText);
    };
    row("minimal SDL2: start to frame, ms", sdlMs);
    row("app: start to first frame, ms", frameMs);
    row("app: start to start menu, ms", menuMs);
    ratioRow("first frame / minimal", frameRatio);
    ratioRow("start menu / minimal", menuRatio, ratioGoal);
    row("minimal SDL2: peak memory, MB", sdlMb);
    row("app: peak memory up to the menu, MB", appMb);
    row("app: peak memory of the whole run, MB", wholeMb, 1, "   (goal <= minimal + 40)");
    row("app: CPU per idle frame, us", cpu);
    row("app: idle frames drawn again", redrawn, 0, "   (goal 0)");
    row("world client: start to start view, ms", worldMs);
    ratioRow("start view / minimal", worldRatio, ratioGoal);
    row("world client: peak memory at its view, MB", worldMb);
    if (failed || menuRatio.empty()) {
        std::printf("failed rounds: %d\n", failed);
        return 1;
    }
    const bool missed = median(menuRatio) > goal || median(wholeMb) > median(sdlMb) + 40 || median(redrawn) > 0 ||
                        median(worldRatio) > goal;
    return missed ? 1 : 0;
}
