#include "services/modelService/models/editable/EditableModel.hpp"

namespace services::modelService::models::editable {

std::shared_ptr<records::IPContainerEntry> EditableModel::toAMFObject() { return nullptr; }
std::shared_ptr<records::IPIsoPosition> EditableModel::addIsoPosition(std::shared_ptr<records::IPIsoPosition> position) {
    if (position) properties_->push_back(platform::base::Value(position));
    return position;
}
std::shared_ptr<records::IP2dPosition> EditableModel::add2dPosition(std::shared_ptr<records::IP2dPosition> position) {
    if (position) properties_->push_back(platform::base::Value(position));
    return position;
}

}  // namespace services::modelService::models::editable
