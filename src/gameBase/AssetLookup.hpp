#pragma once
#include <string>

#include "gameBase/ServiceAggregation.hpp"
#include "platform/base/Value.hpp"
#include "platform/display/DisplayObject.hpp"

namespace gameBase {

// The display object a value holds: a display object itself, or a bitmap
// of picture data; null for anything else.
platform::display::DisplayObjectPtr displayObjectOf(const platform::base::Value& value);

// A display object of an asset group: with a linkage name, a new instance
// of that symbol of the library loaded under assetName; without one, the
// loaded file itself when it is a display object. Null when absent.
platform::display::DisplayObjectPtr assetDisplayObject(const AssetGroupPtr& group, const std::string& assetName,
                                                       const std::string& linkageName = "");

}  // namespace gameBase
