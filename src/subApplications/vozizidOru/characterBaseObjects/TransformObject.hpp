#pragma once
#include <functional>

#include "platform/display/DisplayObject.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/SpriteDescription.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// The keyframe player of one element of a sprite description: applies the
// keyframe of each frame to its element (transform, pivot, opacity,
// visibility, and a clip's time), loops over its frame count, and can call
// an end callback once instead of looping. Keyframes hold until a later one
// changes a value; there is no interpolation.
class TransformObject {
public:
    static constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;
    static constexpr double SCALE_FACTOR = 0.01;
    static constexpr double FPS = 24;

    // Keeps the element (never owned: the element owns its player) and the
    // non-empty lists; the count is totalFrames when above 0, else the
    // number of matrix keyframes, else of transform keyframes. Then frame 0
    // is applied from the neutral state and the player plays.
    void init(platform::display::DisplayObject* image, KeyframeListPtr descriptionTransform,
              KeyframeListPtr descriptionMatrix, int totalFrames);
    // Frame 0 and the element back to its neutral state.
    void reset();

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void setPlaying(bool v) { playing_ = v; }
    void setCallback(std::function<void()> cb) { callback_ = std::move(cb); }
    bool hasCallback() const { return static_cast<bool>(callback_); }

    // The keyframe applied by this tick, or null.
    const Keyframe* onEnterFrame();
    // Jumps to a frame and applies it; the keyframe applied, or null.
    const Keyframe* setFrame(int frame);
    void setPivots(platform::display::DisplayObject* image, const std::optional<double>& pivotX,
                   const std::optional<double>& pivotY);
    void cleanup();

    int currentFrame() const { return frame_; }
    int totalFrames() const { return totalFrames_; }
    platform::display::DisplayObject* element() const { return element_; }

private:
    const Keyframe* applyByPosition(int frame);
    const Keyframe* applyByNumber(int frame);
    void applyCommon(const Keyframe& k);

    platform::display::DisplayObject* element_ = nullptr;
    KeyframeListPtr transform_, matrix_;
    int frame_ = 0, totalFrames_ = 0;
    bool playing_ = false;
    std::function<void()> callback_;
    double pivotX_ = 0, pivotY_ = 0;
    platform::draw::Matrix matrixValue_;
};

}  // namespace subApplications::vozizidOru::characterBaseObjects
