#include "gameBase/assets/Resource.hpp"

namespace gameBase::assets {

// The game's asset group, read through the access point.
std::optional<std::string> Resource::loadedText(const std::string&) const { return std::nullopt; }
platform::draw::BitmapDataPtr Resource::loadedPicture(const std::string&) const { return nullptr; }
SoundPtr Resource::loadedSound(const std::string&) const { return nullptr; }

}  // namespace gameBase::assets
