#include "services/modelService/collections/PetsCollection.hpp"

#include <cmath>

#include "services/modelService/transport/TransportHandler.hpp"

namespace services::modelService::collections {

namespace {
PetsCollection*& lastMade() {
    static PetsCollection* p = nullptr;
    return p;
}
}  // namespace

PetsCollection::PetsCollection() {
    setITEM_CLASS([] { return std::make_shared<models::PetModel>(); });
    lastMade() = this;
}
PetsCollection::~PetsCollection() {
    if (lastMade() == this) lastMade() = nullptr;
}
PetsCollection* PetsCollection::getInstance() { return lastMade(); }

interfaces::IPetModelPtr PetsCollection::getItemById(int32_t id) const {
    return platform::base::objectPointerCast<interfaces::IPetModel>(getNotTypedItemByIndex(id));
}
interfaces::IPetModelPtr PetsCollection::getItemAt(int32_t index) const {
    return platform::base::objectPointerCast<interfaces::IPetModel>(getNotTypedItemAt(index));
}
std::vector<interfaces::IPetModelPtr> PetsCollection::getItems(int32_t startIndex, int32_t length) const {
    std::vector<interfaces::IPetModelPtr> out;
    for (const auto& i : getItemsUntyped(startIndex, length))
        out.push_back(platform::base::objectPointerCast<interfaces::IPetModel>(i));
    return out;
}
std::vector<interfaces::IPetModelPtr> PetsCollection::getItemsByIds(const std::vector<int32_t>& ids) const {
    std::vector<interfaces::IPetModelPtr> out;
    for (const auto& i : getItemsByIdsUntyped(ids))
        out.push_back(platform::base::objectPointerCast<interfaces::IPetModel>(i));
    return out;
}
void PetsCollection::setPetPageCount(double value) {
    petPageCount_ = std::isfinite(value) ? platform::base::Value(std::trunc(value)).toInt32() : 0;
}
void PetsCollection::getPagedPets(int32_t pageSize, int32_t pageIndex) {
    transport::TransportHandler::getInstance().getPagedPets(nullptr, nullptr, pageSize, pageIndex);
}
void PetsCollection::updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPPet>>&, bool) {}
void PetsCollection::updateOnHttpResponse(const platform::base::Value&, bool) {}
void PetsCollection::updatePetOnAMFEvents(const platform::base::Value&) {}
void PetsCollection::updateCurrentPetClothingOnAMFEvents(const platform::base::Value&) {}
void PetsCollection::updateCurrentPetClothingOnAMFEventsForFoundPet(const platform::base::Value&,
                                                                    const models::PetModelPtr&) {}
void PetsCollection::clear(bool ifPoolDisposedItems) {
    sleepingController_.clear();
    currentPet_ = nullptr;
    haveAllPets_ = false;
    petPageCount_ = 0;
    AbstractCollection::clear(ifPoolDisposedItems);
}

}  // namespace services::modelService::collections
