#pragma once
#include "platform/gpu/Mesh.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

// The lab behind the board: three pictures, the third in the bottom-right
// corner of the visible area.
class Background : public platform::gpu::Sprite {
public:
    Background(int adjustedWidth, int adjustedHeight);
    void cleanup();

private:
    std::shared_ptr<platform::gpu::Image> image1_, image2_, image3_;
};

// The burnt lab that stays after the explosion.
class BurntBackground : public platform::gpu::Sprite {
public:
    BurntBackground();
    void cleanup();

private:
    std::shared_ptr<platform::gpu::Image> image_;
};

}  // namespace subApplications::vozizidOru::gameObjects::gameView
