#include "platform/net/ReachabilityMonitor.hpp"

#include "platform/loop/EventLoop.hpp"

namespace platform::net {

ReachabilityMonitor::ReachabilityMonitor(std::shared_ptr<IHttpClient> client, HttpRequest probe)
    : client_(std::move(client)), probe_(std::move(probe)) {}

// Cancelling the probe in flight means its callback never runs.
ReachabilityMonitor::~ReachabilityMonitor() { stop(); }

void ReachabilityMonitor::start() {
    if (running_) return;
    running_ = true;
    checkStatus();
    schedule();
}

void ReachabilityMonitor::stop() {
    running_ = false;
    if (timerId_) loop::EventLoop::instance().clearTimer(timerId_);
    timerId_ = 0;
    if (inFlight_ && client_) client_->cancel(inFlight_);
    inFlight_ = 0;
}

void ReachabilityMonitor::setPollInterval(double ms) {
    if (ms < 0) ms = 0;
    if (ms == pollInterval_) return;
    pollInterval_ = ms;
    schedule();
}

void ReachabilityMonitor::schedule() {
    auto& loop = loop::EventLoop::instance();
    if (timerId_) loop.clearTimer(timerId_);
    timerId_ = 0;
    if (!running_ || pollInterval_ <= 0) return;
    timerId_ = loop.setInterval(pollInterval_, [this] { checkStatus(); });
}

void ReachabilityMonitor::checkStatus() {
    if (!client_ || inFlight_) return;
    inFlight_ = client_->send(probe_, [this](const HttpResponse& r) { onAnswer(r); });
}

void ReachabilityMonitor::onAnswer(const HttpResponse& r) {
    inFlight_ = 0;
    bool now = r.ok() && isReachableStatus(r.status);
    bool first = !answered_;
    answered_ = true;
    if (!first && now == available_) return;
    available_ = now;
    dispatchEvent(std::make_shared<StatusEvent>(StatusEvent::STATUS,
                                                now ? StatusEvent::AVAILABLE : StatusEvent::UNAVAILABLE));
}

}  // namespace platform::net
