#pragma once
// The system dialogue service in a core as the in-world start-up leaves it:
// an event bus, a device whose facts a test sets (a 1280 × 800 landscape
// device unless told), the real font, style, sound (on the recording audio
// device), asset loader and transport services (the transport speaks to
// no server until a test gives it an API address), the parser, string
// and object-library utilities, seeded settings, and an off-screen
// display whose stage holds the core's root view. The framework's shipped
// library (the boxes' symbols) is installed into the application's class
// space. Time runs on the manual clock.
#include <memory>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/FrameDriver.hpp"
#include "platform/library/AssetLibrary.hpp"
#include "platform/screen/Display.hpp"
#include "platform/screen/InputRouter.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/fontService/FontService.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/soundService/SoundService.hpp"
#include "services/styleService/StyleService.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"
#include "utilities/stringFormattingUtility/StringFormattingUtility.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/SeededRegistry.hpp"
#include "support/TempDir.hpp"

namespace testsupport {

// The in-world framework's own asset library from data/, installed into the
// application's class space for the object's life.
struct InWorldArt {
    InWorldArt();
    ~InWorldArt();
    std::shared_ptr<platform::library::AssetLibrary> library;
};

// The events a dialogue service sent, by identifier, in order.
struct DialogueEventLog {
    std::vector<std::string> ids;
    int count(const std::string& id) const;
};

struct DialogueWorld {
    DialogueWorld(int width = 1280, int height = 800, bool isDevice = true, bool landscape = true);
    ~DialogueWorld();
    DialogueWorld(const DialogueWorld&) = delete;
    DialogueWorld& operator=(const DialogueWorld&) = delete;

    // Starts the dialogue service (its init); the others are started by the
    // constructor.
    void start();
    // A new screen size: the stage, the device's answer and its
    // "SCREEN_SIZE_CHANGE".
    void resize(int width, int height, bool landscape);
    // Frames of the manual clock (timelines, enter-frame, the animation clock).
    void frames(int n) { clock.runFrames(n); }
    // The display objects on the stage, bottom to top.
    std::vector<platform::display::DisplayObject*> onStage() const;
    // A click (press and release) at a point of the window, through the
    // display's input routing.
    void click(double x, double y);
    // The centre of a display object on the stage.
    platform::display::Point centreOf(const platform::display::DisplayObject& object) const;
    // The frame drawn now.
    platform::draw::BitmapDataPtr capture();

    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    TempDir storage;
    std::shared_ptr<platform::sound::RecordingAudio> audio = platform::sound::RecordingAudio::install();
    InWorldArt art;
    std::unique_ptr<platform::screen::Display> display;
    // Timelines, enter-frame and the animation clock in every frame of the
    // manual clock; the display draws only when asked (capture()).
    std::unique_ptr<platform::display::FrameDriver> frameDriver;
    std::unique_ptr<platform::anim::AnimationDriver> animationDriver;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<core::Core> core;
    std::shared_ptr<platform::display::Sprite> rootView;
    std::shared_ptr<FakeDeviceDataService> device;
    std::shared_ptr<SeededRegistry> registry;
    std::shared_ptr<services::fontService::FontService> fonts;
    std::shared_ptr<services::styleService::StyleService> styles;
    std::shared_ptr<services::soundService::SoundService> sounds;
    std::shared_ptr<services::localStorageService::LocalStorageService> localStorage;
    std::shared_ptr<services::assetLoaderService::AssetLoaderService> assets;
    std::shared_ptr<services::transportHTTPService::TransportHTTPService> transport;
    std::shared_ptr<utilities::parserUtility::ParserUtility> parser;
    std::shared_ptr<utilities::stringFormattingUtility::StringFormattingUtility> strings;
    std::shared_ptr<utilities::pObjectLibrary::PObjectLibrary> records;
    std::shared_ptr<services::systemDialogueService::SystemDialogueService> service;
    DialogueEventLog events;

private:
    platform::events::Listener created_;
    platform::events::Listener removed_;
};

}  // namespace testsupport
