/*
 * Interface of an icon record, described by text names and pet accessory ids.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// The two accessory entries are INT descriptor ids, not references, so a holder of an icon has to
// look the descriptors up by id.
#define TUMLET_MEMBERS_IPIcon(X) \
    X(FIELD, TEXT, iconType, IconType) \
    X(FIELD, TEXT, iconName, IconName) \
    X(FIELD, TEXT, iconNameOverride, IconNameOverride) \
    X(FIELD, INT, petGlassesDescriptorId, PetGlassesDescriptorId) \
    X(FIELD, INT, petHatDescriptorId, PetHatDescriptorId)

namespace utilities::pObjectLibrary::interfaces {

class IPIcon : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPIcon, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces", TUMLET_MEMBERS_IPIcon)
};

}  // namespace utilities::pObjectLibrary::interfaces
