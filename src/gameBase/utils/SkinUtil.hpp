#pragma once
#include <string>

#include "platform/display/DisplayObject.hpp"

namespace gameBase::utils {

class SkinUtil {
public:
    SkinUtil() = delete;
    // A new instance of the library class of that name (the loaded asset
    // libraries add their symbols to the application's class space), or
    // null with a trace line when there is none.
    static platform::display::DisplayObjectPtr createButtonSkin(const std::string& skinClassName);
};

}  // namespace gameBase::utils
