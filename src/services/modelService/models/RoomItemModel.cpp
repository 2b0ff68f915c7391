/*
 * Fills room items and doors from container entries and answers questions about them from two
 * separate sources. Catalogue properties are found by name through staticModel(), using decorated
 * and hasDecorated; item-state records are found by type in the container entry, using entryState.
 * Most getters are thin calls to one of these helpers and read their source afresh each time, so
 * only the position, the item and the ids are stored. A door reuses the item's filling and then
 * replaces the static id with its skin.
 */
#include "services/modelService/models/RoomItemModel.hpp"

#include "utilities/pObjectLibrary/amf/object/decoration/PBuildableItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PChristmasTreeItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PJackOLanternItem.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PSeedlingItem.hpp"

namespace services::modelService::models {

using platform::base::objectPointerCast;
using platform::reflect::TypeName;

namespace {

// The entry's first placement record that is an iso position, or null.
std::shared_ptr<records::IPIsoPosition> firstIsoPosition(const std::shared_ptr<records::IPContainerEntry>& entry) {
    // The cast gives null when the property found is of another kind, so callers need only one
    // null check.
    if (!entry) return nullptr;
    return objectPointerCast<records::IPIsoPosition>(entry->getProperty(TypeName::of<records::IPIsoPosition>()));
}

}  // namespace

void RoomItemModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) {
    ItemModel::setDataFromContainer(entry);
    // Replaced on every call, even by null, while the fields below change only if the entry holds
    // an item. Refilling with a null entry therefore clears the position but keeps the former item
    // and ids.
    isoPosition_ = firstIsoPosition(entry);
    if (auto item = entry ? objectPointerCast<records::IPItem>(entry->getEntry()) : nullptr) {
        pItem_ = item;
        staticId_ = item->getDescriptorId();
        instanceId_ = item->getInstanceId();
    }
}

// -1 means that there is no position, which keeps it apart from a rotation state of 0.
int32_t RoomItemModel::rotation() const { return isoPosition_ ? isoPosition_->getRotationState() : -1; }

// A catalogue property under its name, when it is of the kind asked for.
template <class T>
std::shared_ptr<T> RoomItemModel::decorated(const char* name) const {
    auto entry = staticModel();
    return entry ? objectPointerCast<T>(entry->getDecoratedProperty(name)) : nullptr;
}

// Tests presence only, where decorated also requires the right kind; a property can thus be
// reported here and still come back null there.
bool RoomItemModel::hasDecorated(const char* name) const {
    auto entry = staticModel();
    return entry && entry->getDecoratedProperty(name) != nullptr;
}

// An item-state record of the item, found only while the entry has
// placement records (a bare entry answers none).
template <class T>
std::shared_ptr<T> RoomItemModel::entryState(const TypeName& type) const {
    if (!containerEntry_) return nullptr;
    const auto& placements = containerEntry_->getProperties();
    // The placement records act as a gate only: the state itself is read from the entry's item by
    // getEntryProperty, not from this list.
    if (!placements || placements->empty()) return nullptr;
    return objectPointerCast<T>(containerEntry_->getEntryProperty(type));
}

std::shared_ptr<interfaces::deco::isoItem::IPIsoItem> RoomItemModel::isoItemProperties() const {
    // The name and the template type must agree, here and in the getters below: a wrong name finds
    // nothing, and a wrong type makes the cast give null. The compiler checks neither pairing.
    return decorated<interfaces::deco::isoItem::IPIsoItem>("IPIsoItem");
}
bool RoomItemModel::isWallpaper() const { return hasDecorated("IPWallpaper"); }
bool RoomItemModel::isFlooring() const { return hasDecorated("IPFloor"); }
std::shared_ptr<interfaces::deco::IPColour> RoomItemModel::colourProperty() const {
    return decorated<interfaces::deco::IPColour>("IPColour");
}
std::shared_ptr<interfaces::deco::IPTileTexture> RoomItemModel::tileTextureProperty() const {
    return decorated<interfaces::deco::IPTileTexture>("IPTileTexture");
}
std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPItemHolderItem> RoomItemModel::itemHolderItemProperty()
    const {
    return decorated<interfaces::deco::isoItem::interactiveItem::IPItemHolderItem>("IPItemHolderItem");
}
std::shared_ptr<interfaces::deco::IPSound> RoomItemModel::soundProperty() const {
    return decorated<interfaces::deco::IPSound>("IPSound");
}
std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPInteractiveItem> RoomItemModel::interactiveItemProperty()
    const {
    return decorated<interfaces::deco::isoItem::interactiveItem::IPInteractiveItem>("IPInteractiveItem");
}
std::shared_ptr<interfaces::deco::IPViewLauncher> RoomItemModel::viewLauncher() const {
    return decorated<interfaces::deco::IPViewLauncher>("IPViewLauncher");
}
std::shared_ptr<interfaces::deco::isoItem::interactiveItem::IPPetHolderItem> RoomItemModel::holderProperty() const {
    return decorated<interfaces::deco::isoItem::interactiveItem::IPPetHolderItem>("IPPetHolderItem");
}

namespace state = ::utilities::pObjectLibrary::amf::object::decoration;

std::shared_ptr<interfaces::state::IPJackOLanternItem> RoomItemModel::jackOLanternProperties() const {
    // Looked up under the concrete record type but returned as its interface; the next three
    // getters do the same.
    return entryState<interfaces::state::IPJackOLanternItem>(TypeName::of<state::PJackOLanternItem>());
}
std::shared_ptr<interfaces::state::IPBuildableItem> RoomItemModel::buildableItemProperties() const {
    return entryState<interfaces::state::IPBuildableItem>(TypeName::of<state::PBuildableItem>());
}
std::shared_ptr<interfaces::state::IPChristmasTreeItem> RoomItemModel::christmasTreeProperties() const {
    return entryState<interfaces::state::IPChristmasTreeItem>(TypeName::of<state::PChristmasTreeItem>());
}
std::shared_ptr<interfaces::state::IPSeedlingItem> RoomItemModel::seedlingItemProperties() const {
    return entryState<interfaces::state::IPSeedlingItem>(TypeName::of<state::PSeedlingItem>());
}
std::shared_ptr<interfaces::state::IPSaplingItem> RoomItemModel::saplingItemProperties() const {
    // Here and in stateProperties the interface itself is the lookup type, unlike the concrete
    // types above.
    return entryState<interfaces::state::IPSaplingItem>(TypeName::of<interfaces::state::IPSaplingItem>());
}
std::shared_ptr<interfaces::state::IPStateItem> RoomItemModel::stateProperties() const {
    return entryState<interfaces::state::IPStateItem>(TypeName::of<interfaces::state::IPStateItem>());
}

// A door takes the placed item's part (its iso position) and then its own;
// the skin is its catalogue entry.
void RoomDoorModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) {
    // Must run first: it may set staticId_ from an item, and the skin has to have the last word.
    RoomItemModel::setDataFromContainer(entry);
    auto door = entry ? objectPointerCast<records::IPRoomDoor>(entry->getEntry()) : nullptr;
    // An entry that is no door keeps the former skin and destination, though the item part above
    // has already been applied.
    if (!door) return;
    skinId_ = door->getSkinId();
    staticId_ = skinId_;
    destinationRoomId_ = door->getDstRoomId();
}

}  // namespace services::modelService::models
