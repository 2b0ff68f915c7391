/*
 * Creates sound groups, keeps them in a list and passes service-wide play, stop, pause, mute and
 * volume calls on to them. A group is listened to from its creation and leaves the list when its
 * destroyed event arrives. System sounds take the same path: the first play of a type asks the
 * service for a group and loads the clip from the application's libraries, and later plays reuse
 * that group.
 */
#include "services/soundService/SoundService.hpp"

#include "base/FrameworkEventBase.hpp"
#include "platform/library/ClassDomain.hpp"
#include "platform/base/Trace.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/sound/Sound.hpp"
#include "services/soundService/ServiceUtilityAccessor.hpp"
#include "services/soundService/SoundServiceEvent.hpp"

namespace services::soundService {

namespace reflect = platform::reflect;

void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor({QUALIFIED_NAME, {}});
}

void SoundService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(
        reflect::classInfo<SoundService>({serviceBase::ServiceBase::QUALIFIED_NAME}, {ISoundService::QUALIFIED_NAME}));
}

SoundService::SoundService() : ServiceBase(QUALIFIED_NAME) { setVersion(VERSION); }

SoundService::~SoundService() {
    // Groups are shared and may outlive the service. Without this removal a later destroyed event
    // would still go to a listener bound to this object.
    for (auto& group : groups_) group->removeEventListener(SoundServiceEvent::SOUND_DESTROYED, destroyedListener_);
}

void SoundService::init() {
    // Opens the audio device now, so that a machine without one says so at
    // start-up; the service works either way.
    platform::sound::audioBackend();
    ServiceBase::init();
}

ISoundGroupPtr SoundService::addSoundGroup() {
    auto group = std::make_shared<SoundGroup>(coreRef(), serviceName());
    group->addEventListener(SoundServiceEvent::SOUND_DESTROYED, destroyedListener_);
    groups_.push_back(group);
    return group;
}

void SoundService::onGroupDestroyed(platform::events::Event& event) {
    auto* e = dynamic_cast<base::FrameworkEventBase*>(&event);
    if (!e) return;
    // The sender is matched by pointer identity below, so a sender that is not in the list changes
    // nothing.
    auto* group = platform::base::objectCast<SoundGroup>(e->vornTarget().asRef().get());
    for (auto it = groups_.begin(); it != groups_.end(); ++it)
        if (it->get() == group) {
            // The copy holds the group past the erase, until this handler returns.
            auto keep = *it;
            keep->removeEventListener(SoundServiceEvent::SOUND_DESTROYED, destroyedListener_);
            groups_.erase(it);
            // Erasing invalidates the iterator, so the loop must not go on.
            return;
        }
}

void SoundService::playAllSounds() {
    // Loops over a copy, because a listener run by playGroup may add or destroy groups and so
    // change groups_ in mid-loop. The copy also keeps each group alive until the loop ends. The
    // other service-wide calls do the same.
    auto snapshot = groups_;
    for (auto& group : snapshot) group->playGroup();
}

void SoundService::stopAllSounds() {
    platform::sound::stopAllSounds();
    auto snapshot = groups_;
    for (auto& group : snapshot) group->stopGroup();
}

void SoundService::pauseAllSounds() {
    auto snapshot = groups_;
    for (auto& group : snapshot) group->pauseGroup();
}

void SoundService::muteAllSounds() {
    auto snapshot = groups_;
    for (auto& group : snapshot) group->muteGroup();
}

void SoundService::setGlobalVolume(double volume) {
    auto snapshot = groups_;
    for (auto& group : snapshot) group->groupVolume(volume);
}

ISystemSounds* SoundService::systemSounds() {
    // Made at the first request and owned by the service, so the returned pointer is good only
    // while the service lives.
    if (!systemSounds_) systemSounds_ = std::make_unique<SystemSounds>(this);
    return systemSounds_.get();
}

// System sounds -----------------------------------------------------------

std::shared_ptr<platform::base::Object> SystemSounds::createAudioClip(const std::string& type) {
    const char* symbol = type == GENERAL_CLICK ? GENERAL_CLICK_SYMBOL : type == SUCCESS_AUDIO ? SUCCESS_AUDIO_SYMBOL
                                                                                               : nullptr;
    if (!symbol) return nullptr;
    auto definition = platform::library::ApplicationDomain::instance().getDefinition(symbol);
    if (!definition) {
        platform::base::trace(std::string("[SystemSounds] no symbol ") + symbol + " in the loaded libraries");
        return nullptr;
    }
    auto made = definition->newInstance();
    // A result that is not an object reference is turned into null.
    return made.isRef() ? made.asRef() : nullptr;
}

void SystemSounds::play(const std::string& type) {
    // Indexing the map adds an empty entry for a new type, so a null group means the first play
    // since the start or since destroyAllSounds cleared the map.
    auto& group = groups_[type];
    if (!group) {
        group = service_->addSoundGroup();
        group->addSoundAsset(createAudioClip(type), 1, "");
    }
    group->playGroup();
}

void SystemSounds::stopAllSounds() {
    for (auto& [type, group] : groups_)
        if (group) group->stopGroup();
}

void SystemSounds::destroyAllSounds() {
    for (auto& [type, group] : groups_)
        if (group) {
            // The group is moved out first, so the map entry is already empty while destroy runs
            // its listeners, and the local keeps the group alive through the call.
            auto g = std::move(group);
            g->destroy();
        }
    groups_.clear();
}

}  // namespace services::soundService
