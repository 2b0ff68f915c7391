#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::object {
class IPContainerEntryData;
}
namespace utilities::pObjectLibrary::interfaces::amf::object {
class IPModel;
}

#define TUMLET_MEMBERS_IPContainerEntry(X) \
    X(FIELD, REF(::utilities::pObjectLibrary::interfaces::amf::object::IPModel), entry, Entry) \
    X(FIELD_NONNULL, LIST, properties, Properties)

namespace utilities::pObjectLibrary::interfaces::amf::object {

class IPContainerEntry : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPContainerEntry, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPContainerEntry)
    using ::platform::reflect::Reflectable::getProperty;
    // When the entry is a container, its getProperty(type); else null.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> getEntryProperty(const ::platform::reflect::TypeName& type) const = 0;
    // The first placement record of the type; null when none is.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData> getProperty(const ::platform::reflect::TypeName& type) const = 0;
    // Appends data unless a record of its class is already there.
    virtual void addProperty(std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData> data) = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
