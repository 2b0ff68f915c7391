/*
 * Enters the ten record classes that sit directly in the amf namespace into the shared
 * ClassRegistry. Each class supplies its own class information through its static descriptor, so
 * no record has to be created. Classes in nested packages are not entered here.
 */
#include "utilities/pObjectLibrary/amf/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/amf/PViewState.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/amf/PModelData.hpp"
#include "utilities/pObjectLibrary/amf/PConfig.hpp"
#include "utilities/pObjectLibrary/amf/PSeasonWeather.hpp"
#include "utilities/pObjectLibrary/amf/PCategory.hpp"
#include "utilities/pObjectLibrary/amf/PProduct.hpp"
#include "utilities/pObjectLibrary/amf/PSimpleProduct.hpp"
#include "utilities/pObjectLibrary/amf/PTutorialObject.hpp"

namespace utilities::pObjectLibrary::amf {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PObject::descriptor().classInfo());
    registry.registerClass(PViewState::descriptor().classInfo());
    // DecoratingProperty is the one class of these ten that registerRemoteAliases gives no alias,
    // so the two lists are not interchangeable: being in this registry does not give a class a
    // name in AMF data.
    registry.registerClass(DecoratingProperty::descriptor().classInfo());
    registry.registerClass(PModelData::descriptor().classInfo());
    registry.registerClass(PConfig::descriptor().classInfo());
    registry.registerClass(PSeasonWeather::descriptor().classInfo());
    registry.registerClass(PCategory::descriptor().classInfo());
    registry.registerClass(PProduct::descriptor().classInfo());
    registry.registerClass(PSimpleProduct::descriptor().classInfo());
    registry.registerClass(PTutorialObject::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf
