/*
 * Gives the style tests a core with an event bus, a font service that is fully started and a style
 * service stopped just before init(). A test calls start() to finish, and then reaches the text
 * and colour stylers through the two short accessors. The gap before start() lets a test add
 * listeners that hear what init() announces.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/FrameworkEventBase.hpp"
#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/fontService/FontService.hpp"
#include "services/styleService/ServiceUtilityAccessor.hpp"
#include "services/styleService/StyleService.hpp"
#include "services/styleService/events/StyleServiceEvent.hpp"
#include "support/EventBus.hpp"

namespace styletest {

using namespace services::styleService;
namespace display = platform::display;
namespace draw = platform::draw;

// The font service and the style service, started as the start-up list
// starts them (fonts in the first stage, styles in the last).
struct StyleFixture : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<services::fontService::FontService> fonts =
        std::make_shared<services::fontService::FontService>();
    std::shared_ptr<StyleService> service = std::make_shared<StyleService>();
    int ready = 0;

    void SetUp() override {
        services::fontService::FontService::registerPackage();
        StyleService::registerPackage();
        testsupport::addEventBus(*core);
        core->services["FontService"] = fonts;
        core->services["StyleService"] = service;
        // Both services share this callback, so the count covers the two together.
        auto readyCount = core::interfaces::ReadyCallback([this](const std::string&) { ++ready; });
        fonts->setBaseProperties(core.get(), "FontService", 0, readyCount);
        fonts->coreInit();
        // Fonts are initialised before the style service gets its core, which keeps the start-up
        // order that the style service is used with.
        fonts->init();
        service->setBaseProperties(core.get(), "StyleService", 12, readyCount);
        service->coreInit();
    }
    void start() { service->init(); }
    // The pointer is dereferenced unchecked, so call this and colors() after start().
    ITextStyler& styler() { return *service->textStyler(); }
    IColorStyler& colors() { return *service->colorStyler(); }
};

}  // namespace styletest
