// The lab game's scene during play at 1280 × 800 with the shipped art, a
// move made whenever the board waits, so frames are spent in swaps,
// removals, falls and cascades: the scene's update (enter-frame and the
// animation clock) alone, the update with the draw list walked into the
// null renderer, and the whole frame drawn by SDL's software renderer.
#include <benchmark/benchmark.h>

#include "LabPlay.hpp"

using namespace platform;

namespace {

void run(benchmark::State& state, screen::Backend backend, bool draw) {
    testsupport::LabScene s(1280, 800, backend);
    s.scene().replay();
    for (int i = 0; i < 48; ++i) benchlab::playFrame(s);
    int64_t frames = 0;
    for (auto _ : state) {
        benchlab::playFrame(s);
        if (draw) s.display->renderFrame(true);
        ++frames;
    }
    state.counters["frames"] = double(frames);
    if (draw && s.display->renderer())
        state.counters["drawCalls/frame"] = benchmark::Counter(double(s.display->renderer()->stats().drawCalls),
                                                               benchmark::Counter::kAvgIterations);
}

void SceneUpdate(benchmark::State& state) { run(state, screen::Backend::Null, false); }
void SceneUpdateAndDrawList(benchmark::State& state) { run(state, screen::Backend::Null, true); }
void WholeFrameSoftware(benchmark::State& state) { run(state, screen::Backend::Software, true); }

}  // namespace

BENCHMARK(SceneUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneUpdateAndDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
