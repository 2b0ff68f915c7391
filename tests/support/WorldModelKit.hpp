#pragma once
// The world model on a core with the services it uses, as an in-world
// start-up leaves them: the event bus, a device data stand-in (device or web,
// network on or off), the local storage service on a real database in a
// temporary folder, the transport against a loopback world server, the
// object library, the catalogue and the notification service; all on the
// manual clock.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "platform/base/Value.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/TempDir.hpp"
#include "support/worldServer/WorldServer.hpp"

namespace services::eventDispatcherService {
class EventDispatcherService;
}
namespace services::localStorageService {
class LocalStorageService;
}
namespace services::transportHTTPService {
class TransportHTTPService;
}
namespace services::staticDataService {
class StaticDataService;
}
namespace services::notificationService {
class NotificationService;
}
namespace services::modelService {
class ModelService;
}
namespace utilities::pObjectLibrary {
class PObjectLibrary;
}

namespace testsupport {

class WorldModelKit {
public:
    struct Options {
        bool device = true;   // the device branch (isDevice)
        bool network = true;  // the first reachability answer
        std::optional<std::string> token;  // the transport's token (web log-in)
        std::optional<std::string> userName;
        bool startServer = true;
        // Makes the catalogue; null: the shipped service.
        std::function<std::shared_ptr<services::staticDataService::StaticDataService>()> makeCatalogue;
    };

    WorldModelKit();
    explicit WorldModelKit(Options options);
    ~WorldModelKit();
    WorldModelKit(const WorldModelKit&) = delete;
    WorldModelKit& operator=(const WorldModelKit&) = delete;

    // Starts the services in start-up order, the model service last, then
    // sends the core's "ALL_CORE_CONTENT_LOADED_EVENT". False when a service
    // did not report ready within the wait.
    bool start(bool allContentLoaded = true);
    void sendAllContentLoaded();

    // Real I/O (HTTP, SQL) until pred holds; the manual clock stands still.
    bool waitFor(const std::function<bool()>& pred, double ms = platform::testing::ManualClock::GUARD_MS);
    // Lets every completion of the work handed to other threads (HTTP, SQL,
    // files) come in; a failure if some never comes back.
    void settle();
    // Lets posted completions and real I/O run for ms of real time.
    void settle(double ms);
    // Logs the member in with a password (device) and waits for the answers
    // to be applied (the log-in answer and, with waitForLoad, the account
    // load with every call before it).
    bool logIn(const std::string& name, const std::string& password, bool waitForLoad = true);
    bool logOut();
    void setNetwork(bool available);
    // Runs one statement after every statement started before it; its rows.
    platform::base::Value sql(const std::string& text, const platform::base::Value& params = nullptr);
    // Every bus event of the model service by identifier, in order.
    const std::vector<std::string>& modelEvents() const { return modelEvents_; }
    void recordModelEvents(const std::vector<std::string>& identifiers);
    void clearModelEvents() { modelEvents_.clear(); }
    // Reports as "<severity> <message>".
    std::vector<std::string> reports;
    // Runs after the other services have started and before the model
    // service's init (rows the model reads when it is made).
    std::function<void()> beforeModel;

    platform::testing::ManualClock clock;
    TempDir folder;
    worldserver::WorldServer server;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<platform::display::Sprite> root;
    std::shared_ptr<core::Core> core;
    std::shared_ptr<services::eventDispatcherService::EventDispatcherService> bus;
    std::shared_ptr<FakeDeviceDataService> device;
    std::shared_ptr<services::localStorageService::LocalStorageService> storage;
    std::shared_ptr<services::transportHTTPService::TransportHTTPService> transport;
    std::shared_ptr<utilities::pObjectLibrary::PObjectLibrary> library;
    std::shared_ptr<services::staticDataService::StaticDataService> catalogue;
    std::shared_ptr<services::notificationService::NotificationService> notifications;
    std::shared_ptr<services::modelService::ModelService> model;
    int modelReadyCount = 0;

private:
    Options options_;
    std::vector<std::string> modelEvents_;
    std::vector<std::pair<std::string, platform::events::Listener>> eventListeners_;
    platform::events::Listener reportListener_;
    int nextId_ = 0;
};

}  // namespace testsupport
