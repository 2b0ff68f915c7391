#include "utilities/pObjectLibrary/amf/object/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntryData.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"

namespace utilities::pObjectLibrary::amf::object {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PModel::descriptor().classInfo());
    registry.registerClass(PContainerEntryData::descriptor().classInfo());
    registry.registerClass(PContainerEntry::descriptor().classInfo());
    registry.registerClass(PIcon::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object
