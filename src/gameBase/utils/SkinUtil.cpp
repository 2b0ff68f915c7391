/*
 * Creates skins by class name through the application domain. An unknown name and an instance that
 * yields no display object end alike, in a trace line and null, so callers must be ready for a
 * null skin.
 */
#include "gameBase/utils/SkinUtil.hpp"

#include "gameBase/AssetLookup.hpp"
#include "platform/base/Trace.hpp"
#include "platform/library/ClassDomain.hpp"

namespace gameBase::utils {

platform::display::DisplayObjectPtr SkinUtil::createButtonSkin(const std::string& skinClassName) {
    if (auto definition = platform::library::ApplicationDomain::instance().getDefinition(skinClassName)) {
        if (auto skin = displayObjectOf(definition->newInstance())) return skin;
    }
    platform::base::trace("[GameBase].createButtonSkin(): " + skinClassName +
                          " definition not found, error: Variable " + skinClassName + " is not defined., 1065");
    return nullptr;
}

}  // namespace gameBase::utils
