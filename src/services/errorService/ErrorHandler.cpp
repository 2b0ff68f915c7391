/*
 * Takes one report through its steps: trace, optional server log, event, then a box or the close
 * actions. The severity classes change the last step by overriding handleSeverityMessage and
 * takeActionsOnClosePopup. The handler outlives the call that started it through shared pointers,
 * held by the event and by the OK callback of the box. The event at the end of the code reads its
 * details from the handler instead of copying them.
 */
#include "services/errorService/ErrorHandler.hpp"

#include "services/errorService/ErrorService.hpp"
#include "services/errorService/ServiceUtilityAccessor.hpp"
#include "services/errorService/events/ErrorServiceEvent.hpp"
#include "services/errorService/transport/TransportHandler.hpp"
#include "services/systemDialogueService/dialogue/DialogueParams.hpp"

namespace services::errorService {

using platform::base::Value;
namespace dialogue = services::systemDialogueService::dialogue;

ErrorHandler::ErrorHandler(ErrorService* errorService, base::ReportSource source, std::string severity,
                           std::string errorMessage, std::optional<platform::base::Error> errorObject,
                           bool hasToBeSentOverToAmf)
    : errorService(errorService),
      source(std::move(source)),
      _severity(std::move(severity)),
      _errorMessage(std::move(errorMessage)),
      _errorObject(std::move(errorObject)),
      _hasToBeSentOverToAmf(hasToBeSentOverToAmf) {}

void ErrorHandler::startErrorHandler() {
    // Keeps the handler alive for the whole run, whatever the listeners do. It needs a shared
    // pointer as owner already, so handlers are created with make_shared.
    auto self = shared_from_this();
    const SecretScrubber scrubber = errorService->scrubber();
    base::Report::TRACE_INFO(source, _severity, scrubber.scrub(_errorMessage));
    if (_errorObject) base::Report::TRACE_INFO(source, scrubber.scrub(_errorObject->getStackTrace()));
    if (_hasToBeSentOverToAmf) logToServer();
    // Listeners hear of the error before a box opens or a close action runs.
    dispatchErrorEvent();
    auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    // A missing dialogue service counts as boxes not being allowed: with no OK to press, the close
    // actions run at once instead of being lost.
    if (dialogues && dialogues->popupAllowedFlag() && !_errorMessage.empty()) handleSeverityMessage();
    else takeActionsOnClosePopup();
}

void ErrorHandler::logToServer() {
    // Sampling comes first, so a report that is not drawn costs no further work.
    if (!errorService->samplesLogging()) return;
    if (transport::TransportHandler::instance().handingOver()) {
        // Raised while a log record was on its way (its own failure, most
        // likely): logging it would feed itself.
        base::Report::TRACE_INFO(source, "not logged again while a log record is on its way");
        return;
    }
    const SecretScrubber scrubber = errorService->scrubber();
    auto record = Value::object();
    record.set("facility", Value(ErrorService::LOG_FACILITY));
    if (!_errorMessage.empty()) record.set("message", Value(scrubber.scrub(_errorMessage)));
    // Stays without a value when there is no error object, which leaves the stacktrace entry out
    // of the record.
    std::optional<std::string> stacktrace;
    if (_errorObject) {
        stacktrace = scrubber.scrub(_errorObject->getStackTrace());
        record.set("stacktrace", Value(*stacktrace));
    }
    // The record's severity depends on the stack trace and not on _severity: a non-empty trace
    // gives "error", while no error object or an empty trace gives "info".
    record.set("severity", Value(stacktrace && !stacktrace->empty() ? ERROR : INFO));
    transport::TransportHandler::instance().sendStackTraceErrorViaAmf(record);
}

void ErrorHandler::displayErrorPopup() {
    auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    if (!dialogues) return;
    auto params = dialogue::makeDialogueParams();
    // The box's record holds this handler until the box goes.
    std::shared_ptr<ErrorHandler> self = std::static_pointer_cast<ErrorHandler>(shared_from_this());
    // The callback is in the parameters before the box is shown, so that OK can find the close
    // actions.
    params->set(dialogue::DialogueParamKeys::OK_CALLBACK,
                dialogue::dialogueCallback([self] { self->takeActionsOnClosePopup(); }));
    dialogues->showPopupMessage(_errorMessage, "Oops!", dialogues->POPUP_TYPE_INFORMATIONAL(), dialogues->MODAL_SYSTEM(),
                                params);
}

void ErrorHandler::dispatchErrorEvent() {
    // The event shares ownership of the handler, so a listener that keeps the event can still read
    // the error later.
    errorService->dispatchEvent(std::make_shared<events::ErrorServiceEvent>(
        errorService->coreRef(), errorService->serviceName(), _severity,
        std::static_pointer_cast<ErrorHandler>(shared_from_this())));
}

void ErrorHandler::requestLogout() {
    // Without a view service the request is dropped.
    if (auto* views = ServiceUtilityAccessor::VIEW_SERVICE)
        views->loadViewByID(logoutViewId(), Value::object({{"forcedLogOut", true}}));
}

namespace events {

// The base is initialized before the members, so it can still read handler and uniqueIdentifier
// before they are moved away. An empty identifier reaches the base as no value.
ErrorServiceEvent::ErrorServiceEvent(core::interfaces::ICore* core, std::string serviceName, std::string type,
                                     std::shared_ptr<ErrorHandler> handler, std::string uniqueIdentifier, int)
    : ClonedEvent(core, std::move(serviceName), std::move(type), base::refTo(handler.get()),
                       uniqueIdentifier.empty() ? std::nullopt : std::optional<std::string>(uniqueIdentifier), -1),
      handler_(std::move(handler)),
      uniqueIdentifier_(std::move(uniqueIdentifier)) {}

// An event made without a handler answers with an empty text or no value.
std::string ErrorServiceEvent::severity() const { return handler_ ? handler_->severity() : std::string(); }
std::string ErrorServiceEvent::errorMessage() const { return handler_ ? handler_->errorMessage() : std::string(); }
std::optional<platform::base::Error> ErrorServiceEvent::errorObject() const {
    return handler_ ? handler_->errorObject() : std::nullopt;
}
std::optional<std::vector<int>> ErrorServiceEvent::viewsToCloseIfSevTwo() const {
    return handler_ ? handler_->viewsToCloseIfSevTwo() : std::nullopt;
}

}  // namespace events

}  // namespace services::errorService
