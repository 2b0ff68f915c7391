#include "services/modelService/models/editable/EditableViewModel.hpp"

#include "services/modelService/models/editable/EditableItemModel.hpp"

namespace services::modelService::models::editable {

interfaces::IEditableItemModelPtr EditableViewModel::addItem(interfaces::IItemModelPtr baseModel) {
    auto item = std::make_shared<EditableItemModel>(baseModel);
    children_.push_back(item);
    return item;
}

}  // namespace services::modelService::models::editable
