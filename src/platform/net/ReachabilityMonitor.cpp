/*
 * Probes one URL through the HTTP client and turns the answers into status events. Probes come
 * from start(), the interval timer or a direct checkStatus(), and onAnswer() compares each result
 * with the stored one. Failures of other requests arrive through noteExchange(), which walks a
 * process-wide list that the constructor and destructor maintain.
 */
#include "platform/net/ReachabilityMonitor.hpp"

#include <algorithm>
#include <vector>

#include "platform/loop/EventLoop.hpp"

namespace platform::net {

namespace {
// The monitors alive in the process (loop thread only).
std::vector<ReachabilityMonitor*>& monitors() {
    static std::vector<ReachabilityMonitor*> m;
    return m;
}
}  // namespace

ReachabilityMonitor::ReachabilityMonitor(std::shared_ptr<IHttpClient> client, HttpRequest probe)
    : client_(std::move(client)), probe_(std::move(probe)) {
    monitors().push_back(this);
}

// Cancelling the probe in flight means its callback never runs.
ReachabilityMonitor::~ReachabilityMonitor() {
    stop();
    auto& m = monitors();
    m.erase(std::remove(m.begin(), m.end(), this), m.end());
}

void ReachabilityMonitor::noteExchange(const HttpResponse& response) {
    if (!isUnreachable(response.error)) return;
    // A listener may make or drop monitors: a copy is walked, each one
    // checked to be still alive.
    auto snapshot = monitors();
    for (auto* m : snapshot)
        if (std::find(monitors().begin(), monitors().end(), m) != monitors().end()) m->learnUnreachable();
}

// Can only turn available into unavailable. If a probe's own failure was reported here first,
// onAnswer() then finds the outcome unchanged and sends no second event.
void ReachabilityMonitor::learnUnreachable() {
    if (!running_ || !answered_ || !available_) return;
    available_ = false;
    dispatchEvent(std::make_shared<StatusEvent>(StatusEvent::STATUS, StatusEvent::UNAVAILABLE));
}

void ReachabilityMonitor::start() {
    if (running_) return;
    running_ = true;
    checkStatus();
    schedule();
}

// Keeps answered_ and available_, so after a restart a probe with the same outcome sends no event.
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

// Replaces the old timer, so a new interval counts from now; when stopped or at interval 0 no
// timer remains.
void ReachabilityMonitor::schedule() {
    auto& loop = loop::EventLoop::instance();
    if (timerId_) loop.clearTimer(timerId_);
    timerId_ = 0;
    if (!running_ || pollInterval_ <= 0) return;
    timerId_ = loop.setInterval(pollInterval_, [this] { checkStatus(); });
}

void ReachabilityMonitor::checkStatus() {
    if (!client_ || inFlight_) return;
    // A non-zero id marks a probe in flight; timer ticks that come meanwhile are skipped, not
    // queued.
    inFlight_ = client_->send(probe_, [this](const HttpResponse& r) { onAnswer(r); });
}

void ReachabilityMonitor::onAnswer(const HttpResponse& r) {
    inFlight_ = 0;
    bool now = r.ok() && isReachableStatus(r.status);
    bool first = !answered_;
    answered_ = true;
    // The first answer is always announced, even when it equals the initial false.
    if (!first && now == available_) return;
    available_ = now;
    dispatchEvent(std::make_shared<StatusEvent>(StatusEvent::STATUS,
                                                now ? StatusEvent::AVAILABLE : StatusEvent::UNAVAILABLE));
}

}  // namespace platform::net
