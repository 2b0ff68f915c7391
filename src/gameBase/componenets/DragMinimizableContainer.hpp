/*
 * Declares a draggable, foldable panel and an unrelated frame-rate meter that share no state.
 */
#pragma once
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"

namespace gameBase::componenets {

// A debug panel that can be dragged by its bar and folded to a short bar.
class DragMinimizableContainer : public platform::display::Sprite {
public:
    static constexpr int DRAG_BAR_INSET = 2;
    static constexpr int DRAG_BAR_HEIGHT = 30;
    static constexpr int FOLDED_WIDTH = 100;

    // The size is fixed from here on, and contentIsVisble false starts the panel folded.
    DragMinimizableContainer(int x, int y, int width, int height, int cornerRadius,
                             platform::display::DisplayObjectPtr content, bool contentIsVisble);
    ~DragMinimizableContainer() override;
    // Toggles: a second call unfolds the panel again.
    void minimize();
    bool getMinimized() const { return minimized_; }
    void cleanup();

    const std::shared_ptr<platform::display::Sprite>& dragBar() const { return dragBar_; }
    const std::shared_ptr<platform::display::Sprite>& foldIcon() const { return icon_; }
    bool dragging() const { return dragging_; }

private:
    void draw();
    void onIconClick(platform::events::Event&);
    void onBarDown(platform::events::Event&);
    void onBarUp(platform::events::Event&);
    void onStageMove(platform::events::Event&);

    int width_, height_, corner_;
    platform::display::DisplayObjectPtr content_;
    std::shared_ptr<platform::display::Sprite> dragBar_, icon_;
    bool minimized_ = false;
    bool dragging_ = false;
    // Distance from the panel's position to the pointer at the moment of the press, in stage
    // units.
    double grabX_ = 0, grabY_ = 0;
    platform::events::Listener iconClick_, barDown_, barUp_, stageMove_;
    // Not owned; set only between press and release.
    platform::display::Stage* dragStage_ = nullptr;
};

// A frame-rate meter that tells by how much per-frame steps should speed up.
class FpsAndWatcher {
public:
    // Below minFPS the ratio rises above 1 towards what goodFPS would need; at or above minFPS it
    // stays 1, whatever the multiplier.
    explicit FpsAndWatcher(double goodFPS = 40, double minFPS = 25);
    void update(platform::events::Event* event = nullptr);
    double getFrameRate() const { return frameRate_; }
    int64_t getTotalFrames() const { return totalFrames_; }
    double getFrameRateRatio(double multiplier = 1);
    // Starts a new averaging period but keeps the last rate and the total frame count.
    void reset();

private:
    double good_, min_;
    double frameRate_ = 0;
    double lastRatio_ = 1;
    double resetTime_ = 0, lastFrameTime_ = 0;
    // frames_ counts since the last reset, totalFrames_ since construction.
    int64_t frames_ = 0, totalFrames_ = 0;
};

}  // namespace gameBase::componenets
