#pragma once
#include <cstdint>

namespace platform::display {

// Installs the display tree's frame work on the event loop for its life:
// classic clip timelines and frame scripts, then enter-frame to on-stage
// listeners.
class FrameDriver {
public:
    FrameDriver();
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

private:
    uint64_t timelines_;
    uint64_t enterFrame_;
};

}  // namespace platform::display
