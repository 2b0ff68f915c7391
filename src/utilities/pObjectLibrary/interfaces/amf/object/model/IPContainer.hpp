/*
 * Gives a model a list of contents and a separate list of properties, the latter searchable by
 * type.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// Both lists use FIELD_NONNULL, while the lists in IPFeatureList and IPUserList use FIELD.
#define TUMLET_MEMBERS_IPContainer(X) \
    X(FIELD_NONNULL, LIST, contents, Contents) \
    X(FIELD_NONNULL, LIST, properties, Properties)

namespace utilities::pObjectLibrary::interfaces::amf::object::model {

// The using line keeps the inherited getProperty overloads visible, since declaring one here would
// hide them. With two matching records in properties, the lookup yields the earlier, so list order
// matters.
class IPContainer : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPContainer, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.model", TUMLET_MEMBERS_IPContainer)
    using ::platform::reflect::Reflectable::getProperty;
    // The first record of properties that is of the type; null when none is.
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::IPObject> getProperty(const ::platform::reflect::TypeName& type) const = 0;
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::model
