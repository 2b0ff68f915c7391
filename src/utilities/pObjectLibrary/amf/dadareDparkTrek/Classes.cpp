/*
 * Adds the five record classes of the dadareDparkTrek package to the shared class registry, taking
 * each one's class information from its descriptor.
 */
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/AreaInfo.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/LevelInfo.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/PSync.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/PUserArea.hpp"
#include "utilities/pObjectLibrary/amf/dadareDparkTrek/PUserLevel.hpp"

namespace utilities::pObjectLibrary::amf::dadareDparkTrek {

void registerClasses() {
    // The registry is a single shared object, so what is added here stays visible to other code
    // that asks for the instance.
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(AreaInfo::descriptor().classInfo());
    registry.registerClass(LevelInfo::descriptor().classInfo());
    registry.registerClass(PSync::descriptor().classInfo());
    registry.registerClass(PUserArea::descriptor().classInfo());
    registry.registerClass(PUserLevel::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::dadareDparkTrek
