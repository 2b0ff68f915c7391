// The lab game's frames at 1280 × 800 on SDL's software renderer, with the
// shipped art, each frame's CPU time on this thread (the scene's update
// and the drawing) taken one by one:
//
//   play: a move made whenever the board waits for one, a new game begun
//         when one ends, so frames are spent in swaps, removals, falls,
//         cascades and the level's end;
//   idle: the board waiting for a move that does not come, so only the
//         character and the jars move.
//
// Prints median, 99th percentile and worst of each, and the share of the
// window drawn again per frame; ends with 1 when a goal is missed (play:
// median <= 6 ms, worst <= 16.7 ms; idle: median <= 3 ms).
//
//   build/release/bench/bench_play_frame [--frames=N] [--idle-frames=N]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "RatioBench.hpp"
#include "platform/base/Trace.hpp"
#include "LabPlay.hpp"

using namespace platform;

namespace {

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Series {
    std::vector<double> ms;
    double drawnShare = 0;  // pixels drawn over pixels of the window, all frames
    int drawn = 0;

    double at(double q) const {
        if (ms.empty()) return 0;
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
    }
};

template <class Step>
Series measure(testsupport::LabScene& s, int frames, Step&& step) {
    Series out;
    auto* r = s.display->renderer();
    const double window = double(s.display->width()) * s.display->height();
    r->resetStats();
    for (int i = 0; i < frames; ++i) {
        double t0 = threadMs();
        step(s);
        bool drew = s.display->renderFrame();
        out.ms.push_back(threadMs() - t0);
        out.drawn += drew ? 1 : 0;
    }
    out.drawnShare = double(r->stats().pixelsDrawn) / (window * frames);
    return out;
}

void print(const char* name, const Series& s) {
    std::printf("%-5s %5zu frames (%d drawn): median %6.2f ms  p99 %6.2f ms  worst %6.2f ms  window drawn %5.1f %%\n",
                name, s.ms.size(), s.drawn, s.at(0.5), s.at(0.99), s.at(1.0), s.drawnShare * 100);
}

}  // namespace

int main(int argc, char** argv) {
    base::setTraceSink({});
    const int frames = ratiobench::intOption(argc, argv, "--frames", 1500);
    const int idleFrames = ratiobench::intOption(argc, argv, "--idle-frames", 480);
    testsupport::LabScene s(1280, 800, screen::Backend::Software);
    s.scene().replay();
    for (int i = 0; i < 48; ++i) {
        benchlab::playFrame(s);
        s.display->renderFrame();
    }
    Series play = measure(s, frames, benchlab::playFrame);

    // A fresh game, left waiting once its board is ready.
    s.scene().replay();
    for (int i = 0; i < 2000 && !s.scene().waitingForMove(); ++i) {
        s.frames(1);
        s.display->renderFrame();
    }
    Series idle = measure(s, idleFrames, [](testsupport::LabScene& l) { l.frames(1); });

    std::printf("lab frames, 1280 x 800, software renderer, CPU time of the loop thread\n");
    print("play", play);
    print("idle", idle);
    bool ok = true;
    auto goal = [&](const char* what, double value, double limit) {
        bool holds = value <= limit;
        ok = ok && holds;
        std::printf("  %-18s %6.2f ms (goal <= %.1f ms: %s)\n", what, value, limit, holds ? "holds" : "MISSED");
    };
    goal("play median", play.at(0.5), 6);
    goal("play worst", play.at(1.0), 16.7);
    goal("idle median", idle.at(0.5), 3);
    return ok ? 0 : 1;
}
