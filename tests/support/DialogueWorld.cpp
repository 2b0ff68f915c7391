/*
 * Builds a core with real services around a fake device and a seeded registry, so that the
 * dialogue service can be driven on a real stage. The constructor puts the contents into the core,
 * then initialises the utilities, the services and last, only in part, the dialogue service;
 * start() completes it. Two listeners log popups being created and removed, and the input and
 * capture helpers work in stage coordinates on the same display. Some of the wiring is
 * process-wide, so the destructor resets links and the session after unloading the service.
 */
#include "support/DialogueWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/fs/FileSystem.hpp"
#include "platform/library/ClassDomain.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/localStorageService/ServiceUtilityAccessor.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/controller/ServiceLinks.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"
#include "services/systemDialogueService/events/DialogueEvent.hpp"
#include "support/EventBus.hpp"
#include "support/GpuScene.hpp"

namespace testsupport {

namespace display = platform::display;
using services::systemDialogueService::events::DialogueEvent;
using Keys = services::registryService::constant::SettingConstants::Keys;

// Leaves library null when the file is absent, without failing the test. A file that is there but
// cannot be decoded or installed does fail it.
InWorldArt::InWorldArt() {
    const std::string file = std::string(TUMLET_DATA_DIR) + "/inWorld/in-world-framework.alib";
    std::ifstream in(file, std::ios::binary);
    if (!in) return;  // the framework's library is not generated yet
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    std::string error;
    auto decoded = platform::library::AssetLibrary::decode(bytes, &error);
    EXPECT_TRUE(decoded) << file << ": " << error;
    if (!decoded) return;
    library = platform::library::AssetLibrary::install(decoded, &error);
    EXPECT_TRUE(library) << file << ": " << error;
    // The domain is shared by the whole process, so what is added here must be taken out again by
    // the destructor.
    if (library) platform::library::ApplicationDomain::instance().add(library);
}

InWorldArt::~InWorldArt() {
    if (library) platform::library::ApplicationDomain::instance().remove(library.get());
}

// Counts exact matches, so an id that was never logged gives 0.
int DialogueEventLog::count(const std::string& id) const { return int(std::count(ids.begin(), ids.end(), id)); }

// The display and the drivers come first because stage is taken from the display. Nothing is
// initialised in this list; the body does that once the folders and the screen size are set.
DialogueWorld::DialogueWorld(int width, int height, bool isDevice, bool landscape)
    : display(std::make_unique<platform::screen::Display>(displayOptions(width, height))),
      frameDriver(std::make_unique<platform::display::FrameDriver>()),
      animationDriver(std::make_unique<platform::anim::AnimationDriver>()),
      stage(display->stage()),
      core(std::make_shared<core::Core>()),
      rootView(std::make_shared<display::Sprite>()),
      device(std::make_shared<FakeDeviceDataService>()),
      registry(std::make_shared<SeededRegistry>()),
      fonts(std::make_shared<services::fontService::FontService>()),
      styles(std::make_shared<services::styleService::StyleService>()),
      sounds(std::make_shared<services::soundService::SoundService>()),
      localStorage(std::make_shared<services::localStorageService::LocalStorageService>()),
      assets(std::make_shared<services::assetLoaderService::AssetLoaderService>()),
      transport(std::make_shared<services::transportHTTPService::TransportHTTPService>()),
      parser(std::make_shared<utilities::parserUtility::ParserUtility>()),
      strings(std::make_shared<utilities::stringFormattingUtility::StringFormattingUtility>()),
      records(std::make_shared<utilities::pObjectLibrary::PObjectLibrary>()),
      service(std::make_shared<services::systemDialogueService::SystemDialogueService>()) {
    platform::fs::setApplicationStorageDirectory(storage.path() / "storage");
    platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    device->device = isDevice;
    device->landscape = landscape;
    device->screen = FakeDeviceDataService::ScreenPoint{width, height};
    stage->color = 0x0B1A33;
    stage->addChild(rootView);
    core->setParentLoader(rootView.get());

    services::fontService::FontService::registerPackage();
    services::styleService::StyleService::registerPackage();
    services::soundService::SoundService::registerPackage();
    services::assetLoaderService::AssetLoaderService::registerPackage();
    services::systemDialogueService::SystemDialogueService::registerPackage();
    services::transportHTTPService::ServiceUtilityAccessor::registerSlots();
    utilities::stringFormattingUtility::StringFormattingUtility::registerPackage();
    utilities::pObjectLibrary::PObjectLibrary::registerPackage();
    auto& links = services::transportHTTPService::controller::ServiceLinks::instance();
    // The lambda reads the flag at each call, so a test can switch the network off midway. It
    // holds this, which is why the destructor has to reset the links.
    links.isNetworkAvailable = [this] { return device->network; };
    links.trackPageClick = [](const std::string&) {};
    core->setVersionNumber("1.0.7");
    addEventBus(*core);
    // Everything is entered by name before anything is initialised, so a service that looks up
    // another one while starting finds it whatever the order below.
    core->services["DeviceDataService"] = device;
    core->services["RegistryService"] = registry;
    core->services["FontService"] = fonts;
    core->services["StyleService"] = styles;
    core->services["SoundService"] = sounds;
    core->services["LocalStorageService"] = localStorage;
    core->services["AssetLoaderService"] = assets;
    core->services["TransportHTTPService"] = transport;
    core->utilities["ParserUtility"] = parser;
    core->utilities["StringFormattingUtility"] = strings;
    core->utilities["PObjectLibrary"] = records;
    core->services["SystemDialogueService"] = service;
    // Local storage is in the core but is not taken through the initialising loops below, so its
    // accessor is handed the device directly.
    services::localStorageService::ServiceUtilityAccessor::DEVICE_DATA_SERVICE = device.get();
    // The settings are in place before any service starts and could read them.
    registry->set(Keys::VERSION, "1.0.7");
    registry->set(Keys::STANDALONE_GAME_ASSETS, "./subApplications/");
    registry->set(Keys::WEB_ASSETS, "./subApplications/");

    // Ids are given out in order: the utilities get 0 to 2, the services 3 to 9 and the dialogue
    // service 10. The ready callback does nothing, since each init call here is made directly and
    // in turn.
    int id = 0;
    auto ready = core::interfaces::ReadyCallback([](const std::string&) {});
    for (auto* utility : std::initializer_list<utilityBase::UtilityBase*>{parser.get(), strings.get(), records.get()}) {
        utility->setBaseProperties(core.get(), platform::base::unqualifiedName(utility->qualifiedClassName()), id++,
                                   ready);
        utility->coreInit();
        utility->init();
    }
    for (auto* content : std::initializer_list<serviceBase::ServiceBase*>{device.get(), registry.get(), fonts.get(),
                                                                         styles.get(), sounds.get(), assets.get(),
                                                                         transport.get()}) {
        std::string name = platform::base::unqualifiedName(content->qualifiedClassName());
        // The fake device and the seeded registry take the names they have in the core, not the
        // names of their test classes.
        if (content == device.get()) name = "DeviceDataService";
        if (content == registry.get()) name = "RegistryService";
        content->setBaseProperties(core.get(), name, id++, ready);
        content->coreInit();
        content->init();
    }
    service->setBaseProperties(core.get(), "SystemDialogueService", id++, ready);
    // Only coreInit runs here. init is left to start(), so a test can change settings or the
    // device beforehand.
    service->coreInit();

    // The listeners are members because the destructor needs the same objects to remove them. They
    // are attached before init, so popups made during start() are logged too.
    created_ = platform::events::Listener([this](platform::events::Event&) { events.ids.push_back(DialogueEvent::POPUP_CREATED); });
    removed_ = platform::events::Listener([this](platform::events::Event&) { events.ids.push_back(DialogueEvent::POPUP_REMOVED); });
    service->addEventListener(DialogueEvent::POPUP_CREATED, created_);
    service->addEventListener(DialogueEvent::POPUP_REMOVED, removed_);
}

DialogueWorld::~DialogueWorld() {
    clock.runPosted();  // what waits for the next turn goes before the services
    // Removed before unload, so popups that are closed by the unloading do not reach the log.
    service->removeEventListener(DialogueEvent::POPUP_CREATED, created_);
    service->removeEventListener(DialogueEvent::POPUP_REMOVED, removed_);
    service->unload();
    stage->removeChildren();
    // Drops the lambda that holds this, which would otherwise outlive the world.
    services::transportHTTPService::controller::ServiceLinks::resetForTests();
    services::transportHTTPService::serviceObject::TransportAMFServiceObject::CURRENT_SESSION = nullptr;
}

void DialogueWorld::start() { service->init(); }

// The device gets its new size and orientation first, so whatever reacts to the stage's resize or
// to the event that follows already reads the new values from it.
void DialogueWorld::resize(int width, int height, bool landscape) {
    device->screen = FakeDeviceDataService::ScreenPoint{width, height};
    device->landscape = landscape;
    stage->resize(width, height);
    device->dispatchEvent(std::make_shared<services::deviceDataService::DeviceDataServiceEvent>(
        core.get(), "DeviceDataService", services::deviceDataService::DeviceDataServiceEvent::SCREEN_SIZE_CHANGE,
        nullptr));
}

// Lists direct children only, in index order. rootView was added by the constructor and is
// normally among them. The pointers own nothing and are good only while the objects stay alive.
std::vector<display::DisplayObject*> DialogueWorld::onStage() const {
    std::vector<display::DisplayObject*> out;
    for (int i = 0; i < stage->numChildren(); ++i) out.push_back(stage->getChildAt(i).get());
    return out;
}

// Sends the whole click at once, without advancing the clock, so anything that waits for a later
// frame or turn has not happened on return.
void DialogueWorld::click(double x, double y) {
    display->input().pointerMove(x, y);
    display->input().pointerDown(x, y);
    display->input().pointerUp(x, y);
}

// Gives stage coordinates, as click takes them: an object at x 100 with a width of 40 has its
// centre at x 120.
display::Point DialogueWorld::centreOf(const display::DisplayObject& object) const {
    auto b = object.getBounds(stage.get());
    return {b.x + b.width / 2, b.y + b.height / 2};
}

platform::draw::BitmapDataPtr DialogueWorld::capture() {
    // Drawn first, so the picture shows the stage as it is now and not as it was at an earlier
    // frame.
    display->renderFrame(true);
    return display->captureFrame();
}

}  // namespace testsupport
