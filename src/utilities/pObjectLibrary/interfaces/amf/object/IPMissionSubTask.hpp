/*
 * Marks a record as a mission subtask through its type alone, adding no fields to IPObject.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"


#define TUMLET_MEMBERS_IPMissionSubTask(X)

namespace utilities::pObjectLibrary::interfaces::amf::object {

// Code that needs subtask data has to go through a more derived type, since this interface
// declares none.
class IPMissionSubTask : public virtual ::utilities::pObjectLibrary::interfaces::amf::IPObject {
    TUMLET_INTERFACE(IPMissionSubTask, ::utilities::pObjectLibrary::interfaces::amf::IPObject, "com.pomarly.utilities.pObjectLibrary.interfaces.amf.object", TUMLET_MEMBERS_IPMissionSubTask)
};

}  // namespace utilities::pObjectLibrary::interfaces::amf::object
