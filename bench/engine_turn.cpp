// The lab board's hot paths: the no-move check with the hint search over a
// full board, and whole headless turns with their cascades, animations
// collapsed.
#include <benchmark/benchmark.h>

#include "subApplications/vozizidOru/controllers/HintController.hpp"
#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/events/CollapseEvent.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"
#include "support/LabHeadlessGame.hpp"

namespace vo = subApplications::vozizidOru;
using vo::gameObjects::Node;

namespace {
std::vector<Node*> nodesOf(vo::gameObjects::Board& board) {
    std::vector<Node*> v;
    for (auto& n : board.nods()) v.push_back(n.get());
    return v;
}

// A board of three colours without a line or a move: both searches scan it whole.
void paintNoMoves(vo::gameObjects::Board& board) {
    for (auto& n : board.nods()) n->setColorIndex((n->columnIndex() + n->rowIndex()) % 3);
}
}  // namespace

static void BM_MoveCheckAndHint(benchmark::State& state) {
    labtest::HeadlessGame::Options o;
    o.seed = 17;
    labtest::HeadlessGame game(o);
    if (state.range(0) == 0) paintNoMoves(game.board());
    auto nodes = nodesOf(game.board());
    vo::controllers::HintController hints;
    for (auto _ : state) {
        bool has = hints.simpleFindHasMove(nodes);
        Node* hint = hints.findHints(nodes);
        benchmark::DoNotOptimize(has);
        benchmark::DoNotOptimize(hint);
    }
}
BENCHMARK(BM_MoveCheckAndHint)->Arg(1)->ArgName("filled")->Arg(0);

static void BM_HeadlessTurn(benchmark::State& state) {
    uint64_t seed = 1;
    auto game = std::make_unique<labtest::HeadlessGame>(labtest::HeadlessGame::Options{seed, 1 << 30, 10.0, false});
    long long turns = 0, claims = 0;
    // Every claim step plays one "pop": claims per turn less one is the
    // cascades per turn.
    auto listen = [&] {
        game->board().nodeController()->addEventListener(vo::controllers::NodeController::START_SWAP_FOR_FOUND_GROUP,
                                                         [&](platform::events::Event&) { ++turns; });
        game->board().addEventListener(vo::events::FeedbackEvent::PLAY_SOUND, [&](platform::events::Event& e) {
            if (static_cast<vo::events::FeedbackEvent&>(e).text.rfind("pop", 0) == 0) ++claims;
        });
    };
    listen();
    for (auto _ : state) {
        if (!game->playTurn()) {
            state.PauseTiming();
            game = std::make_unique<labtest::HeadlessGame>(
                labtest::HeadlessGame::Options{++seed, 1 << 30, 10.0, false});
            listen();
            state.ResumeTiming();
        }
    }
    state.counters["cascades/turn"] = turns ? static_cast<double>(claims - turns) / turns : 0;
}
BENCHMARK(BM_HeadlessTurn);

static void BM_HeadlessGame(benchmark::State& state) {
    uint64_t seed = 1;
    long long turns = 0;
    for (auto _ : state) {
        labtest::HeadlessGame game(labtest::HeadlessGame::Options{seed++, 200, 10.0, false});
        turns += game.play().turns;
    }
    state.counters["turns/game"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
