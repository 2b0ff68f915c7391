/*
 * Adds the class info of the clickable record and of its list type to the shared ClassRegistry,
 * which makes both known to reflection once this function has run.
 */
#include "utilities/pObjectLibrary/amf/floatyClicky/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/floatyClicky/PFloatyClicky.hpp"
#include "utilities/pObjectLibrary/amf/floatyClicky/PFloatyClickyList.hpp"

namespace utilities::pObjectLibrary::amf::floatyClicky {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PFloatyClicky::descriptor().classInfo());
    registry.registerClass(PFloatyClickyList::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::floatyClicky
