#pragma once
#include <string>

#include "gameBase/ServiceAggregation.hpp"
#include "platform/display/DisplayObject.hpp"

namespace gameBase {

// A display object of an asset group: with a linkage name, a new instance
// of that symbol of the library loaded under assetName; without one, the
// loaded file itself when it is a display object. Null when absent.
platform::display::DisplayObjectPtr assetDisplayObject(const AssetGroupPtr& group, const std::string& assetName,
                                                       const std::string& linkageName = "");

}  // namespace gameBase
