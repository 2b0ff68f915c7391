/*
 * Runs the views of the application for two settings, a device and a web page, and onDevice picks
 * between them throughout. init builds two view stacks, one for main and dependant views and one
 * for independant views, then the controllers that load, unload and centre views, and last starts
 * reading the descriptor of sub-applications. Most calls are handed to a controller or a stack,
 * with a neutral answer when it does not exist. On the web the service also sizes the page area,
 * which _dockOnlyMode, popups and the dock's height decide together.
 */
#include "services/viewService/ViewService.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/FrameworkEventBase.hpp"
#include "base/Report.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"
#include "platform/app/PageBridge.hpp"
#include "platform/base/Trace.hpp"
#include "services/transportHTTPService/events/LogoutEvent.hpp"
#include "services/viewService/constants/SubAppIDConstants.hpp"
#include "services/viewService/controllers/AMFEventsController.hpp"
#include "services/viewService/controllers/CenterViewController.hpp"
#include "services/viewService/controllers/LoadViewController.hpp"
#include "services/viewService/controllers/PapiController.hpp"
#include "services/viewService/controllers/SubAppsXMLController.hpp"
#include "services/viewService/controllers/UnloadViewController.hpp"
#include "services/viewService/controllers/mobile/MobileController.hpp"
#include "services/viewService/data/PetMessagesData.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "services/viewService/views/View.hpp"
#include "services/viewService/views/ViewManager.hpp"

namespace services::viewService {

namespace reflect = platform::reflect;
using base::Report;
using events::ViewEvent;
using platform::base::Value;

// The registry is given the address of each static pointer, so a service written through a slot is
// seen at once by code reading the static. A new slot needs an entry here and a line in
// resetForTests.
void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<assetLoaderService::interfaces::IAssetLoaderService>("ASSET_LOADER_SERVICE",
                                                                             &ASSET_LOADER_SERVICE),
          reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          reflect::slot<systemDialogueService::interfaces::ISystemDialogueService>("SYSTEM_DIALOGUE_SERVICE",
                                                                                   &SYSTEM_DIALOGUE_SERVICE),
          reflect::slot<interfaces::IViewService>("VIEW_SERVICE", &VIEW_SERVICE),
          reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE),
          reflect::slot<statisticsService::IStatisticsService>("STATISTICS_SERVICE", &STATISTICS_SERVICE),
          reflect::slot<registryService::interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE),
          reflect::slot<utilities::pObjectLibrary::interfaces::IPObjectLibrary>("P_OBJECT_LIBRARY", &P_OBJECT_LIBRARY),
          reflect::slot<utilities::parserUtility::IParserUtility>("PARSER_UTILITY", &PARSER_UTILITY)}});
}

// The slots are static and outlive any one view service, so pointers from one test would otherwise
// still be there in the next.
void ServiceUtilityAccessor::resetForTests() {
    ASSET_LOADER_SERVICE = nullptr;
    DEVICE_DATA_SERVICE = nullptr;
    SYSTEM_DIALOGUE_SERVICE = nullptr;
    VIEW_SERVICE = nullptr;
    TRANSPORT_HTTP_SERVICE = nullptr;
    STATISTICS_SERVICE = nullptr;
    REGISTRY_SERVICE = nullptr;
    P_OBJECT_LIBRARY = nullptr;
    PARSER_UTILITY = nullptr;
}

// Makes the slots and the class known to the registry, with its base class and interface listed by
// qualified name.
void ViewService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<ViewService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IViewService::QUALIFIED_NAME}));
}

// Only stores the factory; the stacks and controllers do not exist until init, which is why so
// many methods below test for null.
ViewService::ViewService(PapiFactory papiFactory) : ServiceBase(QUALIFIED_NAME), papiFactory_(std::move(papiFactory)) {
    setVersion(VERSION);
}

ViewService::~ViewService() {
    // Listeners come off first, so that no event reaches the handlers while the controllers they
    // use are being destroyed.
    listenToNeighbours(false);
    // The controllers go before what they were given raw pointers to: the unload controller before
    // amfEventsController_, and all of them before dataLoader and papiController_. Keep this order
    // when adding one.
    mobileController_.reset();
    _bridgeListener.reset();
    centerViewController_.reset();
    unloadViewController_.reset();
    loadViewController_.reset();
    amfEventsController_.reset();
    viewManager.reset();
    independantViewManager.reset();
    dataLoader.reset();
    papiController_.reset();
}

// Reads the slot on each call and answers false while it is empty, so without a device data
// service everything here behaves as on the web.
bool ViewService::onDevice() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device && device->isDevice();
}

// Start-up ------------------------------------------------------------------------

void ViewService::init() {
    rootView = std::make_shared<platform::display::Sprite>();
    rootView->setName("viewServiceRoot");
    // Without a core or a parent loader the root sprite is still created but is attached to
    // nothing.
    if (auto* root = coreRef() ? coreRef()->parentLoader() : nullptr) root->addChild(rootView);
    viewManager = std::make_shared<views::ViewManager>(this);
    independantViewManager = std::make_shared<views::ViewManager>(this);
    // The factory may be empty or may return null; both end in the standard controller, so
    // papiController_ is set from here on.
    papiController_ = papiFactory_ ? papiFactory_(this, coreRef()) : nullptr;
    if (!papiController_) papiController_ = std::make_unique<controllers::PapiController>(this, coreRef());
    // Created before the load and unload controllers because they take its raw pointer. The
    // callback leads to readyCallback once the descriptor is ready.
    dataLoader = std::make_unique<controllers::SubAppsXMLController>(coreRef(), [this] { onDescriptorReady(); });
    amfEventsController_ = std::make_unique<controllers::AMFEventsController>(this, papiController_.get());
    loadViewController_ = std::make_unique<controllers::LoadViewController>(this, papiController_.get(), dataLoader.get());
    // Takes amfEventsController_ as well, so it must be built after it.
    unloadViewController_ = std::make_unique<controllers::UnloadViewController>(
        this, papiController_.get(), dataLoader.get(), amfEventsController_.get());
    centerViewController_ = std::make_unique<controllers::CenterViewController>(this, dataLoader.get());
    if (onDevice()) {
        mobileController_ = std::make_unique<controllers::mobile::MobileController>(this);
    } else {
        // Bridge listeners belong to the web alone; a device has the mobile controller in their
        // place, so one of the two members stays null.
        _bridgeListener = std::make_unique<controllers::BridgeListener>(this);
        _bridgeListener->addListeners();
    }
    listenToNeighbours(true);
    amfEventsController_->addAMFListener();
    // Last, so that a descriptor read at once finds everything in place.
    dataLoader->loadFiles();
}

void ViewService::onDescriptorReady() { readyCallback(); }

void ViewService::listenToNeighbours(bool on) {
    // A repeated call with the same value changes nothing, so listeners are not added twice and
    // the destructor may call this even if init never ran.
    if (on == listening_) return;
    listening_ = on;
    auto* core = coreRef();
    auto* bus = eventDispatcherService();
    // The slot is read at the time of the call: a transport service that is missing when listening
    // starts is not picked up later.
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    using transportHTTPService::events::LogoutEvent;
    if (on) {
        if (core) core->addEventListener(core->ALL_CORE_CONTENT_LOADED_EVENT(), allLoadedListener_);
        if (bus) {
            bus->addServiceListener(DIALOGUE_SERVICE, POPUP_CREATED, popupCreatedListener_);
            bus->addServiceListener(DIALOGUE_SERVICE, POPUP_REMOVED, popupRemovedListener_);
        }
        if (transport) transport->addEventListener(LogoutEvent::LOGOUT_EVENT, logoutListener_);
        return;
    }
    // Mirrors the additions above pair by pair; a listener added there needs its removal here, as
    // the members it uses end with this object.
    if (core) core->removeEventListener(core->ALL_CORE_CONTENT_LOADED_EVENT(), allLoadedListener_);
    if (bus) {
        bus->performServiceListenerAction(bus->REMOVE_LISTENER_ACTION(), DIALOGUE_SERVICE, POPUP_CREATED,
                                          popupCreatedListener_);
        bus->performServiceListenerAction(bus->REMOVE_LISTENER_ACTION(), DIALOGUE_SERVICE, POPUP_REMOVED,
                                          popupRemovedListener_);
    }
    if (transport) transport->removeEventListener(LogoutEvent::LOGOUT_EVENT, logoutListener_);
}

namespace {
// The view id a setting's text begins with ("4201abc" is 4201); none, or
// one beyond 32 bits, is 0.
int leadingViewId(const std::string& text) {
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would make a good
    // number look too large.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // With no digits, end stays at the start, so "abc" gives 0. "3000000000" fits a long long but
    // not 32 bits and gives 0 too, while "-5x" gives -5.
    if (end == text.c_str() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return 0;
    return int(v);
}
}  // namespace

void ViewService::onAllCoreContentLoaded(platform::events::Event&) {
    // The start-up work below is to run once, so the listener takes itself off before anything
    // else.
    if (auto* core = coreRef()) core->removeEventListener(core->ALL_CORE_CONTENT_LOADED_EVENT(), allLoadedListener_);
    amfEventsController_->addAMFListener();
    papiController_->getFrameworkDivReloadedData();
    // A device opens a fixed first view; the web goes on to the registry's setting.
    if (onDevice()) {
        loadView(constants::SubAppIDConstants::INITIAL_VIEW_ID);
        return;
    }
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    auto initial = registry ? registry->setting().INITIAL_VIEW_TO_LOAD() : std::nullopt;
    int id = initial ? Value(*initial).toInt32() : 0;
    // The second attempt is for text whose conversion as a whole gives 0 although it starts with
    // digits. If that gives 0 as well, or there is no setting, no view is loaded.
    if (initial && id == 0) id = leadingViewId(*initial);
    if (id != 0) loadView(id);
}

// Asks for the full page area whatever the layout; onPopupRemoved gives the space back.
void ViewService::onPopupCreated(platform::events::Event&) { setFrameworkDivHeight(true); }

void ViewService::onPopupRemoved(platform::events::Event&) {
    // With two popups open, closing the first leaves the area full; it is recomputed after the
    // last one. Even then it shrinks only in dock-only mode, since setFrameworkDivHeight checks
    // that itself.
    if (!isPopupDisplayed()) setFrameworkDivHeight(false);
}

void ViewService::onLogout(platform::events::Event&) { _isFirstViewLoaded = false; }

// Dialogues ----------------------------------------------------------------------

void ViewService::showPopup(const std::string& prompt, const std::string& title, uint32_t popupType, uint32_t modality,
                            std::shared_ptr<platform::base::PlainObject> params, bool isUnique,
                            const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon) {
    auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    // Without the service the prompt is only traced, and the callbacks in params are never called,
    // so a caller must not depend on an answer.
    if (!dialogues) {
        platform::base::trace("[ViewService] (showPopup) no dialogue service to show: " + prompt);
        return;
    }
    dialogues->showPopupMessage(prompt, title, popupType, modality, std::move(params), isUnique, "", icon);
}

void ViewService::closeAllPopups() {
    if (auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE) dialogues->closeAllDisplayedPopups();
}

bool ViewService::isPopupDisplayed() {
    auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    return dialogues && dialogues->isPopupDisplayed();
}

// Descriptor -----------------------------------------------------------------------

std::optional<std::vector<platform::xml::XmlNode>> ViewService::getSubAppItemXML() {
    // Before init there is no loader, and nullopt tells that apart from a list with no entries.
    if (!dataLoader) return std::nullopt;
    return dataLoader->getSubAppItemXML();
}

platform::xml::XmlNode ViewService::getSubAppItemXMLByViewID(int viewId) {
    return dataLoader ? dataLoader->getSubAppItemXMLByViewID(viewId) : platform::xml::XmlNode{};
}

// Looks the entry up by its "id" attribute, with the view id written as decimal text: view 42 is
// searched for as "42".
std::optional<std::string> ViewService::getSubApplicationValueByAttribute(int viewId, const std::string& attributeName) {
    if (!dataLoader) return std::nullopt;
    return dataLoader->getSubApplicationValueByAttribute(attributeName, "id", std::to_string(viewId));
}

// A missing entry or attribute compares unequal and gives false. The match is exact, so "Portrait"
// does not count.
bool ViewService::isPortraitViewOnly(int viewId) {
    return getSubApplicationValueByAttribute(viewId, "orientation") == std::optional<std::string>("portrait");
}

bool ViewService::checkIsDirectWModeByID(int viewId) {
    return getSubApplicationValueByAttribute(viewId, "isDirectWMode") == std::optional<std::string>("1");
}

// Falls back to 1, which leaves the size unchanged, while there is no centre controller.
double ViewService::getSubApplicationScaleFromXML(int viewId) {
    return centerViewController_ ? centerViewController_->getSubApplicationScaleFromXML(viewId) : 1;
}

// Searches depth first through the "requiredSubApplications" lists and returns the ids from one
// view to the other, both included. If 1 requires 2 and 3, and 3 requires 4, the path from 1 to 4
// tries 2, drops it, and ends as 1, 3, 4. At least one step is needed, so asking from an id to
// itself succeeds only if it lies on a cycle.
std::optional<std::vector<int>> ViewService::requirementPath(int from, int to) {
    std::vector<int> path{from};
    std::vector<int> visited{from};
    std::function<bool(int)> walk = [&](int id) -> bool {
        auto entry = getSubAppItemXMLByViewID(id);
        // An id without an entry, or whose entry has no requirement list, is a dead end and not an
        // error.
        if (!entry) return false;
        auto text = entry.attribute("requiredSubApplications");
        if (!text) return false;
        for (int next : views::View::readRequiredIds(*text)) {
            path.push_back(next);
            // Tested before the visited check, because the target may be the starting id, which
            // counts as visited from the outset.
            if (next == to) return true;
            // Each id is walked at most once, so the search ends even when the requirements form a
            // cycle.
            if (std::find(visited.begin(), visited.end(), next) == visited.end()) {
                visited.push_back(next);
                if (walk(next)) return true;
            }
            // Takes the failed branch off again, so path holds just the chain from the start to
            // the id being walked.
            path.pop_back();
        }
        return false;
    };
    if (walk(from)) return path;
    return std::nullopt;
}

void ViewService::reportRequirementCycle(std::vector<int> cycle) {
    // The sorted ids without repeats name the cycle wherever it was entered: 5, 7, 5 and 7, 5, 7
    // both become 5, 7, so the second is not reported. The message keeps the order walked, as in
    // "5 -> 7 -> 5".
    std::vector<int> key = cycle;
    std::sort(key.begin(), key.end());
    key.erase(std::unique(key.begin(), key.end()), key.end());
    if (std::find(reportedCycles_.begin(), reportedCycles_.end(), key) != reportedCycles_.end()) return;
    reportedCycles_.push_back(key);
    std::string text;
    for (int id : cycle) text += (text.empty() ? "" : " -> ") + std::to_string(id);
    Report::ERROR(this, Report::SEV_4_ERROR(), "Required sub-applications form a cycle, not followed: " + text);
}

// Events and flags ---------------------------------------------------------------------

void ViewService::dispatchViewEvent(const std::string& type, int affectedViewID, const std::string& viewType) {
    dispatchEvent(
        std::make_shared<ViewEvent>(coreRef(), serviceName(), type, base::refTo(this), affectedViewID, viewType));
}

void ViewService::changeUserBusyStatus(bool isBusy) {
    // Set before the event goes out, so a listener that asks the service sees the new state. The
    // event concerns no view, hence the id 0.
    userBusy_ = isBusy;
    dispatchViewEvent(isBusy ? ViewEvent::USER_BUSY_START : ViewEvent::USER_BUSY_END, 0, "");
}

// Only records the position; isPAPIDominantDisplay reads the flag later.
void ViewService::papiDivMovedToTop() {
    if (papiController_) papiController_->papiDivIsOnTop = true;
}

void ViewService::papiDivMovedToBottom() {
    if (papiController_) papiController_->papiDivIsOnTop = false;
}

// Never true on a device. On the web either dock-only mode or the flag set by papiDivMovedToTop is
// enough.
bool ViewService::isPAPIDominantDisplay() {
    if (onDevice()) return false;
    return _dockOnlyMode || (papiController_ && papiController_->papiDivIsOnTop);
}

void ViewService::launchSfunc(platform::events::Event& event) {
    // An event of another class carries no target, and the controller then receives a default
    // Value.
    auto* framework = dynamic_cast<base::FrameworkEventBase*>(&event);
    if (papiController_) papiController_->launchSFunction(framework ? framework->vornTarget() : Value());
}

int ViewService::getLastPendingViewLaunchEventViewID() {
    return amfEventsController_ ? amfEventsController_->getLastPendingViewLaunchEventViewID() : 0;
}

// Messages ------------------------------------------------------------------------------

void ViewService::showNSFMessage() {
    // Stays null if the library is missing or hands out no icon; the message is then shown without
    // one.
    std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon;
    if (auto* library = ServiceUtilityAccessor::P_OBJECT_LIBRARY)
        if ((icon = library->getPIconInstance())) {
            icon->setIconName(std::string("arcade"));
            icon->setIconType(std::string("generic"));
        }
    auto params = std::make_shared<platform::base::PlainObject>();
    params->set("yesCallback", nullptr);
    // The "no" side does the work: its button is labelled "Arcade" and loads that view, while "OK"
    // on the "yes" side has no callback. The lambda holds a plain this, so the service has to
    // outlive the dialogue's use of it.
    params->set("noCallback", Value::function([this](const std::vector<Value>&) {
                    loadViewByID(std::to_string(constants::SubAppIDConstants::ARCADE_VIEW_ID));
                    return Value();
                }));
    params->set("yesText", Value("OK"));
    params->set("noText", Value("Arcade"));
    showPopup(NSF_MESSAGE, "Sorry", POPUP_TYPE_QUESTION, MODAL_APPLICATION, params, false, icon);
}

// The answer depends only on the current view's id, which currentViewID takes from different
// places on a device and on the web.
bool ViewService::isPetSwitchable() { return data::PetMessagesData::isChangeAllowed(currentViewID()); }

bool ViewService::isDressingOrBuddySwitchAllowedInCurrentView() {
    return data::PetMessagesData::isDressAllowed(currentViewID());
}

// Views -----------------------------------------------------------------------------------

ViewService::ViewPtr ViewService::findLoadedView(int viewId) {
    // The main stack is asked first, so it wins if both stacks hold the same id.
    if (viewManager)
        if (auto v = viewManager->findView(viewId)) return v;
    if (independantViewManager)
        if (auto v = independantViewManager->findView(viewId)) return v;
    return nullptr;
}

interfaces::IViewPtr ViewService::findView(int viewId) { return findLoadedView(viewId); }

bool ViewService::isViewLoaded(int viewId) { return findLoadedView(viewId) != nullptr; }

// Ids of the main stack come first, then those of the independant one; the result is a copy that
// callers may change.
std::vector<int> ViewService::getViewStack() {
    std::vector<int> ids = viewManager ? viewManager->getLoadedViewIds() : std::vector<int>{};
    if (independantViewManager)
        for (int id : independantViewManager->getLoadedViewIds()) ids.push_back(id);
    return ids;
}

int ViewService::getViewCount() {
    return (viewManager ? viewManager->getViewCount() : 0) +
           (independantViewManager ? independantViewManager->getViewCount() : 0);
}

// On the web this is the last legacy view the papi controller loaded, which need not be in either
// stack; on a device it is the main stack's current view. 0 means none.
int ViewService::currentViewID() {
    if (!onDevice()) return papiController_ ? papiController_->getLastLoadedLegacyViewID() : 0;
    auto current = viewManager ? viewManager->currentView() : nullptr;
    return current ? current->id() : 0;
}

// Returns the first match, with the main stack searched before the independant one, or null.
interfaces::IViewPtr ViewService::getViewByLayoutPosition(const std::string& position) {
    for (auto* stack : {viewManager.get(), independantViewManager.get()}) {
        if (!stack) continue;
        for (const auto& v : stack->getViewArray())
            if (v->layoutPosition() == position) return v;
    }
    return nullptr;
}

// The tests run from the group that covers the others downwards: an open popup outranks
// independant views, and these outrank dependant ones. With nothing special open the answer is the
// main group.
std::string ViewService::getCurrentViewGroupModality() {
    if (isPopupDisplayed()) return VIEW_GROUP_MESSAGE;
    if (independantViewManager && independantViewManager->getViewCount() > 0) return VIEW_GROUP_INDEPENDANT_VIEW;
    if (viewManager && viewManager->isDependantViewLoaded()) return VIEW_GROUP_DEPENDANT_VIEW;
    return VIEW_GROUP_MAIN_VIEW;
}

// Meant for loaded views: an id in neither stack is reported as an error, so use isViewLoaded
// first where absence is normal.
std::optional<std::string> ViewService::getViewGroupByViewID(int viewId) {
    if (auto view = findLoadedView(viewId)) return view->type();
    Report::ERROR(this, Report::SEV_4_ERROR(), "Could not find view to determine view group.");
    return std::nullopt;
}

void ViewService::viewInitializedHandler(views::View*) {}

// Null before init; otherwise the result is whatever the load controller returns, so callers have
// to allow for null.
interfaces::IViewPtr ViewService::loadView(int viewId, Value params, std::optional<std::string> layoutPosition,
                                           int layoutId, bool isOnlyOneInstanceAllowed) {
    if (!loadViewController_) return nullptr;
    return loadViewController_->loadView(viewId, params, std::move(layoutPosition), layoutId, isOnlyOneInstanceAllowed);
}

interfaces::IViewPtr ViewService::loadDependantView(int viewId, int parentViewId, std::optional<Point> coordinates,
                                                    Value params, bool isOnlyOneInstanceAllowed) {
    if (!loadViewController_) return nullptr;
    return loadViewController_->loadDependantView(viewId, parentViewId, coordinates, params, isOnlyOneInstanceAllowed);
}

interfaces::IViewPtr ViewService::loadIndependantView(int viewId, std::optional<Point> coordinates, Value params,
                                                      bool isOnlyOneInstanceAllowed) {
    if (!loadViewController_) return nullptr;
    return loadViewController_->loadIndependantView(viewId, coordinates, params, isOnlyOneInstanceAllowed);
}

void ViewService::loadViewByID(const std::string& viewIdString, Value params) {
    if (loadViewController_) loadViewController_->loadViewByID(viewIdString, params);
}

void ViewService::unloadView(int viewId) {
    if (unloadViewController_) unloadViewController_->unloadView(viewId);
}

// Takes the same path as unloadView, so the name does not limit it to the independant stack.
void ViewService::unloadIndependantView(int viewId) { unloadView(viewId); }

// Clears the stacks directly, without the unload controller. On the web the layout then changes to
// dock-only, after the stacks are emptied.
void ViewService::unloadAllViews() {
    if (independantViewManager) independantViewManager->cleanup();
    if (viewManager) viewManager->cleanup();
    if (!onDevice()) toggleDockOnlyLayout(true);
}

void ViewService::unloadAllIndependantViews() {
    if (independantViewManager) independantViewManager->cleanup();
}

bool ViewService::isViewStillRequired(int viewId) {
    for (auto* stack : {independantViewManager.get(), viewManager.get()}) {
        if (!stack) continue;
        // Iterates over a copy, whose shared pointers keep the views alive and the loop valid if
        // the stack changes during the calls.
        for (const auto& v : std::vector<ViewPtr>(stack->getViewArray())) {
            // Views with id 0 are left out, as 0 stands for no view elsewhere in this class.
            if (v->id() == 0 || !v->isRequiredSubApp(viewId)) continue;
            // A view that the id itself requires holds it only through a
            // cycle, which is not followed.
            if (auto back = requirementPath(viewId, v->id())) {
                // Appending the id closes the loop for the report: if 7 requires 5 and a loaded
                // view 5 requires 7, the path 7, 5 becomes 7, 5, 7. Such a view does not count, or
                // each would keep the other loaded; the search goes on with the next view.
                back->push_back(viewId);
                reportRequirementCycle(*back);
                continue;
            }
            return true;
        }
    }
    return false;
}

// The independant stack is asked first and the main stack only if that finds nothing, the reverse
// of findLoadedView.
ViewService::ViewPtr ViewService::getTopDepthViewRequringSubApplication(int viewId) {
    if (independantViewManager)
        if (auto v = independantViewManager->getTopDepthViewRequringSubApplication(viewId, independantViewManager.get()))
            return v;
    if (viewManager) return viewManager->getTopDepthViewRequringSubApplication(viewId, independantViewManager.get());
    return nullptr;
}

// Moves the view within the stack that holds it, never from one to the other; an unknown id
// changes nothing.
void ViewService::moveViewInViewStack(int viewId, bool top) {
    if (viewManager && viewManager->containsView(viewId)) viewManager->setViewChildIndex(viewId, top);
    else if (independantViewManager && independantViewManager->containsView(viewId))
        independantViewManager->setViewChildIndex(viewId, top);
}

void ViewService::centerView(int viewId, bool ifShouldBeScaled, double maxScreenPercentage,
                             bool usingBoundingBoxForRefPoint) {
    if (centerViewController_)
        centerViewController_->centerView(viewId, ifShouldBeScaled, maxScreenPercentage, usingBoundingBoxForRefPoint);
}

void ViewService::internalCenterView(const ViewPtr& view) {
    if (centerViewController_) centerViewController_->internalCenterView(view);
}

void ViewService::rotateIfApplicable(int viewId, const std::string& orientation,
                                     std::function<void()> callbackAfterRotation) {
    // On the web the callback is dropped without being called, so work that must happen there
    // cannot be put in it.
    if (onDevice() && mobileController_)
        mobileController_->rotateIfApplicable(viewId, orientation, std::move(callbackAfterRotation));
}

void ViewService::addMainBackground() {
    if (onDevice() && mobileController_) mobileController_->addMainBackground();
}

// Answers false while there is no unload controller.
bool ViewService::divReloadCheck(int nextView, const Value& params) {
    return unloadViewController_ && unloadViewController_->divReloadCheck(nextView, params);
}

// The page area (web) ---------------------------------------------------------------------

void ViewService::loadDock(int viewId) {
    if (onDevice()) return;
    platform::base::trace("VIEWSERVICE loadDock() view: " + std::to_string(viewId));
    // The dock itself is loaded as an independant view and switches the page to dock-only layout.
    // Any other id takes the ordinary load path below.
    if (viewId == constants::SubAppIDConstants::DOCK_VIEW_ID) {
        loadIndependantView(viewId);
        toggleDockOnlyLayout(true);
        return;
    }
    // Set before the load, so that code run by loadView already sees the flag.
    papiController_->divWasReloaded = true;
    loadView(viewId);
}

void ViewService::loadLegacyViewOnTop(int viewId) {
    if (papiController_) papiController_->loadLegacyViewOnTop(viewId);
    // The top interface is hidden after the legacy view is asked for; hideViewByID ignores the
    // call on a device or if that view is not loaded.
    hideViewByID(constants::SubAppIDConstants::TOP_INTERFACE_VIEW_ID);
}

bool ViewService::dockIsOnlyView() {
    if (onDevice()) return false;
    using Ids = constants::SubAppIDConstants;
    // Counts both stacks, so dependant and independant views matter alike. Three or more views, or
    // none, give false.
    int count = getViewCount();
    if (count == 2) return isViewLoaded(Ids::TOP_INTERFACE_VIEW_ID) && isViewLoaded(Ids::DOCK_VIEW_ID);
    // A lone view passes unless it is one of these two; it is not checked to be the dock.
    if (count == 1) return !isViewLoaded(Ids::ADOPTION_VIEW_ID) && !isViewLoaded(Ids::LOGOUT_GAMES_VIEW_ID);
    return false;
}

void ViewService::toggleDockOnlyLayout(bool dockOnly, int viewIdLoaded) {
    if (onDevice()) return;
    platform::base::trace(std::string("VIEWSERVICE toggleDockOnlyLayout() dockOnly: ") + (dockOnly ? "true" : "false") +
                          ", viewIdLoaded: " + std::to_string(viewIdLoaded));
    if (dockOnly) {
        // Must be set before the height is recomputed, because setFrameworkDivHeight(false)
        // shrinks the area only in dock-only mode.
        _dockOnlyMode = true;
        hideViewByID(constants::SubAppIDConstants::TOP_INTERFACE_VIEW_ID);
        setFrameworkDivHeight(false);
    } else {
        // A full-screen request does not look at _dockOnlyMode, so the flag can be cleared after
        // it.
        setFrameworkDivHeight(true);
        _dockOnlyMode = false;
    }
    if (papiController_)
        papiController_->setDockDivStatus(
            Value::object({{"viewLoaded", Value(viewIdLoaded)}, {"divStatus", Value(dockOnly ? DOCK_MIN : DOCK_MAX)}}));
}

// Shrinks the page area only in dock-only mode and only to a height above 0; every other case
// makes it full screen. In that mode a newDivHeight of 0 with a dock 120 high sends false and 120,
// while outside it a newDivHeight of 80 is ignored and true is sent.
void ViewService::setFrameworkDivHeight(bool isFullScreen, int newDivHeight) {
    auto* page = platform::app::pageBridge();
    // Without a page there is nothing to size, and isDivFullScreen_ keeps its last value.
    if (!page) return;
    int height = 0;
    if (!isFullScreen && _dockOnlyMode) {
        // A height given by the caller wins; otherwise the dock's own is used. If the dock or its
        // sub-application is not there, height stays at 0 or less and the area goes full screen.
        height = newDivHeight;
        if (height <= 0)
            if (auto dock = findLoadedView(constants::SubAppIDConstants::DOCK_VIEW_ID))
                if (auto subApp = dock->subAppRef()) height = subApp->visualHeight();
    }
    if (height > 0) {
        // Recorded before the page is called, so the state is right if the call leads back into
        // this service.
        isDivFullScreen_ = false;
        page->call("setFrameworkDivHeight", {Value(false), Value(height)});
    } else {
        isDivFullScreen_ = true;
        page->call("setFrameworkDivHeight", {Value(true)});
    }
}

void ViewService::showViewByID(int viewId) {
    if (onDevice()) return;
    if (auto view = findLoadedView(viewId)) view->show();
}

// Hiding leaves the view in its stack, so isViewLoaded and getViewCount still include it.
void ViewService::hideViewByID(int viewId) {
    if (onDevice()) return;
    if (auto view = findLoadedView(viewId)) view->hide();
}

}  // namespace services::viewService
