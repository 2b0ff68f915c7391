/*
 * Fills a placed pet from a room's container entry and answers questions about it.
 * setDataFromContainer looks up the pet model once and keeps the pointer; the getters then forward
 * to that model, or give an empty value when there is none. The position is the exception, since
 * it is read from the entry itself.
 */
#include "services/modelService/models/RoomPetModel.hpp"

#include "services/modelService/ModelService.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/models/editable/EditablePetModel.hpp"

namespace services::modelService::models {

namespace {
// The getters return references, so the fallback must outlive the call; a function-local static
// does, where a temporary string would leave the caller with a dangling reference.
const std::string& emptyText() {
    static const std::string s;
    return s;
}
const std::optional<std::string>& noText() {
    static const std::optional<std::string> s;
    return s;
}
}  // namespace

// The pet model comes from the pets collection each time; a pet the
// collection does not hold leaves the placed pet with the record's id and
// no pet model (its values then read as none).
void RoomPetModel::setDataFromContainer(const std::shared_ptr<records::IPContainerEntry>& entry) {
    entry_ = entry;
    // A null entry gives a null pet here without being dereferenced.
    auto pet = entry ? platform::base::objectPointerCast<records::IPPet>(entry->getEntry()) : nullptr;
    // Without a pet record only entry_ has changed; the pet model and id from an earlier call
    // stay.
    if (!pet) return;
    auto* service = ModelService::getInstance();
    // A missing service or collection counts the same as a pet not found. For a record with id 42
    // and no match, petModel_ becomes null, _id becomes 42, name() is empty and health() is -1.
    petModel_ = service && service->petsCollection ? service->petsCollection->getItemById(pet->getId()) : nullptr;
    _id = petModel_ ? petModel_->id() : pet->getId();
}

std::shared_ptr<records::IPIsoPosition> RoomPetModel::isoPosition() const {
    if (!entry_) return nullptr;
    // The position is stored among the entry's properties under the record type's name, so it does
    // not depend on petModel_.
    return platform::base::objectPointerCast<records::IPIsoPosition>(
        entry_->getProperty(platform::reflect::TypeName::of<records::IPIsoPosition>()));
}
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
interfaces::IEditablePetModelPtr RoomPetModel::getEditableModel() const {
    // Each call makes a new editable model from this object rather than from petModel_, so one is
    // returned even when there is no pet model.
    return std::make_shared<editable::EditablePetModel>(this);
}
std::string RoomPetModel::getBubbleType(int32_t roomType) const {
    return petModel_ ? petModel_->getBubbleType(roomType) : std::string();
}
std::shared_ptr<records::IPPetBuddy> RoomPetModel::petBuddy() const {
    return petModel_ ? petModel_->petBuddy() : nullptr;
}
// This is the pet model's record, not the one inside entry_, so it is null for a pet the
// collection did not hold.
std::shared_ptr<records::IPPet> RoomPetModel::pPet() const { return petModel_ ? petModel_->pPet() : nullptr; }

}  // namespace services::modelService::models
