#include "services/modelService/models/editable/EditableModel.hpp"

#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::editable {

using transport::AMFObjectFactory;

// The base builds an entry with no model and a placement list of its own.
std::shared_ptr<records::IPContainerEntry> EditableModel::toAMFObject() { return AMFObjectFactory::newPContainerEntry(); }

std::shared_ptr<records::IPIsoPosition> EditableModel::addIsoPosition(std::shared_ptr<records::IPIsoPosition> position) {
    if (!position) position = AMFObjectFactory::newPIsoPosition();
    properties_->push_back(platform::base::Value(position));
    return position;
}

std::shared_ptr<records::IP2dPosition> EditableModel::add2dPosition(std::shared_ptr<records::IP2dPosition> position) {
    if (!position) position = AMFObjectFactory::newP2DPosition();
    properties_->push_back(platform::base::Value(position));
    return position;
}

// Every entry a kind builds holds this model's own placement list, so
// records added later show in entries built before.
std::shared_ptr<records::IPContainerEntry> EditableModel::entryOf(const std::shared_ptr<records::IPModel>& model) const {
    auto entry = AMFObjectFactory::newPContainerEntry();
    entry->setEntry(model);
    entry->setProperties(properties_);
    return entry;
}

}  // namespace services::modelService::models::editable
