/*
 * Defines the paper record, a plain PObject with an icon and a description.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"

#define TUMLET_MEMBERS_PPaper(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PIcon), icon, Icon) \
    X(FIELD, TEXT, description, Description)

namespace utilities::pObjectLibrary::amf::rezodida {

// No interface stands behind this class, hence NoInterface, and its members are listed directly
// above.
class PPaper : public ::utilities::pObjectLibrary::amf::PObject {
    TUMLET_RECORD(PPaper, ::utilities::pObjectLibrary::amf::PObject, ::platform::reflect::NoInterface, "com.pomarly.utilities.pObjectLibrary.amf.rezodida", TUMLET_MEMBERS_PPaper)
};

}  // namespace utilities::pObjectLibrary::amf::rezodida
