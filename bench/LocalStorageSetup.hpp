#pragma once
// A local storage service on the manual clock, its database in a folder of
// the benchmark's, ready to take statements.
#include <memory>
#include <string>

#include "core/Core.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/localStorageService/LocalStorageService.hpp"

namespace benchstorage {

struct LocalStorageSetup {
    platform::testing::ManualClock clock;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<services::localStorageService::LocalStorageService> service;

    explicit LocalStorageSetup(const platform::fs::Path& folder) {
        platform::fs::setApplicationStorageDirectory(folder);
        service = std::make_shared<services::localStorageService::LocalStorageService>();
        bool ready = false;
        service->setBaseProperties(core.get(), "LocalStorageService", 0,
                                   core::interfaces::ReadyCallback([&](const std::string&) { ready = true; }));
        service->coreInit();
        service->init();
        clock.runUntil([&] { return ready; }, 60000);
    }
    // Runs sql after everything started before it, and waits for it.
    void runAll(const std::string& sql) {
        bool done = false;
        service->executeSQLStatement(sql, nullptr, [&](const auto&) { done = true; }, [&](const auto&) { done = true; });
        clock.runUntil([&] { return done; }, 600000);
    }
};

}  // namespace benchstorage
