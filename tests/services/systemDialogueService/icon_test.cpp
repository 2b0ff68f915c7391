// The boxes' icons: a record drawn through the icon loader, the letter logo
// without one or when it fails, and the fitting of each kind of box.
#include <gtest/gtest.h>

#include "platform/display/Graphics.hpp"
#include "platform/display/MovieClip.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/dialogue/IconHandler.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "support/DialogueWorld.hpp"
#include "support/FakeIconLoader.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"

namespace {

using namespace services::systemDialogueService;
using dialogue::IconHandler;
namespace display = platform::display;

std::shared_ptr<utilities::pObjectLibrary::amf::object::PIcon> icon(const std::string& name,
                                                                    const std::string& override = "") {
    auto i = std::make_shared<utilities::pObjectLibrary::amf::object::PIcon>();
    i->setIconName(name);
    // An empty override is not set at all, so the record stays as one that never had an override.
    if (!override.empty()) i->setIconNameOverride(override);
    return i;
}

// Puts a fake loader in the shared slot around each test. A test then opens a box, looks at what
// was asked, and runs the posted work to let the icon arrive.
struct Icons : ::testing::Test {
    testsupport::DialogueWorld world;
    std::shared_ptr<testsupport::FakeIconLoader> loader = std::make_shared<testsupport::FakeIconLoader>();
    void SetUp() override {
        world.start();
        ServiceUtilityAccessor::ICON_LOADER = loader.get();
    }
    // The slot holds a plain pointer to the fixture's loader, so it is cleared before the fixture
    // and its loader are destroyed.
    void TearDown() override { ServiceUtilityAccessor::ICON_LOADER = nullptr; }
    // Opens a question as an application box. The unique flag is set, so a second call in the same
    // test replaces the earlier box with this text rather than stacking on it.
    std::shared_ptr<dialogue::mobile::MobileDialogue> box(const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& i) {
        return std::dynamic_pointer_cast<dialogue::mobile::MobileDialogue>(
            world.service->showPopupMessage("Lulu wants to be your friend!", "", 2, 2, nullptr, true, "", i));
    }
    // Looks the holder up by its name inside the icon frame; the result is null if that child is
    // not a container.
    std::shared_ptr<display::DisplayObjectContainer> holder(const std::shared_ptr<dialogue::mobile::MobileDialogue>& b) {
        return std::dynamic_pointer_cast<display::DisplayObjectContainer>(b->iconFrame()->getChildByName("iconHolder"));
    }
};

TEST_F(Icons, ADeviceBoxDrawsTheRecordThroughTheLoaderIntoItsFrame) {
    auto b = box(icon("lulu"));
    // The request is made while the box is being opened, before any posted work has run.
    ASSERT_EQ(loader->asked.size(), 1u);
    EXPECT_EQ(loader->asked[0].iconName, "lulu");
    EXPECT_FALSE(loader->asked[0].autoPlay);
    EXPECT_EQ(loader->asked[0].scale, 2);
    auto h = holder(b);
    EXPECT_EQ(h->numChildren(), 1);  // the frame's own disc until the icon comes
    world.clock.runPosted();
    ASSERT_EQ(h->numChildren(), 2);
    // Index 0 stays the disc, and the picture is added above it.
    auto picture = h->getChildAt(1);
    const double disc = h->getChildAt(0)->width();
    // The picture is fitted to 0.8 of the disc and centred on the holder's origin: with a disc 100
    // wide it would be 80 wide and stand at x = -40.
    EXPECT_NEAR(picture->width(), 0.8 * disc, 0.01);
    EXPECT_NEAR(picture->height(), 0.8 * disc, 0.01);  // in proportion
    EXPECT_NEAR(picture->x(), -picture->width() / 2, 0.01);
    EXPECT_NEAR(picture->y(), -picture->height() / 2, 0.01);
    EXPECT_TRUE(h->visible());
}

TEST_F(Icons, WithoutARecordWithoutALoaderOrOnFailureTheLetterLogoIsShown) {
    // The logo counts as shown when the holder has a second child above the disc and that child is
    // a MovieClip.
    auto logo = [&](const std::shared_ptr<dialogue::mobile::MobileDialogue>& b) {
        auto h = holder(b);
        return h->numChildren() == 2 && std::dynamic_pointer_cast<display::MovieClip>(h->getChildAt(1)) != nullptr;
    };
    // With no record there is nothing to load, so the logo is there without running posted work.
    EXPECT_TRUE(logo(box(nullptr)));
    loader->fail = true;
    auto failed = box(icon("gone"));
    // The outcome of a load comes through the loop, so the logo can be checked only after this.
    world.clock.runPosted();
    EXPECT_TRUE(logo(failed));
    ServiceUtilityAccessor::ICON_LOADER = nullptr;
    EXPECT_TRUE(logo(box(icon("nobody draws me"))));
}

TEST_F(Icons, AwardPicturesAreSizedByTheirSkin) {
    struct Case {
        std::string skin, override;
        double holderSide, factor;
    };
    // The expected width is 128 times the factor, so 0.75 gives 96, 0.5 gives 64 and 1 gives 128.
    // For game-award the override name decides. For a skin with no rule of its own the holder's
    // side does, with the limit between 120 and 121.
    for (const Case& c : {Case{"pet-wish-complete", "", 120, 0.75}, Case{"trophy-award", "", 120, 0.5},
                          Case{"game-award", "icon256.png", 120, 0.5}, Case{"game-award", "icon64.png", 120, 1},
                          Case{"some-other-skin", "", 121, 0.5}, Case{"some-other-skin", "", 120, 1}}) {
        auto handler = std::make_shared<IconHandler>(IconHandler::WindowKind::Award, icon("x", c.override));
        auto h = std::make_shared<display::MovieClip>();
        // A fill with zero alpha draws nothing visible but gives the empty holder its size,
        // centred on its origin, which the unnamed skins' case depends on.
        h->graphics().beginFill(0, 0);
        h->graphics().drawRect(-c.holderSide / 2, -c.holderSide / 2, c.holderSide, c.holderSide);
        handler->addIconToPopupWindow(h, 1, c.skin);
        world.clock.runPosted();
        ASSERT_EQ(h->numChildren(), 1) << c.skin;
        EXPECT_NEAR(h->getChildAt(0)->width(), 128 * c.factor, 0.01) << c.skin << " " << c.holderSide;
    }
}

TEST_F(Icons, ALateIconOfADestroyedBoxGoesNowhereVisible) {
    auto b = box(icon("late"));
    // The box is removed while its icon is still on the way. The test keeps its own reference, so
    // the icon lands in a live object that no longer belongs to the stack.
    world.service->removeDialogWindow(b);
    world.clock.runPosted();  // the icon arrives after the box is gone
    EXPECT_EQ(world.service->displayedPopupCount(), 0u);
}

}  // namespace
