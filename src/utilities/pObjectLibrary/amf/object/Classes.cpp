/*
 * Registers the sixteen classes of this package with the shared reflection registry. A caller runs
 * registerClasses, which obtains the single registry and then passes it the class info from each
 * type's static descriptor, one after another. The work happens only on that call, not during
 * static initialisation.
 */
#include "utilities/pObjectLibrary/amf/object/Classes.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/amf/object/PModel.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntryData.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/PAction.hpp"
#include "utilities/pObjectLibrary/amf/object/PActionList.hpp"
#include "utilities/pObjectLibrary/amf/object/PInteraction.hpp"
#include "utilities/pObjectLibrary/amf/object/PPetTip.hpp"
#include "utilities/pObjectLibrary/amf/object/PVideo.hpp"
#include "utilities/pObjectLibrary/amf/object/PMissionPrizeDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/object/PMissionSubTaskDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/object/PMissionSubTask.hpp"
#include "utilities/pObjectLibrary/amf/object/PFeature.hpp"
#include "utilities/pObjectLibrary/amf/object/PFeatureList.hpp"
#include "utilities/pObjectLibrary/amf/object/PFamilyScorePrize.hpp"
#include "utilities/pObjectLibrary/amf/object/PFamilyScorePrizeDescriptor.hpp"

namespace utilities::pObjectLibrary::amf::object {

// The function takes no arguments and returns nothing, so a caller gets no direct report of what
// was registered.
void registerClasses() {
    auto& registry = ::platform::reflect::ClassRegistry::instance();
    // The calls follow the same order as the includes above, which makes a class that was included
    // but not registered easy to spot.
    registry.registerClass(PModel::descriptor().classInfo());
    registry.registerClass(PContainerEntryData::descriptor().classInfo());
    registry.registerClass(PContainerEntry::descriptor().classInfo());
    registry.registerClass(PIcon::descriptor().classInfo());
    registry.registerClass(PAction::descriptor().classInfo());
    registry.registerClass(PActionList::descriptor().classInfo());
    registry.registerClass(PInteraction::descriptor().classInfo());
    registry.registerClass(PPetTip::descriptor().classInfo());
    registry.registerClass(PVideo::descriptor().classInfo());
    registry.registerClass(PMissionPrizeDescriptor::descriptor().classInfo());
    // A descriptor and its counterpart are separate classes, and registering one does not stand in
    // for the other.
    registry.registerClass(PMissionSubTaskDescriptor::descriptor().classInfo());
    registry.registerClass(PMissionSubTask::descriptor().classInfo());
    registry.registerClass(PFeature::descriptor().classInfo());
    registry.registerClass(PFeatureList::descriptor().classInfo());
    registry.registerClass(PFamilyScorePrize::descriptor().classInfo());
    // New classes can be added after this call, together with their header.
    registry.registerClass(PFamilyScorePrizeDescriptor::descriptor().classInfo());
}

}  // namespace utilities::pObjectLibrary::amf::object
