#include "utilities/pObjectLibrary/amf/object/model/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"

namespace utilities::pObjectLibrary::amf::object::model {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PContainer::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object::model
