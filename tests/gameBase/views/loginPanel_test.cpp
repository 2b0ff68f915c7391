/*
 * Drives the log-in panel as a player would, through focus, typed characters, key presses and
 * clicks, and reads the result from its fields, buttons and notes. The Panel fixture puts one view
 * on a stage over a world whose reward, network and access the view consults. Most checks circle
 * around one rule: Send is on while both fields hold text other than their placeholders and the
 * view is enabled. The password field adds masking, which is on for real input and off for the
 * placeholder.
 */
#include <gtest/gtest.h>

#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/views/StandAloneGameView.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/GameBaseViews.hpp"

using gameBase::views::StandAloneGameView;
using platform::display::TextField;

namespace {

// The view keeps a raw pointer to the world's access object, so the world is declared first and is
// destroyed last.
struct Panel {
    // The reward is filled in before the view is made, because the first test reads the amount
    // without asking for a refresh: 7400 * 0.005 = 37, shown as "37 PC".
    explicit Panel(int zuzeRodiScore = 7400) : world(1280, 800) {
        world.reward->setZuzerodiRatio(0.005);
        world.reward->setScore(zuzeRodiScore);
        view = std::make_shared<StandAloneGameView>(nullptr, world.clip("standAlonePanelLandscape"), world.access.get());
        stage.addChild(view);
        view->setEnabled(true);
    }
    // The view leaves the stage first and is then cleaned up, while the stage and the world both
    // still exist.
    ~Panel() {
        stage.removeChildren();
        view->cleanup();
    }
    // Button 1 is Send and button 0 is Back. An enabled button has its hand cursor, so buttonMode
    // stands for the enabled state here.
    bool sendEnabled() const { return view->uiButtons()[1]->buttonMode; }
    void focus(TextField& f) { stage.setFocus(&f); }
    // Focusing comes first because it clears a placeholder; text typed earlier survives it.
    // Characters go in one at a time, as from a keyboard, so the length limit is met in the middle
    // of a long text.
    void type(TextField& f, const std::string& text) {
        focus(f);
        for (char c : text) f.insertText(std::string(1, c));
    }
    // Looks in the clip's "middle" container, where both the amount and its shadow are kept. A
    // missing child would make a cast give null and the test crash rather than fail.
    std::string cash(const char* name) {
        auto middle = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(view->screenAsset())
                ->getChildByName("middle"));
        return std::dynamic_pointer_cast<TextField>(middle->getChildByName(name))->text();
    }
    testsupport::GameBaseViews world;
    platform::display::Stage stage{1280, 800};
    std::shared_ptr<StandAloneGameView> view;
};

}  // namespace

TEST(StandAloneGameView, ShowsTheZuzeRodiToBeSent) {
    Panel panel;
    EXPECT_EQ(panel.cash("cashTxt"), "37 PC");
    EXPECT_EQ(panel.cash("cashShadowTxt"), "37 PC");
    panel.world.reward->setScore(0);
    // A new score isn't picked up by itself in this test; the view is told to read the reward
    // again.
    panel.view->showZuzerodi();
    EXPECT_EQ(panel.cash("cashTxt"), "0 PC");
    EXPECT_EQ(panel.view->buttonLabels(), (std::vector<std::string>{"Back", "Send"}));
}

TEST(StandAloneGameView, PlaceholdersMaskingAndSend) {
    Panel panel;
    auto& user = *panel.view->userNameInput();
    auto& password = *panel.view->passwordInput();
    EXPECT_EQ(user.text(), "User Name");
    EXPECT_EQ(password.text(), "Password");
    EXPECT_EQ(user.getTextFormat().color, 0x999999u);
    EXPECT_FALSE(password.displayAsPassword());
    EXPECT_FALSE(panel.sendEnabled());

    panel.type(user, "tumlet");
    EXPECT_EQ(user.text(), "tumlet");
    EXPECT_FALSE(panel.sendEnabled());  // the password still shows its placeholder
    panel.focus(password);
    EXPECT_EQ(password.text(), "");
    EXPECT_TRUE(password.displayAsPassword());
    password.insertText("s");
    // One character is enough, since both fields now hold something other than their placeholders.
    EXPECT_TRUE(panel.sendEnabled());
    EXPECT_TRUE(password.displayAsPassword());

    // Leaving the password field empty brings its placeholder back, in clear.
    password.handleKey(platform::display::keys::BACKSPACE);
    // Deleting the last character turns Send off at once, before the field loses focus and shows
    // its placeholder again.
    EXPECT_FALSE(panel.sendEnabled());
    panel.focus(user);
    EXPECT_EQ(password.text(), "Password");
    EXPECT_FALSE(password.displayAsPassword());
    EXPECT_EQ(password.getTextFormat().color, 0x999999u);

    // Typing the placeholder's own words keeps Send off.
    panel.focus(user);
    // The field still holds "tumlet", so it is selected whole and the typing replaces it instead
    // of adding to it.
    user.setSelection(0, user.length());
    panel.type(user, "User Name");
    panel.type(password, "secret");
    EXPECT_FALSE(panel.sendEnabled());
}

TEST(StandAloneGameView, FieldsTakeTwentyCharacters) {
    Panel panel;
    auto& user = *panel.view->userNameInput();
    panel.type(user, "abcdefghijklmnopqrstuvwxyz");
    // Of the 26 letters the first twenty, a to t, are kept; the rest are dropped.
    EXPECT_EQ(user.text(), "abcdefghijklmnopqrst");
}

TEST(StandAloneGameView, DisablingAndEnablingTheView) {
    Panel panel;
    panel.view->setEnabled(false);
    EXPECT_FALSE(panel.view->uiButtons()[0]->buttonMode);
    EXPECT_FALSE(panel.sendEnabled());
    panel.view->setEnabled(true);
    EXPECT_TRUE(panel.view->uiButtons()[0]->buttonMode);
    // Enabling the view turns Back on again, but Send still has to pass the check of the two
    // fields.
    EXPECT_FALSE(panel.sendEnabled());  // a placeholder is still shown
}

TEST(StandAloneGameView, TypedTextStaysBetweenOpeningsButThePasswordLeavesWithTheAttempt) {
    Panel panel;
    auto& user = *panel.view->userNameInput();
    auto& password = *panel.view->passwordInput();
    panel.type(user, "tumlet");
    panel.type(password, "secret");
    panel.focus(user);
    // Losing focus unmasks the field when it falls back to its placeholder, not when it holds a
    // typed password.
    EXPECT_TRUE(password.displayAsPassword());
    // Back and open again: the panel is the same view, still filled in.
    panel.view->setEnabled(false);
    panel.view->setEnabled(true);
    EXPECT_EQ(user.text(), "tumlet");
    EXPECT_EQ(password.text(), "secret");
    EXPECT_TRUE(panel.sendEnabled());
    // Send hands the attempt over and keeps no password.
    panel.view->uiButtons()[1]->dispatchEvent(
        std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    // The placeholder is back in clear although nothing was focused, and its return also turns
    // Send off. The user name stays for the next attempt.
    EXPECT_EQ(password.text(), "Password");
    EXPECT_FALSE(password.displayAsPassword());
    EXPECT_FALSE(panel.sendEnabled());
    EXPECT_EQ(user.text(), "tumlet");
}

TEST(StandAloneGameView, TheSentNoteAndTheNetworkNote) {
    Panel panel;
    ASSERT_NE(panel.view->zuzeRodiSentMessage(), nullptr);
    EXPECT_FALSE(panel.view->zuzeRodiSentMessage()->visible());
    panel.view->standaloneShowZuzerodiSentStatus(true);
    EXPECT_TRUE(panel.view->zuzeRodiSentMessage()->visible());
    ASSERT_NE(panel.view->connectionMsg2(), nullptr);
    EXPECT_EQ(panel.view->connectionMsg2()->currentFrame(), 1);
    panel.world.device->network = false;
    panel.view->showNetworkStatus();
    // Frame 1 of the note is the online picture and frame 2 the offline one; the view reads the
    // device again when showNetworkStatus is called.
    EXPECT_EQ(panel.view->connectionMsg2()->currentFrame(), 2);
}

// The last attempt's message leaves the screen once the player edits either
// field again; focusing a field alone leaves it.
TEST(StandAloneGameView, EditingAFieldClearsTheMessageLine) {
    Panel panel;
    auto& user = *panel.view->userNameInput();
    auto& password = *panel.view->passwordInput();
    panel.type(user, "tumlet");
    // The password field still shows its placeholder and the user field holds text, so a first
    // edit and a later edit are both covered. The message is shown anew in each pass because the
    // pass before it hid it.
    for (auto* field : {&password, &user}) {
        auto line = panel.view->showMessage("Sorry, that account information is not correct.");
        ASSERT_TRUE(panel.view->messagePlate());
        EXPECT_TRUE(line->visible());
        EXPECT_TRUE(panel.view->messagePlate()->visible());
        panel.focus(*field);
        EXPECT_TRUE(line->visible()) << "focus alone is no edit";
        field->insertText("x");
        EXPECT_FALSE(line->visible());
        EXPECT_FALSE(panel.view->messagePlate()->visible());
    }
}
