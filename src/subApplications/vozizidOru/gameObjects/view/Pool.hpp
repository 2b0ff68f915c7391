#pragma once
#include <string>

#include "platform/gpu/Mesh.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

// Effect images pooled by texture name: a still image of one texture, or a
// stopped clip of the textures with that prefix.
class Pool {
public:
    Pool() = delete;
    static std::shared_ptr<platform::gpu::Image> getImage(const std::string& name);
    static void returnToPool(const std::shared_ptr<platform::gpu::Image>& image);
    static void cleanup();
    static size_t size();
};

}  // namespace subApplications::vozizidOru::gameObjects::view
