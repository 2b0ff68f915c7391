#include <gtest/gtest.h>

#include "subApplications/vozizidOru/controllers/HintNoMovesController.hpp"
#include "support/LabBoard.hpp"

using namespace labtest;
using vo::controllers::HintController;
using vo::controllers::HintNoMovesController;

class Hints : public LabBoard {
protected:
    void SetUp() override {
        LabBoard::SetUp();
        setGrid(kNoMoveBoard);
        hints = std::make_shared<HintNoMovesController>(board.get(), &view);
        hints->addEventListener(HintNoMovesController::NO_MOVES,
                                [this](platform::events::Event&) { noMoves.push_back(clock.now()); });
    }
    void TearDown() override {
        hints->cleanup();
        LabBoard::TearDown();
    }
    std::vector<Node*> nodes() const {
        std::vector<Node*> v;
        for (auto& n : board->nods()) v.push_back(n.get());
        return v;
    }
    struct View : vo::controllers::IHintView {
        void showHintAt(Node& n) override { shown.push_back(n.index()); }
        void hideHint() override { ++hides; }
        std::vector<int> shown;
        int hides = 0;
    } view;
    std::shared_ptr<HintNoMovesController> hints;
    std::vector<double> noMoves;
};

TEST_F(Hints, ABoardWithoutMovesSendsNoMovesOnceAfterOneSecond) {
    EXPECT_FALSE(hints->simpleFindHasMove(nodes()));
    EXPECT_EQ(hints->findHints(nodes()), nullptr);
    const double start = clock.now();
    hints->startTimer();
    clock.advance(999);
    EXPECT_TRUE(noMoves.empty());
    clock.advance(1);
    ASSERT_EQ(noMoves.size(), 1u);
    EXPECT_EQ(noMoves[0] - start, 1000);
    clock.advance(20000);
    EXPECT_EQ(noMoves.size(), 1u);
    EXPECT_TRUE(view.shown.empty());
}

TEST_F(Hints, ABoardWithAMoveNeverDoesAndShowsItsHintAtTenSeconds) {
    paint("ared", {{0, 0}, {1, 0}, {2, 1}});  // (2, 1) moves up
    hints->startTimer();
    clock.advance(9999);
    EXPECT_TRUE(view.shown.empty());
    clock.advance(1);
    EXPECT_TRUE(noMoves.empty());
    EXPECT_EQ(view.shown, (std::vector<int>{at(2, 1)->index()}));
    EXPECT_EQ(hints->shownHintCell(), at(2, 1)->index());
    clock.advance(20000);
    EXPECT_EQ(view.shown.size(), 1u);
    // Stopping before the tenth tick shows nothing.
    hints->startTimer();
    EXPECT_EQ(hints->shownHintCell(), -1);
    clock.advance(9000);
    hints->stopTimer();
    clock.advance(5000);
    EXPECT_EQ(view.shown.size(), 1u);
}

TEST_F(Hints, MovesAtTheEdgesAreJudgedWithoutLeavingTheBoard) {
    struct Case {
        std::vector<std::pair<int, int>> reds;
        int pointC, pointR;  // -1: no move
    };
    const Case cases[] = {
        {{{6, 7}, {7, 7}, {5, 6}}, 5, 6},   // bottom right corner, moves down
        {{{0, 0}, {0, 1}, {1, 2}}, 1, 2},   // left column, moves left
        {{{7, 5}, {7, 6}, {6, 7}}, 6, 7},   // right column, moves right
        {{{7, 0}, {7, 1}}, -1, -1},         // two only
        {{{6, 0}, {7, 0}, {0, 1}}, -1, -1}, // would wrap to the next row
    };
    for (const auto& c : cases) {
        setGrid(kNoMoveBoard);
        paint("ared", c.reds);
        Node* hint = hints->findHints(nodes());
        if (c.pointC < 0) {
            EXPECT_EQ(hint, nullptr);
            EXPECT_FALSE(hints->simpleFindHasMove(nodes()));
        } else {
            EXPECT_EQ(hint, at(c.pointC, c.pointR)) << c.pointC << "," << c.pointR;
            EXPECT_TRUE(hints->simpleFindHasMove(nodes()));
        }
    }
}

TEST_F(Hints, Priority) {
    // A plain three early in index order, a five later: the five wins.
    paint("ared", {{0, 0}, {1, 0}, {2, 1}});
    paint("apink", {{1, 6}, {2, 6}, {4, 6}, {5, 6}, {3, 7}});
    EXPECT_EQ(hints->findHints(nodes()), at(3, 7));
    // Four beats three.
    setGrid(kNoMoveBoard);
    paint("ared", {{0, 0}, {1, 0}, {2, 1}});
    paint("apink", {{1, 6}, {3, 6}, {4, 6}, {2, 7}});
    EXPECT_EQ(hints->findHints(nodes()), at(2, 7));
    // A three with a special atom beats an earlier plain three.
    setGrid(kNoMoveBoard);
    paint("ared", {{0, 0}, {1, 0}, {2, 1}});
    paint("apink", {{4, 5}, {5, 5}, {6, 6}});
    at(5, 5)->setKind(Node::Kind::BonusFour, false);
    EXPECT_EQ(hints->findHints(nodes()), at(6, 6));
    // Between two plain threes the first in index order.
    setGrid(kNoMoveBoard);
    paint("apink", {{4, 5}, {5, 5}, {6, 6}});
    paint("ared", {{0, 0}, {1, 0}, {2, 1}});
    EXPECT_EQ(hints->findHints(nodes()), at(2, 1));
    EXPECT_EQ(hints->rememberedMoves().front(), "10,0,1");
    // In A X A A along a row the first A is pointed at.
    setGrid(kNoMoveBoard);
    paint("ared", {{2, 3}, {4, 3}, {5, 3}});
    EXPECT_EQ(hints->findHints(nodes()), at(2, 3));
}

TEST_F(Hints, EverySwapTheEngineAcceptsIsFound) {
    // On random fills the move check agrees with a brute-force trial of
    // every swap through the engine's own line search.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        makeBoard(seed, 9);
        bool any = false;
        for (int i = 0; i < 64 && !any; ++i)
            for (int j : {i + 1, i + 8}) {
                if ((j == i + 1 && i % 8 == 7) || j >= 64) continue;
                Node* a = board->node(i);
                Node* b = board->node(j);
                const int ca = a->colorIndex();
                a->setColorIndex(b->colorIndex());
                b->setColorIndex(ca);
                any = any || engine().search({a, b});
                b->setColorIndex(a->colorIndex());
                a->setColorIndex(ca);
            }
        EXPECT_EQ(hints->simpleFindHasMove(nodes()), any) << seed;
        EXPECT_EQ(hints->findHints(nodes()) != nullptr, any) << seed;
    }
}

TEST_F(Hints, TheGridSearchAgreesWithThePatternWalk) {
    // The literal walk over the atoms' links, pattern by pattern.
    auto walk = [&](const std::vector<HintController::Pattern>& set) -> Node* {
        for (auto& n : board->nods())
            for (const auto& p : set)
                for (bool horizontal : {true, false})
                    if (Node* hit = HintController::match(p, n.get(), horizontal)) return hit;
        return nullptr;
    };
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        makeBoard(seed, static_cast<int>(seed % 10));
        // Plant a random few specials so that every branch is reached.
        for (int i = 0; i < 3; ++i) board->node(static_cast<int>((seed * 7 + i * 13) % 64))->setKind(Node::Kind::BonusFive, false);
        Node* expected = walk(HintController::fivePatterns());
        if (!expected) expected = walk(HintController::fourPatterns());
        Node* got = hints->findHints(nodes());
        if (expected) {
            EXPECT_EQ(got, expected) << seed;
        } else {
            EXPECT_EQ(got == nullptr, walk(HintController::threePatterns()) == nullptr) << seed;
        }
        EXPECT_EQ(hints->simpleFindHasMove(nodes()), walk(HintController::threePatterns()) != nullptr) << seed;
    }
}
