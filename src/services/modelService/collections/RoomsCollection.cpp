#include "services/modelService/collections/RoomsCollection.hpp"

#include "services/modelService/models/editable/EditableRoomModel.hpp"

namespace services::modelService::collections {

namespace {
RoomsCollection*& lastMade() {
    static RoomsCollection* p = nullptr;
    return p;
}
}  // namespace

RoomsCollection::RoomsCollection() { lastMade() = this; }
RoomsCollection::~RoomsCollection() {
    if (lastMade() == this) lastMade() = nullptr;
}
RoomsCollection* RoomsCollection::getInstance() { return lastMade(); }

void RoomsCollection::getCurrentRoomData() {}
void RoomsCollection::requestRoomData(int32_t) {}
interfaces::IRoomModelPtr RoomsCollection::getItemById(int32_t id) const {
    return platform::base::objectPointerCast<interfaces::IRoomModel>(getNotTypedItemByIndex(id));
}
interfaces::IRoomModelPtr RoomsCollection::getItemAt(int32_t index) const {
    return platform::base::objectPointerCast<interfaces::IRoomModel>(getNotTypedItemAt(index));
}
std::vector<interfaces::IRoomModelPtr> RoomsCollection::getItemsByIds(const std::vector<int32_t>& ids) const {
    std::vector<interfaces::IRoomModelPtr> out;
    for (const auto& i : getItemsByIdsUntyped(ids))
        out.push_back(platform::base::objectPointerCast<interfaces::IRoomModel>(i));
    return out;
}
std::vector<interfaces::IRoomModelPtr> RoomsCollection::getRoomList() const {
    std::vector<interfaces::IRoomModelPtr> out;
    for (const auto& i : item_a) out.push_back(platform::base::objectPointerCast<interfaces::IRoomModel>(i));
    return out;
}
std::shared_ptr<records::IPRoom> RoomsCollection::getBlankDataObject() const { return nullptr; }
interfaces::IEditableRoomModelPtr RoomsCollection::getEditableRoomModel() const {
    return std::make_shared<models::editable::EditableRoomModel>();
}
void RoomsCollection::removeCurrentRoom() {}
void RoomsCollection::clearRoomCacheExceptActiveRoom(int32_t activeRoomId) { clearCachedItemsExceptId(activeRoomId); }
void RoomsCollection::updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPContainerEntry>>&) {}
void RoomsCollection::updateElementOnAMFResponse(const std::shared_ptr<records::IPContainerEntry>&) {}
void RoomsCollection::updateOnAMFEvents(const platform::base::Value&) {}

void VisitorRoomsCollection::addOrUpdateRoomFromPRoom(const std::shared_ptr<records::IPRoom>&, bool) {}

}  // namespace services::modelService::collections
