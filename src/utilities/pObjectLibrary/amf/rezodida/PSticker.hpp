/*
 * Defines the sticker record, a plain PObject with an icon and a description.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"

#define TUMLET_MEMBERS_PSticker(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PIcon), icon, Icon) \
    X(FIELD, TEXT, description, Description)

namespace utilities::pObjectLibrary::amf::rezodida {

// Lists the same members as PPaper but is a separate type, so a change to one does not carry over.
class PSticker : public ::utilities::pObjectLibrary::amf::PObject {
    TUMLET_RECORD(PSticker, ::utilities::pObjectLibrary::amf::PObject, ::platform::reflect::NoInterface, "com.pomarly.utilities.pObjectLibrary.amf.rezodida", TUMLET_MEMBERS_PSticker)
};

}  // namespace utilities::pObjectLibrary::amf::rezodida
