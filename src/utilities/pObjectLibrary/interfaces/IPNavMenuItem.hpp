/*
 * Interface of one navigation menu entry.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


// bumperPage alone is marked FIELD_SET; its neighbours are plain FIELD. Here icon is TEXT, unlike
// the icon of IPPetTip, which refers to an IPIcon record, so the two cannot be assigned to each
// other.
#define TUMLET_MEMBERS_IPNavMenuItem(X) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, INT, type, Type) \
    X(FIELD_SET, TEXT, bumperPage, BumperPage) \
    X(FIELD, INT, viewId, ViewId) \
    X(FIELD, TEXT, link, Link) \
    X(FIELD, TEXT, icon, Icon) \
    X(FIELD, INT, priority, Priority) \
    X(FIELD, TEXT, tooltipText, TooltipText) \
    X(FIELD, TEXT, statsId, StatsId)

namespace utilities::pObjectLibrary::interfaces {

class IPNavMenuItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPNavMenuItem, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces", TUMLET_MEMBERS_IPNavMenuItem)
};

}  // namespace utilities::pObjectLibrary::interfaces
