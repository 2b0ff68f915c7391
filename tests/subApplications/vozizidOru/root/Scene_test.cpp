/*
 * Plays the whole lab scene on a hand-driven clock, without the shell around it. Moves are made
 * only while the scene waits for one, frames carry the animations and the count-down, and 24
 * frames make one tick. The tests follow a level to its end board, a time-out to the explosion and
 * CLOSE, and an early exit. They also check that steps still pending at an exit do not happen
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameBase/rewardData/TimerHandler.hpp"
#include "platform/gpu/Button.hpp"
#include "platform/gpu/TextField.hpp"
#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"
#include "subApplications/vozizidOru/gameObjects/BoardView.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Background.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/Explosion.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/LevelBoard.hpp"
#include "subApplications/vozizidOru/gameObjects/gameView/TumletCharacter.hpp"
#include "subApplications/vozizidOru/gameObjects/ui/UI.hpp"
#include "support/LabScene.hpp"

using namespace subApplications::vozizidOru;
using namespace platform;

namespace {

// Searches the level board's display tree depth first for a text field of this name. The lambda is
// held in a std::function so that it can call itself. An empty answer means no board, no such
// field or an empty text.
std::string fieldText(gameObjects::gameView::LevelBoard& board, const char* name) {
    std::function<std::string(display::DisplayObjectContainer&)> find = [&](display::DisplayObjectContainer& c) {
        for (auto& ch : c.children()) {
            if (ch->name() == name)
                if (auto* t = dynamic_cast<gpu::TextField*>(ch.get())) return t->text();
            if (auto* cc = dynamic_cast<display::DisplayObjectContainer*>(ch.get())) {
                auto s = find(*cc);
                // An empty result counts as not found, so the search goes on with the next
                // sibling.
                if (!s.empty()) return s;
            }
        }
        return std::string();
    };
    return board.board() ? find(*board.board()) : std::string();
}

// Plays moves, each after the player has looked at the board for `think`
// frames, until the level-complete board shows; answers the frames used.
int playToLevelBoard(testsupport::LabScene& s, int think = 30, int limit = 24 * 200) {
    // Only frames in which the scene waits are counted towards the look: with think = 30 the move
    // comes on the 31st such frame.
    int f = 0, waited = 0;
    for (; f < limit; ++f) {
        auto* lb = s.scene().levelBoard();
        if (lb && lb->parent()) break;
        if (s.scene().waitingForMove() && ++waited > think) {
            s.playOneMove();
            waited = 0;
        }
        s.frames(1);
    }
    // Equals the limit if no board came up, so callers check the board themselves.
    return f;
}

void pressNextLevel(testsupport::LabScene& s) {
    auto* lb = s.scene().levelBoard();
    // Goes through the button's own event where there is a button, and otherwise takes the board
    // away directly.
    if (lb->button()) lb->button()->dispatchEvent(std::make_shared<events::Event>(gpu::Button::TRIGGERED));
    else s.scene().removeLevelBoard();
}

}  // namespace

TEST(Scene, PlaysLevelOneToItsEndThenTimesOutAndExplodes) {
    testsupport::LabScene s(1280, 800);
    int closes = 0;
    events::Listener onClose = [&](events::Event&) { ++closes; };
    s.scene().addEventListener(VozizidOruGame::CLOSE, onClose);
    auto* hud = s.scene().hud();
    ASSERT_NE(hud, nullptr) << "a device has the HUD";
    s.scene().replay();
    EXPECT_EQ(s.reward->getLevel(), 1);
    EXPECT_TRUE(s.scene().waitingForMove());

    playToLevelBoard(s);
    ASSERT_TRUE(s.scene().levelBoard() && s.scene().levelBoard()->parent()) << "level 1 ends before its count-down";
    auto* board = s.scene().levelBoard();
    // Level ids start at 0 while the shown numbers start at 1, so id 1 is level 2.
    EXPECT_EQ(s.scene().levelId(), 1) << "the next level is already set up";
    EXPECT_EQ(s.reward->getLevel(), 2);
    EXPECT_EQ(hud->levelsDisplay()->textField()->text(), "Level 2");
    EXPECT_EQ(fieldText(*board, "level_txt"), "Level 1 Complete");
    EXPECT_EQ(fieldText(*board, "bonusLabel_txt"), "Level Bonus:");
    int secondsLeft = int(s.reward->getTimerHandler()->getTime());
    EXPECT_GT(secondsLeft, 0);
    EXPECT_LT(secondsLeft, 90);
    // The factor is the number of the new level, as the level has already moved on: 40 s left
    // would give 2 × 40 = 80.
    EXPECT_EQ(fieldText(*board, "bonus_txt"), std::to_string(2 * secondsLeft));
    EXPECT_FALSE(s.scene().waitingForMove());
    int scoreAtBoard = s.reward->getScore();
    // At least the 300 points of level 1's target plus the bonus.
    EXPECT_GE(scoreAtBoard, 300 + 2 * secondsLeft);

    pressNextLevel(s);
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_TRUE(s.scene().waitingForMove());
    // The time field still shows level 1's seconds until the first tick.
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), std::to_string(secondsLeft));
    // One tick: level 2 starts at 80, so the field goes to 79.
    s.frames(24);
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "79");

    // Nobody plays level 2: the count-down runs out after 80 ticks, and one
    // tick after "0" the lab explodes.
    s.frames(24 * 79);
    EXPECT_EQ(hud->timerDisplay()->textField()->text(), "0");
    EXPECT_EQ(s.scene().explosion(), nullptr);
    // Showing 0 is not yet the end; the explosion needs this one further tick.
    s.frames(24);
    ASSERT_NE(s.scene().explosion(), nullptr);
    EXPECT_TRUE(s.scene().explosion()->isPlaying());
    EXPECT_EQ(s.scene().getChildIndex(s.scene().burntBackground()), 1);
    EXPECT_FALSE(s.scene().boardView()->visible());
    EXPECT_TRUE(s.scene().character()->smudged());
    // CLOSE is due about 160 frames after the explosion starts: not yet at 158, but sent by 160.
    s.frames(158);
    EXPECT_EQ(closes, 0);
    s.frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(s.reward->getScore(), scoreAtBoard);
    EXPECT_EQ(s.reward->getZuzerodi(), int(std::floor(scoreAtBoard * 0.005)));

    // The end of play stops everything; a new game starts at level 1 on the
    // same scene, without the burnt lab.
    s.scene().exitGameViaTopBar();
    EXPECT_EQ(s.scene().explosion()->parent(), nullptr);
    EXPECT_FALSE(s.scene().character()->smudged());
    s.frames(24 * 10);
    EXPECT_EQ(closes, 1);
    s.scene().replay();
    EXPECT_EQ(s.scene().levelId(), 0);
    EXPECT_EQ(s.scene().burntBackground()->parent(), nullptr);
    EXPECT_TRUE(s.scene().boardView()->visible());
}

TEST(Scene, ClosingDuringTheLevelEndCancelsTheNextLevel) {
    testsupport::LabScene s(1024, 768);
    s.scene().replay();
    for (int f = 0; f < 24 * 90; ++f) {
        // Looks for the short gap at the end of a level: the board is locked, the last animation
        // is over and the target is reached, but the next level is not set up yet. Exiting at any
        // other time would not test the cancelling.
        if (!s.scene().board()->enabled() && !s.scene().waitingForMove() &&
            s.scene().board()->nodeController()->outstandingAnimations() == 0 && s.status->checkForNextLevel())
            break;
        if (s.scene().waitingForMove()) s.playOneMove();
        s.frames(1);
    }
    // The loop can also end by running out of frames, so the gap has to be confirmed.
    ASSERT_TRUE(s.status->checkForNextLevel());
    s.scene().exitGameViaTopBar();
    // Time enough for a pending level change to show itself, had it survived the exit.
    s.frames(24 * 5);
    EXPECT_EQ(s.scene().levelId(), 0) << "no next level after the end of play";
    EXPECT_EQ(s.scene().levelBoard(), nullptr);
}

TEST(Scene, NoMovesAndTimeEndAreIgnoredUnlessWaitingForAMove) {
    testsupport::LabScene s(1280, 800);
    int closes = 0;
    events::Listener onClose = [&](events::Event&) { ++closes; };
    s.scene().addEventListener(VozizidOruGame::CLOSE, onClose);
    s.scene().replay();
    // After the exit the scene no longer waits for a move, so the time-over call that follows must
    // be ignored.
    s.scene().exitGameViaTopBar();
    s.scene().timeOver();
    s.frames(24 * 10);
    EXPECT_EQ(s.scene().explosion(), nullptr);
    EXPECT_EQ(closes, 0);
}
