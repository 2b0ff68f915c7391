/*
 * Turns a view and its items into one container entry. Items are shared with the caller of
 * addItem, so edits made up to the call of toAMFObject are the ones that entriesOf gets to see.
 */
#include "services/modelService/models/editable/EditableViewModel.hpp"

#include "services/modelService/models/editable/EditableItemModel.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::editable {

interfaces::IEditableItemModelPtr EditableViewModel::addItem(interfaces::IItemModelPtr baseModel) {
    auto item = std::make_shared<EditableItemModel>(baseModel);
    // Stored before it is returned, so the caller has nothing to add back.
    children_.push_back(item);
    return item;
}

std::shared_ptr<records::IPContainerEntry> EditableViewModel::toAMFObject() {
    auto view = transport::AMFObjectFactory::newPView();
    view->setId(id_);
    view->setDescriptorId(descriptorId_);
    view->setLocked(locked_);
    view->setContents(entriesOf(children_));
    return entryOf(view);
}

}  // namespace services::modelService::models::editable
