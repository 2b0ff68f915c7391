/*
 * Defines the container model record, which extends PModel with the members of IPContainer and a
 * lookup of attached properties by type.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"
#include "utilities/pObjectLibrary/RecordLists.hpp"

#define TUMLET_MEMBERS_PContainer(X) \
    TUMLET_MEMBERS_IPContainer(X)

namespace utilities::pObjectLibrary::amf::object::model {

class PContainer : public ::utilities::pObjectLibrary::amf::object::PModel, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer {
    // As in PContainerEntry, the using line stops the getProperty declared below from hiding
    // Record's overloads.
    TUMLET_RECORD(PContainer, ::utilities::pObjectLibrary::amf::object::PModel, ::utilities::pObjectLibrary::interfaces::amf::object::model::IPContainer, "com.pomarly.utilities.pObjectLibrary.amf.object.model", TUMLET_MEMBERS_PContainer)
    using ::platform::reflect::Record::getProperty;
    std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> getProperty(const ::platform::reflect::TypeName& type) const;
};

inline std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> PContainer::getProperty(
    const ::platform::reflect::TypeName& type) const {
    // The search covers only this container's own properties_ and returns the first match, so list
    // order decides between several. PContainerEntry::getEntryProperty reaches this kind of lookup
    // through the IPContainer interface.
    return ::utilities::pObjectLibrary::firstOfType<::utilities::pObjectLibrary::interfaces::amf::IPObject>(properties_.peek(), type);
}

}  // namespace utilities::pObjectLibrary::amf::object::model
