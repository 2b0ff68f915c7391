/*
 * Runs the claim step alone on a board of 64 cells. A test paints atoms onto a fixed grid, claim()
 * searches for lines from the given cells and passes them to the bonus controller, and the checks
 * read removal marks, sounds, banners and score. The returned string names the special atom that
 * was formed and is empty if there was none. Atoms are only marked for removal here, so they can
 * still be inspected in place afterwards.
 */
#include <gtest/gtest.h>

#include "subApplications/vozizidOru/enum/Config.hpp"
#include "support/LabBoard.hpp"

using namespace labtest;

class ClaimStep : public LabBoard {
protected:
    // Every test starts from the same grid. A test that calls makeBoard() has to lay the grid
    // again.
    void SetUp() override {
        LabBoard::SetUp();
        setGrid(kNoMoveBoard);
    }
    // The search has to come first, because the controller works on the lines it leaves in the
    // engine.
    std::string claim(std::vector<Node*> from) {
        engine().search(from);
        return engine().bonusController().searchForBonusesToClaimAndSetNewBonuses(engine().foundLines());
    }
    // Seeds the game stream so that the next bonus action is this one.
    void nextActionIs(const std::string& action) {
        for (uint64_t s = 1;; ++s) {
            vo::utils::RandomStream probe(s);
            if (vo::enum_::Config::getBonusAction(probe) == action) {
                board->random().reseed(s);
                return;
            }
        }
    }
    int marked(Node::Removal how) const {
        int n = 0;
        // A node counts only if it is marked and its way of removal matches.
        for (auto& node : board->nods()) n += node->toRemove() && node->removal() == how;
        return n;
    }
};

TEST_F(ClaimStep, ALineOfThree) {
    paint("ared", {{2, 3}, {3, 3}, {4, 3}});
    EXPECT_EQ(claim({at(3, 3)}), "");
    EXPECT_EQ(marked(Node::Removal::Eliminate), 3);
    EXPECT_EQ(reward.getScore(), 10);
    EXPECT_EQ(sounds, (std::vector<std::string>{"pop1"}));
    EXPECT_TRUE(banners.empty());
}

TEST_F(ClaimStep, LinesOfFourFiveAndSixFormSpecialsAtTheirRoots) {
    struct Case {
        int length;
        Node::Kind rootKind;
        const char* kind;
        const char* sound;
        const char* banner;
    };
    const Case cases[] = {{4, Node::Kind::BonusFour, "UA", "unstableForm", "4 ATOM BONUS!"},
                          {5, Node::Kind::BonusFive, "BA", "bonusForm", "5 ATOM BONUS!"},
                          {6, Node::Kind::BonusFive, "BA", "bonusForm", "5 ATOM BONUS!"}};
    for (const auto& c : cases) {
        // Board, grid, sounds, banners and score are all renewed, so each length is judged on its
        // own.
        makeBoard(3);
        setGrid(kNoMoveBoard);
        sounds.clear();
        banners.clear();
        reward.reset();
        for (int i = 0; i < c.length; ++i) paint("ared", {{i, 4}});
        // The cell the search starts from becomes the root. It turns into the special atom and is
        // kept, so one atom fewer than the line's length is marked.
        EXPECT_EQ(claim({at(1, 4)}), c.kind) << c.length;
        EXPECT_EQ(at(1, 4)->kind(), c.rootKind);
        EXPECT_FALSE(at(1, 4)->toRemove());
        EXPECT_TRUE(at(1, 4)->isPlayingPreAnimation());
        EXPECT_EQ(marked(Node::Removal::Eliminate), c.length - 1);
        EXPECT_EQ(sounds.front(), c.sound);
        EXPECT_EQ(banners, (std::vector<std::string>{c.banner}));
        EXPECT_EQ(reward.getScore(), c.length == 4 ? 10 : 30);
    }
}

TEST_F(ClaimStep, ABonusRootOfAFourStaysABonusAtomWithoutKind) {
    paint("ared", {{0, 4}, {2, 4}, {3, 4}});
    paint("ared", {{1, 4}}, Node::Kind::BonusFive);
    // The root still performs its own action during the claim. Fixing that action to "BC" makes
    // the banner predictable.
    nextActionIs("BC");
    EXPECT_EQ(claim({at(1, 4)}), "");
    EXPECT_EQ(at(1, 4)->kind(), Node::Kind::BonusFive);
    EXPECT_FALSE(at(1, 4)->toRemove());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "unstableForm"), 0);
    EXPECT_EQ(banners, (std::vector<std::string>{"CASH BONUS!"}));
}

TEST_F(ClaimStep, FourAndFiveInOneStepGiveBAAndTheLastBanner) {
    paint("ared", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    paint("apink", {{0, 5}, {1, 5}, {2, 5}, {3, 5}});
    // The five decides the returned kind although the four is claimed after it, while the last
    // banner is that of the four.
    EXPECT_EQ(claim({at(2, 1), at(1, 5)}), "BA");
    EXPECT_EQ(at(2, 1)->kind(), Node::Kind::BonusFive);
    EXPECT_EQ(at(1, 5)->kind(), Node::Kind::BonusFour);
    EXPECT_EQ(banners.back(), "4 ATOM BONUS!");
    // The four adds 12 here, against 10 when it is the only line claimed.
    EXPECT_EQ(reward.getScore(), 30 + 12);
}

TEST_F(ClaimStep, AnUnstableAtomDrawsFiveAtomsOutsideTheLines) {
    paint("ared", {{2, 3}, {4, 3}});
    paint("ared", {{3, 3}}, Node::Kind::BonusFour);
    EXPECT_EQ(claim({at(3, 3)}), "");
    EXPECT_EQ(marked(Node::Removal::Eliminate), 3);
    EXPECT_EQ(marked(Node::Removal::Shrink), 5);
    for (auto& n : board->nods()) {
        if (n->removal() == Node::Removal::Shrink) {
            EXPECT_FALSE(n->isInGroup);
        }
    }
    // 10 for the line, unstable points 5 × 1 × (1 + 5).
    EXPECT_EQ(reward.getScore(), 10 + 30);
    EXPECT_EQ(sounds, (std::vector<std::string>{"pop1", "unstableUse"}));
    // Both the three cells of the line and the five drawn ones leave the free list, so a later
    // draw cannot pick them again.
    EXPECT_EQ(engine().bonusController().freeCells().size(), 64u - 3 - 5);
}

TEST_F(ClaimStep, DrawsStopWhenNoFreeCellIsLeft) {
    std::vector<Node*> drawn;
    auto& bonus = engine().bonusController();
    bonus.reset();
    bonus.getRandomTiles(drawn, 60);
    // Only four cells are left after the first 60, so this request for ten is cut short instead of
    // repeating cells.
    bonus.getRandomTiles(drawn, 10);
    EXPECT_EQ(drawn.size(), 64u);
    std::sort(drawn.begin(), drawn.end());
    // Sorting puts equal pointers side by side, and std::unique returns the end only if there were
    // none.
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
}

TEST_F(ClaimStep, AShatterSweepsItsColourAndABonusAtomAmongThemGoesOffNext) {
    // A bonus atom in a red line; two more reds outside, one of them a bonus atom.
    paint("ared", {{2, 3}, {4, 3}, {6, 6}});
    paint("ared", {{3, 3}, {0, 0}}, Node::Kind::BonusFive);
    // Only the first draw is fixed. The bonus atom at (0, 0) draws an action of its own once it is
    // swept up, which is why the score below is checked as a minimum.
    nextActionIs("BS");
    EXPECT_EQ(claim({at(3, 3)}), "");
    EXPECT_EQ(marked(Node::Removal::Eliminate), 2);  // the line's bonus atom explodes with it
    EXPECT_EQ(at(3, 3)->removal(), Node::Removal::Explode);
    EXPECT_EQ(at(0, 0)->removal(), Node::Removal::Explode);
    EXPECT_EQ(at(6, 6)->removal(), Node::Removal::Explode);
    // Bonus points (5 + 3) × (B 2 + S 2) whatever the second atom drew.
    EXPECT_GE(reward.getScore(), 10 + 32);
    EXPECT_EQ(sounds.back(), "bonusUse");
}

TEST_F(ClaimStep, GiftCountsAGiftOffADeviceAndShattersOnOne) {
    paint("ared", {{2, 3}, {4, 3}, {6, 6}});
    // The red atom at (6, 6) lies outside the line and tells the two outcomes apart: it stays when
    // a gift is counted and explodes when the colour is swept.
    paint("ared", {{3, 3}}, Node::Kind::BonusFive);
    nextActionIs("BG");
    claim({at(3, 3)});
    EXPECT_EQ(status.giftCount(), 1);
    EXPECT_EQ(banners, (std::vector<std::string>{"GIFT BONUS!"}));
    EXPECT_FALSE(at(6, 6)->toRemove());

    makeBoard(4);
    setGrid(kNoMoveBoard);
    board->setOnDevice(true);
    paint("ared", {{2, 3}, {4, 3}, {6, 6}});
    paint("ared", {{3, 3}}, Node::Kind::BonusFive);
    nextActionIs("BG");
    claim({at(3, 3)});
    EXPECT_EQ(at(6, 6)->removal(), Node::Removal::Explode);
    EXPECT_EQ(status.giftCount(), 1);
}

TEST_F(ClaimStep, CashPaysWithoutFillingTheFlask) {
    paint("ared", {{2, 3}, {4, 3}});
    paint("ared", {{3, 3}}, Node::Kind::BonusFive);
    nextActionIs("BC");
    claim({at(3, 3)});
    EXPECT_EQ(banners, (std::vector<std::string>{"CASH BONUS!"}));
    // 10 (line) + 1000 (cash) + (5 + 3) × 1 bonus atom.
    EXPECT_EQ(reward.getScore(), 1018);
    // The 1000 of cash goes into the score but not into the level points, which get only 10 + 8.
    EXPECT_EQ(status.levelPoints(), 18);
}

TEST_F(ClaimStep, ThePopCounterClimbsAndStaysAtThree) {
    std::vector<std::string> pops;
    // The same controller handles all four claims, so its counter carries on while the grid is
    // laid anew. Clearing the sounds makes front() the pop of the current claim.
    for (int i = 0; i < 4; ++i) {
        setGrid(kNoMoveBoard);
        paint("ared", {{2, 3}, {3, 3}, {4, 3}});
        sounds.clear();
        claim({at(3, 3)});
        pops.push_back(sounds.front());
    }
    EXPECT_EQ(pops, (std::vector<std::string>{"pop1", "pop2", "pop3", "pop3"}));
}
