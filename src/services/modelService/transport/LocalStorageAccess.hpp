#pragma once
#include <string>

#include "platform/base/Value.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"

namespace services::modelService::transport {

// Hands the world model's SQL statements to the local storage service.
// Usable after init(); the model service runs it at start-up on a device.
//
// The rows the world model reads and writes:
//   AUTH_TABLE       selectNotNullCredentials, selectByNamePassword  (user model: remembered log-in)
//   USER_INFO_TABLE  insert (answer routing, after a device log-in answer; fails when the row exists)
//                    select (offline ZuzeRodi store; answer routing at an offline log-in, as LocalDBPUser)
//                    updateOfflineEarnedZuzerodi (offline ZuzeRodi store)
//   PET_INFO_TABLE   select, insert, update (pet model, device); select as LocalDBPPet (offline log-in)
class LocalStorageAccess {
public:
    LocalStorageAccess() = delete;
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.transport::LocalStorageAccess";
    using Handler = services::localStorageService::interfaces::SQLResultHandler;
    using FailureHandler = services::localStorageService::interfaces::SQLErrorHandler;

    static void init();
    static bool isInitialised() { return service() != nullptr; }
    // Runs the statement without a row class; nothing happens before init().
    static void makeQuery(const std::string& query, const platform::base::Value& params, Handler handler = nullptr,
                          FailureHandler failureHandler = nullptr);
    // The statements of the query sets ("" while the database is not open).
    static std::string QueryUserInsert();
    static std::string QueryPetSelect();
    static std::string QueryPetInsert();
    static std::string QueryPetUpdate();
    // Forgets the service (tests, and a service that is going away).
    static void reset();

private:
    static services::localStorageService::interfaces::ILocalStorageService*& service();
};

}  // namespace services::modelService::transport
