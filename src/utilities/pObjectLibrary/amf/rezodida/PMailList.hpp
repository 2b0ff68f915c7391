/*
 * Defines the mail list record, a PObject implementing IPMailList that creates its array on
 * construction.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMailList.hpp"

#define TUMLET_MEMBERS_PMailList(X) \
    TUMLET_MEMBERS_IPMailList(X)

namespace utilities::pObjectLibrary::amf::rezodida {

class PMailList : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMailList {
    // Each list gets its own array, yet copying the contents_ pointer shares that array rather
    // than duplicating its entries.
    TUMLET_RECORD(PMailList, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMailList, "com.pomarly.utilities.pObjectLibrary.amf.rezodida", TUMLET_MEMBERS_PMailList)
    PMailList() { contents_ = std::make_shared<::platform::base::Array>(); }
};

}  // namespace utilities::pObjectLibrary::amf::rezodida
