/*
 * Adds the achievement package's three record classes to the shared class registry in one call.
 */
#include "utilities/pObjectLibrary/amf/achievement/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/achievement/PAchievement.hpp"
#include "utilities/pObjectLibrary/amf/achievement/PBadge.hpp"
#include "utilities/pObjectLibrary/amf/achievement/PAchievementList.hpp"

namespace utilities::pObjectLibrary::amf::achievement {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // PAchievement goes in ahead of PBadge, which derives from it.
    registry.registerClass(PAchievement::descriptor().classInfo());
    registry.registerClass(PBadge::descriptor().classInfo());
    // A further record class in this package needs its own line here to be covered.
    registry.registerClass(PAchievementList::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::achievement
