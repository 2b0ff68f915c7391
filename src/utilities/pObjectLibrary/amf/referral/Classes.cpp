/*
 * Registers the referral record, PReferralState, with the shared class registry when
 * registerClasses() is called.
 */
#include "utilities/pObjectLibrary/amf/referral/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/referral/PReferralState.hpp"

namespace utilities::pObjectLibrary::amf::referral {

void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    registry.registerClass(PReferralState::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::referral
