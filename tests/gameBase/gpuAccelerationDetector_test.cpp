/*
 * Checks when GPU acceleration is judged and what is reported. A detector is handed a stage and an
 * access point, layers are then created on the display, and the manual clock runs the posted work
 * before the reports are counted. The access point is a subclass that stores the reports, so both
 * their number and their value can be compared. Driver names are also classified directly, without
 * a display.
 */
#include <gtest/gtest.h>

#include "gameBase/GPUAccelerationDetector.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/gpu/Layer.hpp"
#include "platform/screen/Display.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/GameBaseWorld.hpp"
#include "support/GpuScene.hpp"

namespace {
// The override does not call the base handler, so a report leaves nothing behind but an entry in
// the vector.
class RecordingAccess : public gameBase::ServiceAggregation {
public:
    using ServiceAggregation::ServiceAggregation;
    void handleGPUAccelerationState(bool isEnabled) override { reports.push_back(isEnabled); }
    std::vector<bool> reports;
};
}  // namespace

TEST(GPUAccelerationDetector, TheFirstLayersFirstContextIsJudgedOnce) {
    platform::testing::ManualClock clock;
    testsupport::GameBaseWorld world;
    RecordingAccess access(world.core.get(), nullptr, "vozizid-oru", 1025, "1.0.0", "/vozizid-oru/1025/");
    platform::screen::Display display(testsupport::displayOptions(320, 200));
    gameBase::GPUAccelerationDetector detector(display.stage().get(), &access);
    EXPECT_TRUE(access.reports.empty());  // no layer yet
    {
        // The block ends this layer before the next one is made, so the later check covers a fresh
        // creation and not a second layer beside a live one.
        platform::gpu::Layer first([] { return std::make_shared<platform::display::Sprite>(); }, &display);
        clock.runPosted();
        ASSERT_EQ(access.reports.size(), 1u);
        // The expected value comes from the driver the layer really got, so the test holds on
        // machines with and without hardware rendering.
        EXPECT_EQ(access.reports[0], !gameBase::GPUAccelerationDetector::isSoftwareDriver(first.driverInfo()));
    }
    platform::gpu::Layer again([] { return std::make_shared<platform::display::Sprite>(); }, &display);
    clock.runPosted();
    EXPECT_EQ(access.reports.size(), 1u);  // only the first creation counts
    detector.cleanup();
    detector.cleanup();
    access.destroy();
}

TEST(GPUAccelerationDetector, SoftwareDriverNames) {
    EXPECT_TRUE(gameBase::GPUAccelerationDetector::isSoftwareDriver("software"));
    // Neither the capital letter nor the text after the name keeps it from counting as software.
    EXPECT_TRUE(gameBase::GPUAccelerationDetector::isSoftwareDriver("Software Hw_disabled=explicit"));
    EXPECT_FALSE(gameBase::GPUAccelerationDetector::isSoftwareDriver("opengl"));
    EXPECT_FALSE(gameBase::GPUAccelerationDetector::isSoftwareDriver(""));
}

TEST(GPUAccelerationDetector, WithoutAStageItNeverListens) {
    platform::testing::ManualClock clock;
    testsupport::GameBaseWorld world;
    RecordingAccess access(world.core.get(), nullptr, "vozizid-oru", 1025, "1.0.0", "/vozizid-oru/1025/");
    platform::screen::Display display(testsupport::displayOptions(320, 200));
    // With both pointers null, the layer's creation and the posted work still have to run through.
    gameBase::GPUAccelerationDetector detector(nullptr, nullptr);
    platform::gpu::Layer layer([] { return std::make_shared<platform::display::Sprite>(); }, &display);
    clock.runPosted();
    EXPECT_TRUE(access.reports.empty());
    access.destroy();
}
