#include "services/modelService/models/editable/EditablePetModel.hpp"

#include "services/modelService/transport/AMFObjectFactory.hpp"

namespace services::modelService::models::editable {

EditablePetModel::EditablePetModel(const interfaces::IPetModel* baseModel) {
    if (!baseModel) return;
    id_ = baseModel->id();
    descriptorId_ = baseModel->classId();
    name_ = baseModel->name();
    active_ = baseModel->active();
    health_ = baseModel->health();
    happiness_ = baseModel->happiness();
    hunger_ = baseModel->hunger();
    adoptionDate_ = baseModel->adoptionDate();
    pomarlySize_ = baseModel->size();
}

// The nine fields; everything else keeps the blank record's values.
std::shared_ptr<records::IPPet> EditablePetModel::toAMFObjectNoPContainer() {
    auto pet = transport::AMFObjectFactory::newPPet();
    pet->setId(id_);
    pet->setDescriptorId(descriptorId_);
    pet->setName(name_);
    pet->setActive(active_);
    pet->setHealth(health_);
    pet->setHappiness(happiness_);
    pet->setHunger(hunger_);
    pet->setAdoptionDate(adoptionDate_);
    pet->setPomarlySize(pomarlySize_);
    return pet;
}

std::shared_ptr<records::IPContainerEntry> EditablePetModel::toAMFObject() { return entryOf(toAMFObjectNoPContainer()); }

}  // namespace services::modelService::models::editable
