#include "services/modelService/models/editable/EditablePetModel.hpp"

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

std::shared_ptr<records::IPPet> EditablePetModel::toAMFObjectNoPContainer() { return nullptr; }

}  // namespace services::modelService::models::editable
