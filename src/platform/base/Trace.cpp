/*
 * Sends each text to one process-wide sink, which setTraceSink swaps under a mutex and
 * CapturingTraceSink borrows for its lifetime.
 */
#include "platform/base/Trace.hpp"

#include <cstdio>
#include <mutex>

namespace platform::base {
namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
TraceSink& sinkRef() {
    static TraceSink sink = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    };
    return sink;
}
}  // namespace

void trace(std::string_view text) {
    TraceSink sink;
    {
        // Only the copy is made under the lock; the sink runs after its release, so it may call
        // trace or setTraceSink itself without a deadlock.
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = sinkRef();
    }
    if (sink) sink(text);
}

TraceSink setTraceSink(TraceSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    TraceSink old = std::move(sinkRef());
    sinkRef() = std::move(sink);
    return old;
}

CapturingTraceSink::CapturingTraceSink() {
    // The sink holds this, so nested captures must end in reverse order.
    previous_ = setTraceSink([this](std::string_view t) { lines_.emplace_back(t); });
}
CapturingTraceSink::~CapturingTraceSink() { setTraceSink(std::move(previous_)); }

bool CapturingTraceSink::contains(std::string_view needle) const { return count(needle) > 0; }
size_t CapturingTraceSink::count(std::string_view needle) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace platform::base
