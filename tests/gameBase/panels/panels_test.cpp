// Message plates on the animation clock.
#include <gtest/gtest.h>

#include "core/Core.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/Plate.hpp"
#include "gameBase/panels/PanelManager.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Events.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/FakeDeviceDataService.hpp"

using gameBase::panels::PanelData;
using gameBase::panels::PanelManager;
using gameBase::panels::PanelProxy;

namespace {
// Members are built in this order and destroyed in reverse, so the clock exists before the
// animation driver and outlives it.
struct Plates : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::anim::AnimationDriver driver;
    platform::display::Stage stage{1280, 800};
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device = std::make_shared<testsupport::FakeDeviceDataService>();
    std::shared_ptr<gameBase::ServiceAggregation> access;
    std::shared_ptr<PanelManager> layer;
    std::vector<std::string> calls;
    // The device service is entered in the core before the access point is built from that core,
    // and the layer needs the finished access point. Keep this order when adding services.
    void SetUp() override {
        device->setBaseProperties(core.get(), "DeviceDataService", 1);
        core->services["DeviceDataService"] = device;
        access = std::make_shared<gameBase::ServiceAggregation>(core.get(), nullptr, "vozizid-oru", 1025, "1.0.0", "/v/");
        layer = std::make_shared<PanelManager>(access.get());
        stage.addChild(layer);
    }
    // The layer was given a raw pointer to the access point, so it is cleaned first. One test has
    // already cleaned the layer by then, so a second cleanup must be harmless.
    void TearDown() override {
        layer->cleanup();
        access->destroy();
    }
    // The name is captured by value because the callback runs long after the argument is gone.
    std::function<void()> note(const std::string& s) {
        return [this, s] { calls.push_back(s); };
    }
    std::shared_ptr<PanelProxy> proxy(int i) { return std::dynamic_pointer_cast<PanelProxy>(layer->getChildAt(i)); }
    // Counts a second as 24 frames and rounds to the nearest frame: 1.1 gives int(26.9) = 26
    // frames, 0.2 gives int(5.3) = 5.
    void seconds(double s) {
        for (int i = 0; i < int(s * 24 + 0.5); ++i) clock.runFrames(1);
    }
};
}  // namespace

TEST_F(Plates, SlidesInStandsAndSlidesOutThenCallsBack) {
    auto data = std::make_shared<PanelData>("Level 2");
    data->setInOutPresetType(PanelData::SLIDE_IN_FROM_LEFT, PanelData::SLIDE_OUT_TO_RIGHT);
    layer->addPanel(data, note("done"));
    auto plate = proxy(0)->plate();
    ASSERT_TRUE(plate);
    // No frame has run yet, so the plate is placed off the left edge by addPanel itself.
    EXPECT_LT(plate->x(), 0);
    seconds(1.1);
    EXPECT_NEAR(plate->x(), int(1280 * 0.5 - plate->width() * 0.5), 1);
    EXPECT_NEAR(plate->y(), 320, 0.5);
    // 26 + 53 = 79 frames have now run and the callback is still due. The 7 frames that follow
    // bring it, so the whole run ends between frames 79 and 86, roughly 3.3 to 3.6 seconds.
    seconds(2.2);
    EXPECT_TRUE(calls.empty());
    seconds(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    // The proxy stays in the layer after its plate has gone, so later proxies keep their index.
    EXPECT_FALSE(proxy(0)->plate());
    seconds(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Plates, APressEndsAPlateThatLeavesOnPress) {
    auto data = std::make_shared<PanelData>("Go!");
    data->setInOutPresetType(PanelData::SLIDE_IN_FROM_LEFT, PanelData::REMOVE_ON_MOUSE_DOWN);
    layer->addPanel(data, note("pressed"));
    seconds(0.2);
    // The press goes to the stage, not to the plate, and the callback has run by the time the
    // dispatch returns.
    stage.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(calls, std::vector<std::string>{"pressed"});
    // No type set: centred at once, leaves at the first press.
    layer->addPanel(std::make_shared<PanelData>("Plain"), note("plain"));
    // Index 1, because the proxy of the finished first plate is still child 0.
    auto plate = proxy(1)->plate();
    EXPECT_EQ(plate->x(), int(1280 * 0.5 - plate->width() * 0.5));
    stage.dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(calls.back(), "plain");
}

TEST_F(Plates, CleaningTheLayerEndsEveryPlateWithoutCallbacks) {
    auto data = std::make_shared<PanelData>("One");
    data->setInOutPresetType(PanelData::SLIDE_IN_FROM_LEFT, PanelData::SLIDE_OUT_TO_RIGHT);
    layer->addPanel(data, note("one"));
    // One data object may be shown twice at the same time; it gets a proxy for each call.
    layer->addPanel(data, note("two"));
    EXPECT_EQ(layer->numChildren(), 2);
    seconds(0.5);
    layer->cleanup();
    // Longer than a full slide in, stand and slide out, so a tween that survived the cleanup would
    // have called back by now.
    seconds(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Plates, OwnTweensAndTheGamesCompletionAfterTheCallback) {
    PanelData::TweenParams in{0.5, {}};
    in.vars.properties = {{"x", 100}};
    PanelData::TweenParams out{0.5, {}};
    out.vars.properties = {{"alpha", 0}};
    // The 0.5 in, the delay of 1 and the 0.5 out add up to 2 seconds, which is the 48 frames run
    // below.
    out.vars.delay = 1;
    // The layer has to run its own callback as well as this one, and its own comes first.
    out.vars.onComplete = [this] { calls.push_back("game"); };
    auto data = std::make_shared<PanelData>("Custom");
    data->setTweenParams(in, out);
    EXPECT_EQ(data->typeIn(), PanelData::TWEEN_PARAMS_OBJECT);
    layer->addPanel(data, note("base"));
    seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"base", "game"}));
    // The same data shows the same plate again.
    layer->addPanel(data, note("base"));
    seconds(2);
    EXPECT_EQ(calls.size(), 4u);

    auto onlyIn = std::make_shared<PanelData>("In only");
    // Without parameters for leaving, the type out is set to NONE and not left at a preset.
    onlyIn->setTweenParams(in, std::nullopt);
    EXPECT_EQ(onlyIn->typeOut(), PanelData::NONE);
}

TEST_F(Plates, AHalfScalePlateIsCentredByItsScaledWidth) {
    auto data = std::make_shared<PanelData>("Small");
    data->setScale(0.5);
    layer->addPanel(data, note("x"));
    auto plate = proxy(0)->plate();
    EXPECT_DOUBLE_EQ(plate->scaleX(), 0.5);
    // The width already includes the scale: 640 - 87.5 = 552.5, cut to 552. Using the unscaled 350
    // would give 465.
    EXPECT_EQ(plate->x(), int(1280 * 0.5 - plate->width() * 0.5));
    EXPECT_DOUBLE_EQ(plate->width(), 175);
}
