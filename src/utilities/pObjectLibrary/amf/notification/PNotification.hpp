/*
 * Defines the common notification class, which combines PObject with the IPNotification member
 * list, and adds a typed view of the owner and a message accessor pair that works on the
 * legacyPayload_ field.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"

#define TUMLET_MEMBERS_PNotification(X) \
    TUMLET_MEMBERS_IPNotification(X)

namespace utilities::pObjectLibrary::amf::notification {

class PNotification : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification {
    TUMLET_RECORD(PNotification, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::notification::IPNotification, "com.pomarly.utilities.pObjectLibrary.amf.notification", TUMLET_MEMBERS_PNotification)
};

// Fetches the owner through getOwner() and casts it on each call, so a later change of owner is
// picked up.
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser> PNotification::getOwnerAsPUser() const {
    return ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser>(getOwner());
}
inline const ::platform::reflect::Text& PNotification::getMessage() const { return legacyPayload_; }
// Takes the text by value and moves it in, replacing what getMessage() returns by reference.
inline void PNotification::setMessage(::platform::reflect::Text v) { legacyPayload_ = std::move(v); }

}  // namespace utilities::pObjectLibrary::amf::notification
