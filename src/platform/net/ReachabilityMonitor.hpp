#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/net/Http.hpp"

namespace platform::net {

// Sent by a ReachabilityMonitor after its first probe and after every probe
// whose outcome differs from the one before.
class StatusEvent : public platform::events::ClonedEvent<StatusEvent, events::Event> {
public:
    static constexpr const char* STATUS = "status";
    static constexpr const char* AVAILABLE = "Service.available";
    static constexpr const char* UNAVAILABLE = "Service.unavailable";

    StatusEvent(std::string type, std::string code, std::string level = "status")
        : ClonedEvent(std::move(type)), code(std::move(code)), level(std::move(level)) {}
    std::string qualifiedClassName() const override { return "platform.events::StatusEvent"; }

    std::string code;
    std::string level;
};

// Watches whether a URL answers. start() probes at once; while the poll
// interval is above 0 it probes again every interval (never two probes at
// a time). An answer with status 200 to 399 is reachable; any other status,
// a transport error or a time-out is not. `available` holds the latest
// outcome (false before the first) and is updated before the event is sent.
// Timers run on the event loop, so tests drive them with the manual clock.
class ReachabilityMonitor : public events::EventDispatcher {
public:
    ReachabilityMonitor(std::shared_ptr<IHttpClient> client, HttpRequest probe);
    ~ReachabilityMonitor() override;

    void start();
    void stop();  // stops polling and drops a probe in flight
    bool running() const { return running_; }

    // Probes now unless a probe is in flight.
    void checkStatus();

    bool available() const { return available_; }
    // Milliseconds between probes; 0 probes only at start and on checkStatus.
    double pollInterval() const { return pollInterval_; }
    void setPollInterval(double ms);

    const HttpRequest& probe() const { return probe_; }
    bool hasAnswered() const { return answered_; }

    static bool isReachableStatus(int status) { return status >= 200 && status <= 399; }

    // Every exchange is news about the network: a request of the process
    // that could not reach its host at all (see isUnreachable) tells every
    // running monitor that has answered once that the network is gone, at
    // once, with the event as after a probe; the next probe (its owner's
    // poll, or checkStatus) finds out when it is back. Called on the loop
    // by the HTTP client before the request's own callback.
    static void noteExchange(const HttpResponse& response);
    static bool isUnreachable(HttpError error) {
        return error == HttpError::ResolveFailed || error == HttpError::ConnectFailed || error == HttpError::Timeout ||
               error == HttpError::Transport;
    }

private:
    void learnUnreachable();
    void schedule();
    void onAnswer(const HttpResponse& r);

    std::shared_ptr<IHttpClient> client_;
    HttpRequest probe_;
    bool running_ = false;
    bool available_ = false;
    bool answered_ = false;
    double pollInterval_ = 0;
    uint64_t timerId_ = 0;
    uint64_t inFlight_ = 0;
};

}  // namespace platform::net
