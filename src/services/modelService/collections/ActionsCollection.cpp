#include "services/modelService/collections/ActionsCollection.hpp"

namespace services::modelService::collections {

void ActionsCollection::requestPetActions() {}
void ActionsCollection::updatePetActions() {}
std::shared_ptr<records::IPAction> ActionsCollection::getActionByAnimation(const std::string&) const { return nullptr; }

}  // namespace services::modelService::collections
