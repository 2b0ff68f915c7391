/*
 * Runs one SQL statement and passes its outcome to the caller. start builds the statement and
 * gives it two listeners that each hold a shared pointer to this object, which keeps it alive
 * until onResult or onError removes them. Both detach from the statement first and call the
 * caller's handler afterwards, and either handler may be empty.
 */
#include "services/localStorageService/controllers/PendingStatement.hpp"

#include "services/localStorageService/controllers/SQLResultProxy.hpp"

namespace services::localStorageService::controllers {

using platform::events::Event;
using platform::sql::SQLErrorEvent;
using platform::sql::SQLEvent;

PendingStatement::PendingStatement(std::string sql, platform::base::Value parameters,
                                   interfaces::SQLResultHandler handler, interfaces::SQLErrorHandler errorHandler,
                                   interfaces::ItemClass itemClass, UnhandledFailurePtr unhandled)
    : sql_(std::move(sql)),
      parameters_(std::move(parameters)),
      handler_(std::move(handler)),
      errorHandler_(std::move(errorHandler)),
      itemClass_(std::move(itemClass)),
      unhandled_(std::move(unhandled)) {}

void PendingStatement::start(const std::shared_ptr<platform::sql::SQLConnection>& connection) {
    auto statement = std::make_shared<platform::sql::SQLStatement>();
    statement->sqlConnection = connection;
    // Moves the text out of this object, so it can be started only once.
    statement->text = std::move(sql_);
    // Needs the object to be owned by a shared_ptr already when start is called.
    auto self = shared_from_this();
    statement->addEventListener(SQLEvent::RESULT, [self](Event& e) { self->onResult(e); });
    statement->addEventListener(SQLErrorEvent::ERROR, [self](Event& e) { self->onError(e); });
    if (itemClass_) statement->itemClass = itemClass_;
    statement->clearParameters();
    if (parameters_.isObject()) {
        // A member named userId fills the placeholder :userId.
        for (const auto& [name, value] : *parameters_.asObject()) statement->parameters[":" + name] = value;
    }
    // Set before execute because onResult fetches the result through it.
    statement_ = statement.get();
    statement->execute();
}

void PendingStatement::stopListening() {
    if (!statement_) return;
    // The statement is this object's alone, and its listeners are what
    // hold this object: once they are gone, so is it.
    statement_->removeAllEventListeners();
    statement_ = nullptr;
}

void PendingStatement::onResult(Event&) {
    // stopListening drops the references that held this object; keep lets handler_ still be used
    // after that. The result is fetched first because stopListening also clears statement_.
    auto keep = shared_from_this();
    auto result = statement_ ? statement_->getResult() : nullptr;
    stopListening();
    if (handler_) handler_(std::make_shared<SQLResultProxy>(result));
}

void PendingStatement::onError(Event& event) {
    auto keep = shared_from_this();
    // The statement outlives its event (its connection holds it until the
    // event has been dispatched), so its text can still be read.
    platform::sql::SQLStatement* statement = statement_;
    stopListening();
    auto& e = static_cast<SQLErrorEvent&>(event);
    // The caller's error handler takes precedence; the shared fallback runs only when there is
    // none and the event carries an error.
    if (errorHandler_) errorHandler_(e.error);
    else if (unhandled_ && *unhandled_ && e.error) (*unhandled_)(statement ? statement->text : std::string(), *e.error);
}

}  // namespace services::localStorageService::controllers
