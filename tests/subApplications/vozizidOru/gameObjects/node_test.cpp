/*
 * Exercises single board nodes, taken with at(column, row) from a lab board whose clock moves by
 * whole frames. Each node reports through events, so the tests attach listeners, start a removal
 * or a change of kind, run frames and then check what arrived and when. Without a view the node
 * ends its own animations after a fixed number of frames. With a view attached it waits to be told
 * that they ended.
 */
#include <gtest/gtest.h>

#include <set>

#include "subApplications/vozizidOru/events/NodeEvent.hpp"
#include "support/LabBoard.hpp"

using namespace labtest;
using vo::events::NodeEvent;

using NodeModel = LabBoard;

TEST_F(NodeModel, WithoutAViewTheModelTimesTheViewsAnimations) {
    struct Case {
        Node::Removal removal;
        int frames;
    };
    const Case cases[] = {{Node::Removal::Eliminate, 4}, {Node::Removal::Explode, Node::EXPLODE_FRAMES},
                          {Node::Removal::Shrink, 35}};
    for (const auto& c : cases) {
        Node* n = at(2, 2);
        int done = 0;
        // The listener has to be in place before the animation starts, since the loop below
        // watches nothing but this counter.
        n->addEventListener(NodeEvent::EXPLODE_COMPLETE, [&](platform::events::Event&) { ++done; });
        n->setRemoval(c.removal);
        EXPECT_TRUE(n->toRemove());
        const auto startFrame = clock.frameCount();
        n->playRemoveAnimation();
        while (!done && clock.frameCount() - startFrame < 100) clock.runFrames(1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(static_cast<int>(clock.frameCount() - startFrame), c.frames) << n->removeAnimationType();
        // The lambda refers to this round's counter and the next round takes the cell at (2, 2)
        // again, so the listener must go before the counter does.
        n->removeAllEventListeners();
    }
    // No type: nothing happens.
    Node* n = at(3, 3);
    // An empty type still leaves toRemove() true, but playing it must not put the node into the
    // removing state.
    n->setRemoveAnimationType("");
    EXPECT_TRUE(n->toRemove());
    n->playRemoveAnimation();
    EXPECT_FALSE(n->isRemoving());
}

TEST_F(NodeModel, TheBirthOfASpecialKindLastsEighteenFrames) {
    Node* n = at(4, 4);
    std::vector<std::string> seen;
    for (auto* t : {NodeEvent::KIND_CHANGED, NodeEvent::PRE_ANIMATION_COMPLETE, NodeEvent::SELECTED_CHANGED})
        n->addEventListener(t, [&](platform::events::Event& e) { seen.push_back(e.type()); });
    // Gives the first SELECTED_CHANGED in the expected list; the second comes from the deselection
    // that the change of kind causes.
    n->setSelected(true);
    n->setBonusType(Node::BONUS_FOUR, true);
    EXPECT_STREQ(n->bonusType(), "BONUS_FOUR");
    EXPECT_TRUE(n->isBonus());
    EXPECT_FALSE(n->selected());  // a change of kind deselects
    EXPECT_TRUE(n->isPlayingPreAnimation());
    // 17 frames leave the birth running and one more ends it, which pins the length to exactly 18.
    clock.runFrames(17);
    EXPECT_TRUE(n->isPlayingPreAnimation());
    clock.runFrames(1);
    EXPECT_FALSE(n->isPlayingPreAnimation());
    // The same kind again changes nothing, with or without the birth.
    n->setBonusType(Node::BONUS_FOUR, true);
    EXPECT_FALSE(n->isPlayingPreAnimation());
    n->setBonusType("SOMETHING", false);
    EXPECT_STREQ(n->bonusType(), "BONUS_FOUR");
    EXPECT_EQ(seen, (std::vector<std::string>{"SELECTED_CHANGED", "SELECTED_CHANGED", "KIND_CHANGED",
                                              "PRE_ANIMATION_COMPLETE"}));
}

TEST_F(NodeModel, AnAttachedViewReportsTheEnds) {
    Node* n = at(1, 1);
    n->attachView();
    int done = 0;
    n->addEventListener(NodeEvent::EXPLODE_COMPLETE, [&](platform::events::Event&) { ++done; });
    n->setBonusType(Node::BONUS_FIVE, true);
    n->setRemoval(Node::Removal::Explode);
    n->playRemoveAnimation();
    // Far more than the 18 frames of a birth, so a model that still timed itself would have
    // finished by now.
    clock.runFrames(100);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(n->isPlayingPreAnimation());
    n->preAnimationComplete();
    n->removeAnimationComplete();
    n->removeAnimationComplete();  // once only
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(n->isPlayingPreAnimation());
    n->detachView();
    EXPECT_FALSE(n->viewAttached());
}

TEST_F(NodeModel, ActionsComeFromTheBoardsStream) {
    std::set<std::string> seen;
    // Each call may answer differently, so 200 calls collect the distinct answers; only the
    // presence of these two is required.
    for (int i = 0; i < 200; ++i) seen.insert(at(0, 0)->action());
    EXPECT_TRUE(seen.count("BS") && seen.count("BC"));
}
