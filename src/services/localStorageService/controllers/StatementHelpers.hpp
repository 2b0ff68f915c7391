#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/localStorageService/interfaces/ILocalStorageService.hpp"

namespace services::localStorageService::controllers {

// The service's query set, or (before the database is open, when every
// statement fails anyway) a set of the same texts.
template <class Fallback, class Set>
const Set& querySetOr(const Set* open) {
    static const Fallback fallback;
    if (open) return *open;
    return fallback;
}

// Runs sql without parameters, then calls then() on either outcome.
inline void executeThen(interfaces::ILocalStorageService& service, const std::string& sql,
                        std::function<void()> then) {
    service.executeSQLStatement(
        sql, nullptr, [then](const std::shared_ptr<interfaces::ISQLResultProxy>&) { then(); },
        [then](const std::shared_ptr<platform::sql::SQLError>&) { then(); });
}

}  // namespace services::localStorageService::controllers
