// What the member sees of the boxes, drawn off-screen and compared with
// tests/services/systemDialogueService/golden/ (TUMLET_UPDATE_GOLDENS=1
// writes them; look at them before committing).
#include <gtest/gtest.h>

#include "platform/display/Graphics.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/systemDialogueService/dialogue/FullScreenDialogue.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "support/DialogueWorld.hpp"
#include "support/FakeIconLoader.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "support/Golden.hpp"
#include "support/worldServer/WorldServer.hpp"

namespace {

using namespace services::systemDialogueService;
using Keys = services::registryService::constant::SettingConstants::Keys;

// One screen size the boxes are drawn at. The name ends up both in the test's name and in the
// golden's file name, so it has to suit both; letters and digits, as in 1280x800, do.
struct Size {
    int width, height;
    const char* name;
};
const Size SIZES[] = {{1280, 800, "1280x800"}, {1024, 768, "1024x768"}};
// gtest finds this by argument-dependent lookup and prints the size's name for a parameter,
// instead of the struct's raw bytes.
void PrintTo(const Size& size, std::ostream* out) { *out << size.name; }

// Something under the curtain, so that its dimming shows: the world's
// bright stripes on the root view.
void paintBackdrop(testsupport::DialogueWorld& world) {
    // The stripes go into the root view's own graphics, so they lie beneath the curtain and the
    // box even though the tests call this after opening the box.
    auto& g = world.rootView->graphics();
    const int w = world.stage->stageWidth(), h = world.stage->stageHeight();
    g.beginFill(0x3E5AA0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    // Each stripe leans right by the stage height on its way up, so the loop starts one height to
    // the left to cover the left corner too. At 1280x800 the first runs from (-800, 800) to (0,
    // 0). Stripes are 30 wide at a step of 80, which leaves gaps of 50 for the blue.
    for (int x = -h; x < w; x += 80) {
        g.beginFill(0xFFCC33);
        g.moveTo(x, h);
        g.lineTo(x + h, 0);
        g.lineTo(x + h + 30, 0);
        g.lineTo(x + 30, h);
        g.endFill();
    }
}

// Runs each box test once per size; the test opens the box and check() does the drawing and
// comparing.
class Boxes : public ::testing::TestWithParam<Size> {
protected:
    void check(testsupport::DialogueWorld& world, const std::string& name) {
        paintBackdrop(world);
        world.frames(2);
        auto frame = world.capture();
        // A fatal assertion leaves check() only, not the test that called it, so the clean-up
        // after the call in DeviceWithAnIcon still runs.
        ASSERT_NE(frame, nullptr);
        // The golden is picked by box and size, for example device_question_1280x800.png, so a new
        // size needs its own set of pictures.
        EXPECT_TRUE(testsupport::matchesGolden(
            *frame, "services/systemDialogueService/golden/" + name + "_" + GetParam().name + ".png"));
    }
};

TEST_P(Boxes, DeviceQuestion) {
    testsupport::DialogueWorld world(GetParam().width, GetParam().height);
    world.start();
    auto params = dialogue::makeDialogueParams();
    params->set(dialogue::DialogueParamKeys::YES_TEXT, platform::base::Value("Leave"));
    params->set(dialogue::DialogueParamKeys::NO_TEXT, platform::base::Value("Wait"));
    // Type 2 is a question and modality 1 a system box. A question has two buttons, which is why
    // both labels are given above.
    world.service->showPopupMessage("This section is not available offline. What would you like to do?", "", 2, 1,
                                    params);
    check(world, "device_question");
}

TEST_P(Boxes, WebInformational) {
    // The third argument is what sets this world apart from those of the device tests.
    testsupport::DialogueWorld world(GetParam().width, GetParam().height, false);
    world.start();
    world.service->showPopupMessage("Your pet is sleeping. Come back later to play together!", "", 1, 2);
    check(world, "web_informational");
}

TEST_P(Boxes, DeviceCritical) {
    testsupport::DialogueWorld world(GetParam().width, GetParam().height);
    world.start();
    // Type 3, critical, also has two buttons; no parameters are passed, so the picture shows their
    // default labels.
    world.service->showPopupMessage("Oops! We could not reach Pomarly World. Try again?", "", 3, 1);
    check(world, "device_critical");
}

TEST_P(Boxes, DeviceWithAnIcon) {
    testsupport::DialogueWorld world(GetParam().width, GetParam().height);
    testsupport::FakeIconLoader loader;
    world.start();
    // The slot holds a plain pointer and the box asks for its icon while it is being opened, so
    // the loader has to be in place before showPopupMessage.
    ServiceUtilityAccessor::ICON_LOADER = &loader;
    auto icon = std::make_shared<utilities::pObjectLibrary::amf::object::PIcon>();
    icon->setIconName("lulu");
    world.service->showPopupMessage("Lulu wants to be your friend!", "", 2, 2, nullptr, true, "", icon);
    // The icon is delivered as posted work; without this the picture would be taken before it is
    // in the frame.
    world.clock.runPosted();
    check(world, "device_icon");
    // The loader lives on this test's stack, so the shared slot must not keep its address for the
    // tests that follow.
    ServiceUtilityAccessor::ICON_LOADER = nullptr;
}

// Runs over the pairs of size and skin, two sizes times three skins, so six pictures.
class Awards : public ::testing::TestWithParam<std::tuple<Size, const char*>> {};

TEST_P(Awards, Skin) {
    auto [size, skin] = GetParam();
    worldserver::WorldServer server;
    server.start();
    testsupport::DialogueWorld world(size.width, size.height);
    // The address is known once the server is started, and it is put in the registry before the
    // dialogue service starts and a box needs its skin.
    world.registry->set(Keys::ASSETS_URL, server.url());
    world.start();
    auto params = dialogue::makeDialogueParams();
    params->set(constants::SystemDialogueConstants::CUSTOM_SKIN_PARAM_NAME, platform::base::Value(skin));
    // Type 4 takes its look from the skin named in the parameters and gives a FullScreenDialogue;
    // any other class makes the cast null and stops the test below. The text holds a backslash
    // followed by an n, two characters, not a line break.
    auto box = std::dynamic_pointer_cast<dialogue::FullScreenDialogue>(
        world.service->showPopupMessage("You earned 250 ZuzeRodi!\\nWell played.", "", 4, 2, params));
    ASSERT_TRUE(box);
    // The skin arrives some time after the box is opened, so the loop is run until it is there. If
    // it never comes, the collected traces are printed to show why.
    ASSERT_TRUE(world.clock.runUntil([&] { return box->skin() != nullptr; })) << testing::PrintToString(world.traces.lines());
    paintBackdrop(world);
    world.frames(2);
    auto frame = world.capture();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, std::string("services/systemDialogueService/golden/award_") + skin +
                                                       "_" + size.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Boxes, ::testing::ValuesIn(SIZES), [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Skins, Awards,
                         ::testing::Combine(::testing::ValuesIn(SIZES),
                                            ::testing::Values("pet-wish-complete", "trophy-award", "game-award")),
                         [](const auto& info) {
                             // gtest takes only letters, digits and underscores in a test name, so
                             // trophy-award at 1024x768 becomes trophy_award_1024x768. The
                             // golden's file name keeps the hyphens.
                             std::string n = std::string(std::get<1>(info.param)) + "_" + std::get<0>(info.param).name;
                             for (auto& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
