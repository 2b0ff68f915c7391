#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/events/Event.hpp"
#include "platform/sql/SQLConnection.hpp"
#include "platform/sql/SQLStatement.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"

namespace services::localStorageService::controllers {

// One statement to run. It lives in the listeners of the statement it
// starts, which the connection holds while the statement runs; once the
// outcome is handed on, nothing holds it any more.
class PendingStatement : public std::enable_shared_from_this<PendingStatement> {
public:
    // Called with the statement text when a statement fails and has no
    // error handler; made once by the service and shared by its statements.
    using UnhandledFailure = std::function<void(const std::string& sql, const platform::sql::SQLError& error)>;
    using UnhandledFailurePtr = std::shared_ptr<const UnhandledFailure>;

    PendingStatement(std::string sql, platform::base::Value parameters, interfaces::SQLResultHandler handler,
                     interfaces::SQLErrorHandler errorHandler, interfaces::ItemClass itemClass,
                     UnhandledFailurePtr unhandled);

    void start(const std::shared_ptr<platform::sql::SQLConnection>& connection);

private:
    void onResult(platform::events::Event& event);
    void onError(platform::events::Event& event);
    void stopListening();

    std::string sql_;  // handed to the statement when it starts
    platform::base::Value parameters_;
    interfaces::SQLResultHandler handler_;
    interfaces::SQLErrorHandler errorHandler_;
    interfaces::ItemClass itemClass_;
    UnhandledFailurePtr unhandled_;
    platform::sql::SQLStatement* statement_ = nullptr;  // owned by the connection while it runs
};

}  // namespace services::localStorageService::controllers
