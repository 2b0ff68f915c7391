/*
 * Makes the seven rezodida records known to the shared class registry, reading the class info from
 * each one's static descriptor.
 */
#include "utilities/pObjectLibrary/amf/rezodida/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaOptions.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaState.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PPaper.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PSticker.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMail.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMailList.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMessageCenterState.hpp"

namespace utilities::pObjectLibrary::amf::rezodida {

// No object of these classes has to exist first, because descriptor() is called on the class. When
// adding a record to this namespace, extend both the include list and this body.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PRezodidaOptions::descriptor().classInfo());
    registry.registerClass(PRezodidaState::descriptor().classInfo());
    registry.registerClass(PPaper::descriptor().classInfo());
    registry.registerClass(PSticker::descriptor().classInfo());
    registry.registerClass(PMail::descriptor().classInfo());
    registry.registerClass(PMailList::descriptor().classInfo());
    registry.registerClass(PMessageCenterState::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::rezodida
