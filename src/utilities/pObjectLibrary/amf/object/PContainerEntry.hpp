/*
 * Defines a container entry record that pairs an entry object with a list of data objects attached
 * to it, and finds objects on either side by type. getProperty searches the entry's own
 * properties_, while getEntryProperty passes the request on to the entry object when that object
 * is a container. addProperty appends to the same list that getProperty reads.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntry.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntryData.hpp"
#include "utilities/pObjectLibrary/RecordLists.hpp"

#define TUMLET_MEMBERS_PContainerEntry(X) \
    TUMLET_MEMBERS_IPContainerEntry(X)

namespace utilities::pObjectLibrary::amf::object {

class PContainerEntry : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntry {
    // The using line after the macro keeps Record's getProperty overloads callable; the
    // getProperty declared below would otherwise hide them by name.
    TUMLET_RECORD(PContainerEntry, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntry, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PContainerEntry)
    using ::platform::reflect::Record::getProperty;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> getEntryProperty(const ::platform::reflect::TypeName& type) const;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData> getProperty(const ::platform::reflect::TypeName& type) const;
    void addProperty(std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData> data);
};

inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> PContainerEntry::getEntryProperty(
    const ::platform::reflect::TypeName& type) const {
    // An entry that is not an IPContainer casts to null, and the caller then gets nullptr instead
    // of a lookup.
    auto container = ::platform::base::objectPointerCast<::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer>(entry_);
    return container ? container->getProperty(type) : nullptr;
}
inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData> PContainerEntry::getProperty(
    const ::platform::reflect::TypeName& type) const {
    return ::utilities::pObjectLibrary::firstOfType<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData>(properties_.peek(), type);
}
inline void PContainerEntry::addProperty(std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPContainerEntryData> data) {
    // A null object is dropped silently, which also protects the class name read on the next line.
    if (!data) return;
    const auto& cls = data->qualifiedClassName();
    // Matching is on the class name and the first object wins: after a P2dPosition is added, a
    // PIsoPosition is still appended, but a second P2dPosition is ignored and does not replace the
    // first.
    for (const auto& v : *properties_.get())
        if (v.isRef() && v.asRef()->qualifiedClassName() == cls) return;
    properties_.get()->push_back(::platform::reflect::toValue(data));
}

}  // namespace utilities::pObjectLibrary::amf::object
