/*
 * Holds the member's pets as models, tracks which one is current and announces changes through
 * events of the model service. Records pass through findOrCreate(), which yields the model of
 * their id, and those that may change the current pet then go through choosePet() before they are
 * applied and the event is raised. The list and currentPet_ are separate state, so clear() has to
 * reset both. Clothing events reach only pets that are already held.
 */
#include "services/modelService/collections/PetsCollection.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "services/modelService/ModelService.hpp"
#include "services/modelService/events/PetModelEvent.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPPetEvent.hpp"

namespace services::modelService::collections {

using platform::base::Value;
using services::transportHTTPService::memberOf;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;

namespace {
PetsCollection*& lastMade() {
    static PetsCollection* p = nullptr;
    return p;
}

std::string folded(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

PetsCollection::PetsCollection() {
    setITEM_CLASS([] { return std::make_shared<models::PetModel>(); });
    lastMade() = this;
}
PetsCollection::~PetsCollection() {
    // Only the collection made last may reset the pointer. If A and then B are made, destroying A
    // leaves getInstance() at B.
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
    // Fractions are cut toward zero, so 3.9 gives 3 and -2.7 gives -2. NaN and the infinities give
    // 0.
    petPageCount_ = std::isfinite(value) ? platform::base::Value(std::trunc(value)).toInt32() : 0;
}
void PetsCollection::getPagedPets(int32_t pageSize, int32_t pageIndex) {
    transport::TransportHandler::getInstance().getPagedPets(nullptr, nullptr, pageSize, pageIndex);
}

models::PetModelPtr PetsCollection::petModelById(int32_t id) const {
    return platform::base::objectPointerCast<models::PetModel>(getNotTypedItemByIndex(id));
}

models::PetModelPtr PetsCollection::findOrCreate(int32_t id, const Value& pet) {
    // A model already held is returned without taking over the record; applying it is left to the
    // caller.
    if (auto model = petModelById(id)) return model;
    auto model = platform::base::objectPointerCast<models::PetModel>(getNewItemInstance());
    if (!model) model = std::make_shared<models::PetModel>();
    // Filled before it is added, so the pet enters the collection with its data.
    model->setDataFromObject(pet);
    addItem(model);
    return model;
}

bool PetsCollection::choosePet(bool active, int32_t recordId, const models::PetModelPtr& model) {
    // An inactive record changes nothing here, even when it belongs to the current pet.
    if (!active || model == currentPet_) return false;
    // With pet 3 current and an active record for pet 8, pet 3 loses its flag, 8 becomes current
    // and the result is true. When the ids are equal it is the same pet in another model, and the
    // flag stays.
    if (currentPet_ && currentPet_->id() != recordId) currentPet_->setActive(false);
    currentPet_ = model;
    return true;
}

// Active pets first, then the latest last-active text, then the name without
// regard to case. Pets without a last-active text come after those with one
// (the empty text is the lowest), and equal keys keep their order.
void PetsCollection::sortPets() {
    auto key = [](const Item& item) { return platform::base::objectCast<models::PetModel>(item.get()); };
    std::stable_sort(item_a.begin(), item_a.end(), [&](const Item& a, const Item& b) {
        const models::PetModel* pa = key(a);
        const models::PetModel* pb = key(b);
        // Items that are not pet models go to the end. Two of them give false both ways, which
        // keeps the order valid for the sort.
        if (!pa || !pb) return pa != nullptr && pb == nullptr;
        if (pa->active() != pb->active()) return pa->active();
        const std::string da = pa->lastActiveDateString().value_or("");
        const std::string db = pb->lastActiveDateString().value_or("");
        if (da != db) return da > db;
        return folded(pa->name()) < folded(pb->name());
    });
}

void PetsCollection::raise(const char* identifier, const models::PetModelPtr& pet, Value petArray,
                           bool isEventOnAdoptPetCall) {
    auto* service = ModelService::getInstance();
    if (!service) return;
    service->proxyDispatchEvent(std::make_shared<events::PetModelEvent>(service->coreRef(), service->serviceName(),
                                                                        identifier, pet, std::move(petArray), nullptr,
                                                                        isEventOnAdoptPetCall));
}

void PetsCollection::updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPPet>>& pets,
                                         bool isEventOnAdoptPetCall) {
    Value list = Value::array();
    for (const auto& pet : pets) {
        if (!pet) continue;
        Value record(pet);
        list.push(record);
        auto model = findOrCreate(pet->getId(), record);
        // The choice is made before the record is applied and the event raised after it, so
        // listeners to MODEL_CHANGE_PET find the new current pet with the data of this answer.
        bool changed = choosePet(pet->getActive(), pet->getId(), model);
        model->updateOnHttpResponse(record);
        if (changed) raise(events::PetModelEvent::MODEL_CHANGE_PET, currentPet_, nullptr, isEventOnAdoptPetCall);
    }
    sortPets();
    // Sent after the sort, so listeners find the list in its final order. An answer holding
    // nothing but null pets sends no PET_DATA.
    if (list.size() > 0) raise(events::PetModelEvent::PET_DATA, nullptr, list);
    sleepingController_.updateSleepingState(currentPet_);
}

void PetsCollection::updateOnHttpResponse(const Value& pets, bool isMyPet) {
    // For the member's own pet only the first record counts: three records give a count of 1, none
    // gives 0.
    size_t count = isMyPet ? std::min<size_t>(pets.size(), 1) : pets.size();
    for (size_t i = 0; i < count; ++i) {
        Value pet = pets.at(i);
        if (pet.isNullish()) continue;
        int32_t id = models::UserModel::readInteger(memberOf(pet, "id")).value_or(0);
        auto model = findOrCreate(id, pet);
        // For other lists the work ends here: missing pets are added, held ones are not changed,
        // and no event is raised.
        if (!isMyPet) continue;
        bool changed = choosePet(true, id, model);
        model->updateOnHttpResponse(pet);
        raise(changed ? events::PetModelEvent::MODEL_CHANGE_PET : events::PetModelEvent::MODEL_UPDATE_PET, currentPet_);
    }
    sortPets();
}

void PetsCollection::updatePetOnAMFEvents(const Value& events) {
    for (size_t i = 0; i < events.size(); ++i) {
        auto event = events.at(i).asRefOf<ev::IPPetEvent>();
        auto pet = event ? event->targetCasted() : nullptr;
        if (!pet) continue;
        // The current pet is updated in its own model. Any other pet, or any pet while none is
        // current, takes the path of a new one.
        if (currentPet_ && pet->getId() == currentPet_->id()) {
            currentPet_->updateOnHttpResponse(Value(pet));
            sleepingController_.updateSleepingPetHappinessHealthOnPPetEvent();
            raise(events::PetModelEvent::MODEL_UPDATE_PET, currentPet_);
        } else {
            // Runs before MODEL_PET_PURCHASED, so the pet is already in the collection when
            // listeners hear of it.
            updateOnAMFResponse({pet}, true);
            raise(events::PetModelEvent::MODEL_PET_PURCHASED, currentPet_);
        }
    }
    sleepingController_.updateSleepingState(currentPet_);
}

void PetsCollection::updateCurrentPetClothingOnAMFEvents(const Value& events) {
    // Each call below gets the whole event list, so a pet named in three events must be handled
    // once, not three times.
    std::unordered_set<int32_t> handled;
    for (size_t i = 0; i < events.size(); ++i) {
        auto event = events.at(i).asRefOf<ev::IPContainerEvent>();
        auto pet = event ? platform::base::objectPointerCast<records::IPPet>(event->getTarget()) : nullptr;
        if (!pet || handled.count(pet->getId())) continue;
        auto model = petModelById(pet->getId());
        if (!model) continue;
        handled.insert(pet->getId());
        updateCurrentPetClothingOnAMFEventsForFoundPet(events, model);
    }
}

void PetsCollection::updateCurrentPetClothingOnAMFEventsForFoundPet(const Value& events,
                                                                    const models::PetModelPtr& petModel) {
    if (!petModel) return;
    if (!petModel->clothing()->updateOnAMFEvents(events)) return;
    // Done before the event, so listeners read the backpack id that fits the new clothing.
    petModel->updateBackpackId();
    raise(events::PetModelEvent::MODEL_CHANGE_CLOTHING, petModel);
}

void PetsCollection::clear(bool ifPoolDisposedItems) {
    sleepingController_.clear();
    // Otherwise this pointer would keep a pet current that the emptied list no longer holds. The
    // flag and the page count describe that same list and start over with it.
    currentPet_ = nullptr;
    haveAllPets_ = false;
    petPageCount_ = 0;
    AbstractCollection::clear(ifPoolDisposedItems);
}

}  // namespace services::modelService::collections
