#include "services/modelService/models/editable/EditableViewModel.hpp"

#include "services/modelService/models/editable/EditableItemModel.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::editable {

interfaces::IEditableItemModelPtr EditableViewModel::addItem(interfaces::IItemModelPtr baseModel) {
    auto item = std::make_shared<EditableItemModel>(baseModel);
    children_.push_back(item);
    return item;
}

std::shared_ptr<records::IPContainerEntry> EditableViewModel::toAMFObject() {
    auto view = transport::AMFObjectFactory::newPView();
    view->setId(id_);
    view->setDescriptorId(descriptorId_);
    view->setLocked(locked_);
    auto contents = std::make_shared<platform::base::Array>();
    contents->reserve(children_.size());
    for (const auto& child : children_) contents->push_back(platform::base::Value(child->toAMFObject()));
    view->setContents(std::move(contents));
    return entryOf(view);
}

}  // namespace services::modelService::models::editable
