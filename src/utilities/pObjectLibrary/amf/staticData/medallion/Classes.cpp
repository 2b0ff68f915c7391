/*
 * Registers the medallion record, PMedallionSource, with the shared class registry when
 * registerClasses() is called.
 */
#include "utilities/pObjectLibrary/amf/staticData/medallion/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/staticData/medallion/PMedallionSource.hpp"

namespace utilities::pObjectLibrary::amf::staticData::medallion {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PMedallionSource::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::staticData::medallion
