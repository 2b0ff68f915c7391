// The full-screen award box: its skin library from the asset host, the
// button's label, the message's line breaks, its share of the screen, the
// closing rules on the manual clock, and what a refused or missing skin
// gives.
#include <gtest/gtest.h>

#include "platform/display/TextField.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/systemDialogueService/dialogue/FullScreenDialogue.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "support/DialogueWorld.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/worldServer/WorldServer.hpp"

namespace {

using namespace services::systemDialogueService;
using dialogue::FullScreenDialogue;
using platform::base::Value;
using Keys = services::registryService::constant::SettingConstants::Keys;
namespace display = platform::display;

// Members are destroyed in reverse order, so the world goes before the server that its skins are
// loaded from. The world is a pointer because each test picks its own screen size and kind of
// device, or a different host altogether.
struct Award : ::testing::Test {
    worldserver::WorldServer server;
    std::unique_ptr<testsupport::DialogueWorld> world;
    int callbacks = 0;

    // Keep this order: the server has to be running before its address can go into the registry,
    // and the address is in place before the world starts.
    void open(int width = 1280, int height = 800, bool onDevice = true) {
        server.start();
        world = std::make_unique<testsupport::DialogueWorld>(width, height, onDevice);
        world->registry->set(Keys::ASSETS_URL, server.url());
        world->start();
    }
    // Asks for a popup of type 4 with the skin's name in its record. The result is null when the
    // service makes any other kind of box, so tests that expect a plain box call the service
    // directly. The callback is there to show that it does not run.
    std::shared_ptr<FullScreenDialogue> ask(const std::string& skin, const std::string& message = "Well done!",
                                            uint32_t modality = 2) {
        auto params = dialogue::makeDialogueParams();
        params->set(constants::SystemDialogueConstants::CUSTOM_SKIN_PARAM_NAME, Value(skin));
        params->set("okCallback", dialogue::dialogueCallback([this] { ++callbacks; }));
        return std::dynamic_pointer_cast<FullScreenDialogue>(
            world->service->showPopupMessage(message, "", 4, modality, params));
    }
    // The skin arrives some time after the box is made, so nothing may be read from skin() until
    // this has returned true.
    bool loaded(const std::shared_ptr<FullScreenDialogue>& box) {
        return world->clock.runUntil([&] { return box->skin() != nullptr; });
    }
    SystemDialogueService& service() { return *world->service; }
};

TEST_F(Award, EachSkinShowsItsButtonMessageAndIcon) {
    open();
    for (auto [skin, label] : {std::pair{"pet-wish-complete", "OK"}, {"trophy-award", "OK"}, {"game-award", "Collect"}}) {
        auto box = ask(skin, "Line one\\nline two");
        ASSERT_TRUE(box) << skin;
        // Checked before the skin is in: the box was asked for with type 4, modality 2 and a text,
        // yet reports 0, 0 and an empty prompt from the start.
        EXPECT_EQ(box->popupType(), 0u);
        EXPECT_EQ(box->modalType(), 0u);
        EXPECT_EQ(box->prompt(), "");
        ASSERT_TRUE(loaded(box)) << skin;
        ASSERT_EQ(box->buttons().size(), 1u) << skin;
        EXPECT_EQ(box->buttons()[0]->label()->text(), label) << skin;
        auto message = std::dynamic_pointer_cast<display::TextField>(box->skin()->getChildByName("message"));
        ASSERT_TRUE(message);
        EXPECT_EQ(message->text().find('\\'), std::string::npos);  // the two characters became a line break
        EXPECT_EQ(message->numLines(), 2);
        auto icon = std::dynamic_pointer_cast<display::DisplayObjectContainer>(box->skin()->getChildByName("iconHolder"));
        EXPECT_TRUE(icon->visible());
        EXPECT_EQ(icon->numChildren(), 2);  // its sizing area and the logo
        // Closes this box before the next skin is asked for, so the three do not pile up on each
        // other.
        service().removeDialogWindow(box);
    }
    EXPECT_EQ(server.calls().size(), 0u);  // the skins are files, not calls
}

TEST_F(Award, OnADeviceTheSkinFillsEightyPercentOfTheScreenKeepingItsShape) {
    open(1024, 768);
    auto box = ask("trophy-award");
    ASSERT_TRUE(loaded(box));
    // Bounds are taken in the stage's space, so they include the scale and position given to the
    // skin.
    auto b = box->skin()->getBounds(world->stage.get());
    EXPECT_NEAR(b.width / b.height, 800.0 / 560.0, 0.01);
    // The limits are 0.8 × 1024 = 819.2 and 0.8 × 768 = 614.4. The skin's shape of 800 to 560 is
    // wider than the screen's, so the width gets there first and the height stops near 573.
    EXPECT_TRUE(std::abs(b.width - 819.2) < 0.5 || std::abs(b.height - 614.4) < 0.5) << b.width << " x " << b.height;
    EXPECT_NEAR(b.x + b.width / 2, 512, 0.5);
    EXPECT_NEAR(b.y + b.height / 2, 384, 0.5);
}

TEST_F(Award, OffADeviceItFillsSixtyPercent) {
    open(1024, 768, false);
    auto box = ask("game-award");
    ASSERT_TRUE(loaded(box));
    auto b = box->skin()->getBounds(world->stage.get());
    // The same rule with a smaller share: 0.6 × 1024 = 614.4 or 0.6 × 768 = 460.8, whichever side
    // is reached first.
    EXPECT_TRUE(std::abs(b.width - 614.4) < 0.5 || std::abs(b.height - 460.8) < 0.5) << b.width << " x " << b.height;
}

TEST_F(Award, AClickOnTheSkinClosesItOnlyFromOneSecondOnItsButtonAlways) {
    open();
    auto box = ask("trophy-award");
    ASSERT_TRUE(loaded(box));
    auto centre = world->centreOf(*box->skin());
    // The skin is limited by height here, 0.8 × 800 = 640, so it spans 80 to 720 and a point 150
    // above the centre is on it. This click has to fall within the first second, so do not advance
    // the clock before it.
    world->click(centre.x, centre.y - 150);
    EXPECT_EQ(service().displayedPopupCount(), 1u);
    world->clock.advance(1100);
    EXPECT_TRUE(box->clickToCloseArmed());
    world->click(centre.x, centre.y - 150);
    EXPECT_EQ(service().displayedPopupCount(), 0u);
    EXPECT_EQ(callbacks, 0);  // an award box runs no callback
    EXPECT_EQ(world->events.count("POPUP_REMOVED"), 1);

    // The clock is not advanced after this load, which is what shows that the button does not wait
    // for the first second. The event count carries on from the first box, hence 2.
    auto again = ask("game-award");
    ASSERT_TRUE(loaded(again));
    auto button = world->centreOf(*again->buttons().at(0));
    world->click(button.x, button.y);
    EXPECT_EQ(service().displayedPopupCount(), 0u);
    EXPECT_EQ(world->events.count("POPUP_REMOVED"), 2);
}

TEST_F(Award, TheCurtainClosesItFromOneSecondAfterItWasAskedForEvenWhileTheSkinLoads) {
    // This server stands in for the fixture's, so open() is not called. Its handler holds the
    // request until release(), which keeps the skin loading for as long as the test needs.
    testsupport::LoopbackHttpServer slow;
    slow.get("/alib/skin/system-dialogue/.*", [&](const httplib::Request&, httplib::Response& res) {
        slow.waitForRelease();
        res.status = 404;
    });
    slow.start(0);
    world = std::make_unique<testsupport::DialogueWorld>();
    world->registry->set(Keys::ASSETS_URL, slow.url(""));
    world->start();
    auto box = ask("trophy-award");
    // Waits until the request has reached the server, so the clicks below fall in the middle of a
    // load and not before it.
    ASSERT_TRUE(world->clock.runUntil([&] { return slow.requestCount() == 1; }));
    world->click(5, 5);  // the curtain, at once: nothing
    EXPECT_EQ(service().displayedPopupCount(), 1u);
    // The second is counted from when the box was asked for. Counting from the skin's arrival
    // would leave the box open here, as skin() is still null after it closes.
    world->clock.advance(1000);
    world->click(5, 5);
    EXPECT_EQ(service().displayedPopupCount(), 0u);
    EXPECT_EQ(box->skin(), nullptr);
    // A curtain click while a plain box is shown does nothing.
    service().showPopupMessage("plain", "", 1, 2);
    // Twice the award's waiting time, so the plain box cannot be staying merely because it is too
    // new.
    world->clock.advance(2000);
    world->click(5, 5);
    EXPECT_EQ(service().displayedPopupCount(), 1u);
    // The handler is still parked in waitForRelease(), so it is let go before the server is
    // stopped.
    slow.release();
    slow.stop();
}

TEST_F(Award, ItCoversAnyBoxAndLaterBoxesWaitBehindIt) {
    open();
    // A box of modality 1 is on screen first; the award covers it, and a further box of modality 1
    // does not displace the award. On removal they come back newest first: the later box, then the
    // first one.
    auto system = service().showPopupMessage("System", "", 1, 1);
    auto box = ask("pet-wish-complete");
    EXPECT_EQ(service().currentDialogueWindow(), box);
    auto later = service().showPopupMessage("Later", "", 1, 1);
    EXPECT_EQ(service().currentDialogueWindow(), box);
    ASSERT_TRUE(loaded(box));
    service().removeDialogWindow(box);
    EXPECT_EQ(service().currentDialogueWindow(), later);
    service().removeDialogWindow(later);
    EXPECT_EQ(service().currentDialogueWindow(), system);
}

TEST_F(Award, AUniqueBoxWithAnEmptyMessageRemovesAwardBoxes) {
    open();
    ask("trophy-award");
    // The last argument asks for a unique box. The award was one box and this adds another, so a
    // count of one means the award was taken away.
    service().showPopupMessage("", "", 1, 2, nullptr, true);
    ASSERT_EQ(service().displayedPopupCount(), 1u);
    EXPECT_FALSE(std::dynamic_pointer_cast<FullScreenDialogue>(service().currentDialogueWindow()));
}

TEST_F(Award, AMissingSkinClosesTheBoxAndHandsItsTextToAPlainBox) {
    open();
    auto system = service().showPopupMessage("Please log in again.", "", 1, 1);
    auto box = ask("no-such-skin", "You won a prize!");
    // The box closes by itself once the load has failed, which takes time on the clock, so the
    // test waits for the event and does not look at once.
    ASSERT_TRUE(world->clock.runUntil([&] { return world->events.count("POPUP_REMOVED") == 1; }));
    EXPECT_EQ(callbacks, 0);
    // The prize's text waits, as an application box, behind the system box.
    ASSERT_EQ(service().displayedPopupCount(), 2u);
    EXPECT_EQ(service().currentDialogueWindow(), system);
    // The waiting box is at the front of the array while the current one is a different box, so
    // the front is not the box on screen.
    auto plain = service().popupArray().front();
    EXPECT_EQ(plain->prompt(), "You won a prize!");
    EXPECT_EQ(plain->popupType(), 1u);
    EXPECT_EQ(plain->modalType(), 2u);
}

TEST_F(Award, ARefusedSkinNameIsNeverFetchedAndGivesAPlainBox) {
    open();
    // One name for each ground of refusal: a path upwards, a capital letter, a space, no
    // characters, and 65 characters. The names that load elsewhere use lower-case letters and
    // hyphens.
    for (const std::string& name : {std::string("../secret"), std::string("Trophy"), std::string("trophy award"),
                                    std::string(), std::string(65, 'a')}) {
        auto params = dialogue::makeDialogueParams();
        params->set(constants::SystemDialogueConstants::CUSTOM_SKIN_PARAM_NAME, Value(name));
        // A refused name gives the plain box straight from this call, with no run of the clock,
        // whereas a missing skin first gives an award box that closes later.
        auto box = service().showPopupMessage("Prize", "", 4, 2, params);
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(std::dynamic_pointer_cast<dialogue::mobile::MobileDialogue>(box)) << name;
        EXPECT_EQ(box->popupType(), 1u) << name;
        service().removeDialogWindow(box);
    }
    auto box = service().showPopupMessage("Prize", "", 4, 2);  // no record at all
    EXPECT_TRUE(std::dynamic_pointer_cast<dialogue::mobile::MobileDialogue>(box));
    // The address is built from the registry's asset host, so open() has to come first. A refused
    // name gives an empty string in place of an address.
    EXPECT_EQ(FullScreenDialogue::skinUrl("trophy-award"), server.url() + "/alib/skin/system-dialogue/trophy-award.alib");
    EXPECT_EQ(FullScreenDialogue::skinUrl("../x"), "");
}

TEST_F(Award, TheSkinPlaysWhileShownAndItsSoundOnce) {
    open();
    auto box = ask("trophy-award");
    ASSERT_TRUE(loaded(box));
    // Counted after the load and before any frames are played, so the difference at the end is
    // what the skin's own playing added.
    const size_t channels = world->audio->channels().size();
    auto sparkles = std::dynamic_pointer_cast<display::MovieClip>(box->skin()->getChildByName("sparkles"));
    ASSERT_TRUE(sparkles);
    const int first = sparkles->currentFrame();
    // The step must not be a whole multiple of the clip's length, or a looping clip would be back
    // on its first frame and look still.
    world->frames(5);
    EXPECT_NE(sparkles->currentFrame(), first);
    auto sound = std::dynamic_pointer_cast<display::MovieClip>(box->skin()->getChildByName("soundHolder"));
    // Three times the clip's length: a looping clip would start its sound again on each pass.
    // Resting on the last frame with one channel added shows that it ran once.
    world->frames(sound->totalFrames() * 3);
    EXPECT_EQ(sound->currentFrame(), sound->totalFrames());
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(world->audio->channels().size(), channels + 1);
}

}  // namespace
