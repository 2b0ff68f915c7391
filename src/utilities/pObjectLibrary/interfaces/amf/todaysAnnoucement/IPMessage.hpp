/*
 * Declares an interface on IPObject for a message with a title, a text, an icon and two pairs of
 * link texts. The id is TEXT while classId is INT, and all four link members are TEXT, so a view
 * named by linkViewId is given as text, not as a number.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

#define TUMLET_MEMBERS_IPMessage(X) \
    X(FIELD, TEXT, id, Id) \
    X(FIELD, INT, classId, ClassId) \
    X(FIELD, TEXT, title, Title) \
    X(FIELD, TEXT, text, Text) \
    X(FIELD, TEXT, linkViewId, LinkViewId) \
    X(FIELD, TEXT, linkValue, LinkValue) \
    X(FIELD, TEXT, extLink, ExtLink) \
    X(FIELD, TEXT, extLinkValue, ExtLinkValue) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::IPIcon), icon, Icon)

namespace utilities::pObjectLibrary::interfaces::amf::todaysAnnoucement {

class IPMessage : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPMessage, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.todaysAnnoucement", TUMLET_MEMBERS_IPMessage)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::todaysAnnoucement
