/*
 * Plays seeded headless games and compares what they record. One helper lets the game play itself
 * up to a turn limit, the other presses pairs of cells on the board; both take the seed and the
 * clock step and return a GameReport. The tests repeat a seed at steps of 10.0 and 1/24 and expect
 * equal events and scores, so the outcome must not depend on how finely time is cut.
 */
#include <gtest/gtest.h>

#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "support/LabHeadlessGame.hpp"

using labtest::GameReport;
using labtest::HeadlessGame;

namespace {
GameReport playRecorded(uint64_t seed, double step, int turns = 60) {
    HeadlessGame::Options o;
    o.seed = seed;
    o.step = step;
    o.maxTurns = turns;
    o.record = true;
    HeadlessGame game(o);
    return game.play();
}

// A fixed list of swaps, valid or not, by cell index.
GameReport playSwaps(uint64_t seed, double step) {
    HeadlessGame::Options o;
    o.seed = seed;
    o.step = step;
    o.record = true;
    HeadlessGame game(o);
    // An index is row * 8 + column: {9, 17} is a vertical pair, {62, 63} the last two cells of the
    // bottom row.
    const int swaps[][2] = {{27, 28}, {9, 17}, {0, 1}, {62, 63}, {35, 43}, {12, 13}, {50, 51}, {20, 28}};
    for (auto [a, b] : swaps) {
        auto& board = game.board();
        board.setEnabled(true);
        board.touchBegan(board.node(a));
        board.touchBegan(board.node(b));
        game.settle();
        board.setEnabled(false);
    }
    auto r = game.report();
    // The final board goes in as the last event, so comparing two event lists compares the boards
    // as well.
    r.events.push_back(game.boardText());
    return r;
}
}  // namespace

TEST(Determinism, ASeedAndItsSwapsGiveTheSameGameEveryTime) {
    for (uint64_t seed : {1u, 7u, 42u}) {
        const auto first = playRecorded(seed, 10.0);
        const auto second = playRecorded(seed, 10.0);
        EXPECT_EQ(first.events, second.events) << seed;
        EXPECT_EQ(first.fingerprint, second.fingerprint);
        EXPECT_EQ(first.score, second.score);
        EXPECT_GT(first.turns, 0);
        // Frame by frame on the animation clock: the same game.
        const auto framed = playRecorded(seed, 1.0 / 24);
        EXPECT_EQ(first.events, framed.events) << seed;
        EXPECT_EQ(first.score, framed.score);
    }
    EXPECT_NE(playRecorded(1, 10.0).fingerprint, playRecorded(2, 10.0).fingerprint);
}

TEST(Determinism, AFixedListOfSwapsGivesTheSameBoardScoreAndEvents) {
    const auto a = playSwaps(5, 10.0);
    const auto b = playSwaps(5, 10.0);
    const auto c = playSwaps(5, 1.0 / 24);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.events, c.events);
    EXPECT_EQ(a.events.back(), c.events.back());
    EXPECT_EQ(a.score, c.score);
    // Some of those swaps are refused and come back.
    EXPECT_NE(std::find(a.events.begin(), a.events.end(), "SWAP_BACK_COMPLETE"), a.events.end());
}
