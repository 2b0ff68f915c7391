#pragma once
#include <functional>
#include <vector>

#include "platform/anim/Juggler.hpp"
#include "platform/gpu/Mesh.hpp"

namespace platform::gpu {

// An image that plays textures as frames, each with its own duration.
// Advanced by a juggler; sends "complete" when the last frame has shown
// its time (every pass when looping; a clip that does not loop then stops).
class MovieClip : public Image, public anim::IAnimatable {
public:
    MovieClip(const std::vector<TexturePtr>& textures, double fps = 12);

    void addFrame(const TexturePtr& texture, double duration = -1);
    void addFrameAt(int index, const TexturePtr& texture, double duration = -1);
    void removeFrameAt(int index);
    TexturePtr getFrameTexture(int index) const;
    void setFrameTexture(int index, const TexturePtr& texture);
    double getFrameDuration(int index) const;
    void setFrameDuration(int index, double seconds);
    void setFrameAction(int index, std::function<void()> action);

    int numFrames() const { return int(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int index);
    double currentTime() const { return currentTime_; }
    void setCurrentTime(double seconds);
    double totalTime() const;
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop = true;
    bool isPlaying() const;
    bool isComplete() const override { return false; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void stop();
    void advanceTime(double seconds) override;

private:
    struct Frame {
        TexturePtr texture;
        double duration;
        double startTime;
        std::function<void()> action;
    };
    void updateStartTimes();
    std::vector<Frame> frames_;
    double fps_;
    double defaultDuration_;
    double currentTime_ = 0;
    int current_ = 0;
    bool playing_ = true;
};

}  // namespace platform::gpu
