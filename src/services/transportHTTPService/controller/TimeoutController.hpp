#pragma once
#include <cstdint>
#include <functional>

namespace platform::display {
class DisplayObjectContainer;
}

namespace services::transportHTTPService::controller {

// Times out one request after TIME_OUT frames. Frames count only between
// start and stop, and only while the root view is on the stage; without a
// root view no time-out runs. Listens to frames only while started.
class TimeoutController {
public:
    static constexpr int TIME_OUT = 1350;
    // Time-outs handled in one frame at most; the rest end in the next ones.
    static constexpr int MAX_TIME_OUTS_PER_FRAME = 64;

    TimeoutController(platform::display::DisplayObjectContainer* rootView, std::function<void()> onRequestTimedOut);
    ~TimeoutController();
    TimeoutController(const TimeoutController&) = delete;
    TimeoutController& operator=(const TimeoutController&) = delete;

    void startTimeout();
    void stopAndResetTimeout();
    void destroy();

    bool running() const { return hook_ != 0; }
    int frameCount() const { return frames_; }

private:
    void onEnterFrame();

    platform::display::DisplayObjectContainer* rootView_;
    std::function<void()> onRequestTimedOut_;
    uint64_t hook_ = 0;
    int frames_ = 0;
};

}  // namespace services::transportHTTPService::controller
