/*
 * Turns what an asset group returns into something that can be displayed, passing display objects
 * through and wrapping picture data in a Bitmap.
 */
#include "gameBase/AssetLookup.hpp"

#include "platform/display/Shape.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"

namespace gameBase {

platform::display::DisplayObjectPtr displayObjectOf(const platform::base::Value& value) {
    if (auto object = value.asRefOf<platform::display::DisplayObject>()) return object;
    if (auto picture = value.asRefOf<platform::display::BitmapData>())
        return std::make_shared<platform::display::Bitmap>(picture);
    return nullptr;
}

platform::display::DisplayObjectPtr assetDisplayObject(const AssetGroupPtr& group, const std::string& assetName,
                                                       const std::string& linkageName) {
    if (!group) return nullptr;
    // An empty linkage name is passed as nullopt, which asks for the loaded file itself instead of
    // a symbol named by an empty text.
    auto value = group->getAsset(assetName, linkageName.empty() ? std::nullopt : std::optional(linkageName));
    return displayObjectOf(value);
}

}  // namespace gameBase
