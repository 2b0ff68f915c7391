// Buttons: which callback a click runs (the callback handler's rules), the
// record emptied after it, the box closed last; the label button's layout,
// frames and click sound.
#include <gtest/gtest.h>

#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "services/systemDialogueService/dialogue/web/WebDialogue.hpp"
#include "support/DialogueWorld.hpp"

namespace {

using namespace services::systemDialogueService;
using dialogue::DialogueParamKeys;
using platform::base::Value;
namespace display = platform::display;

// The world is a device by default, so box() gets device boxes. Callbacks write to the shared list
// of calls, which has to be cleared between cases.
struct Buttons : ::testing::Test {
    testsupport::DialogueWorld world;
    std::vector<std::string> calls;
    void SetUp() override { world.start(); }

    // A callback that notes its name and its arguments.
    Value note(const std::string& name) {
        // The name is captured by value because the callback runs long after note() has returned.
        return dialogue::dialogueCallback([this, name](const std::vector<Value>& args) {
            std::string line = name + "(";
            // A comma goes before each argument but the first: 1 and "a" give "ok(1,a)", and no
            // arguments give "ok()".
            for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i].toString();
            calls.push_back(line + ")");
        });
    }
    std::shared_ptr<dialogue::mobile::MobileDialogue> box(uint32_t type, const dialogue::DialogueParamsPtr& params) {
        return std::dynamic_pointer_cast<dialogue::mobile::MobileDialogue>(
            world.service->showPopupMessage("Choose", "", type, 2, params));
    }
    void press(const std::shared_ptr<dialogue::mobile::MobileDialogue>& b, size_t index) {
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // goes on to its own checks without a click.
        ASSERT_LT(index, b->buttons().size());
        auto centre = world.centreOf(*b->buttons()[index]);
        world.click(centre.x, centre.y);
    }
};

TEST_F(Buttons, EachButtonRunsTheFirstMatchingRule) {
    struct Case {
        const char* name;
        uint32_t type;
        size_t button;  // 0 OK / Yes, 1 No / Cancel
        std::vector<std::pair<const char*, Value>> record;
        std::vector<std::string> want;
    };
    auto args = [](std::vector<Value> v) { return dialogue::dialogueArgs(std::move(v)); };
    // An empty object is enough: what the rules look at is whether a scope is present, since the
    // callbacks never read it.
    const Value scope = Value::object();
    // Each row is a record and the call it has to cause. A scope with arguments outranks a bare
    // callback: Yes with a bare yesCallback and a full set of ok entries runs "ok(3)". Arguments
    // without a scope are dropped for OK and No, but Yes hands them on. A list printed as one
    // argument looks the same as its elements, "yes(1,2)" both times, so this table cannot tell
    // those two apart.
    std::vector<Case> cases = {
        {"informational OK", 1, 0, {{"okCallback", note("ok")}}, {"ok()"}},
        {"OK with scope and arguments", 3, 0,
         {{"okCallback", note("ok")}, {"okScope", scope}, {"okArgs", args({Value(1), Value("a")})}}, {"ok(1,a)"}},
        {"OK with arguments but no scope", 1, 0, {{"okCallback", note("ok")}, {"okArgs", args({Value(1)})}}, {"ok()"}},
        {"Cancel", 3, 1, {{"okCallback", note("ok")}, {"cancelCallback", note("cancel")}}, {"cancel()"}},
        {"Yes runs okCallback when it is the only one", 2, 0, {{"okCallback", note("ok")}}, {"ok()"}},
        {"No then runs nothing", 2, 1, {{"okCallback", note("ok")}}, {}},
        {"Yes with arguments but no scope passes the list", 2, 0,
         {{"yesCallback", note("yes")}, {"yesArgs", args({Value(1), Value(2)})}}, {"yes(1,2)"}},
        {"Yes with scope passes the elements", 2, 0,
         {{"yesCallback", note("yes")}, {"yesScope", scope}, {"yesArgs", args({Value(1), Value(2)})}}, {"yes(1,2)"}},
        {"ok's scope and arguments win over a bare yesCallback", 2, 0,
         {{"yesCallback", note("yes")}, {"okCallback", note("ok")}, {"okScope", scope}, {"okArgs", args({Value(3)})}},
         {"ok(3)"}},
        {"No with arguments but no scope calls without them", 2, 1,
         {{"noCallback", note("no")}, {"noArgs", args({Value(5)})}}, {"no()"}},
        {"No falls back to cancel's scope and arguments", 2, 1,
         {{"noCallback", note("no")}, {"cancelCallback", note("cancel")}, {"cancelScope", scope}, {"cancelArgs", args({Value(4)})}},
         {"cancel(4)"}},
        {"No falls back to cancelCallback", 2, 1, {{"cancelCallback", note("cancel")}}, {"cancel()"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        // A new record for each case, as a click leaves the old one empty. The test's pointer
        // outlives the box, so it can see that.
        auto params = dialogue::makeDialogueParams();
        for (const auto& [k, v] : c.record) params->set(k, v);
        auto b = box(c.type, params);
        ASSERT_TRUE(b) << c.name;
        // Cleared after the box is up, so that what showing it signalled is not counted; the click
        // then has to signal the removal and nothing else.
        world.events.ids.clear();
        press(b, c.button);
        EXPECT_EQ(calls, c.want) << c.name;
        EXPECT_TRUE(params->empty()) << c.name;
        EXPECT_EQ(world.events.ids, (std::vector<std::string>{"POPUP_REMOVED"})) << c.name;
        EXPECT_EQ(world.service->displayedPopupCount(), 0u) << c.name;
    }
    // The "yesArgs as one argument" case: the callback got one array value.
    calls.clear();
    auto params = dialogue::makeDialogueParams();
    // Starting at −1 tells a callback that did not run from one that ran without arguments, which
    // would give 0.
    int count = -1;
    params->set("yesCallback", dialogue::dialogueCallback([&](const std::vector<Value>& a) {
                    count = int(a.size());
                    EXPECT_TRUE(a.at(0).isArray());
                }));
    params->set("yesArgs", dialogue::dialogueArgs({Value(1), Value(2)}));
    press(box(2, params), 0);
    EXPECT_EQ(count, 1);
}

TEST_F(Buttons, WithoutARecordAButtonOnlyClosesItsBox) {
    auto b = box(3, nullptr);
    // Index 1 is Cancel. With a null record there is nothing to look up or empty, and the click
    // still has to close the box.
    press(b, 1);
    EXPECT_EQ(world.service->displayedPopupCount(), 0u);
    EXPECT_EQ(b->numChildren(), 0);  // destroyed
}

TEST_F(Buttons, ACallbackThatOpensABoxLeavesTheNewBoxOnScreen) {
    auto params = dialogue::makeDialogueParams();
    // The callback runs while its own box is still open, so for a moment there are two. The
    // removal that follows has to take the box that was clicked; taking whichever is current would
    // close "Next".
    params->set("okCallback", dialogue::dialogueCallback([this] { world.service->showPopupMessage("Next", "", 1, 2); }));
    press(box(1, params), 0);
    ASSERT_EQ(world.service->displayedPopupCount(), 1u);
    EXPECT_EQ(world.service->currentDialogueWindow()->prompt(), "Next");
    EXPECT_TRUE(world.service->isPopupDisplayed());
}

TEST_F(Buttons, LabelsFollowTheRecordExceptOnOkAndCancel) {
    auto labels = [](const std::vector<std::shared_ptr<dialogue::BasicButton>>& buttons) {
        std::vector<std::string> out;
        for (auto& b : buttons) out.push_back(b->label()->text());
        return out;
    };
    // Makes a fresh record for every box, so that no box sees one that another has used.
    auto params = [] {
        auto p = dialogue::makeDialogueParams();
        p->set("okText", Value("Sure"));
        p->set("yesText", Value("Leave"));
        p->set("noText", Value(""));
        return p;
    };
    EXPECT_EQ(labels(box(1, params())->buttons()), (std::vector<std::string>{"Sure"}));
    // An empty noText counts as no text, so the button falls back to "No", while yesText is taken
    // as given.
    EXPECT_EQ(labels(box(2, params())->buttons()), (std::vector<std::string>{"Leave", "No"}));
    // The same record holds okText "Sure", which the single OK button used above; next to Cancel
    // it is ignored.
    EXPECT_EQ(labels(box(3, params())->buttons()), (std::vector<std::string>{"OK", "Cancel"}));
    // The flag is read when a box is made, so from here on the service gives web boxes. They have
    // to follow the same label rule.
    world.device->device = false;
    auto web = std::dynamic_pointer_cast<dialogue::web::WebDialogue>(world.service->showPopupMessage("w", "", 3, 2, params()));
    ASSERT_TRUE(web);
    EXPECT_EQ(labels(web->buttons()), (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(Buttons, TheLabelButtonStretchesToItsLabelAndCentresIt) {
    dialogue::BasicButton shortOne("OK"), longOne("A much longer label");
    for (auto* b : {&shortOne, &longOne}) {
        // The button's first child is its skin, which holds the named parts. The raw pointers stay
        // valid because the skin goes on owning the parts.
        auto* mid = dynamic_cast<display::DisplayObjectContainer*>(b->getChildAt(0).get())->getChildByName("midPart").get();
        auto* right = dynamic_cast<display::DisplayObjectContainer*>(b->getChildAt(0).get())->getChildByName("rightPart").get();
        // Say the label is 40.2 wide: the middle part becomes 41. If it starts at 10, the right
        // part starts at 10 + 41 − 1 = 50, overlapping by one pixel so that no gap shows.
        EXPECT_DOUBLE_EQ(mid->width(), std::ceil(b->label()->width()));
        EXPECT_DOUBLE_EQ(right->x(), mid->x() + mid->width() - 1);
        // The face leaves out part of the skin's edge: a right part 12 wide at 50 gives 50 + 12 −
        // 2 = 60. A label of 40.2 then sits at floor(19.8 / 2) = 9, on a whole pixel.
        EXPECT_DOUBLE_EQ(b->faceWidth(), right->x() + right->width() - 2);
        EXPECT_DOUBLE_EQ(b->faceHeight(), mid->height() - 8 - 4);
        EXPECT_DOUBLE_EQ(b->label()->x(), std::floor((b->faceWidth() - b->label()->width()) / 2));
        EXPECT_TRUE(b->buttonMode);
        EXPECT_FALSE(b->mouseChildren);
    }
    EXPECT_GT(longOne.width(), shortOne.width() + 100);
}

TEST_F(Buttons, StatesShowOverAndDownFrames) {
    world.device->device = false;
    auto web = std::dynamic_pointer_cast<dialogue::web::WebDialogue>(world.service->showPopupMessage("w", "", 1, 2));
    auto& button = *web->buttons().at(0);
    // Looks the part up again on each call and reads its frame, which is 1 at rest, 2 under the
    // pointer and 3 while pressed.
    auto frame = [&] {
        auto skin = std::dynamic_pointer_cast<display::DisplayObjectContainer>(button.getChildAt(0));
        return std::dynamic_pointer_cast<display::MovieClip>(skin->getChildByName("midPart"))->currentFrame();
    };
    EXPECT_EQ(frame(), 1);
    auto c = world.centreOf(button);
    // Single pointer steps are used because a complete click would close the box before its frames
    // could be read.
    world.display->input().pointerMove(c.x, c.y);
    EXPECT_EQ(frame(), 2);
    world.display->input().pointerDown(c.x, c.y);
    EXPECT_EQ(frame(), 3);
    // Leaving while pressed goes straight back to the resting frame; the button does not stay down
    // until the release.
    world.display->input().pointerMove(5, 5);  // out, still pressed
    EXPECT_EQ(frame(), 1);
}

TEST_F(Buttons, AClickPlaysTheClickSound) {
    auto b = box(1, nullptr);
    // Counted before the press, as earlier sounds may have left channels behind. The click also
    // destroys the box, so the sound has to start in spite of its button being gone.
    const size_t before = world.audio->channels().size();
    press(b, 0);
    world.frames(3);
    EXPECT_EQ(world.audio->channels().size(), before + 1);
}

}  // namespace
