/*
 * Supplies the server records that other code fills in, such as the editable models and the pet
 * tip controller. Each creating method asks the accessor's object library first and constructs the
 * concrete class itself when there is no library, so callers see the same interface either way.
 * The blank and descriptor helpers build on those methods, which means a library in place also
 * decides which records they return. The class keeps no state of its own.
 */
#include "services/modelService/transport/AMFObjectFactory.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/PInteraction.hpp"
#include "utilities/pObjectLibrary/amf/object/PPetTip.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/P2dPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PInventoryItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PRoomDoor.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PUserList.hpp"

namespace services::modelService::transport {

namespace amf = ::utilities::pObjectLibrary::amf::object;
using platform::base::objectPointerCast;

namespace {
// Read again on each call rather than cached, so a library set or removed later takes effect with
// the next record. The pointer is borrowed and null means that none is available.
records::IPObjectLibrary* library() { return ServiceUtilityAccessor::POBJECT_LIBRARY; }
}  // namespace

bool AMFObjectFactory::isType(const platform::reflect::TypeName& type, const char* qualifiedName) {
    using platform::reflect::ClassRegistry;
    // Both names go through the same lookup before the comparison; comparing the raw strings would
    // treat two spellings of one class as different types.
    return ClassRegistry::lookupName(type.name) == ClassRegistry::lookupName(qualifiedName);
}

std::shared_ptr<records::IPContainerEntry> AMFObjectFactory::newPContainerEntry() {
    // The pattern of all the creating methods: a library's answer is returned as it is, with no
    // fallback if it should be null. Only a missing library leads to direct construction.
    if (auto* l = library()) return l->getPContainerEntry();
    return std::make_shared<amf::PContainerEntry>();
}
std::shared_ptr<records::IPItem> AMFObjectFactory::newPItem() {
    if (auto* l = library()) return l->getPItem();
    return std::make_shared<amf::model::container::PItem>();
}
std::shared_ptr<records::IPPet> AMFObjectFactory::newPPet() {
    if (auto* l = library()) return l->getPPet();
    return std::make_shared<amf::model::container::PPet>();
}
std::shared_ptr<records::IPRoom> AMFObjectFactory::newPRoom() {
    if (auto* l = library()) return l->getPRoom();
    return std::make_shared<amf::model::container::PRoom>();
}
std::shared_ptr<records::IPRoomDoor> AMFObjectFactory::newPRoomDoor() {
    if (auto* l = library()) return l->getPRoomDoor();
    return std::make_shared<amf::model::PRoomDoor>();
}
std::shared_ptr<records::IPView> AMFObjectFactory::newPView() {
    if (auto* l = library()) return l->getPView();
    return std::make_shared<amf::model::container::PView>();
}
std::shared_ptr<records::IPInventoryItem> AMFObjectFactory::newPInventoryItem() {
    if (auto* l = library()) return l->getPInventoryItem();
    return std::make_shared<amf::model::PInventoryItem>();
}
std::shared_ptr<records::IPIsoPosition> AMFObjectFactory::newPIsoPosition() {
    if (auto* l = library()) return l->getPIsoPosition();
    return std::make_shared<amf::containerEntryData::PIsoPosition>();
}
std::shared_ptr<records::IP2dPosition> AMFObjectFactory::newP2DPosition() {
    if (auto* l = library()) return l->getP2DPosition();
    return std::make_shared<amf::containerEntryData::P2dPosition>();
}
std::shared_ptr<records::IPUser> AMFObjectFactory::newPUser() {
    if (auto* l = library()) return l->getPUser();
    return std::make_shared<amf::model::container::PUser>();
}
std::shared_ptr<records::IPUserList> AMFObjectFactory::newPUserList() {
    if (auto* l = library()) return l->getPUserList();
    return std::make_shared<amf::modelService::PUserList>();
}
std::shared_ptr<records::IPInteraction> AMFObjectFactory::newPInteraction() {
    if (auto* l = library()) return l->getPInteraction();
    return std::make_shared<amf::PInteraction>();
}
std::shared_ptr<records::IPIcon> AMFObjectFactory::newPIcon() {
    if (auto* l = library()) return l->getPIconInstance();
    return std::make_shared<amf::PIcon>();
}
std::shared_ptr<records::IPPetTip> AMFObjectFactory::newPPetTip() {
    if (auto* l = library()) return l->getPPetTip();
    return std::make_shared<amf::PPetTip>();
}

std::shared_ptr<records::IPContainerEntry> AMFObjectFactory::getBlankContainerEntry(const platform::reflect::TypeName& type) {
    // The entry is made whatever the type is, so a type other than a room or a door still yields a
    // container entry, without a record set here.
    auto entry = newPContainerEntry();
    if (isType(type, records::IPRoom::QUALIFIED_NAME)) entry->setEntry(newPRoom());
    else if (isType(type, records::IPRoomDoor::QUALIFIED_NAME)) entry->setEntry(newPRoomDoor());
    // The cast decides by the record itself and not by the requested type, so a record that is not
    // a container skips this step. Each container gets an array of its own, which keeps two blank
    // rooms from sharing contents.
    if (auto container = objectPointerCast<records::IPContainer>(entry->getEntry()))
        container->setContents(std::make_shared<platform::base::Array>());
    return entry;
}

// Callers have to check for null, because there is no default position for an unmatched type,
// unlike the blank container entry, which is returned in any case.
std::shared_ptr<records::IPContainerEntryData> AMFObjectFactory::getBlankEntryData(const platform::reflect::TypeName& type) {
    if (isType(type, records::IP2dPosition::QUALIFIED_NAME)) return newP2DPosition();
    if (isType(type, records::IPIsoPosition::QUALIFIED_NAME)) return newPIsoPosition();
    return nullptr;
}

// Sets the descriptor id alone; the other fields stay as the library or the constructor left them,
// for the caller to fill.
std::shared_ptr<records::IPItem> AMFObjectFactory::getPItem(int32_t descriptorId) {
    auto item = newPItem();
    item->setDescriptorId(descriptorId);
    return item;
}

}  // namespace services::modelService::transport
