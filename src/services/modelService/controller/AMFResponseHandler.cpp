/*
 * Applies server replies to the service's models in the order they arrive. A reply is first
 * searched for descriptor ids; if it names some, it is parked in waitingForStaticDataQueue while
 * the static data service checks them, and replies that come meanwhile line up in processingQueue.
 * A catalogue event marks the parked entry as ready, and resume then works off both queues from
 * the front. Item groups from the legacy bridge share the waiting queue. After a login without
 * network, the pet and the user are read from local storage instead.
 */
#include "services/modelService/controller/AMFResponseHandler.hpp"

#include "base/Report.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/collections/FriendsCollection.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/collections/RoomsCollection.hpp"
#include "services/modelService/collections/ViewsCollection.hpp"
#include "services/modelService/controller/BridgeProxy.hpp"
#include "services/modelService/controller/MissionRelay.hpp"
#include "services/modelService/controller/TipController.hpp"
#include "services/modelService/models/DockViewModel.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/LocalStorageAccess.hpp"
#include "services/staticDataService/events/CatalogueReceivedEvent.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPUser.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPInventoryItemUpdateEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPPetEvent.hpp"

namespace services::modelService::controller {

using base::Report;
using platform::base::Value;
using services::transportHTTPService::AMFResponse;
using services::transportHTTPService::memberOf;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;
namespace localDB = ::utilities::pObjectLibrary::amf::object::model::localDB;

namespace {

// Walks records for the descriptor ids they name (rules C1 to C3). A
// container met twice is walked once: a reply may share records or hold a
// cycle.
struct Collector {
    // The caller's lists, filled in place, so they must outlive the collector.
    AMFResponseHandler::NeededIds& out;
    // Addresses of the containers already walked. Ids are added before this check, so a pet met
    // twice puts its id in the list twice, but its contents are walked once.
    std::unordered_set<const void*> seen;

    void contents(const Value& list) {  // C1
        if (!list.isArray()) return;
        for (size_t i = 0; i < list.size(); ++i)
            if (auto entry = list.at(i).asRefOf<records::IPContainerEntry>()) model(Value(entry->getEntry()));
    }
    // At most one id is taken per record, by the first branch that matches; a descriptor or skin
    // id of -1 counts as no id. The container step below stands apart from that chain, so a record
    // that is both a pet and a container gives its own id and then those of its contents.
    void model(const Value& m) {  // C2
        if (m.isNullish()) return;
        if (auto item = m.asRefOf<records::IPItem>(); item && item->getDescriptorId() != -1)
            out.items.push_back(item->getDescriptorId());
        else if (auto inventory = m.asRefOf<records::IPInventoryItem>(); inventory && inventory->getDescriptorId() != -1)
            out.items.push_back(inventory->getDescriptorId());
        else if (auto door = m.asRefOf<records::IPRoomDoor>(); door && door->getSkinId() != -1)
            out.items.push_back(door->getSkinId());
        else if (auto pet = m.asRefOf<records::IPPet>(); pet && pet->getDescriptorId() != -1)
            out.pets.push_back(pet->getDescriptorId());
        else if (auto medallion = m.asRefOf<records::IPMedallion>(); medallion && medallion->getDescriptorId() != -1)
            out.medallions.push_back(medallion->getDescriptorId());
        if (auto container = m.asRefOf<records::IPContainer>())
            if (seen.insert(container.get()).second) contents(Value(container->getContents()));
    }
    // Container events are searched through the entries they carry, the other two kinds through
    // their target. Events of other types add no ids.
    void events(const Value& list) {  // C3
        if (!list.isArray()) return;
        for (size_t i = 0; i < list.size(); ++i) {
            Value e = list.at(i);
            if (auto container = e.asRefOf<ev::IPContainerEvent>()) contents(Value(container->getEntries()));
            else if (auto inventory = e.asRefOf<ev::IPInventoryItemUpdateEvent>()) model(Value(inventory->targetCasted()));
            else if (auto pet = e.asRefOf<ev::IPPetEvent>()) model(Value(pet->targetCasted()));
        }
    }
};

// Matches a part of the text, so a call name may have more around the part that is looked for.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Subscribes to the login event alone; the catalogue listener is made here but added in
// addFrameworkListeners. Both callbacks hold a weak pointer to alive_ next to the raw this, so
// they do nothing once the handler is gone.
AMFResponseHandler::AMFResponseHandler(ModelService* service) : service_(service) {
    std::weak_ptr<bool> alive = alive_;
    loginListener_ = platform::events::Listener([this, alive](platform::events::Event& e) {
        if (alive.lock()) checkForOfflineModel(e);
    });
    catalogueListener_ = platform::events::Listener([this, alive](platform::events::Event& e) {
        if (alive.lock()) processQueue(e);
    });
    if (auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE) {
        transport->addEventListener("LOGIN_SUCCEEDED_EVENT", loginListener_);
        listeningToLogin_ = true;
    }
}

AMFResponseHandler::~AMFResponseHandler() {
    *alive_ = false;
    cleanup();
}

// Removes just the listeners whose flag is set and then resets the flags, so the destructor can
// call it again after an explicit cleanup. The services are looked up anew and may be null by
// then. The queues are left as they are.
void AMFResponseHandler::cleanup() {
    if (listeningToLogin_)
        if (auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE)
            transport->removeEventListener("LOGIN_SUCCEEDED_EVENT", loginListener_);
    if (listeningToCatalogue_)
        if (auto* catalogue = ServiceUtilityAccessor::STATICDATA_SERVICE)
            catalogue->removeEventListener(staticDataService::events::CatalogueReceivedEvent::METADATA_PROCESSED,
                                           catalogueListener_);
    listeningToLogin_ = false;
    listeningToCatalogue_ = false;
}

// Until the catalogue listener is added here, catalogue events do not reach processQueue through
// it, and parked entries stay parked.
void AMFResponseHandler::addFrameworkListeners() {
    if (auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE) {
        transport->addEventListener("LOGIN_SUCCEEDED_EVENT", loginListener_);
        listeningToLogin_ = true;
    }
    if (auto* catalogue = ServiceUtilityAccessor::STATICDATA_SERVICE) {
        catalogue->addEventListener(staticDataService::events::CatalogueReceivedEvent::METADATA_PROCESSED,
                                    catalogueListener_);
        listeningToCatalogue_ = true;
    }
}

// An attachment of another type leaves the reply null. Such an answer still takes its place in the
// order, but names no ids and changes nothing when its turn comes.
void AMFResponseHandler::receiveAllAMFData(platform::events::Event& event) {
    auto* received = dynamic_cast<services::transportHTTPService::events::TransportHTTPEvent*>(&event);
    if (!received) return;
    Answer answer;
    if (received->request()) answer.callName = received->request()->requestTarget();
    answer.reply = received->getAttachment().asRefOf<AMFResponse>();
    receiveAnswer(std::move(answer));
}

// Keeps the arrival order. If answer A waits for static data and B arrives needing none, B is
// still queued and applied after A. A queued answer has not been searched for ids yet; that
// happens when resume reaches it.
void AMFResponseHandler::receiveAnswer(Answer answer) {
    if (!waitingForStaticDataQueue.empty() || !processingQueue.empty()) {
        processingQueue.push_back(std::move(answer));
        return;
    }
    processObjectsNeedingMetaData(std::move(answer));
}

// Looks in the three places processAMFData reads records from: the user's contents, the result and
// the events. A null reply gives empty lists, which lets the answer pass without a catalogue
// check.
AMFResponseHandler::NeededIds AMFResponseHandler::neededIds(const Answer& answer) {
    NeededIds ids;
    if (!answer.reply) return ids;
    Collector c{ids, {}};
    if (auto user = answer.reply->user.asRefOf<records::IPUser>()) c.contents(Value(user->getContents()));
    const Value& result = answer.reply->result;
    if (result.asRefOf<records::IPRoom>()) c.model(result);
    else if (auto entry = result.asRefOf<records::IPContainerEntry>()) c.model(Value(entry->getEntry()));
    // The first element decides whether the array is a medallion list, the same test
    // processAMFData makes.
    if (result.isArray() && result.size() > 0 && result.at(0).asRefOf<records::IPMedallion>())
        for (size_t i = 0; i < result.size(); ++i)
            if (result.at(i).asRefOf<records::IPContainer>()) c.model(result.at(i));
    c.events(answer.reply->events);
    return ids;
}

// Without ids, or without a catalogue to ask, the answer is applied before this returns.
void AMFResponseHandler::processObjectsNeedingMetaData(Answer answer) {
    NeededIds ids = neededIds(answer);
    auto* catalogue = ServiceUtilityAccessor::STATICDATA_SERVICE;
    if (ids.empty() || !catalogue) {
        processAMFData(answer);
        return;
    }
    Entry entry;
    // Must equal the request id that the catalogue event for this check will carry, since
    // flagStaticDataAsReady finds the entry by it. It is therefore taken right before the check.
    entry.id = catalogue->nextRequestId();
    entry.isAMF = true;
    entry.answer = std::move(answer);
    // Parked before the check starts, so an event raised during checkMetaInformation already finds
    // the entry.
    waitingForStaticDataQueue.push_back(std::move(entry));
    catalogue->checkMetaInformation(ids.items, ids.pets, ids.medallions);
}

// Item groups go straight to the waiting queue, which resume empties first, so a group runs ahead
// of answers still in processingQueue but behind entries parked earlier.
void AMFResponseHandler::processLegacyItemData(const std::vector<int32_t>& itemClassIds, int32_t view,
                                               const std::string& action, bool isPending) {
    ItemGroup group{view, action, isPending, itemClassIds};
    auto* catalogue = ServiceUtilityAccessor::STATICDATA_SERVICE;
    if (!catalogue) {
        if (waitingForStaticDataQueue.empty() && processingQueue.empty()) applyItemGroup(group);
        else {
            Entry entry;
            // With no catalogue there is no event to wait for, so the entry is ready from the
            // start and waits just for those in front of it.
            entry.staticDataReady = true;
            entry.isAMF = false;
            entry.itemGroupData = std::move(group);
            waitingForStaticDataQueue.push_back(std::move(entry));
        }
        return;
    }
    Entry entry;
    entry.id = catalogue->nextRequestId();
    entry.isAMF = false;
    entry.itemGroupData = std::move(group);
    waitingForStaticDataQueue.push_back(std::move(entry));
    catalogue->checkMetaInformation(itemClassIds);
}

void AMFResponseHandler::processQueue(platform::events::Event& event) {
    auto* processed = dynamic_cast<staticDataService::events::CatalogueReceivedEvent*>(&event);
    if (!processed) return;
    flagStaticDataAsReady(processed->requestId());
    resume();
}

// Searches from the newest entry back and marks the first match; an unknown id changes nothing.
// Ready does not mean applied. With entries 5 and 6 parked, the event for 6 only marks it, because
// resume stops at 5; the event for 5 then lets both through, 5 first.
void AMFResponseHandler::flagStaticDataAsReady(int32_t requestId) {
    for (auto it = waitingForStaticDataQueue.rbegin(); it != waitingForStaticDataQueue.rend(); ++it)
        if (it->id == requestId) {
            it->staticDataReady = true;
            return;
        }
}

// Runs until the front entry still lacks its static data or both queues are empty. The waiting
// queue goes first because its answers arrived before those in processingQueue.
void AMFResponseHandler::resume() {
    while (true) {
        if (!waitingForStaticDataQueue.empty()) {
            if (!waitingForStaticDataQueue.front().staticDataReady) return;
            // Taken off the queue before it is applied, so a nested call to resume cannot apply it
            // a second time.
            Entry entry = std::move(waitingForStaticDataQueue.front());
            waitingForStaticDataQueue.pop_front();
            if (entry.isAMF) processAMFData(entry.answer);
            else applyItemGroup(entry.itemGroupData);
            continue;
        }
        if (processingQueue.empty()) return;
        Answer next = std::move(processingQueue.front());
        processingQueue.pop_front();
        // Either applies the answer or parks it. In the second case the next turn of the loop
        // finds it at the front and returns unless it is ready.
        processObjectsNeedingMetaData(std::move(next));
    }
}

// A group whose view is missing or is no dock view is dropped.
void AMFResponseHandler::applyItemGroup(const ItemGroup& group) {
    if (!service_) return;
    auto view = service_->getViewModel(group.view);
    if (auto dock = std::dynamic_pointer_cast<models::DockViewModel>(view))
        dock->updateFromBridge(group.action, group.itemClassIds, group.isPending);
}

// Discards the work without applying it. A catalogue event that arrives later for a dropped entry
// finds nothing to mark.
void AMFResponseHandler::dropQueued() {
    waitingForStaticDataQueue.clear();
    processingQueue.clear();
}

// Works in a fixed order: the user and the contents, then the result, then the events. Events come
// last because they change models the same reply may have just loaded; a room event, for one, is
// passed over when its room is not held yet.
void AMFResponseHandler::processAMFData(const Answer& answer) {
    if (!service_ || !answer.reply) return;
    const std::string& call = answer.callName;
    const AMFResponse& reply = *answer.reply;
    bool isLogin = contains(call, ACCOUNT_SERVICE_LOGIN);
    bool isAccountLoad = contains(call, ACCOUNT_SERVICE_LOAD);
    bool isModelLoad = call == MODEL_SERVICE_LOAD;
    bool isPetsPage = call == GET_PETS;
    bool isMedallionList = call == LIST_MEDALLIONS;
    Report::TRACE_INFO(QUALIFIED_NAME, "receiveAllAMFEvents: " + call);

    const Value& result = reply.result;
    auto user = reply.user.asRefOf<records::IPUser>();
    if (!reply.user.isNullish()) {
        // Comes before the contents and before the local storage insert below, which reads its
        // values from this model.
        if (service_->userModel) service_->userModel->updateOnHttpResponse(reply.user, isLogin);
        Value contents = user ? Value(user->getContents()) : Value();
        if (contents.isArray() && contents.size() > 0) {
            std::vector<std::shared_ptr<records::IPPet>> pets;
            std::vector<std::shared_ptr<records::IPContainerEntry>> views;
            std::vector<std::shared_ptr<records::IPContainerEntry>> rooms;
            // Sorts the contents by record type. Pets are passed on as bare records, views and
            // rooms inside their entries; maps go with the rooms, and other types are left out.
            for (size_t i = 0; i < contents.size(); ++i) {
                auto entry = contents.at(i).asRefOf<records::IPContainerEntry>();
                if (!entry) continue;
                Value model(entry->getEntry());
                if (auto pet = model.asRefOf<records::IPPet>()) pets.push_back(pet);
                else if (model.asRefOf<records::IPView>()) views.push_back(entry);
                else if (model.asRefOf<records::IPRoom>() || model.asRefOf<records::IPMap>()) rooms.push_back(entry);
            }
            if (isPetsPage && !result.isNullish() && service_->petsCollection) {
                service_->petsCollection->setHaveAllPets(memberOf(result, "isLastPage").truthy());
                service_->petsCollection->setPetPageCount(memberOf(result, "numPages").toNumber());
            }
            if (service_->petsCollection) service_->petsCollection->updateOnAMFResponse(pets);
            if (service_->viewsCollection) service_->viewsCollection->updateOnAMFResponse(views);
            // Switched before the rooms are applied, because loading a room raises ROOM_READY at
            // once and its listeners should already find the right collection active.
            if (!rooms.empty()) service_->setActiveRoomsCollection(service_->roomsCollection);
            if (service_->roomsCollection) service_->roomsCollection->updateOnAMFResponse(rooms);
        }
        bool medallionResult = result.isArray() && result.size() > 0 && result.at(0).asRefOf<records::IPMedallion>();
        // A medallion list call goes through even with an empty result, since that is how the dock
        // view learns that it has the last page. Medallions returned by another call refresh the
        // dock view without counting as a page.
        if ((isMedallionList || medallionResult) && service_->viewsCollection)
            service_->viewsCollection->updateDockViewOnMedallions(result, isMedallionList);
        if (isLogin && transport::LocalStorageAccess::isInitialised() && service_->userModel)
            transport::LocalStorageAccess::makeQuery(transport::LocalStorageAccess::QueryUserInsert(),
                                                     service_->userModel->toParams());
    }

    if (!result.isNullish()) {
        if ((isAccountLoad || isModelLoad) && result.isArray()) {
            for (size_t i = 0; i < result.size(); ++i)
                if (auto config = result.at(i).asRefOf<records::IPConfig>()) {
                    // The config has to be in place before initComplete announces that the service
                    // is ready.
                    service_->setPConfig(config);
                    service_->initComplete();
                }
        } else if (auto list = result.asRefOf<records::IPUserList>()) {
            if (service_->friendsCollection) service_->friendsCollection->updateOnAMFResponse(list);
        } else if (auto entry = result.asRefOf<records::IPContainerEntry>();
                   entry && (Value(entry->getEntry()).asRefOf<records::IPRoom>() ||
                             Value(entry->getEntry()).asRefOf<records::IPMap>())) {
            // A room in the result, unlike one in the user's contents, is taken as part of a
            // visited house, so its permissions are switched off on loading. A map makes the
            // visitor collection active but adds no rooms, because its rooms come without their
            // contents.
            service_->setActiveRoomsCollection(service_->visitorRoomsCollection);
            if (service_->visitorRoomsCollection) service_->visitorRoomsCollection->updateElementOnAMFResponse(entry);
        } else if (auto room = result.asRefOf<records::IPRoom>()) {
            service_->setActiveRoomsCollection(service_->visitorRoomsCollection);
            // A bare room has no entry around it and is taken as complete, hence the true; with
            // false the collection would ignore it.
            if (service_->visitorRoomsCollection) service_->visitorRoomsCollection->addOrUpdateRoomFromPRoom(room, true);
        }
    }

    const Value& events = reply.events;
    if (events.isArray() && events.size() > 0) {
        // The pets are updated before their clothing, and both before the other models see the
        // events.
        if (service_->petsCollection) {
            service_->petsCollection->updatePetOnAMFEvents(events);
            service_->petsCollection->updateCurrentPetClothingOnAMFEvents(events);
        }
        if (service_->friendsCollection) service_->friendsCollection->updateOnAMFEvents(events);
        if (service_->userModel) service_->userModel->updateOnAMFEvents(events);
        if (service_->viewsCollection) service_->viewsCollection->updateOnAMFEvents(events);
        if (service_->roomsCollection) service_->roomsCollection->updateOnAMFEvents(events);
        if (service_->tipController) service_->tipController->updateOnAMFEvents(events);
        // The user is null here when the reply carried none.
        BridgeProxy_updateLegacy::processAMFEvents(user, events);
        if (service_->missionRelay) service_->missionRelay->updateOnAMFEvents(events);
    }
}

// Does nothing unless the device is offline and the storage, both query sets and a user model are
// there. The two queries use the current user's id and do not depend on each other.
void AMFResponseHandler::checkForOfflineModel(platform::events::Event&) {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    auto* storage = ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE;
    if (!device || device->isNetworkAvailable() || !storage || !service_ || !service_->userModel) return;
    if (!storage->petQueries() || !storage->userQueries()) return;
    Value params = Value::object({{"userId", service_->userModel->id()}});
    std::weak_ptr<bool> alive = alive_;
    using Result = std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>;
    storage->executeSQLStatement(
        storage->petQueries()->select(), params,
        [this, alive](const Result& r) {
            // Checked again because the result may come after the handler or the collection is
            // gone.
            if (!alive.lock() || !r || !service_->petsCollection) return;
            Value rows = r->data();
            if (!rows.isArray() || rows.size() == 0) return;
            // The cast relies on the factory passed as the last argument, which makes the row
            // objects LocalDBPPet. Rows after the first are ignored.
            auto pet = rows.at(0).asRefOf<localDB::LocalDBPPet>();
            if (!pet) return;
            // Set before the pet is handed over, so the collection receives it as the active one.
            pet->setActive(true);
            service_->petsCollection->updateOnAMFResponse({pet});
        },
        nullptr, [] { return std::make_shared<localDB::LocalDBPPet>(); });
    storage->executeSQLStatement(
        storage->userQueries()->select(), params,
        [this, alive](const Result& r) {
            if (!alive.lock() || !r || !service_->userModel) return;
            Value rows = r->data();
            if (!rows.isArray() || rows.size() == 0) return;
            auto user = rows.at(0).asRefOf<localDB::LocalDBPUser>();
            if (!user) return;
            // Replaces the stored amount before the user is applied, so the saved money does not
            // reach the user model.
            user->setMoney(-1);
            // The true marks this as a login, so the stored user takes the same path as the user
            // of a login reply.
            service_->userModel->updateOnHttpResponse(Value(user), true);
        },
        nullptr, [] { return std::make_shared<localDB::LocalDBPUser>(); });
}

}  // namespace services::modelService::controller
