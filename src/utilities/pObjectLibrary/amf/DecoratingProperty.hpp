/*
 * Provides a base record for decorations that adds no fields to PObject and leaves the dictionary
 * key to its subclasses.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "platform/base/Error.hpp"

#define TUMLET_MEMBERS_DecoratingProperty(X)

namespace utilities::pObjectLibrary::amf {

class DecoratingProperty : public ::utilities::pObjectLibrary::amf::PObject {
    TUMLET_RECORD(DecoratingProperty, ::utilities::pObjectLibrary::amf::PObject, ::platform::reflect::NoInterface, "com.pomarly.utilities.pObjectLibrary.amf", TUMLET_MEMBERS_DecoratingProperty)
    // The key under which static item data files this decoration.
    virtual std::string getDictionaryKey() const {
        // The method is not pure virtual, so a subclass without an override still builds and fails
        // only when called.
        throw ::platform::base::Error("Method DecoratingProperty::getDictionaryKey() must be overriden");
    }
};

}  // namespace utilities::pObjectLibrary::amf
