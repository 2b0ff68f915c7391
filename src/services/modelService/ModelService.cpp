/*
 * Holds the client's shared models and collections and passes data between the server transport,
 * the legacy bridge and the listeners of its events. init() builds the models, subscribes to the
 * transport and then either reports ready at once or waits for a token log-in to bring a
 * configuration. Server answers are routed by request type to one of two handlers, while bridge
 * calls update the collections directly or become events. A log-out empties the models but keeps
 * the service and its subscriptions. Other services are reached through the static pointers of
 * ServiceUtilityAccessor, which may be null and are checked before use in many places.
 */
#include "services/modelService/ModelService.hpp"

#include "base/Report.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/collections/ActionsCollection.hpp"
#include "services/modelService/collections/FriendsCollection.hpp"
#include "services/modelService/collections/PetsCollection.hpp"
#include "services/modelService/collections/RoomsCollection.hpp"
#include "services/modelService/collections/ViewsCollection.hpp"
#include "services/modelService/controller/AMFResponseHandler.hpp"
#include "services/modelService/controller/BridgeProxy.hpp"
#include "services/modelService/controller/HostController.hpp"
#include "services/modelService/controller/HttpResponseHandler.hpp"
#include "services/modelService/controller/MissionRelay.hpp"
#include "services/modelService/controller/NotificationController.hpp"
#include "services/modelService/controller/TipController.hpp"
#include "services/modelService/events/BonusEvent.hpp"
#include "services/modelService/events/DockModelEvent.hpp"
#include "services/modelService/events/MissionEvent.hpp"
#include "services/modelService/events/ModelEvent.hpp"
#include "services/modelService/events/PetActionEvent.hpp"
#include "services/modelService/events/PetModelEvent.hpp"
#include "services/modelService/events/SubApplicationStateEvent.hpp"
#include "services/modelService/models/DockViewModel.hpp"
#include "services/modelService/models/ItemModel.hpp"
#include "services/modelService/models/MapModel.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/models/editable/EditableItemModel.hpp"
#include "services/modelService/models/petRules/PetTipController.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/modelService/transport/HttpServiceProxy.hpp"
#include "services/modelService/transport/LocalStorageAccess.hpp"
#include "services/modelService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"

namespace services::modelService {

namespace reflect = platform::reflect;
using base::Report;
using platform::base::Value;

namespace {
// Returns a reference to the pointer, so the constructor and destructor can assign through it. The
// pointer does not own the service.
ModelService*& theInstance() {
    static ModelService* instance = nullptr;
    return instance;
}
}  // namespace

// Pairs each typed slot name with the address of its static pointer, not with the pointer's
// present value, so this can run while the pointers are still null. CORE is listed by name only;
// ModelService::init() assigns it.
void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::untypedSlot("CORE"),
          reflect::slot<localStorageService::interfaces::ILocalStorageService>("LOCAL_STORAGE_SERVICE",
                                                                              &LOCAL_STORAGE_SERVICE),
          reflect::slot<notificationService::INotificationService>("NOTIFICATION_SERVICE", &NOTIFICATION_SERVICE),
          reflect::slot<staticDataService::interfaces::IStaticDataService>("STATICDATA_SERVICE", &STATICDATA_SERVICE),
          reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE),
          reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          reflect::slot<interfaces::IModelService>("MODEL_SERVICE", &MODEL_SERVICE),
          reflect::slot<::utilities::pObjectLibrary::interfaces::IPObjectLibrary>("POBJECT_LIBRARY", &POBJECT_LIBRARY),
          reflect::slot<registryService::interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE),
          reflect::slot<systemDialogueService::interfaces::ISystemDialogueService>("SYSTEM_DIALOGUE_SERVICE",
                                                                                 &SYSTEM_DIALOGUE_SERVICE),
          reflect::slot<::utilities::encryptionUtility::IEncryptionUtility>("ENCRYPTION_UTILITY", &ENCRYPTION_UTILITY),
          reflect::slot<::utilities::iconLoaderUtility::IIconLoaderUtility>("ICON_LOADER_UTILITY",
                                                                           &ICON_LOADER_UTILITY)}});
}

// Only forgets the pointers; the services they point to are not destroyed. A pointer added to the
// class has to be added here too, or it carries over from one test to the next.
void ServiceUtilityAccessor::resetForTests() {
    CORE = nullptr;
    LOCAL_STORAGE_SERVICE = nullptr;
    NOTIFICATION_SERVICE = nullptr;
    STATICDATA_SERVICE = nullptr;
    TRANSPORT_HTTP_SERVICE = nullptr;
    DEVICE_DATA_SERVICE = nullptr;
    MODEL_SERVICE = nullptr;
    POBJECT_LIBRARY = nullptr;
    REGISTRY_SERVICE = nullptr;
    SYSTEM_DIALOGUE_SERVICE = nullptr;
    ENCRYPTION_UTILITY = nullptr;
    ICON_LOADER_UTILITY = nullptr;
}

// Registers the service slots together with the class, its base and its interface, so one call
// covers both.
void ModelService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<ModelService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IModelService::QUALIFIED_NAME}));
}

// The object built last becomes the one getInstance() returns. The listeners are only created
// here; nothing is subscribed until init() runs.
ModelService::ModelService() : ServiceBase(QUALIFIED_NAME), _dockItemTypes(ModelServiceConstants::ALL_TYPES) {
    setServiceVersion(VERSION);
    theInstance() = this;
    responseListener_ = platform::events::Listener::bind(this, &ModelService::onHTTPResponse);
    logoutListener_ = platform::events::Listener::bind(this, &ModelService::resetServiceOnUserLogout);
    contentLoadedListener_ = platform::events::Listener::bind(this, &ModelService::onAllCoreContentLoaded);
    loginFailedListener_ = platform::events::Listener::bind(this, &ModelService::onStartupLoginFailed);
    // The flag is checked again because a tick may still arrive after a configuration or a failed
    // log-in has ended the wait; such a tick does nothing.
    startupWaitListener_ = platform::events::Listener([this](platform::events::Event&) {
        if (!waitingForConfig_) return;
        Report::TRACE_INFO(this, "(init) no configuration came: the service starts without one");
        reportReady("start-up wait over");
    });
}

// Subscriptions and the timer go first, so that no event reaches this object while its handlers
// and models are being taken down.
ModelService::~ModelService() {
    removeListeners();
    stopStartupWait();
    if (_amfResponseHandler) _amfResponseHandler->cleanup();
    if (userModel) userModel->cleanup();
    if (friendsCollection) friendsCollection->cleanup();
    _notificationHandler.reset();
    transport::TransportHandler::cleanup();
    transport::HttpServiceProxy::cleanup();
    transport::LocalStorageAccess::reset();
    // Cleared only if it still points here. If service B was built after A, destroying A must
    // leave B as the instance; the same holds for MODEL_SERVICE below.
    if (theInstance() == this) theInstance() = nullptr;
    if (ServiceUtilityAccessor::MODEL_SERVICE == this) ServiceUtilityAccessor::MODEL_SERVICE = nullptr;
}

ModelService* ModelService::getInstance() { return theInstance(); }

void ModelService::removeListeners() { subscriptions_.removeAll(); }

// The order matters: models and handlers are built first, then the listeners are subscribed, and
// the log-in is sent last, so an answer finds everything in place.
void ModelService::init() {
    ServiceUtilityAccessor::CORE = coreRef();
    _pConfig = nullptr;

    petsCollection = std::make_shared<collections::PetsCollection>();
    viewsCollection = std::make_shared<collections::ViewsCollection>();
    roomsCollection = std::make_shared<collections::RoomsCollection>();
    // Shares the same object rather than a copy, so the user's own rooms are active until
    // setActiveRoomsCollection() switches them.
    activeRoomsCollection = roomsCollection;
    visitorRoomsCollection = std::make_shared<collections::VisitorRoomsCollection>();
    actionsCollection = std::make_shared<collections::ActionsCollection>();
    userModel = std::make_shared<models::UserModel>();
    _mapModel = std::make_shared<models::MapModel>();
    tipController = std::make_shared<controller::TipController>();
    missionRelay = std::make_shared<controller::MissionRelay>();
    _hostController = std::make_unique<controller::HostController>();
    // Both stay empty optionals when there is no registry service, and the bridge is then built
    // without them.
    std::optional<std::string> key, token;
    if (auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE) {
        key = registry->setting().KEY();
        token = registry->setting().TOKEN();
    }
    _bridgeSummary = std::make_unique<controller::BridgeProxy_updateLegacy>(std::move(key), std::move(token));
    _httpResponseHandler = std::make_unique<controller::HttpResponseHandler>();
    _amfResponseHandler = std::make_unique<controller::AMFResponseHandler>(this);
    friendsCollection = std::make_shared<collections::FriendsCollection>();

    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    subscriptions_.add(transport, transportHTTPService::events::TransportHTTPEvent::RECEIVE_COMPLETED, responseListener_);
    subscriptions_.add(transport, "LOGOUT_EVENT", logoutListener_);
    if (coreRef()) subscriptions_.add(coreRef(), coreRef()->ALL_CORE_CONTENT_LOADED_EVENT(), contentLoadedListener_);

    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    const auto& transportToken = transport ? transport->token() : std::optional<std::string>();
    // A missing device service is treated like a device. This path needs no server configuration,
    // so the service is ready at once, and local storage is set up after ServiceBase::init() has
    // run.
    if (!device || device->isDevice()) {
        reportReady("device");
        transport::LocalStorageAccess::init();
    } else if (transportToken && !transportToken->empty()) {
        // On the web with a token, readiness is held back until initComplete(), a failed log-in or
        // the timer, whichever comes first.
        _amfResponseHandler->addFrameworkListeners();
        // Set before performLogin(), as are the failure listener and the timer:
        // onStartupLoginFailed() ignores a failure while the flag is false, so one reported during
        // the call would otherwise be lost.
        waitingForConfig_ = true;
        subscriptions_.add(transport, "LOGIN_FAILED_EVENT", loginFailedListener_);
        startupWait_ = std::make_shared<platform::loop::Timer>(STARTUP_WAIT_MS, 1);
        startupWait_->addEventListener(platform::loop::TimerEvent::TIMER, startupWaitListener_);
        startupWait_->start();
        transport->performLogin();
    } else {
        // Without a token no log-in is made, so there is no configuration to wait for.
        reportReady("web without a token");
    }
}

// Common end of every start-up path. The wait is stopped first so that the timer or a late log-in
// failure cannot report again, and ready_ is set before ServiceBase::init() so that code run from
// there already sees it.
void ModelService::reportReady(const char* why) {
    Report::TRACE_INFO(this, "(init) ready:", why);
    stopStartupWait();
    ready_ = true;
    ServiceBase::init();
}

// Also runs when no wait was started, as on a device or in the destructor; the timer is then null
// and is skipped.
void ModelService::stopStartupWait() {
    waitingForConfig_ = false;
    if (startupWait_) {
        startupWait_->stop();
        // The listener is taken off before the pointer is dropped, because the timer is shared and
        // could outlive this reference.
        startupWait_->removeEventListener(platform::loop::TimerEvent::TIMER, startupWaitListener_);
        startupWait_ = nullptr;
    }
    subscriptions_.remove("LOGIN_FAILED_EVENT");
}

// A log-in can also fail when start-up is no longer waiting; only a failure during the wait may
// make the service ready.
void ModelService::onStartupLoginFailed(platform::events::Event&) {
    if (!waitingForConfig_) return;
    Report::TRACE_INFO(this, "(init) the token log-in failed: the service starts without a configuration");
    reportReady("token log-in failed");
}

// Hands the dock items gathered in this session to the legacy side. Nothing is sent when the
// bridge is not connected, when the dock view is missing or of another type, or when the session
// has no new items.
void ModelService::unload() {
    if (!controller::BridgeProxy::checkIfBridgeConnected()) return;
    auto dock = std::dynamic_pointer_cast<models::DockViewModel>(getViewModel(ModelServiceConstants::DOCK_VIEW));
    if (!dock || dock->itemsThisSessionDescriptorIds().empty()) return;
    controller::BridgeProxy::sendSavedDockItemData(dock->getNewItemsForSessionGenericObjects());
}

void ModelService::onAllCoreContentLoaded(platform::events::Event&) {
    // The handler takes its own subscription away, so it acts on the first such event only.
    if (coreRef()) subscriptions_.remove(coreRef()->ALL_CORE_CONTENT_LOADED_EVENT());
    // Created here rather than in init(), and kept if it already exists, so a repeated call does
    // not replace a working controller.
    if (!_notificationHandler) _notificationHandler = std::make_unique<controller::NotificationController>(this);
    // On every platform: without the catalogue listener an answer that waits
    // for catalogue entries would wait for good.
    if (_amfResponseHandler) _amfResponseHandler->addFrameworkListeners();
}

// Routes an answer by the type of the request it belongs to. Events of another class, events
// without a request and other request types are ignored.
void ModelService::onHTTPResponse(platform::events::Event& event) {
    auto* received = dynamic_cast<transportHTTPService::events::TransportHTTPEvent*>(&event);
    if (!received || !received->request()) return;
    const std::string& type = received->request()->requestType();
    if (type == transportHTTPService::events::TransportHTTPEvent::REQUEST_TYPE_AMF) {
        if (_amfResponseHandler) _amfResponseHandler->receiveAllAMFData(event);
    } else if (type == transportHTTPService::events::TransportHTTPEvent::REQUEST_TYPE_RPC) {
        if (_httpResponseHandler) _httpResponseHandler->receiveAllHttpEvents(event);
    }
}

// Empties the collections in place instead of replacing them, so code that holds a shared pointer
// to one sees it emptied and can go on using it. The configuration and the map model are the
// exceptions: their pointers are dropped, and getMapModel() returns null afterwards.
void ModelService::resetServiceOnUserLogout(platform::events::Event&) {
    _pConfig = nullptr;
    // The next member's legacy calls must not carry this member's id.
    transport::HttpServiceProxy::setUserId(-1);
    _mapModel = nullptr;
    // Dropped before the models are cleared, so that answers queued for the old member do not fill
    // them again.
    if (_amfResponseHandler) _amfResponseHandler->dropQueued();
    if (userModel) userModel->clear();
    if (petsCollection) petsCollection->clear(true);
    if (viewsCollection) viewsCollection->clear();
    if (friendsCollection) friendsCollection->clear();
    if (actionsCollection) actionsCollection->clear();
    if (roomsCollection) roomsCollection->clear();
    if (visitorRoomsCollection) visitorRoomsCollection->clear();
    // Often the same object as one of the two above, but setActiveRoomsCollection() accepts other
    // collections too, and such a one would keep its rooms without this line.
    if (activeRoomsCollection) activeRoomsCollection->clear();
}

// The configuration is stored and the legacy date and time are set before CONFIG_READY goes out,
// so a listener finds both in place.
void ModelService::setPConfig(const std::shared_ptr<records::IPConfig>& config) {
    _pConfig = config;
    controller::BridgeProxy::setLegacyServerDateAndTime();
    dispatchEvent(std::make_shared<events::ModelEvent>(coreRef(), serviceName(), events::ModelEvent::CONFIG_READY, config));
}

// Ends the start-up wait on the web; on a device, or without a device service, it does nothing
// because init() has already reported ready there.
void ModelService::initComplete() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    if (!device || device->isDevice()) return;
    reportReady("configuration");
    // Sent after reportReady(), so the service is already ready when the pets are requested. No
    // callbacks are passed.
    transport::TransportHandler::getInstance().getPagedPets(nullptr, nullptr, 8, 0);
}

bool ModelService::proxyDispatchEvent(const platform::events::EventPtr& event) {
    // The cast serves the trace only; an event of another class is dispatched all the same, just
    // without a trace line.
    if (auto* e = dynamic_cast<base::FrameworkEventBase*>(event.get()))
        Report::TRACE_INFO(this, "(proxyDispatchEvent)", e->eventIdentifier());
    return dispatchEvent(event);
}

void ModelService::setActiveRoomsCollection(const std::shared_ptr<collections::RoomsCollection>& collection) {
    // Null is ignored, so the previous collection stays active instead of leaving none.
    if (collection) activeRoomsCollection = collection;
}

void ModelService::requestPetActions() {
    if (actionsCollection) actionsCollection->requestPetActions();
}

interfaces::IUserModelPtr ModelService::getUserModel() const { return userModel; }
std::shared_ptr<interfaces::IPetsCollection> ModelService::getPetsCollection() const { return petsCollection; }

// Returns null when init() has not built the views yet; the two typed getters below also return
// null when the view is not a dock view model.
interfaces::IViewModelPtr ModelService::getViewModel(int32_t viewId) {
    return viewsCollection ? viewsCollection->getViewById(viewId) : nullptr;
}
interfaces::IDockViewModelPtr ModelService::getDockViewModel() {
    return std::dynamic_pointer_cast<interfaces::IDockViewModel>(getViewModel(ModelServiceConstants::DOCK_VIEW));
}
interfaces::IDockViewModelPtr ModelService::getMedallionViewModel() {
    return std::dynamic_pointer_cast<interfaces::IDockViewModel>(
        getViewModel(ModelServiceConstants::MEDALLION_MY_PETS_VIEW));
}
std::shared_ptr<interfaces::IActionsCollection> ModelService::getActionsCollection() const { return actionsCollection; }
std::shared_ptr<interfaces::IFriendsCollection> ModelService::getFriendsCollection() {
    // Reading an empty collection asks it for its items, and does so again on each call while it
    // stays empty. The caller gets the collection at once and must be ready to find it still
    // empty.
    if (friendsCollection && friendsCollection->isEmpty()) friendsCollection->getItems();
    return friendsCollection;
}
interfaces::IRoomsCollectionPtr ModelService::getRoomsCollection() const { return roomsCollection; }
interfaces::IRoomsCollectionPtr ModelService::getVisitorRoomsCollection() const { return visitorRoomsCollection; }
interfaces::IRoomsCollectionPtr ModelService::getActiveRoomsCollection() const { return activeRoomsCollection; }
bool ModelService::isVisitorRoomsCollectionActive() const {
    // Compares the pointers, not the contents. The first test is needed because before init() both
    // are null and would compare equal.
    return activeRoomsCollection && activeRoomsCollection == visitorRoomsCollection;
}
std::shared_ptr<interfaces::IMapModel> ModelService::getMapModel() const { return _mapModel; }
interfaces::IPetModelPtr ModelService::getCurrentPet() const {
    return petsCollection ? petsCollection->currentPet() : nullptr;
}

// Turns an object keyed by name into the list that setData() takes: {"a": X, "b": Y} becomes [X,
// Y], and the keys are lost. Anything but an object is ignored, so the present friends stay.
void ModelService::friendsUpdateFromBridge(const Value& friends) {
    if (!friends.isObject() || !friendsCollection) return;
    auto list = Value::array();
    for (const auto& [name, value] : *friends.asObject()) list.push(value);
    friendsCollection->setData(list);
}

void ModelService::userUpdateFromBridge(const Value& user) {
    if (userModel) userModel->setDataFromObject(user);
}

void ModelService::petUpdateFromBridge(const Value& pet) {
    // The single pet is wrapped in a list, so that it goes through the same update path as a list
    // of pets.
    if (petsCollection) petsCollection->updateOnHttpResponse(Value::array({pet}), true);
}

// Translates the bridge's bonus names into event types: "money" becomes CASH_BONUS and
// "familyScore" becomes FAMILY_SCORE_BONUS. Any other type, or one that is not a string,
// dispatches nothing.
void ModelService::bonusEventFromBridge(const Value& bonus) {
    Value type = services::transportHTTPService::memberOf(bonus, "bonusType");
    Value value = services::transportHTTPService::memberOf(bonus, "value");
    const char* id = nullptr;
    if (type.isString() && type.asString() == "money") id = events::BonusEvent::CASH_BONUS;
    else if (type.isString() && type.asString() == "familyScore") id = events::BonusEvent::FAMILY_SCORE_BONUS;
    if (!id) return;
    // The amount travels as text, so 50 is sent as "50", while a missing value stays null instead
    // of turning into a word.
    dispatchEvent(std::make_shared<events::BonusEvent>(coreRef(), serviceName(), id,
                                                       value.isNullish() ? Value(nullptr) : Value(value.toString())));
}

// Reports an interaction of the current pet with an item; without a current pet nothing is logged.
void ModelService::logPAPIPetInteraction(const Value& interaction) {
    auto pet = getCurrentPet();
    if (!pet) return;
    auto item = std::dynamic_pointer_cast<records::IPItem>(createPObject(platform::reflect::TypeName{records::IPItem::QUALIFIED_NAME}));
    if (!item) return;
    item->setDescriptorId(services::transportHTTPService::memberOf(interaction, "itemClass").toInt32());
    // Stays null when the pet has no editable model or that model yields no object; the
    // interaction is logged even then.
    std::shared_ptr<records::IPModel> entry;
    if (auto editable = pet->getEditableModel())
        if (auto built = editable->toAMFObject()) entry = built->getEntry();
    transport::TransportHandler::getInstance().logPAPIPetInteraction(
        nullptr, nullptr, entry, services::transportHTTPService::memberOf(interaction, "action"), item);
}

std::shared_ptr<records::IPContainerEntry> ModelService::getBlankContainerEntry(const platform::reflect::TypeName& type) {
    return transport::AMFObjectFactory::getBlankContainerEntry(type);
}

std::shared_ptr<records::IPContainerEntryData> ModelService::getBlankEntryData(const platform::reflect::TypeName& type) {
    return transport::AMFObjectFactory::getBlankEntryData(type);
}

// Can build only the two record types tested here; any other type gives null, so callers have to
// check the result.
std::shared_ptr<records::IPObject> ModelService::createPObject(const platform::reflect::TypeName& type) {
    if (transport::AMFObjectFactory::isType(type, records::IPItem::QUALIFIED_NAME))
        return transport::AMFObjectFactory::newPItem();
    if (transport::AMFObjectFactory::isType(type, records::IPInteraction::QUALIFIED_NAME))
        return transport::AMFObjectFactory::newPInteraction();
    return nullptr;
}

void ModelService::setDockItemTypes(std::vector<int32_t> types) {
    // Stored before DOCK_RESET is dispatched, so a listener that rebuilds the dock already reads
    // the new types.
    _dockItemTypes = std::move(types);
    dispatchEvent(std::make_shared<events::DockModelEvent>(coreRef(), serviceName(), events::DockModelEvent::DOCK_RESET,
                                                           nullptr));
}

// Returns the full constant list, whatever setDockItemTypes() has narrowed the dock to.
std::vector<int32_t> ModelService::getAllItemTypes() const { return ModelServiceConstants::ALL_TYPES; }

// Marks the dropped class as pending in the dock; itemDropRejectedByLegacy() takes the mark off
// again. Without a dock view both do nothing.
void ModelService::itemDropAcceptedByLegacy(int32_t classId) {
    if (auto dock = getDockViewModel()) dock->addItemPendingStatus(classId);
}

void ModelService::itemDropRejectedByLegacy(int32_t classId) {
    if (auto dock = getDockViewModel()) dock->removeItemPendingStatus(classId);
}

// Reads a group of items from the legacy side, reduces it to class ids and forwards these with the
// view, the action and the pending flag.
void ModelService::updateItemCollectionFromLegacy(const Value& itemGroup) {
    using services::transportHTTPService::memberOf;
    std::vector<int32_t> ids;
    Value items = memberOf(itemGroup, "item");
    auto collect = [&ids](const Value& item) {
        Value classId = memberOf(item, "classId");
        // classId wins when both names are present; {"class": 7} without a classId gives 7.
        ids.push_back((classId.isNullish() ? memberOf(item, "class") : classId).toInt32());
    };
    // Items may come as a list or as an object keyed by name. Any other form leaves ids empty, and
    // the action is still carried out with no ids.
    if (items.isArray())
        for (size_t i = 0; i < items.size(); ++i) collect(items.at(i));
    else if (items.isObject())
        for (const auto& [name, value] : *items.asObject()) collect(value);
    Value pending = memberOf(itemGroup, "isPending");
    // The flag is accepted as the text "1", the number 1 or true. Everything else counts as not
    // pending, including the text "true" and a missing member.
    bool isPending = (pending.isString() && pending.asString() == "1") || (pending.isNumber() && pending.toNumber() == 1) ||
                     (pending.isBool() && pending.asBool());
    Value action = memberOf(itemGroup, "action");
    std::string actionText = action.isString() ? action.asString() : action.toString();
    int32_t view = memberOf(itemGroup, "view").toInt32();
    // Additions go to the response handler instead of straight to a dock view, and the return
    // keeps them from being applied a second time below.
    if (actionText == "add") {
        if (_amfResponseHandler) _amfResponseHandler->processLegacyItemData(ids, view, actionText, isPending);
        return;
    }
    // Other actions need a dock view under the given id; if the view is missing or of another
    // kind, the update is dropped.
    if (auto dock = std::dynamic_pointer_cast<models::DockViewModel>(getViewModel(view)))
        dock->updateFromBridge(actionText, ids, isPending);
}

void ModelService::triggerBasicPetTip(const Value& tip) {
    if (tip.isNullish() || !tipController) return;
    Value text = services::transportHTTPService::memberOf(tip, "tip");
    // A tip without text is dropped here; otherwise the whole value is passed on, so its other
    // members reach the controller too.
    if (!text.isString() || text.asString().empty()) return;
    tipController->doBasicTip(tip);
}

// Works on the active collection, so it reloads the visited rooms while those are the active ones.
void ModelService::reloadRoom() {
    if (activeRoomsCollection) activeRoomsCollection->getCurrentRoomData();
}

void ModelService::reloadMissions() {
    dispatchEvent(std::make_shared<events::MissionEvent>(coreRef(), serviceName(), events::MissionEvent::RELOAD_MISSION));
}

// Only passes the legacy progress value on in an event; no mission state is kept here.
void ModelService::progressMissions(const Value& progress) {
    dispatchEvent(std::make_shared<events::MissionEvent>(coreRef(), serviceName(),
                                                         events::MissionEvent::PROGRESS_MISSION_LEGACY, progress));
}

void ModelService::doClientSidePetTip(const std::string& text, const std::optional<std::string>& iconType,
                                      const std::optional<std::string>& iconName, bool isAlwaysShown) {
    models::petRules::PetTipController::getInstance().doClientSidePetTip(text, iconType, iconName, isAlwaysShown);
}

// Changes no pet model: mood and time are packed into one object and travel as the event's data.
void ModelService::doPetEmote(const std::string& mood, int32_t time) {
    dispatchEvent(std::make_shared<events::PetModelEvent>(coreRef(), serviceName(), events::PetModelEvent::PET_EMOTE,
                                                          nullptr, nullptr,
                                                          Value::object({{"mood", mood}, {"time", time}})));
}

void ModelService::setActivePet(int32_t petId, AMFCallback successCallback, AMFCallback errorCallback) {
    // The wish of the pet is cancelled before the request goes out, without waiting for the server
    // to accept the change.
    dispatchEvent(std::make_shared<events::PetModelEvent>(coreRef(), serviceName(),
                                                          events::PetModelEvent::NOTIFY_PET_WISH_CANCEL));
    transport::TransportHandler::getInstance().setActivePet(std::move(successCallback), std::move(errorCallback), petId);
}

void ModelService::performSync(const interfaces::IEditablePetModelPtr& pet) {
    if (!pet) return;
    transport::TransportHandler::getInstance().performPetSync(nullptr, nullptr, pet->toAMFObjectNoPContainer());
}

// Announces the action to listeners first and then to the legacy side. The event carries the name,
// while the bridge gets the action looked up by that name, or null when there is no actions
// collection.
void ModelService::setPetAction(const std::string& actionName) {
    auto model = std::make_shared<models::PetActionModel>();
    model->setPetActionEventName(actionName);
    dispatchEvent(std::make_shared<events::PetActionEvent>(coreRef(), serviceName(), events::PetActionEvent::PET_ACTION,
                                                           model));
    controller::BridgeProxy::triggerLegacyPetAction(actionsCollection ? actionsCollection->getActionByAnimation(actionName)
                                                                      : nullptr);
}

void ModelService::sendPetClothingToPAPI(int32_t) {
    auto pet = getCurrentPet();
    if (!pet || !pet->petClothing()) return;
    // A pet whose clothing has no ids still sends an empty list; nothing is sent only when there
    // is no current pet or no clothing object.
    auto ids = Value::array();
    for (int32_t id : pet->petClothing()->getStaticIds()) ids.push(Value(id));
    controller::BridgeProxy::sendModelData(ids);
}

// Wraps a new item that has nothing but its static id set. Each call makes a separate model, so
// edits to one do not show in another.
interfaces::IEditableItemModelPtr ModelService::getEditableItemModel(int32_t descriptorId) {
    auto item = std::make_shared<models::ItemModel>();
    item->setStaticId(descriptorId);
    return std::make_shared<models::editable::EditableItemModel>(item);
}

void ModelService::invokeSleepPetTip() { models::petRules::PetTipController::getInstance().invokeSleepPetTip(); }

// Both counters are written by one call, so the one that does not change has to be passed along: 3
// and 5 become 3 and 4 here, and 2 and 5 in decrementRezodidaCount().
void ModelService::decrementMessageCenterCount() {
    if (userModel)
        userModel->updateUnreadMessageCounts(userModel->rezodidaCount(), userModel->messageCenterCount() - 1);
}

void ModelService::decrementRezodidaCount() {
    if (userModel)
        userModel->updateUnreadMessageCounts(userModel->rezodidaCount() - 1, userModel->messageCenterCount());
}

bool ModelService::isAffordableUsingZuzeRodi(int32_t cost) const {
    // A cost below 1 is never affordable, and the full balance may be spent: with 10, costs 1 to
    // 10 give true, while 0 and 11 give false.
    return userModel && cost >= 1 && cost <= userModel->zuzeRodi();
}

void ModelService::notifySubApplicationChangedState(int32_t subApplicationId, const std::string& newState,
                                                    const std::optional<std::string>& oldState) {
    dispatchEvent(std::make_shared<events::SubApplicationStateEvent>(events::SubApplicationStateEvent::CHANGED,
                                                                     subApplicationId, newState, oldState));
}

void ModelService::legacyRemoveFriend(double friendId) {
    if (friendsCollection) friendsCollection->removeFriend(friendId);
}

// The host getters fall back to 0, an empty string or null while init() has not built the host
// controller.
double ModelService::getHostIdByName(const std::string& hostName) const {
    return _hostController ? _hostController->getHostIdByName(hostName) : 0;
}

std::string ModelService::getHostNameById(double hostId) const {
    return _hostController ? _hostController->getHostNameById(hostId) : std::string();
}

std::shared_ptr<records::IPIcon> ModelService::getHostIcon(int32_t hostId, const std::string& iconType) const {
    return _hostController ? _hostController->getAnIcon(hostId, iconType) : nullptr;
}

void ModelService::invokeFriendRequest(int32_t viewId) {
    if (_hostController) _hostController->invokeFriendRequest(viewId);
}

void ModelService::showNPCFriendInvite(double hostId) {
    if (_hostController) _hostController->showNPCFriendInvite(hostId);
}

void ModelService::requestEstorePointUpdate() {
    // Requests the user information without callbacks, so the caller is not told when the answer
    // arrives or fails.
    transport::TransportHandler::getInstance().getUserInformation(nullptr, nullptr);
}

}  // namespace services::modelService
