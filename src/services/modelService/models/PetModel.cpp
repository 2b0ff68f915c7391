#include "services/modelService/models/PetModel.hpp"

namespace services::modelService::models {

PetModel::PetModel() : petClothing_(std::make_shared<PetClothing>()) {}
PetModel::~PetModel() = default;

std::optional<std::string> PetModel::iconUrl() const { return std::nullopt; }
staticDataService::interfaces::IPetStaticModelPtr PetModel::staticModel() const { return nullptr; }
std::string PetModel::petMood() const { return "neutral"; }
interfaces::IEditablePetModelPtr PetModel::getEditableModel() const { return nullptr; }
std::string PetModel::getBubbleType(int32_t) const { return ""; }
std::shared_ptr<records::IPPetBuddy> PetModel::petBuddy() const { return petClothing_->petBuddy(); }
void PetModel::setPetBuddy(std::shared_ptr<records::IPPetBuddy> buddy) { petClothing_->setPetBuddy(std::move(buddy)); }
int32_t PetModel::buddyId() const { return petClothing_->buddyId(); }
void PetModel::setDataFromObject(const platform::base::Value&) {}
void PetModel::updateOnHttpResponse(const platform::base::Value&) {}
void PetModel::incrementHappiness(int32_t) {}
void PetModel::incrementHealth(int32_t) {}
void PetModel::setHealth(int32_t value) { health_ = value; }
void PetModel::setActive(bool value) { active_ = value; }
void PetModel::updateBackpackId() { backpackId_ = petClothing_->backpackId(); }
platform::base::Value PetModel::toParams() const { return platform::base::Value::object(); }

}  // namespace services::modelService::models
