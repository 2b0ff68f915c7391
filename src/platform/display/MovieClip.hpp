#pragma once
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/sound/Sound.hpp"

namespace platform::display {

// Where a timeline child stands on a frame.
struct Placement {
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
};

// A data-only library symbol: either drawn art made by a factory, or a
// timeline of frames (1-based) with labels and named children that exist on
// a range of frames and take the placement of their last keyframe.
struct SymbolDefinition {
    struct Child {
        std::string name;
        std::string symbol;
        int firstFrame = 1;
        int lastFrame = INT_MAX;
        std::map<int, Placement> keyframes;
    };
    std::string name;
    int totalFrames = 1;
    std::map<std::string, int> labels;
    std::vector<Child> children;
    std::function<DisplayObjectPtr()> factory;
    // Sounds that start when the playhead enters their frame (1-based).
    std::map<int, sound::SoundPtr> sounds = {};
};

// Symbols by name, instantiated on request.
class SymbolLibrary {
public:
    static SymbolLibrary& instance();
    void define(SymbolDefinition symbol);
    bool has(const std::string& name) const;
    // A new instance (a MovieClip for timelines), or null for an unknown name.
    DisplayObjectPtr create(const std::string& name) const;
    std::shared_ptr<const SymbolDefinition> find(const std::string& name) const;
    // Instances already made keep their definition.
    void remove(const std::string& name);
    void clear();

private:
    std::map<std::string, std::shared_ptr<const SymbolDefinition>> symbols_;
};

// A sprite with a timeline. Playing clips on a stage move one frame per
// frame of the loop (24 a second), looping at the end; a frame's script runs
// when the clip enters that frame.
class MovieClip : public Sprite {
public:
    MovieClip();
    explicit MovieClip(std::shared_ptr<const SymbolDefinition> symbol);
    ~MovieClip() override;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    // The label of the current frame or of the last labelled frame before it.
    std::string currentLabel() const;
    // The label of exactly this frame, or empty.
    std::string currentFrameLabel() const;
    const std::map<std::string, int>& labels() const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void nextFrame();
    void prevFrame();
    // Scripts are keyed by 0-based frame index, as the editor numbers them.
    void addFrameScript(int frameIndex, std::function<void()> script);

    // The volume, 0 to 1, of the sounds its timeline starts; setting it
    // changes those that still sound.
    double soundVolume() const { return soundVolume_; }
    void setSoundVolume(double volume);
    // A clip that carries only sound plays its timeline (and runs its frame
    // scripts) off the stage too.
    bool playsOffStage() const { return playsOffStage_; }
    void setPlaysOffStage(bool v);

    // One timeline step for every playing clip on a stage (or playing off it).
    static void advanceTimelines();

private:
    void enterFrame(int frame);
    int frameOf(const std::string& label) const;
    std::shared_ptr<const SymbolDefinition> symbol_;
    int frame_ = 1;
    bool playing_ = true;
    bool firstShown_ = false;
    std::map<int, std::function<void()>> scripts_;
    std::map<std::string, DisplayObjectPtr> timelineChildren_;
    double soundVolume_ = 1;
    bool playsOffStage_ = false;
    std::vector<sound::SoundChannelPtr> channels_;
};

}  // namespace platform::display
