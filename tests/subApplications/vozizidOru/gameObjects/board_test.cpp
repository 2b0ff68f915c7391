/*
 * Checks the 8 by 8 board's rules: how it is filled, how cells are indexed and linked, how lines
 * of one colour are gathered, and how touches become selections or swaps. The LabBoard fixture
 * supplies the board, its engine and the recorded sounds and turn events. Tests that need known
 * colours lay out a grid first, and the touch tests also enable the board before sending touches.
 * A swap only starts during a touch; settle() lets it run to its end.
 */
#include <gtest/gtest.h>

#include "support/LabBoard.hpp"
#include "subApplications/vozizidOru/events/NodeEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/Group.hpp"

using namespace labtest;
using vo::gameObjects::Group;

using BoardModel = LabBoard;

// Forty seeds are tried, with second arguments from 0 to 11, because a fill is random and one good
// board would prove little.
TEST_F(BoardModel, EveryFillHasNoLineNoKindAndNoSelection) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        makeBoard(seed, static_cast<int>(seed % 12));
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                Node* n = at(c, r);
                ASSERT_GE(n->colorIndex(), 0);
                EXPECT_FALSE(n->isBonus());
                // Each cell is compared with the two to its right, so the last start column is 5
                // (5 + 2 = 7). A run of three is found from its leftmost cell, and the row check
                // below works the same way downwards.
                if (c <= 5) {
                    EXPECT_FALSE(n->matches(at(c + 1, r)) && n->matches(at(c + 2, r))) << seed;
                }
                if (r <= 5) {
                    EXPECT_FALSE(n->matches(at(c, r + 1)) && n->matches(at(c, r + 2))) << seed;
                }
            }
        EXPECT_EQ(board->selectedNode(), nullptr);
        EXPECT_EQ(board->highlightCell(1), -1);
        EXPECT_EQ(board->highlightCell(2), -1);
    }
}

TEST_F(BoardModel, IndicesAndLinksAtTheEdges) {
    // Both coordinates need their own range check, because the sum alone can look valid: column 8
    // of row 0 would give 8, which is column 0 of row 1, and column -1 of row 3 would give 23. The
    // valid case is 3 + 8 * 2 = 19.
    EXPECT_EQ(Board::getIndex(8, 0), -1);
    EXPECT_EQ(Board::getIndex(0, 8), -1);
    EXPECT_EQ(Board::getIndex(-1, 3), -1);
    EXPECT_EQ(Board::getIndex(3, 2), 19);
    EXPECT_EQ(board->getNodeAt(8, 0), nullptr);
    EXPECT_EQ(board->getNodeAt(0, 8), nullptr);
    EXPECT_EQ(Board::getRowIndex(19), 2);
    EXPECT_EQ(Board::getColumnIndex(19), 3);
    Node* n00 = at(0, 0);
    EXPECT_EQ(n00->top(), nullptr);
    EXPECT_EQ(n00->left(), nullptr);
    EXPECT_EQ(n00->right(), at(1, 0));
    EXPECT_EQ(n00->bottom(), at(0, 1));
    EXPECT_EQ(at(7, 7)->bottom(), nullptr);
    EXPECT_EQ(at(7, 7)->right(), nullptr);
    // Cell (7, 3) has index 31 and (0, 4) has 32. They follow each other in the list but must not
    // be linked, as rows do not wrap round.
    EXPECT_EQ(at(7, 3)->right(), nullptr);
    EXPECT_EQ(at(0, 4)->left(), nullptr);
    EXPECT_EQ(at(3, 4)->getNeighbour(Node::TOP), at(3, 3));
    EXPECT_EQ(at(3, 4)->getNeighbour("UP"), nullptr);
    // Column sets x and row sets y, at 59 per cell: 3 * 59 = 177 and 4 * 59 = 236.
    EXPECT_DOUBLE_EQ(at(3, 4)->x(), 177);
    EXPECT_DOUBLE_EQ(at(3, 4)->y(), 236);
    for (auto& n : board->nods()) EXPECT_EQ(n->index(), n->columnIndex() + 8 * n->rowIndex());
    // Linking again clears the old back link.
    Node* a = at(2, 2);
    Node* old = a->top();
    // Links are kept in pairs, so setting the top of (2, 2) also sets the bottom of (5, 5) and
    // releases (2, 1). The grid is no longer regular afterwards, which is why this comes last.
    a->topNeigborAnd(at(5, 5));
    EXPECT_EQ(old->bottom(), nullptr);
    EXPECT_EQ(at(5, 5)->bottom(), a);
}

TEST_F(BoardModel, ColourIdsOutsideTheTableAreRefusedButMark) {
    Node* n = at(0, 0);
    // Builds once before listening, so the redraw counted later comes from the refused colour and
    // not from the board's set-up.
    n->buildChildren();
    int redraws = 0;
    n->addEventListener(vo::events::NodeEvent::COLOR_CHANGED, [&](platform::events::Event&) { ++redraws; });
    const int before = n->colorIndex();
    n->setColorId("magenta");
    EXPECT_EQ(n->colorIndex(), before);
    EXPECT_TRUE(n->needsRebuild());
    // The first build uses up the mark and sends COLOR_CHANGED even though the index stayed the
    // same; the second finds no mark and sends nothing.
    n->buildChildren();
    n->buildChildren();
    EXPECT_EQ(redraws, 1);
}

TEST_F(BoardModel, LinesGrowWholeFromTheRootAndOnlyOncePerDirection) {
    const char* rows[8] = {"bgobgobg", "gobgobgo", "orrrrrob", "bgobgobg", "gobgobgo", "obgobgob", "bgobgobg",
                           "gobgobgo"};
    setGrid(rows);
    Group line;
    // Row 2 has red in columns 1 to 5. Starting in the middle still collects all five, since the
    // group grows both ways from its root.
    line.populate(at(3, 2), Group::HORIZONTAL);
    ASSERT_EQ(line.length(), 5);
    EXPECT_EQ(line.rootNode(), at(3, 2));
    // Root, then LEFT outward, then RIGHT outward.
    const Node* expect[] = {at(3, 2), at(2, 2), at(1, 2), at(4, 2), at(5, 2)};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(line.getMemberAt(i), expect[i]) << i;
    EXPECT_EQ(line.getMemberAt(5), nullptr);
    EXPECT_EQ(line.getMemberAt(-1), nullptr);
    EXPECT_EQ(line.colorId(), "ared");
    line.markMembersVisitedByType();
    Group again;
    // Visited marks are kept per direction: (1, 2) already belongs to a horizontal line and gives
    // an empty group, yet it can still start a vertical one. That group holds only its root, as
    // the cells above and below have other colours. Each populate() replaces the former members,
    // and a null root leaves none.
    again.populate(at(1, 2), Group::HORIZONTAL);
    EXPECT_EQ(again.length(), 0);
    again.populate(at(1, 2), Group::VERTICAL);
    EXPECT_EQ(again.length(), 1);
    again.populate(nullptr, Group::VERTICAL);
    EXPECT_EQ(again.length(), 0);
    // The counts leave out the cell itself: left of (2, 2) only column 1 is red, right of it
    // columns 3, 4 and 5.
    EXPECT_EQ(at(2, 2)->getLeftCount(), 1);
    EXPECT_EQ(at(2, 2)->getRightCount(), 3);
    EXPECT_TRUE(at(1, 2)->isCornerOfSet());
    line.markMembersToRemoveEliminate();
    EXPECT_TRUE(at(3, 2)->toRemove());
    EXPECT_STREQ(at(3, 2)->removeAnimationType(), "");
    EXPECT_STREQ(at(1, 2)->removeAnimationType(), "eliminate");
}

TEST_F(BoardModel, TapsSelectDeselectAndSwap) {
    setGrid(kNoMoveBoard);
    board->setEnabled(true);
    board->touchBegan(at(2, 2));
    EXPECT_EQ(board->selectedNode(), at(2, 2));
    EXPECT_TRUE(at(2, 2)->selected());
    EXPECT_EQ(board->highlightCell(1), at(2, 2)->index());
    board->touchBegan(at(5, 5));  // not a neighbour: the selection moves
    EXPECT_EQ(board->selectedNode(), at(5, 5));
    EXPECT_FALSE(at(2, 2)->selected());
    board->touchBegan(at(5, 5));  // the selected atom again: deselect
    EXPECT_EQ(board->selectedNode(), nullptr);
    EXPECT_FALSE(at(5, 5)->selected());
    EXPECT_EQ(board->highlightCell(1), -1);
    // Selecting and moving the selection both play click1, and deselecting plays click2.
    EXPECT_EQ(sounds, (std::vector<std::string>{"click1", "click1", "click2"}));
    board->touchBegan(nullptr);  // something that is not an atom
    EXPECT_EQ(board->selectedNode(), nullptr);

    board->touchBegan(at(3, 3));
    board->touchBegan(at(3, 4));  // a neighbour: the swap starts at once
    EXPECT_FALSE(board->enabled());
    EXPECT_EQ(board->selectedNode(), nullptr);
    EXPECT_EQ(board->highlightCell(2), at(3, 4)->index());
    EXPECT_TRUE(engine().swapping());
    // The grid offers no matching move, so the swap must run back, and only then are both
    // highlights cleared. No other turn event may appear.
    settle();
    EXPECT_EQ(turnEvents, (std::vector<std::string>{"SWAP_BACK_COMPLETE"}));
    EXPECT_EQ(board->highlightCell(1), -1);
    EXPECT_EQ(board->highlightCell(2), -1);
}

TEST_F(BoardModel, Swipes) {
    struct Case {
        int c, r;
        // Each pair is a distance since the last move, not a position. Distances add up: two moves
        // of -2 make -4, which passes the limit of 3 that neither passes alone.
        std::vector<std::pair<double, double>> moves;
        int partnerC, partnerR;  // -1: no swap
        bool stillSelected;
    };
    const Case cases[] = {
        {3, 3, {{4, 0}}, 4, 3, false},
        {3, 3, {{-2, 0}, {-2, 0}}, 2, 3, false},
        {3, 3, {{0, 4}}, 3, 4, false},
        {3, 3, {{0, -3.5}}, 3, 2, false},
        {3, 3, {{3, 0}}, -1, -1, true},     // not beyond 3
        {3, 3, {{4, 3.5}}, -1, -1, true},   // not 1 more than the other
        {7, 3, {{5, 0}, {-10, 0}}, -1, -1, true},  // off the board: the one swipe is spent
        {0, 3, {{-5, 0}}, -1, -1, true},
        {3, 0, {{0, -5}}, -1, -1, true},
        {3, 7, {{0, 5}}, -1, -1, true},
    };
    for (const auto& c : cases) {
        // A new board for each case, because a swap is left unfinished and a spent swipe would
        // still count for the next touch.
        makeBoard(2);
        setGrid(kNoMoveBoard);
        board->setEnabled(true);
        board->touchBegan(at(c.c, c.r));
        for (auto [dx, dy] : c.moves) board->touchMoved(dx, dy);
        if (c.partnerC >= 0) {
            EXPECT_TRUE(engine().swapping()) << c.c << "," << c.r;
            EXPECT_EQ(board->highlightCell(2), at(c.partnerC, c.partnerR)->index());
        } else {
            EXPECT_FALSE(engine().swapping()) << c.c << "," << c.r;
            EXPECT_EQ(board->selectedNode() != nullptr, c.stillSelected);
        }
        board->cleanup();
        board.reset();
    }
}

TEST_F(BoardModel, TouchingTheSelectedAtomAndDraggingSwipesNothing) {
    setGrid(kNoMoveBoard);
    board->setEnabled(true);
    // The second touch removes the selection, so the long drag after it has no atom to swap. A
    // disabled board ignores touches altogether.
    board->touchBegan(at(3, 3));
    board->touchBegan(at(3, 3));
    board->touchMoved(10, 0);
    EXPECT_FALSE(engine().swapping());
    EXPECT_EQ(board->selectedNode(), nullptr);
    board->setEnabled(false);
    board->touchBegan(at(4, 4));
    EXPECT_EQ(board->selectedNode(), nullptr);
}
