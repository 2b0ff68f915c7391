/*
 * Checks the table of static slots through which the game's parts reach shared objects.
 * registerSlots() enters the table in the class registry, where each slot has a name and, for the
 * services alone, an assign function. The test calls these functions itself, first with null and
 * then with a fake service, and resets the slots at the end because they are static.
 */
#include "subApplications/vozizidOru/ServiceUtilityAccessor.hpp"

#include <gtest/gtest.h>

#include "platform/reflect/ClassRegistry.hpp"
#include "support/FakeDeviceDataService.hpp"

namespace vo = subApplications::vozizidOru;
using vo::ServiceUtilityAccessor;

TEST(ServiceUtilityAccessor, SlotsInOrderAndOnlyTheServicesAreFilledByTheConvention) {
    EXPECT_EQ(ServiceUtilityAccessor::STATUS_OBJECT, nullptr);
    EXPECT_EQ(ServiceUtilityAccessor::TIMER_DISPLAY, nullptr);
    ServiceUtilityAccessor::registerSlots();
    const auto* accessor =
        platform::reflect::ClassRegistry::instance().findAccessor("com.pomarly.subApplications.vozizidOru.ServiceUtilityAccessor");
    ASSERT_NE(accessor, nullptr);
    std::vector<std::string> names, filled;
    for (const auto& s : accessor->slots) {
        names.push_back(s.name);
        // A slot without an assign function is not filled from outside by this convention, and
        // calling it would fail.
        if (s.assign) filled.push_back(s.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GAME", "STATUS_OBJECT", "ASSET_LOADER_OBJECT", "TIMER_DISPLAY",
                                               "ASSET_LOADER_SERVICE", "DEVICE_DATA_SERVICE", "SOUND_MANAGER"}));
    EXPECT_EQ(filled, (std::vector<std::string>{"ASSET_LOADER_SERVICE", "DEVICE_DATA_SERVICE"}));
    // A service that was not started leaves its slot empty.
    for (const auto& s : accessor->slots)
        if (s.assign) s.assign(nullptr);
    EXPECT_EQ(ServiceUtilityAccessor::DEVICE_DATA_SERVICE, nullptr);
    EXPECT_EQ(ServiceUtilityAccessor::ASSET_LOADER_SERVICE, nullptr);
    auto device = std::make_shared<testsupport::FakeDeviceDataService>();
    // Index 5 is DEVICE_DATA_SERVICE in the order checked above, so a change of order breaks this
    // line too.
    accessor->slots[5].assign(device.get());
    EXPECT_EQ(ServiceUtilityAccessor::DEVICE_DATA_SERVICE, device.get());
    // The slot holds a raw pointer to the fake, which is destroyed at the end of this test, so it
    // must not stay behind.
    ServiceUtilityAccessor::resetForTests();
}
