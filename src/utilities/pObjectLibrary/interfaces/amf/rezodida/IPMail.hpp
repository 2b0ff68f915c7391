/*
 * Declares the reflectable interface of a mail item on top of IPContainer: the macro list holds
 * the members once, and TUMLET_INTERFACE takes that list with the class name, base and package
 * text.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object::model::container {
class IPUser;
}
namespace utilities::pObjectLibrary::amf::rezodida {
class PPaper;
}

// X receives the kind, type, name and capitalised name of a member. Each row but the last ends in
// a backslash, so a row added at the end needs one on the row before it.
#define TUMLET_MEMBERS_IPMail(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::rezodida::PPaper), paper, Paper) \
    X(FIELD, LIST, stickers, Stickers) \
    X(FIELD, BOOL, isRead, IsRead) \
    X(FIELD, TEXT, receivedDate, ReceivedDate) \
    X(FIELD, INT, kindId, KindId) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser), sender, Sender) \
    X(FIELD, TEXT, message, Message)

namespace utilities::pObjectLibrary::interfaces::amf::rezodida {

class IPMail : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    TUMLET_INTERFACE(IPMail, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.rezodida", TUMLET_MEMBERS_IPMail)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::rezodida
