#pragma once
#include "platform/gpu/Mesh.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

// The frame behind a selected atom and behind its swap partner.
class GreenBorder : public platform::gpu::Image {
public:
    GreenBorder();
};

// A hint picture with its sound; the board's hint is the hint hand.
class Hint : public platform::gpu::Image {
public:
    Hint();
    void showHint();
};

}  // namespace subApplications::vozizidOru::gameObjects::view
