/*
 * Makes sound assets, keeps them in one list and passes group calls on to them. adopt() is the
 * single way into the list, and an asset's SOUND_DESTROYED event or destroy() on the group takes
 * it out. The group calls run over a copy of the list, because an event handler may destroy an
 * asset and change assets_ during the loop. After destroy() the group makes no new assets.
 */
#include "services/soundService/SoundGroup.hpp"

#include <algorithm>
#include <cmath>

#include "base/FrameworkEventBase.hpp"
#include "platform/base/Trace.hpp"
#include "services/soundService/SoundSequencer.hpp"
#include "services/soundService/SoundServiceEvent.hpp"

namespace services::soundService {

using platform::base::Value;

SoundGroup::SoundGroup(core::interfaces::ICore* core, std::string serviceName)
    : ServiceObjectBase(QUALIFIED_NAME, core, std::move(serviceName), -1) {}

SoundGroup::~SoundGroup() {
    // Callers may still hold assets after the group is gone, so its listener has to come off;
    // after destroy() that is already done.
    if (destroyed_) return;
    for (auto& asset : assets_) asset->removeEventListener(SoundServiceEvent::SOUND_DESTROYED, destroyedListener_);
}

ISoundAssetPtr SoundGroup::adopt(std::shared_ptr<SoundAsset> asset) {
    // Listed and listened to before start(), which can already send SOUND_LOADED, so a handler
    // that destroys the asset still gets it removed.
    assets_.push_back(asset);
    asset->addEventListener(SoundServiceEvent::SOUND_DESTROYED, destroyedListener_);
    asset->start();
    return asset;
}

ISoundAssetPtr SoundGroup::newSoundAsset(const std::string& id, const std::string& path, double volume) {
    if (destroyed_) return nullptr;
    return adopt(std::make_shared<SoundAsset>(coreRef(), serviceName(), this, id, path, volume));
}

ISoundAssetPtr SoundGroup::addSoundAsset(const std::shared_ptr<platform::base::Object>& soundOrClip, double volume,
                                         const std::string& id) {
    if (destroyed_) return nullptr;
    return adopt(std::make_shared<SoundAsset>(coreRef(), serviceName(), this, id, "", volume, soundOrClip));
}

ISoundSequencerPtr SoundGroup::addSoundSequencer(const std::vector<ISoundAssetPtr>& soundList) {
    if (destroyed_) return nullptr;
    // The sequencer shares ownership of this group, while the group keeps no record of the
    // sequencer.
    return std::make_shared<SoundSequencer>(coreRef(), serviceName(), sharedAs<ISoundGroup>(), soundList);
}

void SoundGroup::playGroup(const Value& params) {
    if (destroyed_) return;
    auto snapshot = assets_;
    if (params.isArray()) {
        auto& list = params.asArray();
        std::optional<double> start;
        std::optional<int> loops;
        if (list && !list->empty() && (*list)[0].isNumber()) start = (*list)[0].toNumber();
        // The clamp keeps the cast to int in range: -3 gives 0, 2.7 gives 2, 5e9 gives 1000000 and
        // a value that isn't finite gives 0.
        if (list && list->size() > 1 && (*list)[1].isNumber()) loops = static_cast<int>(
            std::clamp(std::isfinite((*list)[1].toNumber()) ? (*list)[1].toNumber() : 0.0, 0.0, 1e6));
        for (auto& asset : snapshot) asset->playSound(start, start ? loops : std::nullopt);
        return;
    }
    for (auto& asset : snapshot) asset->playSound(std::nullopt);
}

void SoundGroup::stopGroup() {
    if (destroyed_) {
        platform::base::trace("couldn't stop sound group its likely unloaded already");
        return;
    }
    auto snapshot = assets_;
    for (auto& asset : snapshot) asset->stopSound();
}

void SoundGroup::pauseGroup() {
    if (destroyed_) return;
    auto snapshot = assets_;
    for (auto& asset : snapshot) asset->pauseSound();
}

void SoundGroup::groupVolume(double volume) {
    if (destroyed_) return;
    auto snapshot = assets_;
    for (auto& asset : snapshot) asset->setVolume(volume);
}

void SoundGroup::muteGroup() {
    if (destroyed_) return;
    auto snapshot = assets_;
    // Only assets in the group's own state are toggled: with the group unmuted, A muted and B not,
    // just B changes and both end up muted.
    for (auto& asset : snapshot)
        if (asset->muted() == muted_) asset->muteSound();
    muted_ = !muted_;
}

void SoundGroup::onAssetDestroyed(platform::events::Event& event) {
    auto* e = dynamic_cast<base::FrameworkEventBase*>(&event);
    if (!e) return;
    auto* asset = platform::base::objectCast<SoundAsset>(e->vornTarget().asRef().get());
    for (auto it = assets_.begin(); it != assets_.end(); ++it)
        if (it->get() == asset) {
            // Keeps the asset alive while its listener is removed and its entry erased.
            auto keep = *it;
            keep->removeEventListener(SoundServiceEvent::SOUND_DESTROYED, destroyedListener_);
            assets_.erase(it);
            return;
        }
}

void SoundGroup::destroy() {
    if (destroyed_) return;
    // With the list moved out and each listener removed first, the assets' own SOUND_DESTROYED
    // events can't change the list being walked.
    auto list = std::move(assets_);
    assets_.clear();
    for (auto& asset : list) {
        asset->removeEventListener(SoundServiceEvent::SOUND_DESTROYED, destroyedListener_);
        asset->stopSound();
        asset->destroy();
    }
    list.clear();
    destroyed_ = true;
    dispatchEvent(std::make_shared<SoundServiceEvent>(coreRef(), serviceName(), SoundServiceEvent::SOUND_DESTROYED,
                                                      base::refTo(this), uniqueIdentifier(), viewID()));
}

}  // namespace services::soundService
