// The lab game's scene during play at 1280 × 800 with the shipped art, a
// move made whenever the board waits, so frames are spent in swaps,
// removals, falls and cascades: the scene's update (enter-frame and the
// animation clock) alone, the update with the draw list walked into the
// null renderer, and the whole frame drawn by SDL's software renderer.
#include <benchmark/benchmark.h>

#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "support/LabScene.hpp"

using namespace platform;

namespace {

// One frame of play; a move is made as soon as the board waits for one, and
// a new game begins when one ends.
void step(testsupport::LabScene& s) {
    auto& scene = s.scene();
    if (scene.waitingForMove() && !s.playOneMove()) scene.replay();
    if (!scene.board()->enabled() && !scene.waitingForMove() &&
        scene.board()->nodeController()->outstandingAnimations() == 0 && scene.levelBoard() &&
        scene.levelBoard()->parent())
        scene.removeLevelBoard();
    s.frames(1);
}

void run(benchmark::State& state, screen::Backend backend, bool draw) {
    testsupport::LabScene s(1280, 800, backend);
    s.scene().replay();
    for (int i = 0; i < 48; ++i) step(s);
    int64_t frames = 0;
    for (auto _ : state) {
        step(s);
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
