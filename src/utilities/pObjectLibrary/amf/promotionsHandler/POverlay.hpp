/*
 * Defines the overlay record, a PObject whose members come from IPOverlay.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/promotionsHandler/IPOverlay.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"

// Being a macro, this alias is checked when the record expands it, so a mistake in the interface's
// list is reported at the class below.
#define TUMLET_MEMBERS_POverlay(X) \
    TUMLET_MEMBERS_IPOverlay(X)

namespace utilities::pObjectLibrary::amf::promotionsHandler {

class POverlay : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::promotionsHandler::IPOverlay {
    TUMLET_RECORD(POverlay, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::promotionsHandler::IPOverlay, "com.pomarly.utilities.pObjectLibrary.amf.promotionsHandler", TUMLET_MEMBERS_POverlay)
};

}  // namespace utilities::pObjectLibrary::amf::promotionsHandler
