/*
 * Builds a core by hand and brings the model service up on it, with the services it uses started
 * one at a time before it. The constructor prepares the folders, the display root, the core and
 * the server; start() makes the services, registers them all and then initialises them in order.
 * Answers arrive through callbacks, so logIn(), logOut() and sql() each start their work and then
 * wait on the manual clock for a flag. Part of the state is static and shared by the process, and
 * the destructor puts it back for the next kit, so two kits should not live at the same time.
 */
#include "support/WorldModelKit.hpp"

#include <gtest/gtest.h>

#include "base/Report.hpp"
#include "platform/fs/FileSystem.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/notificationService/NotificationService.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "services/transportHTTPService/ServiceUtilityAccessor.hpp"
#include "services/transportHTTPService/TransportHTTPService.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "services/transportHTTPService/serviceObject/TransportAMFServiceObject.hpp"
#include "utilities/pObjectLibrary/PObjectLibrary.hpp"

namespace testsupport {

using platform::base::Value;

WorldModelKit::WorldModelKit() : WorldModelKit(Options{}) {}

WorldModelKit::WorldModelKit(Options options) : options_(std::move(options)) {
    serviceBase::ServiceBase::resetConstructedForTests();
    // Points the process at this kit's temporary folder, so files written to application storage
    // do not outlast the test. The destructor clears both paths again.
    platform::fs::setApplicationStorageDirectory(folder.path());
    platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    stage = std::make_shared<platform::display::Stage>(800, 600);
    root = std::make_shared<platform::display::Sprite>();
    stage->addChild(root);
    core = std::make_shared<core::Core>();
    core->setParentLoader(root.get());
    core->setVersionNumber("1.0.1");
    reportListener_ = platform::events::Listener([this](platform::events::Event& e) {
        // The cast is unchecked and relies on TYPE_ERROR being dispatched with a ReportErrorEvent.
        auto& r = static_cast<base::ReportErrorEvent&>(e);
        reports.push_back(r.severity() + " " + r.errorMessage());
    });
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, reportListener_);
    if (options_.startServer) server.start();
}

// The order matters. Listeners that capture this kit go first, then the model, then the server,
// and posted work is run while the remaining members still exist. The static state is cleared
// last, once nothing here will use it again.
WorldModelKit::~WorldModelKit() {
    for (auto& [type, listener] : eventListeners_)
        if (model) model->removeEventListener(type, listener);
    model.reset();
    // The core's table holds a second shared reference to the model, so resetting the member alone
    // would keep it alive.
    core->services.erase("ModelService");
    server.stop();
    clock.runPosted();
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, reportListener_);
    services::transportHTTPService::serviceObject::TransportAMFServiceObject::CURRENT_SESSION = nullptr;
    services::modelService::ServiceUtilityAccessor::resetForTests();
    platform::fs::setApplicationStorageDirectory({});
    platform::fs::setApplicationDirectory({});
}

// Needs a started server, since the transport is given its address. A false result leaves the
// later services registered but not initialised, and the model event is not sent.
bool WorldModelKit::start(bool allContentLoaded) {
    namespace tr = services::transportHTTPService;
    utilities::pObjectLibrary::PObjectLibrary::registerPackage();
    services::localStorageService::LocalStorageService::registerPackage();
    tr::ServiceUtilityAccessor::registerSlots();
    services::modelService::ModelService::registerPackage();
    services::staticDataService::StaticDataService::registerPackage();
    services::notificationService::NotificationService::registerPackage();

    bus = std::make_shared<services::eventDispatcherService::EventDispatcherService>();
    device = std::make_shared<FakeDeviceDataService>();
    device->device = options_.device;
    device->network = options_.network;
    library = std::make_shared<utilities::pObjectLibrary::PObjectLibrary>();
    storage = std::make_shared<services::localStorageService::LocalStorageService>();
    transport = std::make_shared<tr::TransportHTTPService>();
    // A test can supply its own catalogue here; it is registered and started just like the shipped
    // one.
    catalogue = options_.makeCatalogue ? options_.makeCatalogue()
                                       : std::make_shared<services::staticDataService::StaticDataService>();
    notifications = std::make_shared<services::notificationService::NotificationService>();
    model = std::make_shared<services::modelService::ModelService>();

    // All of them are entered in the core before the first is initialised, so a service can find
    // another by name whatever the order.
    core->utilities["PObjectLibrary"] = library;
    core->services["EventDispatcherService"] = bus;
    core->services["DeviceDataService"] = device;
    core->services["LocalStorageService"] = storage;
    core->services["TransportHTTPService"] = transport;
    core->services["StaticDataService"] = catalogue;
    core->services["NotificationService"] = notifications;
    core->services["ModelService"] = model;

    int ready = 0;
    auto readyCallback = core::interfaces::ReadyCallback([&ready](const std::string&) { ++ready; });
    auto bring = [&](const std::shared_ptr<core::interfaces::IBase>& content, const std::string& name) {
        // The count is taken before init, so a service that reports ready at once is noticed as
        // well as one that reports later. For the third service in turn, before is 2 and the wait
        // ends when ready reaches 3.
        int before = ready;
        content->setBaseProperties(core.get(), name, nextId_++, readyCallback);
        content->coreInit();
        content->init();
        return waitFor([&] { return ready > before; });
    };
    if (!bring(library, "PObjectLibrary")) return false;
    for (auto [content, name] :
         std::vector<std::pair<std::shared_ptr<core::interfaces::IBase>, std::string>>{
             {bus, "EventDispatcherService"}, {device, "DeviceDataService"}, {storage, "LocalStorageService"}})
        if (!bring(content, name)) return false;
    // The transport's settings come from the registry at start-up.
    transport->setApiDomain(server.url());
    // Set only when given, and before the transport is initialised below; otherwise the transport
    // keeps its own defaults.
    if (options_.token) transport->setToken(options_.token);
    if (options_.userName) transport->setUserName(options_.userName);
    for (auto [content, name] : std::vector<std::pair<std::shared_ptr<core::interfaces::IBase>, std::string>>{
             {transport, "TransportHTTPService"}, {catalogue, "StaticDataService"}, {notifications, "NotificationService"}})
        if (!bring(content, name)) return false;

    if (beforeModel) beforeModel();
    // The model has its own callback and is not waited for: start() can return true while
    // modelReadyCount is still 0. A test that needs a ready model has to wait for that count
    // itself.
    model->setBaseProperties(core.get(), "ModelService", nextId_++,
                             core::interfaces::ReadyCallback([this](const std::string&) { ++modelReadyCount; }));
    model->coreInit();
    model->init();
    if (allContentLoaded) sendAllContentLoaded();
    return true;
}

void WorldModelKit::sendAllContentLoaded() {
    core->dispatchEvent(std::make_shared<platform::events::Event>(core->ALL_CORE_CONTENT_LOADED_EVENT()));
}

bool WorldModelKit::waitFor(const std::function<bool()>& pred, double ms) { return clock.runUntil(pred, ms); }

void WorldModelKit::settle() { EXPECT_TRUE(clock.settle(true)) << "work handed to other threads never came back"; }

void WorldModelKit::settle(double ms) {
    // The condition never holds, so this runs for the full time given and does not end early when
    // the work is done.
    clock.runUntil([] { return false; }, ms);
}

bool WorldModelKit::logIn(const std::string& name, const std::string& password, bool waitForLoad) {
    // Taken before the log-in is sent, so that calls made earlier are not mistaken for its
    // answers.
    size_t before = server.callCount();
    bool outcome = false, done = false;
    // Success sets both flags and failure only done, so the wait ends on either event and outcome
    // tells them apart.
    platform::events::Listener ok([&](platform::events::Event&) { done = outcome = true; });
    platform::events::Listener failed([&](platform::events::Event&) { done = true; });
    transport->addEventListener("LOGIN_SUCCEEDED_EVENT", ok);
    transport->addEventListener("LOGIN_FAILED_EVENT", failed);
    transport->performLogin(name, password);
    bool answered = waitFor([&] { return done; });
    // Both listeners refer to locals of this method and must be removed before it returns, on
    // failure and timeout too.
    transport->removeEventListener("LOGIN_SUCCEEDED_EVENT", ok);
    transport->removeEventListener("LOGIN_FAILED_EVENT", failed);
    if (!answered || !outcome) return false;
    // Without a network there is no account load from the server to wait for.
    if (!device->network || !waitForLoad) return true;
    // The account load follows the log-in; wait until it has been answered.
    return waitFor([&] {
        // Two more calls are expected, the log-in and the account load: with 3 calls before, the
        // wait needs at least 5. The count alone could be reached while an answer is still on its
        // way, so no call may be on the wire either.
        return server.callCount() >= before + 2 && !services::transportHTTPService::proxies::AMFServerProxy::callOnWire();
    });
}

// False means that LOGOUT_EVENT did not arrive within the wait.
bool WorldModelKit::logOut() {
    bool done = false;
    platform::events::Listener out([&](platform::events::Event&) { done = true; });
    transport->addEventListener("LOGOUT_EVENT", out);
    transport->performLogout(true);
    bool ok = waitFor([&] { return done; });
    transport->removeEventListener("LOGOUT_EVENT", out);
    return ok;
}

void WorldModelKit::setNetwork(bool available) { device->setNetwork(available); }

// A failed statement gives an empty Value and no error, so a test that expects rows should check
// for them.
Value WorldModelKit::sql(const std::string& text, const Value& params) {
    Value rows;
    bool done = false;
    storage->executeSQLStatement(
        text, params,
        [&](const std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>& r) {
            rows = r ? r->data() : Value();
            done = true;
        },
        [&](const std::shared_ptr<platform::sql::SQLError>&) { done = true; });
    waitFor([&] { return done; });
    return rows;
}

// Call it after start(), which creates the model; events sent before that are not recorded.
void WorldModelKit::recordModelEvents(const std::vector<std::string>& identifiers) {
    for (const auto& id : identifiers) {
        // The identifier is captured by copy, because the listener outlives the caller's list.
        platform::events::Listener l([this, id](platform::events::Event&) { modelEvents_.push_back(id); });
        model->addEventListener(id, l);
        // Kept with its identifier so that the destructor can remove this same listener.
        eventListeners_.emplace_back(id, l);
    }
}

}  // namespace testsupport
