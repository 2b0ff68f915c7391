#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::base {

using TraceSink = std::function<void(std::string_view)>;

// Writes one text exactly as given to the current sink (stderr by default).
void trace(std::string_view text);

// Replaces the sink; returns the previous one. An empty sink drops traces.
TraceSink setTraceSink(TraceSink sink);

// Collects every trace line while alive (tests). Restores the previous sink.
class CapturingTraceSink {
public:
    CapturingTraceSink();
    ~CapturingTraceSink();
    CapturingTraceSink(const CapturingTraceSink&) = delete;
    CapturingTraceSink& operator=(const CapturingTraceSink&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;  // any line containing needle
    size_t count(std::string_view needle) const;   // lines containing needle
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    TraceSink previous_;
};

}  // namespace platform::base
