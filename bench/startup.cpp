// Start-up of the app side by side with a minimal SDL2 program, in one run:
//
//   bench_startup [--rounds=N] [--idle-frames=F]
//
// Each round starts two fresh processes of this program, one after the
// other: the minimal SDL2 program (the same window, one cleared frame
// presented) and the app as main.cpp starts it (every package registered,
// the entry view, the bootstrap, the lab game) against a world server on
// loopback. For each it measures the time from the process's start to its
// first frame on the screen (for the app: the first frame presented with
// the start menu on the stage), the resident memory at that moment and,
// for F frames after it with nothing touched, the CPU time per frame and
// how many of those frames were drawn again. The medians are printed with
// the goals (start-up at most 3 times the minimal program's, at most 80 MB,
// no idle frame drawn again); the program ends with 1 when one is missed.
// Measure in a Release build: build/release/bench/bench_startup.
//
// The video driver is the environment's (an X server, Xvfb, or
// SDL_VIDEODRIVER=dummy); both programs run under the same one.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RatioBench.hpp"
#include "gameBase/GameBase.hpp"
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
#include "support/TempDir.hpp"
#include "support/worldServer/WorldServer.hpp"

extern char** environ;

namespace {

// The child reports on this descriptor (its standard streams go nowhere, so
// the app's traces cost what they cost without being in the way).
constexpr int kReportFd = 3;

const char* const kTitle = "Tumlet's Lab";
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

void report(const std::string& line) {
    std::string l = line + "\n";
    ssize_t n = write(kReportFd, l.data(), l.size());
    (void)n;
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

int idleFramesFromEnv() {
    const char* f = std::getenv("BENCH_IDLE_FRAMES");
    return f ? std::max(1, std::atoi(f)) : 48;
}

// --- the minimal SDL2 program ------------------------------------------------

int childSdl() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x00, 0x49, 0x6E, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    report("drawn");
    report("rss " + std::to_string(residentKb()));
    // Idle frames at the app's rate: events taken, nothing drawn.
    const int frames = idleFramesFromEnv();
    double cpu0 = cpuSeconds();
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_Delay(1000 / 24);
    }
    report("idle " + std::to_string(frames) + " 0 " + std::to_string((cpuSeconds() - cpu0) * 1e6 / frames));
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// --- the app, as main.cpp starts it -------------------------------------------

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

// The app (or, with `inWorld`, the world client) as main.cpp starts it.
int childApp(bool inWorld) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    standAloneGames::ServerAddresses servers;
    if (const char* api = std::getenv("TUMLET_LOCAL_API_URL")) servers.apiUrl = api;
    standAloneGames::registerPackages(servers);
    if (!std::filesystem::exists(platform::fs::applicationDirectory() / "subApplications"))
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    if (inWorld) platform::fs::setApplicationDirectory(platform::fs::applicationDirectory() / "inWorld");
    auto& loop = platform::loop::EventLoop::instance();
    int code = 0;
    {
        platform::screen::DisplayOptions options;
        options.backend = platform::screen::Backend::Window;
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

        // After each present (this hook comes after the display's own): the
        // first frame drawn with the start menu on the stage, then idle frames.
        const int idleFrames = idleFramesFromEnv();
        uint64_t drawnBefore = 0, drawnAtMenu = 0;
        int idleSeen = -1;
        double cpuAtMenu = 0;
        auto hook = loop.addFrameHook(platform::loop::FramePhase::Present, [&] {
            uint64_t drawn = display.framesDrawn();
            if (idleSeen < 0) {
                if (drawn > drawnBefore && firstScreenUp()) {
                    report("drawn");
                    report("rss " + std::to_string(residentKb()));
                    idleSeen = 0;
                    drawnAtMenu = drawn;
                    cpuAtMenu = cpuSeconds();
                }
                drawnBefore = drawn;
                return;
            }
            if (++idleSeen < idleFrames) return;
            report("idle " + std::to_string(idleFrames) + " " + std::to_string(drawn - drawnAtMenu) + " " +
                   std::to_string((cpuSeconds() - cpuAtMenu) * 1e6 / idleFrames));
            loop.quit();
        });
        // A start that never reaches the menu ends too.
        loop.setTimeout(60000, [&] {
            code = 2;
            loop.quit();
        });
        loop.run();
        loop.removeFrameHook(hook);
        display.stage()->removeChild(entry);
        if (desktop) desktop->setWindow(nullptr);
    }
    SDL_Quit();
    return code;
}

// --- the parent -----------------------------------------------------------------

struct Run {
    double startMs = -1;
    long rssKb = -1;
    int idleFrames = 0;
    long redrawn = -1;
    double cpuUsPerFrame = -1;
    int exitCode = -1;
};

Run spawnChild(const char* self, const char* mode, const std::string& apiUrl) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TUMLET_LOCAL_API_URL=", 21) != 0) env.emplace_back(*e);
    env.push_back("TUMLET_LOCAL_API_URL=" + apiUrl);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};

    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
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
        if (what == "drawn")
            run.startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        else if (what == "rss")
            words >> run.rssKb;
        else if (what == "idle")
            words >> run.idleFrames >> run.redrawn >> run.cpuUsPerFrame;
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

struct Summary {
    double startMs, rssMb, cpuUs, redrawn;
    int failed = 0;
};

Summary summarize(const std::vector<Run>& runs) {
    std::vector<double> start, rss, cpu, redrawn;
    Summary s{};
    for (const auto& r : runs) {
        if (r.exitCode != 0 || r.startMs < 0) {
            ++s.failed;
            continue;
        }
        start.push_back(r.startMs);
        rss.push_back(r.rssKb / 1024.0);
        cpu.push_back(r.cpuUsPerFrame);
        redrawn.push_back(double(r.redrawn));
    }
    s.startMs = ratiobench::median(start);
    s.rssMb = ratiobench::median(rss);
    s.cpuUs = ratiobench::median(cpu);
    s.redrawn = ratiobench::median(redrawn);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child-sdl") == 0) return childSdl();
    if (argc > 1 && std::strcmp(argv[1], "--child-app") == 0) return childApp(false);
    if (argc > 1 && std::strcmp(argv[1], "--child-world") == 0) return childApp(true);

    const int rounds = ratiobench::intOption(argc, argv, "--rounds", 5);
    const int idle = ratiobench::intOption(argc, argv, "--idle-frames", 48);
    // The children keep their files (the local database, settings) here.
    testsupport::TempDir home;
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    setenv("BENCH_IDLE_FRAMES", std::to_string(idle).c_str(), 1);
    std::string self = std::filesystem::canonical("/proc/self/exe").string();

    worldserver::WorldServer server;
    server.addAccount(
        {.userId = 1, .userName = "tumlet", .password = "tumlet", .token = "tumlet-token", .pets = {}, .contents = {}});
    server.start();
    const std::string api = server.url() + "/";

    std::vector<Run> sdl, app, world;
    for (int r = 0; r < rounds; ++r) {
        sdl.push_back(spawnChild(self.c_str(), "--child-sdl", api));
        app.push_back(spawnChild(self.c_str(), "--child-app", api));
        world.push_back(spawnChild(self.c_str(), "--child-world", api));
        std::fprintf(stderr, "round %d: minimal SDL2 %.1f ms, app %.1f ms, world client %.1f ms\n", r + 1,
                     sdl.back().startMs, app.back().startMs, world.back().startMs);
    }
    server.stop();

    const char* driver = std::getenv("SDL_VIDEODRIVER");
    Summary s = summarize(sdl), a = summarize(app), w = summarize(world);
    std::printf("start-up, %d rounds, video driver %s, %d idle frames (medians)\n", rounds,
                driver ? driver : (std::getenv("DISPLAY") ? "x11" : "default"), idle);
    std::printf("%-34s %14s %14s %10s\n", "", "minimal SDL2", "app", "app / SDL2");
    std::printf("%-34s %14.1f %14.1f %9.2fx   (goal <= 3x)\n", "process start to first frame, ms", s.startMs,
                a.startMs, a.startMs / s.startMs);
    std::printf("%-34s %14.1f %14.1f %10s   (goal <= 80 MB)\n", "resident memory at that frame, MB", s.rssMb,
                a.rssMb, "");
    std::printf("%-34s %14.1f %14.1f %10s\n", "CPU per idle frame, us", s.cpuUs, a.cpuUs, "");
    std::printf("%-34s %14.0f %14.0f %10s   (goal 0)\n", "idle frames drawn again", s.redrawn, a.redrawn, "");
    std::printf("%-34s %14.1f %14.1f %9.2fx   (goal <= 3x)\n", "world client: start to first view, ms", s.startMs,
                w.startMs, w.startMs / s.startMs);
    std::printf("%-34s %14s %14.1f\n", "world client: resident memory, MB", "", w.rssMb);
    if (s.failed || a.failed || w.failed) {
        std::printf("failed runs: minimal SDL2 %d, app %d, world client %d\n", s.failed, a.failed, w.failed);
        return 1;
    }
    const bool missed = a.startMs > 3 * s.startMs || a.rssMb > 80 || a.redrawn > 0 || w.startMs > 3 * s.startMs;
    return missed ? 1 : 0;
}
