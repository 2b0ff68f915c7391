#include "utilities/pObjectLibrary/amf/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"

namespace utilities::pObjectLibrary::amf {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PObject::descriptor().classInfo());
    registry.registerClass(PViewState::descriptor().classInfo());
    registry.registerClass(DecoratingProperty::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf
