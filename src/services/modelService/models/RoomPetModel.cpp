#include "services/modelService/models/RoomPetModel.hpp"

namespace services::modelService::models {

namespace {
const std::string& emptyText() {
    static const std::string s;
    return s;
}
const std::optional<std::string>& noText() {
    static const std::optional<std::string> s;
    return s;
}
}  // namespace

void RoomPetModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) { entry_ = entry; }
std::shared_ptr<records::IPIsoPosition> RoomPetModel::isoPosition() const { return nullptr; }
const std::string& RoomPetModel::name() const { return petModel_ ? petModel_->name() : emptyText(); }
const std::optional<std::string>& RoomPetModel::adoptionDate() const {
    return petModel_ ? petModel_->adoptionDate() : noText();
}
const std::optional<std::string>& RoomPetModel::birthDate() const {
    return petModel_ ? petModel_->birthDate() : noText();
}
std::optional<platform::base::Date> RoomPetModel::lastActiveDate() const {
    return petModel_ ? petModel_->lastActiveDate() : std::nullopt;
}
const std::string& RoomPetModel::gender() const { return petModel_ ? petModel_->gender() : emptyText(); }
std::optional<std::string> RoomPetModel::iconUrl() const { return petModel_ ? petModel_->iconUrl() : std::nullopt; }
staticDataService::interfaces::IPetStaticModelPtr RoomPetModel::staticModel() const {
    return petModel_ ? petModel_->staticModel() : nullptr;
}
interfaces::IPetClothingPtr RoomPetModel::petClothing() const {
    return petModel_ ? petModel_->petClothing() : nullptr;
}
std::string RoomPetModel::petMood() const { return petModel_ ? petModel_->petMood() : std::string(); }
const std::string& RoomPetModel::petSizeType() const { return petModel_ ? petModel_->petSizeType() : emptyText(); }
const std::string& RoomPetModel::state() const { return petModel_ ? petModel_->state() : emptyText(); }
interfaces::IEditablePetModelPtr RoomPetModel::getEditableModel() const { return nullptr; }
std::string RoomPetModel::getBubbleType(int32_t roomType) const {
    return petModel_ ? petModel_->getBubbleType(roomType) : std::string();
}
std::shared_ptr<records::IPPetBuddy> RoomPetModel::petBuddy() const {
    return petModel_ ? petModel_->petBuddy() : nullptr;
}
std::shared_ptr<records::IPPet> RoomPetModel::pPet() const { return petModel_ ? petModel_->pPet() : nullptr; }

}  // namespace services::modelService::models
