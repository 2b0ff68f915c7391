/*
 * Holds a carved lantern's face as three integers, so each feature can be chosen independently of
 * the others.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


#define TUMLET_MEMBERS_IPJackOLanternItem(X) \
    X(FIELD, INT, mouth, Mouth) \
    X(FIELD, INT, nose, Nose) \
    X(FIELD, INT, eyes, Eyes)

namespace utilities::pObjectLibrary::interfaces::amf::object::decoration {

// It derives from IPModel and not from IPContainer, so it has no contents or properties list to
// search for the face parts.
class IPJackOLanternItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPJackOLanternItem, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.decoration", TUMLET_MEMBERS_IPJackOLanternItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::decoration
