#pragma once
#include <string>

#include "platform/gpu/Mesh.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

// A small frame counter driven once per displayed frame by its owner.
class TimelineSprite : public platform::gpu::Sprite {
public:
    // Next frame (0 after the last); setFrame runs when the frame changes.
    void onEnterFrame();
    static double getLinearValue(double t, double tStart, double tEnd, bool isRaising = true);
    virtual void init() { frame_ = 0; }
    virtual void setFrame(int) {}
    virtual void cleanup() {}
    int frame() const { return frame_; }

protected:
    int frame_ = 0;
    int totalFrames_ = 1;
};

// The pulsing outline of a bonus atom: white under the colour's outline,
// whose alpha falls to 0 and rises again every 10 frames.
class GlowOutline : public TimelineSprite {
public:
    explicit GlowOutline(const std::string& colorId);
    void setFrame(int frame) override;
    void cleanup() override;
    platform::gpu::Image* colorOutline() const { return colorOutline_.get(); }

private:
    std::string colorId_;
    std::shared_ptr<platform::gpu::Image> whiteOutline_, colorOutline_;
};

// The glow behind a bonus atom: grey under the colour's glow, pulsing every
// 10 frames.
class GlowRectangle : public TimelineSprite {
public:
    explicit GlowRectangle(const std::string& colorId);
    void setFrame(int frame) override;
    void cleanup() override;
    platform::gpu::Image* colorRectangle() const { return colorRectangle_.get(); }

private:
    std::string colorId_;
    std::shared_ptr<platform::gpu::Image> grayRectangle_, colorRectangle_;
};

// The birth of a special kind: the colour's glow fades in behind the atom,
// which brightens to white, for 18 frames; then "complete".
class PreBonusAnimationSprite : public TimelineSprite {
public:
    explicit PreBonusAnimationSprite(const std::string& colorId);
    void setAtomImage(platform::gpu::Image* image);
    void setFrame(int frame) override;
    void cleanup() override;
    platform::gpu::Image* colorRectangle() const { return colorRectangle_.get(); }
    double brightness() const { return brightness_; }

private:
    std::string colorId_;
    std::shared_ptr<platform::gpu::Image> colorRectangle_;
    platform::gpu::Image* atomImage_ = nullptr;  // never owns
    double brightness_ = 0;
    bool hasFilter_ = false;
};

}  // namespace subApplications::vozizidOru::gameObjects::view
