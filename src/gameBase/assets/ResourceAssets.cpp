#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/assets/Resource.hpp"
#include "platform/display/Shape.hpp"
#include "platform/sound/Sound.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"

namespace gameBase::assets {

namespace {
// The loaded file of that name in the game's asset group.
platform::base::Value asset(const std::string& name) {
    if (!ServiceAggregation::hasInstance()) return {};
    const auto& group = ServiceAggregation::getInstance()->assetObject();
    return group ? group->getAsset(name) : platform::base::Value();
}
}  // namespace

std::optional<std::string> Resource::loadedText(const std::string& name) const {
    auto v = asset(name);
    if (v.isString()) return v.asString();
    return std::nullopt;
}

platform::display::BitmapDataPtr Resource::loadedPicture(const std::string& name) const {
    auto bitmap = asset(name).asRefOf<platform::display::Bitmap>();
    return bitmap ? bitmap->bitmapData() : nullptr;
}

SoundPtr Resource::loadedSound(const std::string& name) const { return asset(name).asRefOf<platform::sound::Sound>(); }

}  // namespace gameBase::assets
