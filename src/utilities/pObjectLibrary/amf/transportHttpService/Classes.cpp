/*
 * Enters the session, error and system message records in the shared class registry when
 * registerClasses is called.
 */
#include "utilities/pObjectLibrary/amf/transportHttpService/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PError.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSystemMessage.hpp"

namespace utilities::pObjectLibrary::amf::transportHttpService {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // A record class added to this package needs its own include and its own line here before this
    // function registers it.
    registry.registerClass(PSession::descriptor().classInfo());
    registry.registerClass(PError::descriptor().classInfo());
    registry.registerClass(PSystemMessage::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::transportHttpService
