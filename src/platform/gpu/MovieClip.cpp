/*
 * Turns elapsed seconds into the texture that the underlying image shows. Adding, removing or
 * retiming a frame rebuilds the running start times, on which the total time, seeking and playback
 * all rest. Seeking sets the index, the clock and the texture together, while advanceTime moves
 * the clock and crosses frame ends one by one, firing actions on the way.
 */
#include "platform/gpu/MovieClip.hpp"

#include <cmath>

namespace platform::gpu {

MovieClip::MovieClip(const std::vector<TexturePtr>& textures, double fps)
    : Image(textures.empty() ? nullptr : textures.front()), fps_(fps > 0 ? fps : 12), defaultDuration_(1.0 / fps_) {
    for (auto& t : textures) addFrame(t);
}

// A start time is the sum of the durations before it: durations 0.1, 0.2, 0.1 give starts 0, 0.1,
// 0.3.
void MovieClip::updateStartTimes() {
    double t = 0;
    for (auto& f : frames_) {
        f.startTime = t;
        t += f.duration;
    }
}

void MovieClip::addFrame(const TexturePtr& texture, double duration) { addFrameAt(numFrames(), texture, duration); }

// A negative duration means one frame at the current fps; zero is kept as zero. The first frame
// put into an empty clip is shown at once.
void MovieClip::addFrameAt(int index, const TexturePtr& texture, double duration) {
    if (index < 0 || index > numFrames() || !texture) return;
    frames_.insert(frames_.begin() + index, Frame{texture, duration < 0 ? defaultDuration_ : duration, 0, nullptr});
    updateStartTimes();
    if (numFrames() == 1) setTexture(texture);
}

void MovieClip::removeFrameAt(int index) {
    // The last remaining frame cannot be removed, so a filled clip never becomes empty again.
    if (index < 0 || index >= numFrames() || numFrames() == 1) return;
    frames_.erase(frames_.begin() + index);
    updateStartTimes();
    if (current_ >= numFrames()) current_ = numFrames() - 1;
    setCurrentFrame(current_);
}

TexturePtr MovieClip::getFrameTexture(int i) const {
    return i >= 0 && i < numFrames() ? frames_[size_t(i)].texture : nullptr;
}
void MovieClip::setFrameTexture(int i, const TexturePtr& t) {
    if (i >= 0 && i < numFrames() && t) frames_[size_t(i)].texture = t;
}
double MovieClip::getFrameDuration(int i) const { return i >= 0 && i < numFrames() ? frames_[size_t(i)].duration : 0; }
void MovieClip::setFrameDuration(int i, double d) {
    if (i < 0 || i >= numFrames()) return;
    frames_[size_t(i)].duration = std::max(0.0, d);
    updateStartTimes();
}
void MovieClip::setFrameAction(int i, std::function<void()> a) {
    if (i >= 0 && i < numFrames()) frames_[size_t(i)].action = std::move(a);
}

double MovieClip::totalTime() const {
    if (frames_.empty()) return 0;
    return frames_.back().startTime + frames_.back().duration;
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) return;
    double factor = fps_ / fps;
    // Custom durations keep their proportions: going from 12 to 24 fps halves each one.
    for (auto& f : frames_) f.duration *= factor;
    fps_ = fps;
    defaultDuration_ = 1.0 / fps;
    updateStartTimes();
}

bool MovieClip::isPlaying() const {
    if (!playing_) return false;
    return loop || currentTime_ < totalTime();
}

void MovieClip::setCurrentFrame(int index) {
    if (frames_.empty()) return;
    current_ = std::clamp(index, 0, numFrames() - 1);
    currentTime_ = frames_[size_t(current_)].startTime;
    setTexture(frames_[size_t(current_)].texture);
}

void MovieClip::setCurrentTime(double t) {
    if (frames_.empty()) return;
    t = std::clamp(t, 0.0, totalTime());
    int f = 0;
    while (f + 1 < numFrames() && frames_[size_t(f + 1)].startTime <= t + 1e-9) ++f;
    current_ = f;
    currentTime_ = t;
    setTexture(frames_[size_t(f)].texture);
}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0 || frames_.empty()) return;
    double total = totalTime();
    if (!loop && currentTime_ >= total) return;
    // An action or listener may drop the last outside reference to the clip; this one keeps it
    // alive until the method returns.
    auto keep = weak_from_this().lock();
    int previous = current_;
    currentTime_ += seconds;
    bool completed = false;
    // Step through every frame boundary passed, so actions and "complete" fire.
    while (true) {
        const Frame& f = frames_[size_t(current_)];
        double end = f.startTime + f.duration;
        if (currentTime_ < end - 1e-9) break;
        if (current_ == numFrames() - 1) {
            completed = true;
            // With frames of 0.1, 0.1, 0.1 and the clock at 0.35, the wrap leaves 0.05 in frame 0.
            // A total of zero must not wrap, as the loop would never end; such a clip completes
            // instead.
            if (loop && total > 0) {
                currentTime_ -= total;
                current_ = 0;
                if (frames_[0].action) frames_[0].action();
                dispatchEvent(std::make_shared<events::Event>(events::Event::COMPLETE));
                completed = false;
                if (!playing_) return;
                continue;
            }
            currentTime_ = total;
            break;
        }
        ++current_;
        if (frames_[size_t(current_)].action) frames_[size_t(current_)].action();
    }
    if (current_ != previous || completed) setTexture(frames_[size_t(current_)].texture);
    if (completed) {
        // Cleared before the event goes out, so a listener that rewinds and calls play() is not
        // undone.
        playing_ = false;
        dispatchEvent(std::make_shared<events::Event>(events::Event::COMPLETE));
    }
}

}  // namespace platform::gpu
