#pragma once
#include <vector>

#include "platform/gpu/Mesh.hpp"

namespace subApplications::vozizidOru::gameObjects {

// Eight closed tubes over the board's columns; new atoms seem to fall out
// of them.
class DropTubes : public platform::gpu::Sprite {
public:
    static constexpr int COUNT = 8;
    static constexpr double PITCH = 59;
    static constexpr double Y = -22;
    DropTubes();
    void cleanup();

private:
    platform::gpu::TexturePtr texture_;
    std::vector<std::shared_ptr<platform::gpu::Image>> tubes_;
};

}  // namespace subApplications::vozizidOru::gameObjects
