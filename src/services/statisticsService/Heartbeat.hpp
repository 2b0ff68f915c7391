#pragma once
#include <memory>

#include "platform/events/Event.hpp"
#include "platform/loop/Timer.hpp"

namespace services::statisticsService {

class IStatisticsService;

// Keeps the analytics session alive: "/heartbeat" after every
// HEARTBEAT_RATE ms in which no page view was sent.
class Heartbeat {
public:
    static constexpr double HEARTBEAT_RATE = 240000;

    explicit Heartbeat(IStatisticsService* service) : service_(service) {}
    ~Heartbeat() { cleanup(); }
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;

    void start();
    // The next tick comes a full period from now.
    void reset();
    void cleanup();

    bool running() const { return timer_ && timer_->running(); }

private:
    void onTick(platform::events::Event&);

    IStatisticsService* service_;  // not owned
    std::shared_ptr<platform::loop::Timer> timer_;
    platform::events::Listener tickListener_ = platform::events::Listener::bind(this, &Heartbeat::onTick);
};

}  // namespace services::statisticsService
