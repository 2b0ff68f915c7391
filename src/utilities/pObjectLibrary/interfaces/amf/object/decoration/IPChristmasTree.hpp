/*
 * Describes a decorated tree by naming the part used in each slot, with five numbered ornament
 * slots.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// The parts are TEXT here, while IPChristmasTreeItem holds INT values under the same names, so a
// value cannot be moved between the two without a mapping. An added slot needs an entry in both
// lists to keep them parallel.
#define TUMLET_MEMBERS_IPChristmasTree(X) \
    X(FIELD, TEXT, topper, Topper) \
    X(FIELD, TEXT, garland, Garland) \
    X(FIELD, TEXT, base, Base) \
    X(FIELD, TEXT, ornament1, Ornament1) \
    X(FIELD, TEXT, ornament2, Ornament2) \
    X(FIELD, TEXT, ornament3, Ornament3) \
    X(FIELD, TEXT, ornament4, Ornament4) \
    X(FIELD, TEXT, ornament5, Ornament5)

namespace utilities::pObjectLibrary::interfaces::amf::object::decoration {

class IPChristmasTree : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPChristmasTree, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.decoration", TUMLET_MEMBERS_IPChristmasTree)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::decoration
