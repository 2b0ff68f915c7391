#include "gameBase/AssetLookup.hpp"

#include "platform/display/MovieClip.hpp"

namespace gameBase {

platform::display::DisplayObjectPtr assetDisplayObject(const AssetGroupPtr& group, const std::string& assetName,
                                                       const std::string& linkageName) {
    (void)group;
    (void)assetName;
    if (linkageName.empty()) return nullptr;
    auto& library = platform::display::SymbolLibrary::instance();
    return library.has(linkageName) ? library.create(linkageName) : nullptr;
}

}  // namespace gameBase
