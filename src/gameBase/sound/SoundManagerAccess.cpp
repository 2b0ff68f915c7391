/*
 * Connects the sound manager to the access point and to the symbol library. The default
 * constructor takes its service from the access point, and the two add methods look up a clip or
 * build a library symbol and pass it to addSound, which does the registering.
 */
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/sound/SoundManager.hpp"
#include "platform/display/MovieClip.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"

namespace gameBase::sound {

// What the manager reaches through the game base's access point.
namespace {
services::soundService::ISoundService* accessPointSoundService() {
    return ServiceAggregation::hasInstance() ? ServiceAggregation::getInstance()->soundService() : nullptr;
}
}  // namespace

SoundManager::SoundManager() : SoundManager(accessPointSoundService()) {}

void SoundManager::addSoundFromAudioClip(const std::string& name) {
    // playSound calls this before each lookup, so a name already registered returns at once and
    // the asset group is searched only for new ones.
    if (sounds_.count(name) || !ServiceAggregation::hasInstance()) return;
    auto* access = ServiceAggregation::getInstance();
    const auto& group = access->assetObject();
    if (!group) return;
    std::string library = access->gameFrameworkConfig() ? access->gameFrameworkConfig()->assetName()
                                                        : enums::AssetNames::JSON_LIBRARY_ASSET_ID;
    auto audio = group->getAsset(library, std::string(enums::AssetNames::AUDIO_CLIP_ASSET_ID))
                     .asRefOf<platform::display::MovieClip>();
    if (!audio) return;
    if (auto child = std::dynamic_pointer_cast<platform::display::MovieClip>(audio->getChildByName(name)))
        addSound(child, name, false);
}

void SoundManager::addLibrarySound(const std::string& linkageID, const std::string& name, bool isBackgroundMusic) {
    auto& library = platform::display::SymbolLibrary::instance();
    // An unknown linkage name is skipped before create is called, and the sound map stays as it
    // was.
    if (linkageID.empty() || !library.has(linkageID)) return;
    addSound(library.create(linkageID), name, isBackgroundMusic);
}

}  // namespace gameBase::sound
