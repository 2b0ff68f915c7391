/*
 * Defines the mail record, a PContainer implementing IPMail that starts out with its own sticker
 * array.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/rezodida/IPMail.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PPaper.hpp"

#define TUMLET_MEMBERS_PMail(X) \
    TUMLET_MEMBERS_IPMail(X)

namespace utilities::pObjectLibrary::amf::rezodida {

class PMail : public ::utilities::pObjectLibrary::amf::object::model::PContainer, public virtual ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMail {
    // The constructor fills stickers_, so code can reach the array of a new mail without a null
    // check. A later assignment can still replace the pointer.
    TUMLET_RECORD(PMail, ::utilities::pObjectLibrary::amf::object::model::PContainer, ::utilities::pObjectLibrary::interfaces::amf::rezodida::IPMail, "com.pomarly.utilities.pObjectLibrary.amf.rezodida", TUMLET_MEMBERS_PMail)
    PMail() { stickers_ = std::make_shared<::platform::base::Array>(); }
};

}  // namespace utilities::pObjectLibrary::amf::rezodida
