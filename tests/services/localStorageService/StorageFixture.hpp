/*
 * Gives each test a real local storage service on a private temporary folder, driven by a clock
 * the test pumps by hand. SetUp puts the folder paths, the event bus and the device double in
 * place; start then builds the service and pumps until the ready callback sets the shared flag.
 * Statements go through startStatement, which returns at once, or run, which pumps until an
 * outcome is in. The raw readers open the same file on a second connection, so a test can compare
 * the service's answers with what is on disk.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "platform/base/Trace.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/testing/ManualClock.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/localStorageService/LocalStorageService.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/TempDir.hpp"

namespace lss = services::localStorageService;

// A real local storage service on a real database file in a temporary
// storage folder, with the event bus in its core.
class StorageFixture : public ::testing::Test {
protected:
    // Filled by whichever callback fires. Both set done, so a wait on it ends for success and
    // failure alike, and error tells the two apart.
    struct Outcome {
        bool done = false;
        std::shared_ptr<lss::interfaces::ISQLResultProxy> result;
        std::shared_ptr<platform::sql::SQLError> error;
        // Null can mean no rows, a failed statement or one still pending; look at done and error
        // when the difference matters.
        platform::base::Value rows() const { return result ? result->data() : platform::base::Value(); }
    };

    platform::testing::ManualClock clock;
    testsupport::TempDir dir;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<services::eventDispatcherService::EventDispatcherService> bus =
        std::make_shared<services::eventDispatcherService::EventDispatcherService>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device;  // made in SetUp
    std::shared_ptr<lss::LocalStorageService> service;
    bool ready = false;

    // Called from SetUp rather than from a member initializer, because a virtual call made while
    // the base is being constructed would not reach a derived override.
    virtual std::shared_ptr<testsupport::FakeDeviceDataService> makeDevice() {
        return std::make_shared<testsupport::FakeDeviceDataService>();
    }

    platform::fs::Path storage() const { return dir.path() / "store"; }
    std::string dbFile() const { return (storage() / "VIRodudUD.db").string(); }

    void SetUp() override {
        platform::fs::setApplicationStorageDirectory(storage());
        platform::fs::setUserDirectory(dir.path() / "home");
        core->services["EventDispatcherService"] = bus;
        device = makeDevice();
        core->services["DeviceDataService"] = device;
        lss::LocalStorageService::registerPackage();
    }
    // Two references to the service are held here, the fixture's and the map's. Both are dropped
    // before the folder paths are emptied.
    void TearDown() override {
        service.reset();
        core->services.clear();
        platform::fs::setApplicationStorageDirectory({});
        platform::fs::setUserDirectory({});
    }

    // Makes and starts the service; waits for its ready signal.
    void start() {
        // On a second start in one test both held references go first, so the fixture does not
        // keep the old service alive while a new one opens the same file.
        if (service) {
            core->services.erase("LocalStorageService");
            service.reset();
            serviceBase::ServiceBase::resetConstructedForTests();
        }
        // Without this a restart would see the flag left by the earlier start and stop waiting at
        // once.
        ready = false;
        service = std::make_shared<lss::LocalStorageService>();
        core->services["LocalStorageService"] = service;
        service->setBaseProperties(core.get(), "LocalStorageService", 2,
                                   core::interfaces::ReadyCallback([this](const std::string&) { ready = true; }));
        service->coreInit();
        service->init();
        // A fatal failure here leaves start only; the calling test carries on after it.
        ASSERT_TRUE(clock.runUntil([&] { return ready; }));
        settle();  // the tables exist from here on
    }

    std::shared_ptr<Outcome> startStatement(const std::string& sql, platform::base::Value params = nullptr,
                                            lss::interfaces::ItemClass item = nullptr) {
        // Both lambdas share ownership of the outcome, so it outlives a caller that drops its
        // pointer before the callback comes.
        auto out = std::make_shared<Outcome>();
        service->executeSQLStatement(
            sql, params,
            [out](const std::shared_ptr<lss::interfaces::ISQLResultProxy>& r) {
                out->done = true;
                out->result = r;
            },
            [out](const std::shared_ptr<platform::sql::SQLError>& e) {
                out->done = true;
                out->error = e;
            },
            item);
        return out;
    }

    std::shared_ptr<Outcome> run(const std::string& sql, platform::base::Value params = nullptr,
                                 lss::interfaces::ItemClass item = nullptr) {
        auto out = startStatement(sql, std::move(params), std::move(item));
        // If the wait runs out, the caller still gets the outcome, with done false and both
        // pointers null.
        EXPECT_TRUE(clock.runUntil([&] { return out->done; })) << sql;
        return out;
    }

    // Lets every statement and password hash started so far finish, and
    // whatever their completions start in turn.
    void settle() { EXPECT_TRUE(clock.settle()) << "work handed to other threads never came back"; }

    // Reads the file directly, beside the service.
    std::vector<std::vector<std::string>> raw(const std::string& sql) {
        sqlite3* db = nullptr;
        std::vector<std::vector<std::string>> rows;
        // Read-write, never create: after a killed writer the first reader
        // must be able to roll back the hot journal it finds.
        if (sqlite3_open_v2(dbFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails, so it is closed on this path
            // too.
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open the database file";
            return rows;
        }
        sqlite3_busy_timeout(db, 5000);  // the service may be writing
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    // SQLite returns a null pointer for an SQL NULL. It becomes the word NULL,
                    // which a text cell holding that word would also give.
                    auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    row.push_back(t ? t : "NULL");
                }
                rows.push_back(row);
            }
        } else {
            ADD_FAILURE() << sqlite3_errmsg(db);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    // The first column of the first row, or "" when there is none.
    std::string rawValue(const std::string& sql) {
        auto rows = raw(sql);
        return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
    }
};
