/*
 * Exercises the shared Dispatcher, the payload that events carry through clone(), and the
 * framework configuration. The Dispatcher instance and the stand-alone flag belong to the whole
 * process, so each test that changes one replaces or resets it before it ends. The rest of the
 * configuration is checked on objects local to a test.
 */
#include "gameBase/dispatcher/Dispatcher.hpp"

#include <gtest/gtest.h>

#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/events/InstructionScreenEvent.hpp"
#include "gameBase/events/SendZuzerodiResultEvent.hpp"
#include "gameBase/events/StartMenuEvent.hpp"

using gameBase::config::GameFrameworkConfig;
using gameBase::dispatcher::Dispatcher;
using gameBase::events::StartMenuEvent;

TEST(Dispatcher, OneInstanceUntilCleanupThenAFreshOne) {
    auto first = Dispatcher::getInstance();
    EXPECT_EQ(first, Dispatcher::getInstance());
    int heard = 0;
    platform::events::Listener l = [&](platform::events::Event&) { ++heard; };
    first->addEventListener(StartMenuEvent::PLAY_BUTTON_CLICKED, l);
    Dispatcher::cleanup();
    auto second = Dispatcher::getInstance();
    EXPECT_NE(first, second);
    second->dispatchEvent(std::make_shared<StartMenuEvent>(StartMenuEvent::PLAY_BUTTON_CLICKED));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(second->hasEventListener(StartMenuEvent::PLAY_BUTTON_CLICKED));
}

// clone() hands back the base event type, and the cast down is unchecked, so it relies on the copy
// having the same class as its source. An event built without an option reports -1.
TEST(Dispatcher, EventsKeepTheirPayloadInCopies) {
    StartMenuEvent plain(StartMenuEvent::PLAY_BUTTON_CLICKED);
    EXPECT_EQ(plain.playOptionId(), -1);
    auto copy = std::static_pointer_cast<StartMenuEvent>(StartMenuEvent("t", 2).clone());
    EXPECT_EQ(copy->playOptionId(), 2);
    auto i = gameBase::events::InstructionScreenEvent("x", true, true).clone();
    EXPECT_TRUE(i->bubbles() && i->cancelable());
    auto r = std::static_pointer_cast<gameBase::events::SendZuzerodiResultEvent>(
        gameBase::events::SendZuzerodiResultEvent("COMPLETE", true, nullptr, "Zuzerodi sent!").clone());
    EXPECT_TRUE(r->success());
    EXPECT_EQ(r->additionalMessage(), "Zuzerodi sent!");
}

TEST(GameFrameworkConfig, TheStandAloneFlagBelongsToTheProcess) {
    GameFrameworkConfig a, b;
    EXPECT_FALSE(b.isStandalone());
    a.setIsStandalone(true);
    EXPECT_TRUE(b.isStandalone());
    // The flag outlives both objects, so it goes back to false for whatever runs next in the
    // process.
    GameFrameworkConfig::setStandAloneMode(false);
    EXPECT_FALSE(a.isStandalone());
}

TEST(GameFrameworkConfig, TopBarVisibilityReachesAHeldBarAtOnce) {
    GameFrameworkConfig c;
    platform::display::Sprite bar;
    c.setTopBarVisible(false);  // no bar held: only the flag, read when play starts
    EXPECT_FALSE(c.topBarVisible());
    EXPECT_TRUE(bar.visible());
    c.setTopBarController(&bar);
    c.setTopBarVisible(false);
    EXPECT_FALSE(bar.visible());
    c.setTopBarVisible(true);
    EXPECT_TRUE(bar.visible());
}

TEST(GameFrameworkConfig, ExtraButtonsAndDefaults) {
    GameFrameworkConfig c;
    EXPECT_TRUE(c.topBarVisible());
    EXPECT_FALSE(c.extraStartMenuButtons().has_value());
    EXPECT_EQ(c.assetName(), "assets");
    c.addStartMenuExtraButton("Easy", 1);
    c.addStartMenuExtraButton("Hard", 2);
    ASSERT_EQ(c.extraStartMenuButtons()->size(), 2u);
    auto hard = (*c.extraStartMenuButtons())[1];
    EXPECT_EQ(hard->label(), "Hard");
    EXPECT_EQ(hard->eventType(), "GameBaseEvent.PLAY_BUTTON_CLICKED");
    int got = 0;
    hard->setScreenButtonCallback([&](gameBase::config::ExtraButtonData& d) { got = d.optionId(); });
    platform::events::Event click("click");
    // The handler is called directly with a plain event. The 2 can come only from the button's own
    // data, which the callback receives.
    hard->eventHandler(click);
    EXPECT_EQ(got, 2);
    c.cleanup();
    // After cleanup the list is present but empty, unlike the fresh configuration above, which has
    // no list.
    EXPECT_TRUE(c.extraStartMenuButtons()->empty());
}
