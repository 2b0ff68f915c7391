/*
 * Remembers the newest host; once that is destroyed, current() is null even if older hosts remain.
 */
#include "platform/gpu/LayerHost.hpp"

namespace platform::gpu {

namespace {
LayerHost* currentHost = nullptr;
}

LayerHost* LayerHost::current() { return currentHost; }

LayerHost::LayerHost() { currentHost = this; }

LayerHost::~LayerHost() {
    if (currentHost == this) currentHost = nullptr;
}

}  // namespace platform::gpu
