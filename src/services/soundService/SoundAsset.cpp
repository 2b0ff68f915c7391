/*
 * Plays one sound, either as audio data through a ring of channel slots or as a timeline clip
 * driven by frame scripts, and reports its progress in SoundServiceEvents. start() picks the way:
 * a given clip, a given sound, or a file load that ends in becomeReady() or loadFailed(). From
 * then on a set clip_ sends the playing calls down the clip branch, while slots_ and listened_
 * serve the audio branch. Once destroyed_ is set the playing calls do nothing, so destroy() has to
 * stop everything before it sets that flag.
 */
#include "services/soundService/SoundAsset.hpp"

#include <cmath>
#include <exception>

#include "base/FrameworkEventBase.hpp"
#include "platform/base/Trace.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"
#include "services/soundService/ISoundGroup.hpp"
#include "services/soundService/SoundServiceEvent.hpp"

namespace services::soundService {

namespace sound = platform::sound;
using platform::display::MovieClip;

SoundAsset::SoundAsset(core::interfaces::ICore* core, std::string serviceName, ISoundGroup* group,
                       std::string assetId, std::string path, double volume,
                       std::shared_ptr<platform::base::Object> soundObject, int viewID)
    : ServiceObjectBase(QUALIFIED_NAME, core, std::move(serviceName), viewID),
      assetId_(std::move(assetId)),
      path_(std::move(path)),
      group_(group),
      volume_(volume),
      given_(std::move(soundObject)) {
    setName("soundAsset_" + assetId_);
}

SoundAsset::~SoundAsset() {
    detach();
    releaseFileLoad();
}

// The channel listeners are bound to this object, so they have to come off before it goes.
// listened_ is walked rather than slots_ because a channel whose slot was reused is found only
// there.
void SoundAsset::detach() {
    for (auto& c : listened_) c->removeEventListener(sound::SoundEvents::SOUND_COMPLETE, channelListener_);
    listened_.clear();
    if (clip_) {
        clip_->addFrameScript(1, nullptr);
        clip_->addFrameScript(clip_->totalFrames() - 1, nullptr);
    }
}

void SoundAsset::start() {
    auto given = std::move(given_);
    if (auto clip = platform::base::objectPointerCast<MovieClip>(given)) {
        clip_ = std::move(clip);
        clip_->setPlaysOffStage(true);
        rest();
        return;
    }
    if (auto s = platform::base::objectPointerCast<sound::Sound>(given)) {
        sound_ = std::move(s);
        becomeReady();
        return;
    }
    if (given) {
        traceOut("SoundAsset " + name() + ": " + given->qualifiedClassName() + " is not a sound");
        return;
    }
    loadFromPath();
}

void SoundAsset::send(const char* type) {
    dispatchEvent(std::make_shared<SoundServiceEvent>(coreRef(), serviceName(), type, base::refTo(this),
                                                      uniqueIdentifier(), viewID()));
}

void SoundAsset::becomeReady() {
    double length = sound_->length();
    // A length that is not finite or not above 0 gives a duration of 0; otherwise it is rounded,
    // so 1234.6 becomes 1235.
    duration_ = std::isfinite(length) && length > 0 ? static_cast<uint32_t>(std::lround(length)) : 0;
    // Set before the event goes out, so a listener that calls playSound() at once finds the sound
    // ready.
    loaded_ = true;
    send(SoundServiceEvent::SOUND_LOADED);
}

// Clips ------------------------------------------------------------------

void SoundAsset::rest() {
    if (!clip_) return;
    // A 10-frame clip parks on frame 9, and a one-frame clip on frame 1 because of the lower
    // bound.
    clip_->gotoAndStop(std::max(1, clip_->totalFrames() - 1));
    clip_->setSoundVolume(0);
}

void SoundAsset::playClip(std::optional<int> loops) {
    int n = clip_->totalFrames();
    int count = loops.value_or(0);
    // The script is stored in the clip, which this asset holds, so a strong reference here would
    // form a cycle that keeps both alive.
    std::weak_ptr<SoundAsset> weak = sharedAs<SoundAsset>();
    // The count only chooses between two scripts: from 1 up, the clip jumps back to frame 2 each
    // time its script runs; below that, or with none given, it goes to rest.
    if (count >= 1) {
        clip_->addFrameScript(1, nullptr);
        clip_->addFrameScript(n - 1, nullptr);
        clip_->addFrameScript(n - 1, [weak] {
            auto self = weak.lock();
            if (!self || self->destroyed_ || !self->clip_) return;
            self->clip_->gotoAndPlay(2);
            self->send(SoundServiceEvent::SOUND_COMPLETE);
        });
    } else {
        clip_->addFrameScript(n - 1, [weak] {
            auto self = weak.lock();
            if (!self || self->destroyed_ || !self->clip_) return;
            self->rest();
            self->send(SoundServiceEvent::SOUND_COMPLETE);
        });
    }
    clip_->gotoAndPlay(2);
    clip_->setSoundVolume(1);
}

// Playing ----------------------------------------------------------------

void SoundAsset::playSound(std::optional<double> start, std::optional<int> loops) {
    if (destroyed_) return;
    if (clip_) {
        playClip(loops);
        return;
    }
    Slot& slot = slots_[index_];
    double from = start && std::isfinite(*start) ? *start : 0;
    // With a start of 500 and loops of 2 the slot gets 500 and 2; with loops alone both become 0.
    int count = start && loops ? *loops : 0;
    if (paused_) {
        // A play after a pause starts the next slot from the beginning, once.
        from = 0;
        count = 0;
    }
    slot.position = from;
    slot.loops = count;
    // sound_ is checked as well because setIsLoaded(true) can set the flag without any sound.
    // Returning here leaves index_ and paused_ as they were.
    if (!loaded_ || !sound_) {
        send(SoundServiceEvent::SOUND_UNAVAILABLE);
        return;
    }
    // A sound that cannot play gives no channel.
    sound::SoundChannelPtr channel = sound_->play(slot.position, slot.loops);
    // The channel that was in the slot plays on, out of reach.
    slot.channel = channel;
    slot.playing = channel != nullptr;
    paused_ = false;
    // The slots are used in turn, 0 to 4 and then 0 again, and the index moves on even when no
    // channel came back.
    index_ = (index_ + 1) % SLOT_COUNT;
    if (!channel) {
        traceOut("SoundAsset " + name() + ": no channel");
        return;
    }
    lastChannel_ = channel;
    channel->addEventListener(sound::SoundEvents::SOUND_COMPLETE, channelListener_);
    listened_.push_back(channel);
    send(SoundServiceEvent::SOUND_PLAYING);
}

// Pass a pointer held outside listened_: std::erase compares with the argument while it shifts the
// elements, so a reference into that list could change midway.
void SoundAsset::forgetChannel(const sound::SoundChannelPtr& channel) {
    channel->removeEventListener(sound::SoundEvents::SOUND_COMPLETE, channelListener_);
    std::erase(listened_, channel);
}

void SoundAsset::onChannelComplete(platform::events::Event& event) {
    if (destroyed_) return;
    auto* finished = event.target();
    sound::SoundChannelPtr channel;
    for (auto& c : listened_)
        if (c.get() == finished) channel = c;
    if (!channel) return;
    forgetChannel(channel);
    // A channel that lost its slot matches none here, yet its end is still announced below.
    for (auto& slot : slots_)
        if (slot.channel == channel) {
            slot.playing = false;
            slot.position = 0;
        }
    send(SoundServiceEvent::SOUND_COMPLETE);
}

void SoundAsset::stopSound() {
    if (destroyed_) return;
    if (clip_) {
        rest();
        return;
    }
    for (auto& slot : slots_) {
        if (slot.channel) {
            slot.channel->stop();
            // A stopped channel is no longer listened to, so a later completion from it can't
            // announce SOUND_COMPLETE.
            forgetChannel(slot.channel);
        }
        slot.playing = false;
        slot.position = 0;
        slot.loops = 0;
    }
    index_ = 0;
    send(SoundServiceEvent::SOUND_STOPPED);
}

void SoundAsset::pauseSound() {
    if (destroyed_) return;
    if (clip_) {
        clip_->stop();
        return;
    }
    if (paused_) return;
    for (auto& slot : slots_) {
        if (!slot.playing || !slot.channel) continue;
        slot.position = slot.channel->position();
        slot.channel->stop();
        slot.playing = false;
        forgetChannel(slot.channel);
    }
    send(SoundServiceEvent::SOUND_PAUSED);
    paused_ = true;
}

void SoundAsset::muteSound() {
    if (destroyed_) return;
    // volume_ isn't touched by muting, so an asset at 0.6 goes to 0 and the next call brings it
    // back to 0.6.
    double to = muted_ ? volume_ : 0;
    if (clip_)
        clip_->setSoundVolume(to);
    else
        for (auto& slot : slots_)
            if (slot.channel) slot.channel->setVolume(to);
    muted_ = !muted_;
}

void SoundAsset::setVolume(double volume) {
    if (destroyed_) return;
    volume_ = volume;
    if (clip_)
        clip_->setSoundVolume(volume);
    else
        for (auto& slot : slots_)
            if (slot.channel) slot.channel->setVolume(volume);
}

bool SoundAsset::isPlaying() const {
    if (clip_) return false;
    for (auto& slot : slots_)
        if (slot.playing) return true;
    return false;
}

double SoundAsset::position() const {
    for (auto& slot : slots_)
        if (slot.playing && slot.channel) return std::round(slot.channel->position());
    return 0;
}

std::shared_ptr<platform::base::Object> SoundAsset::sound() const {
    if (clip_) return clip_;
    return sound_;
}

double SoundAsset::leftPeak() const { return lastChannel_ ? lastChannel_->leftPeak() : 0; }
double SoundAsset::rightPeak() const { return lastChannel_ ? lastChannel_->rightPeak() : 0; }

void SoundAsset::destroy() {
    if (destroyed_) return;
    // Has to come before destroyed_ is set, since stopSound() returns at once on a destroyed
    // asset.
    stopSound();
    for (auto& slot : slots_) slot = Slot{};
    // Needs clip_ and listened_ still in place: it clears the clip's scripts and lets go of
    // channels that had lost their slots.
    detach();
    sound_.reset();
    clip_.reset();
    destroyed_ = true;
    // A SoundGroup drops its reference on this event, so the caller needs one of its own for the
    // steps that follow.
    send(SoundServiceEvent::SOUND_DESTROYED);
    releaseFileLoad();
    group_ = nullptr;
    lastChannel_.reset();
}

// Loading from a path ----------------------------------------------------

void SoundAsset::loadFromPath() {
    using services::assetLoaderService::interfaces::IAssetLoaderService;
    using services::assetLoaderService::events::AssetLoaderEvent;
    auto* core = coreRef();
    auto loader = core ? core->getInstanceByInterface<IAssetLoaderService>() : nullptr;
    if (!loader) {
        loadFailed("no asset loader service");
        return;
    }
    fileLoad_ = loader->createFileLoaderObject(path_);
    if (!fileLoad_) {
        loadFailed("no file load");
        return;
    }
    fileLoad_->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
    fileLoad_->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
    // A handler that runs inside loadFile() resets fileLoad_, so this copy keeps the loader alive
    // until the call returns.
    auto keep = fileLoad_;
    keep->loadFile();
}

void SoundAsset::onFileLoaded(platform::events::Event&) {
    if (destroyed_ || !fileLoad_) return;
    auto loaded = platform::base::objectPointerCast<sound::Sound>(fileLoad_->loadedFile().asRef());
    releaseFileLoad();
    if (!loaded) {
        loadFailed("the file is not a sound");
        return;
    }
    sound_ = std::move(loaded);
    becomeReady();
}

void SoundAsset::onFileNotLoaded(platform::events::Event&) {
    if (destroyed_ || !fileLoad_) return;
    releaseFileLoad();
    loadFailed("the file did not load");
}

void SoundAsset::loadFailed(const std::string& why) {
    traceOut("SoundAsset " + name() + ": " + why + ": " + path_);
    send(SoundServiceEvent::SOUND_LOAD_ERROR);
}

void SoundAsset::releaseFileLoad() {
    using services::assetLoaderService::events::AssetLoaderEvent;
    if (!fileLoad_) return;
    // Moving it out first leaves the member null, so a late event is ignored by the handlers and a
    // second call returns early.
    auto load = std::move(fileLoad_);
    load->removeEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
    load->removeEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
}

}  // namespace services::soundService
