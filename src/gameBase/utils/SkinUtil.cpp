#include "gameBase/utils/SkinUtil.hpp"

#include "platform/base/Trace.hpp"
#include "platform/display/MovieClip.hpp"

namespace gameBase::utils {

platform::display::DisplayObjectPtr SkinUtil::createButtonSkin(const std::string& skinClassName) {
    auto& library = platform::display::SymbolLibrary::instance();
    if (!skinClassName.empty() && library.has(skinClassName)) {
        if (auto skin = library.create(skinClassName)) return skin;
    }
    platform::base::trace("[GameBase].createButtonSkin(): " + skinClassName +
                          " definition not found, error: Variable " + skinClassName + " is not defined., 1065");
    return nullptr;
}

}  // namespace gameBase::utils
