/*
 * Gives board tests a fixture with a manual clock, a count-down that does not run by itself and
 * lists of what the board reported. SetUp makes a board from a fixed seed; a test then writes its
 * cells from letter grids, acts on the board or engine(), steps the clock with framesUntil() or
 * settle(), and reads grid() and the lists. One set of eight letters serves for writing and
 * reading cells, so a grid can be compared with the texts that set it.
 */
#pragma once
// A board on the manual clock with a recorder of what it tells the scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Juggler.hpp"
#include "platform/testing/ManualClock.hpp"
#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"
#include "subApplications/vozizidOru/controllers/NodeController.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/enum/Levels.hpp"
#include "subApplications/vozizidOru/enum/StatusObject.hpp"
#include "subApplications/vozizidOru/events/CollapseEvent.hpp"
#include "subApplications/vozizidOru/events/FeedbackEvent.hpp"
#include "subApplications/vozizidOru/gameObjects/Board.hpp"

namespace labtest {

namespace vo = subApplications::vozizidOru;
using vo::gameObjects::Board;
using vo::gameObjects::Node;

// A board of three colours (b, g, o) with no line and no move; tests draw
// their cases in the other colours over it.
inline const char* const kNoMoveBoard[8] = {"bgobgobg", "gobgobgo", "obgobgob", "bgobgobg",
                                            "gobgobgo", "obgobgob", "bgobgobg", "gobgobgo"};

// The position in the string is the colour index, so 'b' is 0 and 'p' is 3. A letter not found,
// such as '.', ends up as -1, which letterOf() turns back into '.'.
inline int colourOf(char c) {
    const std::string letters = "bgopurwy";
    return static_cast<int>(letters.find(c));
}

inline char letterOf(const Node& n) { return n.colorIndex() < 0 ? '.' : "bgopurwy"[n.colorIndex()]; }

// A count-down that only counts what is asked of it.
struct CountDown : vo::ITimerHandler {
    // Only the seconds are kept. They do not run down with the clock, so getTime() gives the same
    // value until init() is called again or a test sets `time`.
    void init(double, double seconds, int32_t, bool, std::optional<std::string>) override { time = seconds; }
    void resetTimer() override {}
    void startTimer() override { ++starts; }
    void stopTimer() override { ++stops; }
    double getTime() const override { return time; }
    void setDefaultColor(int32_t) override {}
    void setWarningColor(int32_t) override {}
    int32_t defaultColor() const override { return 0; }
    int32_t warningColor() const override { return 0; }
    void setLabelTextField(const std::shared_ptr<gameBase::interfaces::ILabelTextField>&) override {}
    std::shared_ptr<gameBase::interfaces::ILabelTextField> labelTextField() const override { return nullptr; }
    void cleanup() override {}
    double time = 0;
    int stops = 0, starts = 0;
};

class LabBoard : public ::testing::Test {
protected:
    void SetUp() override {
        // The accessor's state is static, so it is reset before and after each test to keep one
        // test from seeing what another left there.
        vo::ServiceUtilityAccessor::resetForTests();
        reward.setZuzerodiRatio(0.005);
        // The count-down is in place before makeBoard() hands the status to a board and creates a
        // level with it.
        status.setCountDown(&countDown);
        makeBoard(1);
    }
    void TearDown() override {
        if (board) board->cleanup();
        vo::ServiceUtilityAccessor::resetForTests();
    }

    // Can be called again within a test for another seed or level. The old board is cleaned up
    // first, and the recorded lists are not cleared, so events of the new board follow those of
    // the old one.
    void makeBoard(uint64_t seed, int levelId = 0) {
        if (board) board->cleanup();
        board = std::make_shared<Board>(&status, std::make_shared<vo::utils::RandomStream>(seed));
        level = levels.incrementLevel(levelId);
        board->createLevel(level);
        // Listening starts after createLevel(), so whatever the board dispatches while it fills
        // the level is not recorded. A new board has a new node controller, which is why the
        // listeners are added each time.
        listen();
    }

    // rows: 8 texts of 8 colour letters; kinds (optional): '.', '4', '5'.
    void setGrid(const char* const rows[8], const char* const kinds[8] = nullptr) {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                // Texts are indexed row first, but getNodeAt takes the column first: rows[2][5] is
                // the cell at column 5, row 2.
                Node* n = board->getNodeAt(c, r);
                n->setColorIndex(colourOf(rows[r][c]));
                Node::Kind k = Node::Kind::None;
                if (kinds && kinds[r][c] == '4') k = Node::Kind::BonusFour;
                if (kinds && kinds[r][c] == '5') k = Node::Kind::BonusFive;
                n->setKind(k, false);
                // The children are built last, when both the colour and the kind of the node are
                // set.
                n->buildChildren();
            }
    }

    std::vector<std::string> grid() const {
        std::vector<std::string> rows;
        for (int r = 0; r < 8; ++r) {
            std::string s;
            for (int c = 0; c < 8; ++c) s += letterOf(*board->getNodeAt(c, r));
            rows.push_back(s);
        }
        return rows;
    }

    Node* at(int c, int r) const { return board->getNodeAt(c, r); }

    // Gives the cells a colour and a kind.
    void paint(const char* colour, std::vector<std::pair<int, int>> cells, Node::Kind kind = Node::Kind::None) {
        for (auto [c, r] : cells) {
            at(c, r)->setColorId(colour);
            at(c, r)->setKind(kind, false);
        }
    }
    vo::controllers::NodeController& engine() const { return *board->nodeController(); }

    void listen() {
        using vo::events::FeedbackEvent;
        auto feedback = [this](platform::events::Event& e) {
            auto& f = static_cast<FeedbackEvent&>(e);
            if (e.type() == FeedbackEvent::PLAY_SOUND) sounds.push_back(f.text);
            else if (e.type() == FeedbackEvent::SHOW_BANNER) banners.push_back(f.text);
            // Entries are "type:text" here and "type@time" for turn events, with ":bonus" before
            // the '@' on a completed collapse. Both kinds share one log, so their relative order
            // can be tested.
            log.push_back(e.type() + ":" + f.text);
        };
        for (auto* t : {FeedbackEvent::PLAY_SOUND, FeedbackEvent::SHOW_BANNER, FeedbackEvent::INVALID_MOVE})
            board->addEventListener(t, feedback);
        auto turn = [this](platform::events::Event& e) {
            std::string s = e.type();
            if (e.type() == vo::events::CollapseEvent::COLLAPSE_COMPLETE) {
                collapses.push_back(static_cast<vo::events::CollapseEvent&>(e).bonusType());
                s += ":" + collapses.back();
            }
            log.push_back(s + "@" + std::to_string(static_cast<int>(clock.now())));
            // turnEvents keeps the bare types without times, for tests that care only about the
            // order.
            turnEvents.push_back(e.type());
        };
        for (auto* t : {vo::controllers::NodeController::START_SWAP_FOR_FOUND_GROUP,
                        vo::controllers::NodeController::SWAP_BACK_COMPLETE,
                        vo::events::CollapseEvent::COLLAPSE_COMPLETE})
            board->nodeController()->addEventListener(t, turn);
    }

    // Runs frames until `done` holds, at most `maxFrames`; fails naming what
    // it waited for rather than hanging.
    ::testing::AssertionResult framesUntil(const std::function<bool()>& done, int maxFrames, const char* what) {
        // The condition is tested before each frame and once more after the last, so an event in
        // the final frame still counts, and with maxFrames 0 it is tested without running any
        // frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return ::testing::AssertionSuccess();
            clock.runFrames(1);
        }
        if (done()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << what << " did not happen within " << maxFrames << " frames";
    }

    // Runs frames until the turn engine is idle (at most a minute of play).
    void settle() {
        // The limit is 24 * 60 = 1440 frames. A failed ASSERT only leaves settle() itself, so the
        // calling test goes on unless it checks for the failure.
        for (int i = 0; i < 24 * 60 && engine().busy(); ++i) clock.runFrames(1);
        ASSERT_FALSE(engine().busy()) << "the turn never ended";
    }

    platform::testing::ManualClock clock;
    platform::anim::AnimationDriver driver;
    // Declared before status, whose initializer takes its address. The board is given &status and
    // comes later still, so it is released before either of them.
    vo::RewardData reward;
    vo::enum_::StatusObject status{&reward};
    CountDown countDown;
    vo::enum_::Levels levels;
    vo::gameStates::LevelPtr level;
    std::shared_ptr<Board> board;
    std::vector<std::string> sounds, banners, log, turnEvents, collapses;
};

}  // namespace labtest
