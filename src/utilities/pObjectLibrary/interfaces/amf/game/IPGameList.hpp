/*
 * Container interface that gives a list of games its own type without listing members beyond
 * IPContainer.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"


#define TUMLET_MEMBERS_IPGameList(X)

namespace utilities::pObjectLibrary::interfaces::amf::game {

// Nothing in this declaration limits the entries to IPGame; the class name is the sole hint of
// that.
class IPGameList : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPGameList, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.game", TUMLET_MEMBERS_IPGameList)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::game
