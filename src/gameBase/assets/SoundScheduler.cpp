#include "gameBase/assets/SoundScheduler.hpp"

#include <map>

#include "gameBase/assets/Resource.hpp"
#include "gameBase/assets/SoundPlayback.hpp"
#include "platform/base/Error.hpp"
#include "platform/base/Trace.hpp"

namespace gameBase::assets {

namespace {
struct State {
    double fadeLeft = 0;
    bool soundEnable = true, musicEnable = true, musicPaused = false, voiceEnable = true;
    SoundPtr track;
    bool played = false;
    SoundChannelPtr music;
    double resumeMs = 0;
    double volume = 1;
    std::function<void()> endMusicCallback;
    std::map<SoundChannelPtr, std::function<void()>> endCallbacks;
    std::map<std::string, SoundChannelPtr> loops;
};
State& s() {
    static State state;
    return state;
}

void onMusicEnd();

void listenMusic(const SoundChannelPtr& ch) {
    playback::onComplete(ch, [] { onMusicEnd(); });
}

// Stops the channel without its end being heard.
void dropMusic() {
    if (!s().music) return;
    playback::onComplete(s().music, nullptr);
    playback::stop(s().music);
    s().music.reset();
}

void keepMusic() {
    if (!s().music) return;
    s().resumeMs = playback::position(s().music);
    dropMusic();
}

void resumeMusic() {
    if (!s().track) return;
    dropMusic();
    s().music = playback::play(s().track, s().resumeMs, 0);
    if (s().music) {
        playback::setVolume(s().music, 1);
        listenMusic(s().music);
    }
}

void onMusicEnd() {
    if (s().music) playback::onComplete(s().music, nullptr);
    s().music.reset();
    if (s().endMusicCallback) s().endMusicCallback();
    if (!s().track) return;
    s().music = playback::play(s().track, 0, 0);
    if (s().music) {
        playback::setVolume(s().music, 1);
        listenMusic(s().music);
    }
}

std::string warningHead(const std::string& id) {
    return "WARNING: [SoundSheduler.playSound()][Resource.instance.getSound(id)] sound asset with id: " + id;
}
}  // namespace

SoundScheduler::SoundScheduler() { throw platform::base::Error("it's static class"); }

SoundChannelPtr SoundScheduler::playSound(const std::string& id, std::function<void()> endSoundCallback) {
    if (!s().soundEnable || !s().voiceEnable) {
        if (endSoundCallback) endSoundCallback();
        return nullptr;
    }
    SoundPtr sound = Resource::instance ? Resource::instance->getSound(id) : nullptr;
    if (!sound) {
        platform::base::trace(warningHead(id) + " wasn't loaded");
        return nullptr;
    }
    if (playback::length(sound) == 0) {
        platform::base::trace(warningHead(id) + " sound.length=0");
        return nullptr;
    }
    SoundChannelPtr ch = playback::play(sound, 0, 0);
    if (!ch) return nullptr;
    if (endSoundCallback) {
        s().endCallbacks[ch] = std::move(endSoundCallback);
        std::weak_ptr<platform::sound::SoundChannel> weak = ch;
        playback::onComplete(ch, [weak] {
            auto channel = weak.lock();
            if (!channel) return;
            auto it = s().endCallbacks.find(channel);
            if (it == s().endCallbacks.end()) return;
            auto cb = std::move(it->second);
            s().endCallbacks.erase(it);
            playback::onComplete(channel, nullptr);
            if (cb) cb();
        });
    }
    return ch;
}

void SoundScheduler::toggleSound(const std::string& id, bool enable) {
    if (!s().soundEnable || !s().voiceEnable) return;
    if (enable) {
        if (s().loops.count(id)) return;
        SoundPtr sound = Resource::instance ? Resource::instance->getSound(id) : nullptr;
        if (!sound) return;
        if (auto ch = playback::play(sound, 0, LOOP_FOREVER)) s().loops[id] = ch;
    } else {
        auto it = s().loops.find(id);
        if (it == s().loops.end()) return;
        playback::stop(it->second);
        s().loops.erase(it);
    }
}

void SoundScheduler::playMusic(const std::string& musicId, bool fade) {
    SoundPtr sound = Resource::instance ? Resource::instance->getSound(musicId) : nullptr;
    if (!sound) return;
    if (s().track) {
        s().track = sound;
        s().resumeMs = 0;
        return;
    }
    s().track = sound;
    s().resumeMs = 0;
    if (s().musicEnable && !s().musicPaused && s().voiceEnable) {
        dropMusic();
        s().music = playback::play(sound, 0, 0);
        if (s().music) {
            listenMusic(s().music);
            s().volume = 0;
            playback::setVolume(s().music, 0);
            s().fadeLeft = fade ? FADE_TIME_MUSIC : 0.01;
        }
    }
    s().played = true;
}

void SoundScheduler::stopMusic(bool fade) {
    s().played = false;
    s().musicPaused = false;
    s().resumeMs = 0;
    s().track.reset();
    if (!s().music) return;
    if (fade) s().fadeLeft = FADE_TIME_MUSIC;
    else dropMusic();
}

void SoundScheduler::update(double delta) {
    if (!(s().fadeLeft > 0) || !s().voiceEnable) return;
    s().fadeLeft -= delta;
    double k = std::max(0.0, s().fadeLeft / FADE_TIME_MUSIC);
    s().volume = s().played ? 1 - k : k;
    if (s().music) playback::setVolume(s().music, s().volume);
    if (!s().played && s().fadeLeft <= 0) dropMusic();
}

bool SoundScheduler::musicEnable() { return s().musicEnable; }
void SoundScheduler::setMusicEnable(bool v) {
    if (v == s().musicEnable) return;
    s().musicEnable = v;
    if (v) {
        if (s().played && !s().musicPaused) resumeMusic();
    } else {
        keepMusic();
    }
}
bool SoundScheduler::musicPaused() { return s().musicPaused; }
void SoundScheduler::setMusicPaused(bool v) {
    if (v == s().musicPaused) return;
    s().musicPaused = v;
    if (v) keepMusic();
    else if (s().played && s().musicEnable) resumeMusic();
}
bool SoundScheduler::soundEnable() { return s().soundEnable; }
void SoundScheduler::setSoundEnable(bool v) { s().soundEnable = v; }
bool SoundScheduler::voiceEnable() { return s().voiceEnable; }
void SoundScheduler::setVoiceEnable(bool v) {
    if (v == s().voiceEnable) return;
    s().voiceEnable = v;
    if (v) {
        if (s().musicEnable && s().played && !s().musicPaused) resumeMusic();
    } else {
        if (s().music) {
            keepMusic();
            s().fadeLeft = 0;
        }
        for (auto& [id, ch] : s().loops) playback::stop(ch);
        s().loops.clear();
    }
}
std::function<void()> SoundScheduler::endMusicCallback() { return s().endMusicCallback; }
void SoundScheduler::setEndMusicCallback(std::function<void()> f) { s().endMusicCallback = std::move(f); }

void SoundScheduler::destroy() { setVoiceEnable(false); }

double SoundScheduler::musicVolume() { return s().volume; }
bool SoundScheduler::hasMusicChannel() { return s().music != nullptr; }

void SoundScheduler::resetForTests() {
    dropMusic();
    for (auto& [id, ch] : s().loops) playback::stop(ch);
    s() = State{};
}

}  // namespace gameBase::assets
