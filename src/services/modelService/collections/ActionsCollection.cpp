/*
 * Keeps the pet action list the server sent last and tells listeners about it with events sent
 * through the model service. A request is answered at once from the held list, or becomes a server
 * call when there is none. The answer has to be stored before the event is raised, because raise()
 * puts the current actionList_ into the event.
 */
#include "services/modelService/collections/ActionsCollection.hpp"

#include "services/modelService/ModelService.hpp"
#include "services/modelService/events/PetActionListEvent.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::modelService::collections {

ActionsCollection::ActionsCollection() = default;
ActionsCollection::~ActionsCollection() = default;

void ActionsCollection::raise(const char* identifier) {
    auto* service = ModelService::getInstance();
    if (!service) return;
    service->dispatchEvent(
        std::make_shared<events::PetActionListEvent>(service->coreRef(), service->serviceName(), identifier, actionList_));
}

void ActionsCollection::requestPetActions() {
    if (actionList_) {
        raise(events::PetActionListEvent::ACTION_LIST_AVAILABLE);
        return;
    }
    updatePetActions();
}

void ActionsCollection::updatePetActions() {
    auto* service = ModelService::getInstance();
    auto user = service && service->userModel ? service->userModel->pUser() : nullptr;
    std::weak_ptr<bool> alive = alive_;
    transport::TransportHandler::getInstance().getPetActions(
        transportHTTPService::interfaces::AMFCallback(
            [this, alive](const transportHTTPService::AMFResponsePtr& answer) {
                // The alive test comes first, since the lines after it write through the captured
                // pointer. An empty answer leaves the held list as it is and sends no event.
                if (!alive.lock() || !answer || answer->result.isNullish()) return;
                actionList_ = answer->result.asRefOf<records::IPActionList>();
                raise(events::PetActionListEvent::ACTION_LIST_UPDATED);
            }),
        transportHTTPService::interfaces::AMFCallback([](const transportHTTPService::AMFResponsePtr&) {}), user);
}

std::shared_ptr<records::IPAction> ActionsCollection::getActionByAnimation(const std::string& actionName) const {
    if (!actionList_) return nullptr;
    const auto& contents = actionList_->getContents();
    if (!contents) return nullptr;
    for (const auto& element : *contents) {
        auto action = element.asRefOf<records::IPAction>();
        // Entries of another type and actions without a name are passed over. The match is exact,
        // so "Sit" does not find "sit".
        if (action && action->getName() && *action->getName() == actionName) return action;
    }
    return nullptr;
}

}  // namespace services::modelService::collections
