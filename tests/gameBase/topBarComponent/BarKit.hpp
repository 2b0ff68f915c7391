/*
 * Gives the top bar tests a shared fixture that needs neither real artwork nor a server. SetUp
 * registers the skins and the fake device, builds the access point on them, and then listens on
 * the global dispatcher, so that sounds, close clicks and timer events end up in one list of names
 * in the order they were sent. Tests change the device or fill the atlas first and then build
 * their bar. TearDown undoes what was put into process-wide registries.
 */
#pragma once
// An access point over a fake device (no server), skins for the close
// button and a media store with an atlas "UI" of plain coloured regions.
#include <gtest/gtest.h>

#include "../assets/MediaFixture.hpp"
#include "core/Core.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/library/ClassDomain.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/FakeDeviceDataService.hpp"

namespace barkit {

// The centre lies at (r, r), so the drawing starts at the origin and is 2r wide: 40 pixels for the
// default radius.
inline platform::display::DisplayObjectPtr disc(uint32_t colour, double r = 20) {
    auto s = std::make_shared<platform::display::Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawCircle(r, r, r);
    s->graphics().endFill();
    return s;
}
inline platform::display::DisplayObjectPtr box(uint32_t colour, double w, double h) {
    auto s = std::make_shared<platform::display::Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// The close button's four skins as library classes.
struct SkinDomain : platform::library::ClassDomain {
    // The transparent comparator std::less<> lets find() take a string_view without building a
    // std::string first.
    std::map<std::string, uint32_t, std::less<>> colours{{"CloseButtonUpState", 0xD02020},
                                                         {"CloseButtonOverState", 0xE04040},
                                                         {"CloseButtonDownState", 0xA01010},
                                                         {"CloseButtonDisabledState", 0x999999}};
    platform::library::ClassPtr getDefinition(std::string_view name) const override {
        auto it = colours.find(name);
        if (it == colours.end()) return nullptr;
        uint32_t c = it->second;
        // The factory captures the colour by value, so it stays valid after this call returns and
        // draws a fresh disc whenever it runs.
        return std::make_shared<platform::library::ClassDefinition>(
            std::string(name), platform::library::ClassDefinition::Kind::Clip,
            [c] { return platform::base::Value(disc(c)); });
    }
};

struct Bar : ::testing::Test {
    std::shared_ptr<SkinDomain> skins = std::make_shared<SkinDomain>();
    platform::testing::ManualClock clock;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device = std::make_shared<testsupport::FakeDeviceDataService>();
    std::shared_ptr<gameBase::ServiceAggregation> access;
    std::shared_ptr<gameBase::rewardData::RewardData> reward = std::make_shared<gameBase::rewardData::RewardData>();
    mediafixture::TestStore store;
    std::vector<std::string> events;
    // Captures this, so the fixture must outlive its registrations; TearDown drops them with the
    // dispatcher's cleanup.
    platform::events::Listener heard{[this](platform::events::Event& e) { events.push_back(e.type()); }};

    void SetUp() override {
        platform::library::ApplicationDomain::instance().add(skins);
        device->setBaseProperties(core.get(), "DeviceDataService", 1);
        // The service is registered before makeAccess() so that the access point finds it while
        // being built.
        core->services["DeviceDataService"] = device;
        makeAccess();
        for (const char* t : {"GameBaseEvent.GameInfoBarEvent.CLOSE_BUTTON_CLICKED", "GameBaseEvent.MUTE_SOUND",
                              "GameBaseEvent.UNMUTE_SOUND", "TimerHandlerEvent.TIME_WARNING",
                              "TimerHandlerEvent.TIME_END"})
            gameBase::dispatcher::Dispatcher::getInstance()->addEventListener(t, heard);
    }
    // Call this again after changing device->screen, so that the access point is built with the
    // new size. The reward object is shared by successive access points and keeps its values.
    void makeAccess() {
        if (access) access->destroy();
        access = std::make_shared<gameBase::ServiceAggregation>(core.get(), nullptr, "vozizid-oru", 1025, "1.0.0",
                                                                "/vozizid-oru/1025/");
        access->setRewardData(reward);
    }
    void TearDown() override {
        // The dispatcher, the class domains and the symbol library are process-wide; what stays in
        // them would reach the next test.
        gameBase::dispatcher::Dispatcher::cleanup();
        platform::library::ApplicationDomain::instance().remove(skins.get());
        platform::display::SymbolLibrary::instance().clear();
        access->destroy();
    }
    // The atlas "UI": each region a block of its own colour.
    void atlas(const std::vector<std::pair<mediafixture::Region, uint32_t>>& regions) {
        // Regions must lie within the 512 × 512 sheet. Their colours carry alpha in the top byte,
        // as 0xFFFF0000 for opaque red.
        auto image = mediafixture::picture(512, 512, 0);
        std::vector<mediafixture::Region> list;
        for (const auto& [r, c] : regions) {
            image->fillRect({double(r.x), double(r.y), double(r.w), double(r.h)}, c);
            list.push_back(r);
        }
        // Picture and description share the name "UI", which is how a layout's "UI.a" leads to
        // region "a".
        store.pictures["UI.png"] = image;
        store.texts["UI.xml"] = mediafixture::atlasXml(list);
    }
};

}  // namespace barkit
