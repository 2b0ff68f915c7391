#include "services/viewService/ViewService.hpp"

#include "base/FrameworkEventBase.hpp"
#include "base/Report.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/controllers/SubAppsXMLController.hpp"
#include "services/viewService/events/ViewEvent.hpp"

namespace services::viewService {

namespace reflect = platform::reflect;
using base::Report;
using events::ViewEvent;
using platform::base::Value;

void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<assetLoaderService::interfaces::IAssetLoaderService>("ASSET_LOADER_SERVICE",
                                                                             &ASSET_LOADER_SERVICE),
          reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          reflect::slot<interfaces::IViewService>("VIEW_SERVICE", &VIEW_SERVICE),
          reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE),
          reflect::slot<statisticsService::IStatisticsService>("STATISTICS_SERVICE", &STATISTICS_SERVICE),
          reflect::slot<registryService::interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE),
          reflect::slot<utilities::pObjectLibrary::interfaces::IPObjectLibrary>("P_OBJECT_LIBRARY", &P_OBJECT_LIBRARY),
          reflect::slot<utilities::parserUtility::IParserUtility>("PARSER_UTILITY", &PARSER_UTILITY)}});
}

void ViewService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<ViewService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IViewService::QUALIFIED_NAME}));
}

ViewService::ViewService(PapiFactory papiFactory) : ServiceBase(QUALIFIED_NAME), papiFactory_(std::move(papiFactory)) {
    setVersion(VERSION);
}

ViewService::~ViewService() = default;

bool ViewService::onDevice() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device && device->isDevice();
}

void ViewService::init() {
    rootView = std::make_shared<platform::display::Sprite>();
    if (auto* root = coreRef() ? coreRef()->parentLoader() : nullptr) root->addChild(rootView);
    dataLoader = std::make_unique<controllers::SubAppsXMLController>(coreRef(), [this] { onDescriptorReady(); });
    dataLoader->loadFiles();
}

void ViewService::onDescriptorReady() { readyCallback(); }

void ViewService::onAllCoreContentLoaded(platform::events::Event&) {}
void ViewService::onPopupCreated(platform::events::Event&) {}
void ViewService::onPopupRemoved(platform::events::Event&) {}
void ViewService::onLogout(platform::events::Event&) { _isFirstViewLoaded = false; }
void ViewService::listenToNeighbours(bool) {}

// Descriptor -----------------------------------------------------------------

std::optional<std::vector<platform::xml::XmlNode>> ViewService::getSubAppItemXML() {
    if (!dataLoader) return std::nullopt;
    return dataLoader->getSubAppItemXML();
}

platform::xml::XmlNode ViewService::getSubAppItemXMLByViewID(int viewId) {
    return dataLoader ? dataLoader->getSubAppItemXMLByViewID(viewId) : platform::xml::XmlNode{};
}

std::optional<std::string> ViewService::getSubApplicationValueByAttribute(int viewId, const std::string& attributeName) {
    if (!dataLoader) return std::nullopt;
    return dataLoader->getSubApplicationValueByAttribute(attributeName, "id", std::to_string(viewId));
}

bool ViewService::isPortraitViewOnly(int viewId) {
    return getSubApplicationValueByAttribute(viewId, "orientation") == std::optional<std::string>("portrait");
}

bool ViewService::checkIsDirectWModeByID(int viewId) {
    return getSubApplicationValueByAttribute(viewId, "isDirectWMode") == std::optional<std::string>("1");
}

// Events and flags -------------------------------------------------------------

void ViewService::dispatchViewEvent(const std::string& type, int affectedViewID, const std::string& viewType) {
    dispatchEvent(
        std::make_shared<ViewEvent>(coreRef(), serviceName(), type, base::refTo(this), affectedViewID, viewType));
}

void ViewService::changeUserBusyStatus(bool isBusy) {
    userBusy_ = isBusy;
    dispatchViewEvent(isBusy ? ViewEvent::USER_BUSY_START : ViewEvent::USER_BUSY_END, 0, "");
}

// Views (the stacks and their controllers come with the next change) -------------

void ViewService::centerView(int, bool, double, bool) {}
interfaces::IViewPtr ViewService::loadView(int, Value, std::optional<std::string>, int, bool) { return nullptr; }
interfaces::IViewPtr ViewService::loadDependantView(int, int, std::optional<Point>, Value, bool) { return nullptr; }
interfaces::IViewPtr ViewService::loadIndependantView(int, std::optional<Point>, Value, bool) { return nullptr; }
void ViewService::unloadView(int) {}
void ViewService::unloadIndependantView(int viewId) { unloadView(viewId); }
void ViewService::unloadAllViews() {}
void ViewService::unloadAllIndependantViews() {}
std::string ViewService::getCurrentViewGroupModality() { return VIEW_GROUP_MAIN_VIEW; }
double ViewService::getSubApplicationScaleFromXML(int) { return 1; }
interfaces::IViewPtr ViewService::getViewByLayoutPosition(const std::string&) { return nullptr; }
bool ViewService::isViewLoaded(int) { return false; }
std::vector<int> ViewService::getViewStack() { return {}; }
int ViewService::currentViewID() { return 0; }
void ViewService::loadViewByID(const std::string&, Value) {}
interfaces::IViewPtr ViewService::findView(int) { return nullptr; }
void ViewService::launchSfunc(platform::events::Event&) {}
void ViewService::moveViewInViewStack(int, bool) {}
int ViewService::getLastPendingViewLaunchEventViewID() { return 0; }
void ViewService::addMainBackground() {}
void ViewService::showNSFMessage() {}
bool ViewService::isPetSwitchable() { return true; }
bool ViewService::isDressingOrBuddySwitchAllowedInCurrentView() { return true; }
void ViewService::papiDivMovedToTop() {}
void ViewService::papiDivMovedToBottom() {}
bool ViewService::isPAPIDominantDisplay() { return false; }
ViewService::ViewPtr ViewService::findLoadedView(int) { return nullptr; }
bool ViewService::divReloadCheck(int, const Value&) { return false; }
void ViewService::loadDock(int) {}
void ViewService::loadLegacyViewOnTop(int) {}
bool ViewService::isViewStillRequired(int) { return false; }
ViewService::ViewPtr ViewService::getTopDepthViewRequringSubApplication(int) { return nullptr; }
bool ViewService::dockIsOnlyView() { return false; }
void ViewService::toggleDockOnlyLayout(bool, int) {}
void ViewService::setFrameworkDivHeight(bool, int) {}
void ViewService::showViewByID(int) {}
void ViewService::hideViewByID(int) {}
std::optional<std::string> ViewService::getViewGroupByViewID(int) { return std::nullopt; }
void ViewService::viewInitializedHandler(views::View*) {}
int ViewService::getViewCount() { return 0; }
void ViewService::internalCenterView(const ViewPtr&) {}
void ViewService::rotateIfApplicable(int, const std::string&, std::function<void()> callback) {
    if (callback) callback();
}
std::optional<std::vector<int>> ViewService::requirementPath(int, int) { return std::nullopt; }
void ViewService::reportRequirementCycle(std::vector<int>) {}

}  // namespace services::viewService
