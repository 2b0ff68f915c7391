/*
 * Shared ground for the sound service tests: a log that records event identifiers in arrival
 * order, and a fixture that runs the service on a recording audio backend under a manual clock.
 * The backend is installed while the members are built; SetUp then registers the package, adds the
 * event bus and starts the service. Tests advance the clock and read the started channels back to
 * see what reached the device.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/FrameworkEventBase.hpp"
#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/soundService/SoundService.hpp"
#include "services/soundService/SoundServiceEvent.hpp"
#include "support/EventBus.hpp"

namespace soundtest {

using namespace services::soundService;
namespace sound = platform::sound;

// Collects the event identifiers one framework object sends, in order.
struct EventLog {
    std::vector<std::string> events;
    // The callback captures this, so a log has to stay where it was built: a copy would still push
    // into the first object. The cast relies on the events sent under these types deriving from
    // FrameworkEventBase.
    platform::events::Listener listener{[this](platform::events::Event& e) {
        events.push_back(static_cast<base::FrameworkEventBase&>(e).eventIdentifier());
    }};
    void listen(core::interfaces::IFrameworkObjectBase& object) {
        for (const char* t : {SoundServiceEvent::SOUND_PLAYING, SoundServiceEvent::SOUND_UNAVAILABLE,
                              SoundServiceEvent::SOUND_STOPPED, SoundServiceEvent::SOUND_PAUSED,
                              SoundServiceEvent::SOUND_COMPLETE, SoundServiceEvent::SOUND_LOADED,
                              SoundServiceEvent::SOUND_LOAD_ERROR, SoundServiceEvent::SOUND_DESTROYED})
            object.addEventListener(t, listener);
    }
    int count(const std::string& type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }
};

// A started sound service on the recording backend and the manual clock.
struct SoundFixture : ::testing::Test {
    platform::testing::ManualClock clock;
    platform::display::FrameDriver frames;
    platform::base::CapturingTraceSink traces;
    // Members are built in declaration order, so the backend is in place before the service below
    // is constructed.
    std::shared_ptr<sound::RecordingAudio> audio = sound::RecordingAudio::install();
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<SoundService> service = std::make_shared<SoundService>();
    // Counts the ready calls, so a test can tell one call from two.
    int ready = 0;

    void SetUp() override {
        SoundService::registerPackage();
        testsupport::addEventBus(*core);
        core->services["SoundService"] = service;
        service->setBaseProperties(core.get(), "SoundService", 20,
                                   core::interfaces::ReadyCallback([this](const std::string&) { ++ready; }));
        service->coreInit();
        service->init();
    }
    void TearDown() override { sound::setAudio(nullptr); }

    std::shared_ptr<SoundAsset> asset(const ISoundAssetPtr& a) { return std::dynamic_pointer_cast<SoundAsset>(a); }
    std::shared_ptr<SoundGroup> group(const ISoundGroupPtr& g) { return std::dynamic_pointer_cast<SoundGroup>(g); }
    const std::vector<std::shared_ptr<sound::RecordedChannel>>& channels() const { return audio->channels(); }
};

}  // namespace soundtest
