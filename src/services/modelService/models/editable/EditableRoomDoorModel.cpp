/*
 * Copies the two stored ids into a door record at the moment of the call and hands it to entryOf
 * to become an entry.
 */
#include "services/modelService/models/editable/EditableRoomDoorModel.hpp"

#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::editable {

std::shared_ptr<records::IPContainerEntry> EditableRoomDoorModel::toAMFObject() {
    auto door = transport::AMFObjectFactory::newPRoomDoor();
    door->setSkinId(skin_);
    door->setDstRoomId(destinationRoomId_);
    return entryOf(door);
}

}  // namespace services::modelService::models::editable
