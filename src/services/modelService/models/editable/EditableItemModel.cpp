#include "services/modelService/models/editable/EditableItemModel.hpp"

#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::editable {

// An item record with the instance and static ids; its id stays -1.
std::shared_ptr<records::IPContainerEntry> EditableItemModel::toAMFObject() {
    auto item = transport::AMFObjectFactory::newPItem();
    item->setInstanceId(instanceId_);
    item->setDescriptorId(staticId_);
    return entryOf(item);
}

}  // namespace services::modelService::models::editable
