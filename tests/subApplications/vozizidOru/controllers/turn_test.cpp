#include <gtest/gtest.h>

#include <cmath>

#include "subApplications/vozizidOru/events/NodeEvent.hpp"
#include "support/LabBoard.hpp"

using namespace labtest;
using vo::controllers::Animator;
using vo::controllers::NodeController;

using TurnEngine = LabBoard;

TEST_F(TurnEngine, AnInvalidSwapGoesAndComesBackInSixTenths) {
    setGrid(kNoMoveBoard);
    const auto before = grid();
    Node* a = at(3, 3);
    Node* b = at(4, 3);
    const double start = clock.now();
    EXPECT_FALSE(engine().switchSpots(a, b));
    EXPECT_EQ(countDown.stops, 1);
    EXPECT_TRUE(engine().swapping());
    EXPECT_TRUE(a->selected());
    EXPECT_FALSE(engine().switchSpots(at(0, 0), at(1, 0)));  // refused while swapping
    EXPECT_EQ(countDown.stops, 1);
    // Half way the two have met each other's place.
    clock.runFrames(8);
    EXPECT_NEAR(a->x(), b->homeX(), 12);
    settle();
    EXPECT_EQ(turnEvents, (std::vector<std::string>{"SWAP_BACK_COMPLETE"}));
    const double took = clock.now() - start;
    EXPECT_GE(took, 600);
    EXPECT_LT(took, 600 + 2 * 1000.0 / 24 + 1);
    EXPECT_EQ(grid(), before);
    EXPECT_DOUBLE_EQ(a->x(), a->homeX());
    EXPECT_DOUBLE_EQ(b->x(), b->homeX());
    EXPECT_FALSE(a->selected());
    EXPECT_FALSE(b->selected());
    EXPECT_EQ(reward.getScore(), 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"quickBuzz"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "INVALID_MOVE:"), 1);
    EXPECT_EQ(countDown.starts, 0);  // the game resumes it, not the engine
}

TEST_F(TurnEngine, SwappingTwoAtomsOfOneColourIsInvalid) {
    setGrid(kNoMoveBoard);
    at(4, 4)->setColorIndex(at(3, 4)->colorIndex());
    EXPECT_FALSE(engine().switchSpots(at(3, 4), at(4, 4)));
    settle();
    EXPECT_EQ(turnEvents, (std::vector<std::string>{"SWAP_BACK_COMPLETE"}));
}

TEST_F(TurnEngine, AValidSwapRemovesFallsRefillsAndReportsOnce) {
    // Column 3: red at rows 5 and 6, and red at (2, 7): swapping (2, 7) with
    // (3, 7) makes a vertical line of three at the bottom of column 3.
    setGrid(kNoMoveBoard);
    at(3, 5)->setColorId("ared");
    at(3, 6)->setColorId("ared");
    at(2, 7)->setColorId("ared");
    at(2, 7)->setKind(Node::Kind::BonusFour, false);  // moves with its colour
    std::vector<std::string> above;
    for (int r = 0; r <= 4; ++r) above.push_back(at(3, r)->colorId());

    const double start = clock.now();
    EXPECT_TRUE(engine().switchSpots(at(2, 7), at(3, 7)));
    EXPECT_EQ(turnEvents, (std::vector<std::string>{"START_SWAP_FOR_FOUND_GROUP"}));
    EXPECT_EQ(at(3, 7)->colorId(), "ared");
    EXPECT_EQ(at(3, 7)->kind(), Node::Kind::BonusFour);
    EXPECT_EQ(at(2, 7)->kind(), Node::Kind::None);
    // The views start at each other's cell.
    EXPECT_DOUBLE_EQ(at(3, 7)->x(), at(2, 7)->homeX());
    ASSERT_EQ(engine().foundLines().size(), 1u);
    EXPECT_EQ(engine().foundLines()[0]->rootNode(), at(3, 7));

    // The swap ends after 0.3 s of frames; then the removal (4 frames of the
    // clip). The first frame runs at the clock's time 0, a period before the
    // time its animations have reached.
    ASSERT_TRUE(framesUntil([&] { return !engine().swapping(); }, 48, "the end of the swap"));
    EXPECT_NEAR(clock.now() - start + 1000.0 / 24, 300 + 1000.0 / 24 / 2, 1000.0 / 24 / 2 + 1);
    EXPECT_EQ(engine().atomsBeingRemoved(), 3 + 5);  // the line and the unstable atom's five
    const double removalStart = clock.now();
    ASSERT_TRUE(framesUntil([&] { return engine().atomsFalling() > 0; }, 96, "the fall"));
    const double removalTook = clock.now() - removalStart;
    EXPECT_GE(removalTook, 35 * 1000.0 / 24 - 1);  // the shrinks take 35 frames
    settle();
    EXPECT_EQ(std::count(turnEvents.begin(), turnEvents.end(), "COLLAPSE_COMPLETE"), 1);
    EXPECT_EQ(turnEvents.back(), "COLLAPSE_COMPLETE");
    EXPECT_GT(reward.getScore(), 0);
    for (auto& n : board->nods()) {
        EXPECT_DOUBLE_EQ(n->x(), n->homeX());
        EXPECT_DOUBLE_EQ(n->y(), n->homeY());
        EXPECT_FALSE(n->toRemove());
    }
    EXPECT_EQ(engine().outstandingAnimations(), 0);
}

TEST_F(TurnEngine, FallTimingsAndRefillColours) {
    // The three bottom atoms of column 3 go; rows 0 to 4 stay.
    EXPECT_NEAR(Animator::fallTime(0, 177), 0.46, 1e-12);
    const double delays[] = {0, 0.092, 0.184, 0.276, 0.368, 0.46, 0.552, 0.644};
    for (int order = 0; order < 8; ++order) EXPECT_NEAR(Animator::fallDelay(0, 177, order), delays[order], 1e-12);
    EXPECT_NEAR(Animator::fallDelay(0, 177, 7) + Animator::fallTime(0, 177), 1.104, 1e-12);

    for (uint64_t seed = 1; seed <= 6; ++seed) {
        makeBoard(seed);
        setGrid(kNoMoveBoard);
        at(3, 5)->setColorId("ared");
        at(3, 6)->setColorId("ared");
        at(2, 7)->setColorId("ared");
        std::vector<int> above;
        for (int r = 0; r <= 4; ++r) above.push_back(at(3, r)->colorIndex());
        ASSERT_TRUE(engine().switchSpots(at(2, 7), at(3, 7)));
        ASSERT_TRUE(framesUntil([&] { return engine().atomsFalling() > 0; }, 96, "the fall"));
        // Moved atoms start where they were; new ones stacked above row 0.
        for (int r = 3; r <= 7; ++r) {
            EXPECT_DOUBLE_EQ(at(3, r)->y(), 59.0 * (r - 3)) << r;
            EXPECT_EQ(at(3, r)->colorIndex(), above[static_cast<size_t>(r - 3)]);
        }
        for (int r = 0; r <= 2; ++r) {
            EXPECT_DOUBLE_EQ(at(3, r)->y(), -59.0 * (3 - r)) << r;
            EXPECT_NE(at(3, r)->colorId(), "ared");
            EXPECT_EQ(at(3, r)->kind(), Node::Kind::None);  // level 1 has no bonus odds
        }
        EXPECT_EQ(engine().atomsFalling(), 8);
        const double fallStart = clock.now();
        int landed = 0;
        double lastLanding = 0;
        auto* animator = &engine().animator();
        animator->addEventListener(Animator::FALLING_COMPLETE, [&](platform::events::Event&) {
            ++landed;
            lastLanding = clock.now();
        });
        ASSERT_TRUE(framesUntil([&] { return landed >= 8; }, 96, "eight landings"));
        EXPECT_NEAR(lastLanding - fallStart, 1104, 1000.0 / 24 + 1);
        settle();
    }
}

TEST_F(TurnEngine, TheTurnKindMergesBonusOverUnstableOverNone) {
    struct Case {
        const char *into, *kind, *result;
    };
    const Case cases[] = {{"", "", ""},       {"", "UA", "UA"},   {"", "BA", "BA"},  {"UA", "BA", "BA"},
                          {"UA", "", "UA"},   {"BA", "UA", "BA"}, {"BA", "", "BA"},  {"UA", "UA", "UA"}};
    for (const auto& c : cases) {
        std::string into = c.into;
        NodeController::mergeKind(into, c.kind);
        EXPECT_EQ(into, c.result) << c.into << "+" << c.kind;
    }
}

TEST_F(TurnEngine, ALineOfFourLeavesAnUnstableRootAndTheTurnReportsIt) {
    // Row 7: a line of four made by the swap; its root (the swapped atom)
    // turns unstable and stays; later cascades can only raise the kind.
    setGrid(kNoMoveBoard);
    for (int c : {0, 1, 3}) at(c, 7)->setColorId("ared");
    at(2, 6)->setColorId("ared");  // swapped down into (2, 7)
    EXPECT_TRUE(engine().switchSpots(at(2, 6), at(2, 7)));
    settle();
    ASSERT_FALSE(collapses.empty());
    EXPECT_EQ(collapses.size(), 1u);
    EXPECT_TRUE(collapses.back() == "UA" || collapses.back() == "BA");
    EXPECT_EQ(at(2, 7)->kind(), Node::Kind::BonusFour);
    EXPECT_EQ(at(2, 7)->colorId(), "ared");
}

TEST_F(TurnEngine, RemovalsAreCountedOnceAndAViewCanReportTheirEnd) {
    setGrid(kNoMoveBoard);
    // An L: column 3 rows 5–7 and row 7 columns 3–5 share (3, 7).
    for (auto [c, r] : std::vector<std::pair<int, int>>{{3, 5}, {3, 6}, {4, 7}, {5, 7}}) at(c, r)->setColorId("ared");
    at(2, 7)->setColorId("ared");
    for (auto& n : board->nods()) n->attachView();
    int started = 0;
    for (auto& n : board->nods())
        n->addEventListener(vo::events::NodeEvent::REMOVE_STARTED, [&](platform::events::Event&) { ++started; });
    ASSERT_TRUE(engine().switchSpots(at(2, 7), at(3, 7)));
    ASSERT_EQ(engine().foundLines().size(), 2u);
    EXPECT_STREQ(engine().foundLines()[0]->type(), "VERTICAL");
    ASSERT_TRUE(framesUntil([&] { return !engine().swapping(); }, 48, "the end of the swap"));
    EXPECT_EQ(engine().atomsBeingRemoved(), 5);
    EXPECT_EQ(started, 5);
    // With views attached the model waits for them.
    clock.runFrames(48);
    EXPECT_EQ(engine().atomsBeingRemoved(), 5);
    for (auto& n : board->nods())
        if (n->isRemoving()) n->removeAnimationComplete();
    EXPECT_EQ(engine().atomsBeingRemoved(), 0);
    EXPECT_GT(engine().atomsFalling(), 0);
    for (auto& n : board->nods()) n->detachView();
    settle();
    EXPECT_EQ(reward.getScore() >= 22, true);  // both lines paid: 10 + 12 at least
}

TEST_F(TurnEngine, ASwapThatMakesALineThroughEachAtomFindsBothTheFirstAtomsFirst) {
    setGrid(kNoMoveBoard);
    // (3, 3) and (4, 3) swap: red lands in column 4 between reds, pink in
    // column 3 between pinks.
    paint("ared", {{3, 3}, {4, 2}, {4, 4}});
    paint("apink", {{4, 3}, {3, 2}, {3, 4}});
    ASSERT_TRUE(engine().switchSpots(at(3, 3), at(4, 3)));
    ASSERT_EQ(engine().foundLines().size(), 2u);
    EXPECT_EQ(engine().foundLines()[0]->rootNode(), at(3, 3));
    EXPECT_EQ(engine().foundLines()[0]->colorId(), "apink");
    EXPECT_EQ(engine().foundLines()[1]->rootNode(), at(4, 3));
    settle();
    EXPECT_GE(reward.getScore(), 22);
}
