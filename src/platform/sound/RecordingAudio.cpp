/*
 * Plays sounds on paper only: a play becomes a channel with a start time and a loop timer, and its
 * position and end follow from the loop's clock. A sound reaches its backend through a weak
 * pointer, and start() either counts a refusal or records the channel. The timer then calls
 * complete(), which sends the event, unless stop() came first and cleared it. The backend keeps
 * the channels it started, ended ones too, so a caller may drop its own pointer.
 */
#include "platform/sound/RecordingAudio.hpp"

#include <algorithm>
#include <cmath>

#include "platform/loop/EventLoop.hpp"

namespace platform::sound {

namespace {
loop::EventLoop& theLoop() { return loop::EventLoop::instance(); }
}  // namespace

SoundChannelPtr RecordedSound::play(double startMs, int loops) {
    auto backend = backend_.lock();
    if (!backend) return nullptr;
    return backend->start(sharedAs<RecordedSound>(), startMs, loops);
}

RecordedChannel::~RecordedChannel() {
    if (timer_) theLoop().clearTimer(timer_);
}

// A 1000 ms sound started at 200 for 2 plays has a span of 800: after 900 ms it is at 200 + 100 =
// 300, and from 1600 ms on it stays at 1000.
double RecordedChannel::position() const {
    double length = sound_->length();
    double span = length - start_;
    if (span <= 0) return length;
    double end = state_ == State::Playing ? theLoop().now() : endedAt_;
    double elapsed = std::max(0.0, end - startedAt_);
    if (elapsed >= span * plays_) return length;
    return start_ + std::fmod(elapsed, span);
}

double RecordedChannel::leftPeak() const { return isActive() ? sound_->leftPeakAtFullVolume() * volume_ : 0; }
double RecordedChannel::rightPeak() const { return isActive() ? sound_->rightPeakAtFullVolume() * volume_ : 0; }

void RecordedChannel::setVolume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    volumes_.push_back(volume_);
}

void RecordedChannel::stop() {
    if (state_ != State::Playing) return;
    state_ = State::Stopped;
    endedAt_ = theLoop().now();
    if (timer_) theLoop().clearTimer(timer_);
    timer_ = 0;
}

void RecordedChannel::complete() {
    timer_ = 0;
    if (state_ != State::Playing) return;
    state_ = State::Completed;
    endedAt_ = theLoop().now();
    // A listener may drop other references to this channel, so it holds itself until the dispatch
    // returns.
    auto keep = sharedAs<RecordedChannel>();
    dispatchEvent(std::make_shared<events::Event>(SoundEvents::SOUND_COMPLETE));
}

std::shared_ptr<RecordingAudio> RecordingAudio::install() {
    auto backend = std::make_shared<RecordingAudio>();
    setAudio(backend);
    return backend;
}

RecordingAudio::~RecordingAudio() {
    // A caller may still hold a channel; stopping it here clears its timer, so no completion
    // follows the backend's end.
    for (auto& c : channels_) c->stop();
}

std::shared_ptr<RecordedSound> RecordingAudio::createSound(double lengthMs, std::string name) {
    // A length below 0 would also break the clamp in start(), whose upper bound must not lie under
    // its lower one.
    return std::make_shared<RecordedSound>(weak_from_this(), std::move(name), std::max(0.0, lengthMs));
}

SoundPtr RecordingAudio::decode(const std::vector<uint8_t>& bytes, std::string* error) {
    SoundFileInfo info;
    if (!probeSoundFile(bytes, info, error)) return nullptr;
    return createSound(info.lengthMs, info.kind == SoundFileInfo::Kind::Wav ? "wav" : "ogg");
}

SoundPtr RecordingAudio::decodeWhole(const std::vector<uint8_t>& bytes, std::string* error) {
    SoundFileInfo info;
    if (!probeSoundFile(bytes, info, error)) return nullptr;
    auto pcm = decodePcm(bytes, error);
    if (!pcm) return nullptr;
    return createSound(pcm->lengthMs(), info.kind == SoundFileInfo::Kind::Wav ? "wav" : "ogg");
}

int RecordingAudio::activeChannels() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](auto& c) { return c->isActive(); }));
}

SoundChannelPtr RecordingAudio::start(const std::shared_ptr<RecordedSound>& sound, double startMs, int loops) {
    if (!available_ || activeChannels() >= limit_) {
        ++refused_;
        return nullptr;
    }
    double length = sound->length();
    // A NaN would pass through the clamp, so a start that is not finite becomes 0. A start past
    // the end becomes the length, which gives a timer of 0 ms.
    startMs = std::clamp(std::isfinite(startMs) ? startMs : 0.0, 0.0, length);
    int plays = std::max(1, loops);
    auto channel = std::make_shared<RecordedChannel>(sound, startMs, plays, theLoop().now());
    channel->backend_ = weak_from_this();
    std::weak_ptr<RecordedChannel> weak = channel;
    channel->timer_ = theLoop().setTimeout((length - startMs) * plays, [weak] {
        if (auto c = weak.lock()) c->complete();
    });
    channels_.push_back(channel);
    return channel;
}

void RecordingAudio::stopAll() {
    ++stopAlls_;
    for (auto& c : channels_) c->stop();
}

}  // namespace platform::sound
