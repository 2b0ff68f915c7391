/*
 * Declares a root interface for a medallion source: it derives straight from Reflectable, so
 * TUMLET_ROOT_INTERFACE is used, which takes no base class. The view, item descriptor and icon
 * refer to P classes outside the interfaces namespace, and these are only forward-declared here.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"

namespace utilities::pObjectLibrary::amf::object {
class PIcon;
}
namespace utilities::pObjectLibrary::amf::staticData::modelDescriptor {
class PItemDescriptor;
}
namespace utilities::pObjectLibrary::amf::object::model::container {
class PView;
}

// The id is TEXT here, whereas IPMail uses INT. The macro gets isEchangeMedallion exactly as
// spelt, so a change of spelling changes the member's name for its users.
#define TUMLET_MEMBERS_IPMedallionSource(X) \
    X(FIELD, TEXT, rarity, Rarity) \
    X(FIELD, TEXT, description, Description) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::model::container::PView), view, View) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PItemDescriptor), itemDescriptor, ItemDescriptor) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PIcon), icon, Icon) \
    X(FIELD, TEXT, id, Id) \
    X(FIELD, TEXT, kind, Kind) \
    X(FIELD, TEXT, url, Url) \
    X(FIELD, BOOL, isEchangeMedallion, IsEchangeMedallion) \
    X(FIELD, INT, count, Count)

namespace utilities::pObjectLibrary::interfaces::amf::staticData::medallion {

class IPMedallionSource : public virtual ::platform::reflect::Reflectable {
    TUMLET_ROOT_INTERFACE(IPMedallionSource, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.staticData.medallion", TUMLET_MEMBERS_IPMedallionSource)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::staticData::medallion
