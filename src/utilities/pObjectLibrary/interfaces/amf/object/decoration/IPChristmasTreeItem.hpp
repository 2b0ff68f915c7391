/*
 * Holds a decorated tree as integers, one for the tree itself and one for each part that hangs on
 * it.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"


// Apart from tree, the names match those in IPChristmasTree, but the values are INT rather than
// TEXT. The ornament slots are five separate entries numbered from 1, so code that loops over them
// must map 1 to 5 onto names.
#define TUMLET_MEMBERS_IPChristmasTreeItem(X) \
    X(FIELD, INT, tree, Tree) \
    X(FIELD, INT, topper, Topper) \
    X(FIELD, INT, garland, Garland) \
    X(FIELD, INT, base, Base) \
    X(FIELD, INT, ornament1, Ornament1) \
    X(FIELD, INT, ornament2, Ornament2) \
    X(FIELD, INT, ornament3, Ornament3) \
    X(FIELD, INT, ornament4, Ornament4) \
    X(FIELD, INT, ornament5, Ornament5)

namespace utilities::pObjectLibrary::interfaces::amf::object::decoration {

class IPChristmasTreeItem : public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPModel {
    TUMLET_INTERFACE(IPChristmasTreeItem, ::utilities::pObjectLibrary::interfaces::amf::object::IPModel, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.decoration", TUMLET_MEMBERS_IPChristmasTreeItem)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object::decoration
