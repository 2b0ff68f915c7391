/*
 * Defines the descriptor record that PMissionSubTask refers to, with every member listed here
 * because no interface supplies them.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"

// Only id is an INT; price and counter are TEXT, so they need converting before any arithmetic.
#define TUMLET_MEMBERS_PMissionSubTaskDescriptor(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, TEXT, name, Name) \
    X(FIELD, TEXT, iconUrl, IconUrl) \
    X(FIELD, TEXT, sku, Sku) \
    X(FIELD, TEXT, price, Price) \
    X(FIELD, TEXT, counter, Counter)

namespace utilities::pObjectLibrary::amf::object {

class PMissionSubTaskDescriptor : public ::utilities::pObjectLibrary::amf::PObject {
    TUMLET_RECORD(PMissionSubTaskDescriptor, ::utilities::pObjectLibrary::amf::PObject, ::platform::reflect::NoInterface, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PMissionSubTaskDescriptor)
};

}  // namespace utilities::pObjectLibrary::amf::object
