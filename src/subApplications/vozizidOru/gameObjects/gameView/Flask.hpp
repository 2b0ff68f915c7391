#pragma once
#include <array>

#include "platform/anim/Juggler.hpp"
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/ChildSprite.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

// The progress flask: its liquid rises with the level's points through four
// surface stages and glows once the level's target is reached. The liquid
// and its surface show only where the mask picture is opaque enough.
class Flask : public platform::gpu::Sprite {
public:
    static constexpr double MIN_FILL = 0.03;
    static constexpr double SURFACE_OFFSET = -7;
    static constexpr double GLOW_THRESHOLD = 1;
    static constexpr std::array<double, 6> STAGE_BOUNDS = {0, 0.11, 0.26, 0.51, 0.76, 1};
    static constexpr double LIQUID_BOTTOM = 261;
    static constexpr double FILL_TIME = 0.4;
    static constexpr double MASK_THRESHOLD = 0.2;

    static Flask* instance;

    Flask();
    ~Flask() override;
    // t: the level's points over its target (0 at a level's start).
    void fillLiquid(double t);
    void activateFlask();
    void cleanup();

    int surfaceStage() const { return stage_; }
    bool glowShown() const { return glow_ && glow_->parent() == this; }
    const std::shared_ptr<platform::gpu::Image>& liquid() const { return liquid_; }
    characterBaseObjects::ChildSprite* surface() const { return current_; }

private:
    static int stageFor(double t);
    void showStage(int stage);
    void followLiquid();
    int liquidIndex() const;

    std::shared_ptr<platform::gpu::Image> back_, front_, mask_, liquid_;
    std::array<characterBaseObjects::ChildSpritePtr, 5> surfaces_{};
    characterBaseObjects::ChildSpritePtr glow_;
    characterBaseObjects::ChildSprite* current_ = nullptr;
    int stage_ = 0;
    std::shared_ptr<platform::anim::Tween> tween_;
};

}  // namespace subApplications::vozizidOru::gameObjects::gameView
