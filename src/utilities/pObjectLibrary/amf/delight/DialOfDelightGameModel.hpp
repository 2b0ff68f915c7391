/*
 * Defines a reflected record on top of PObject whose fields come entirely from the member list of
 * its interface, so the class body holds nothing but the record macro.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/delight/IDialOfDelightGameModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPProduct.hpp"

// Forwards X unchanged; a member added to the interface's list reaches this record without an edit
// here.
#define TUMLET_MEMBERS_DialOfDelightGameModel(X) \
    TUMLET_MEMBERS_IDialOfDelightGameModel(X)

namespace utilities::pObjectLibrary::amf::delight {

class DialOfDelightGameModel : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::delight::IDialOfDelightGameModel {
    TUMLET_RECORD(DialOfDelightGameModel, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::delight::IDialOfDelightGameModel, "com.pomarly.utilities.pObjectLibrary.amf.delight", TUMLET_MEMBERS_DialOfDelightGameModel)
};

}  // namespace utilities::pObjectLibrary::amf::delight
