/*
 * Defines a reflected record for one mission subtask, combining the members of IPMissionSubTask
 * with an id, two progress flags and a reference to the subtask's descriptor.
 */
#pragma once
#include "platform/reflect/RecordMacros.hpp"
#include "utilities/pObjectLibrary/amf/PObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPMissionSubTask.hpp"
#include "utilities/pObjectLibrary/amf/object/PMissionSubTaskDescriptor.hpp"

// completed and triggered are separate fields, so setting one does not change the other. The
// descriptor is held as the concrete PMissionSubTaskDescriptor, whose header is therefore
// included.
#define TUMLET_MEMBERS_PMissionSubTask(X) \
    TUMLET_MEMBERS_IPMissionSubTask(X) \
    X(FIELD, INT, id, Id) \
    X(FIELD, REF(::utilities::pObjectLibrary::amf::object::PMissionSubTaskDescriptor), descriptor, Descriptor) \
    X(FIELD, BOOL, completed, Completed) \
    X(FIELD, BOOL, triggered, Triggered)

namespace utilities::pObjectLibrary::amf::object {

class PMissionSubTask : public ::utilities::pObjectLibrary::amf::PObject, public virtual ::utilities::pObjectLibrary::interfaces::amf::object::IPMissionSubTask {
    TUMLET_RECORD(PMissionSubTask, ::utilities::pObjectLibrary::amf::PObject, ::utilities::pObjectLibrary::interfaces::amf::object::IPMissionSubTask, "com.pomarly.utilities.pObjectLibrary.amf.object", TUMLET_MEMBERS_PMissionSubTask)
};

}  // namespace utilities::pObjectLibrary::amf::object
