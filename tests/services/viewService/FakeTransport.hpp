/*
 * Gives view tests a transport service without a connection, steered by one flag and one helper.
 * The test sets loggedIn_ directly, and both loggedIn() and isCommunicationAvailable() read it;
 * performLogout() clears it and sends the log-out event. reply() builds the response, the event
 * and its request and dispatches them together. The other setters drop their argument, and the
 * matching getters give an empty optional.
 */
#pragma once
// A transport service whose log-in state a test sets; it announces AMF
// replies ("RECEIVE_COMPLETED", with the reply as attachment) and log-outs
// on the bus as the real one does.
#include <memory>
#include <vector>

#include "serviceBase/ServiceBase.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/events/LogoutEvent.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/transportHTTPService/request/Request.hpp"

namespace viewtest {

class FakeTransport : public serviceBase::ServiceBase,
                      public virtual services::transportHTTPService::interfaces::ITransportHTTPService {
public:
    FakeTransport() : ServiceBase("com.pomarly.tests.views::FakeTransport") {}
    services::transportHTTPService::interfaces::ITransportAMFServiceObjectPtr amfServiceObject() override {
        return nullptr;
    }
    // Does nothing and sends no event; a test logs in by setting loggedIn_ to true.
    void performLogin(std::optional<std::string>, std::optional<std::string>, std::optional<std::string>,
                      bool) override {}
    void performLogout(bool) override {
        // Cleared before the event goes out, so a listener that asks loggedIn() gets false. The
        // event is sent even if nobody was logged in.
        loggedIn_ = false;
        dispatchEvent(std::make_shared<services::transportHTTPService::events::LogoutEvent>(
            coreRef(), serviceName(), services::transportHTTPService::events::LogoutEvent::LOGOUT_EVENT, nullptr));
    }
    bool loggedIn() const override { return loggedIn_; }
    // The interface returns a reference, so the empty value has to be a member that outlives the
    // call; a local one would dangle.
    const std::optional<std::string>& token() const override { return none_; }
    void setToken(std::optional<std::string>) override {}
    const std::optional<std::string>& key() const override { return none_; }
    void setKey(std::optional<std::string>) override {}
    bool isCommunicationAvailable() const override { return loggedIn_; }
    const std::optional<std::string>& userName() const override { return none_; }
    void setUserName(std::optional<std::string>) override {}
    const std::optional<std::string>& apiDomain() const override { return none_; }
    void setApiDomain(std::optional<std::string>) override {}
    services::transportHTTPService::interfaces::ITransportServiceObjectPtr httpServiceObject() override {
        return nullptr;
    }

    // Announces a reply of the given request type whose events are these.
    void reply(std::vector<platform::base::Value> events, const char* requestType =
                   services::transportHTTPService::events::TransportHTTPEvent::REQUEST_TYPE_AMF) {
        using services::transportHTTPService::events::TransportHTTPEvent;
        auto response = std::make_shared<services::transportHTTPService::AMFResponse>();
        // The list is moved into a shared array; an empty list gives an empty array, not a null
        // value.
        response->events = platform::base::Value(std::make_shared<platform::base::Array>(std::move(events)));
        auto event = std::make_shared<TransportHTTPEvent>(coreRef(), serviceName(), nullptr,
                                                          TransportHTTPEvent::RECEIVE_COMPLETED, "",
                                                          platform::base::Value(response));
        // The request carries the type and has to be set before the dispatch, so that listeners
        // can tell an AMF reply from another kind. Passing a different requestType gives a reply
        // that is not marked as AMF.
        event->setRequest(std::make_shared<services::transportHTTPService::request::Request>(requestType,
                                                                                             "ModelService.load"));
        dispatchEvent(event);
    }

    // Public so that tests can set it; every test starts logged out.
    bool loggedIn_ = false;

private:
    // Nothing assigns this, so the getters that return it stay empty whatever was set.
    std::optional<std::string> none_;
};

}  // namespace viewtest
