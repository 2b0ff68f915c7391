/*
 * Declares a reflected PObject subclass with the IPNavMenuItem member list, plus a constructor
 * that assigns its string fields.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/IPNavMenuItem.hpp"

#define TUMLET_MEMBERS_PNavMenuItem(X) \
    TUMLET_MEMBERS_IPNavMenuItem(X)

namespace utilities::pObjectLibrary::amf::navMenu {

class PNavMenuItem : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::IPNavMenuItem {
    TUMLET_RECORD(PNavMenuItem, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::IPNavMenuItem, "com.pomarly.utilities.pObjectLibrary.amf.navMenu", TUMLET_MEMBERS_PNavMenuItem)
    PNavMenuItem() {
        // These fields are not written out in the class, so they arrive through the macro or a
        // parent; renaming an entry there breaks these assignments.
        name_ = std::string();
        link_ = std::string();
        icon_ = std::string();
        tooltipText_ = std::string();
        statsId_ = std::string();
    }
};

}  // namespace utilities::pObjectLibrary::amf::navMenu
