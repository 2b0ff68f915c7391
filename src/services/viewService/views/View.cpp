/*
 * Carries one hosted view from loading to teardown. init asks the asset loader for the view's
 * group; when that arrives, the sub-application found in it takes the placeholder's spot on the
 * display list, is started, and the load is announced. unload ends the dependent views first and
 * the sub-application after them, then reports through a callback, while destroy is a separate
 * step that releases what the view holds. destroyed_ makes late answers harmless to handle, and
 * one static list of blocking views decides when the first and last screen blocker are announced.
 */
#include "services/viewService/views/View.hpp"

#include <algorithm>
#include <cctype>

#include "base/Report.hpp"
#include "platform/display/Graphics.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/constants/Constants.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "services/viewService/events/ViewManagerEvent.hpp"
#include "services/viewService/events/ViewScreenBlockerEvent.hpp"
#include "services/viewService/views/ViewManager.hpp"
#include "subApplicationBase/SubApplicationBase.hpp"

namespace services::viewService::views {

using assetLoaderService::events::AssetLoaderEvent;
using base::Report;
using deviceDataService::DeviceDataServiceEvent;
using platform::base::Value;
using subApplicationBase::ScreenBlockerEvent;
namespace display = platform::display;

namespace {

}  // namespace

// Leading spaces are skipped and digits are read up to the first other character; a piece that
// does not begin with a digit adds nothing. "12, 34x,,abc" gives 12 and 34. Order and duplicates
// are kept.
std::vector<int> View::readRequiredIds(std::string_view text) {
    std::vector<int> ids;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string piece(text.substr(start, end - start));
        size_t i = 0;
        while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
        if (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) {
            long long v = 0;
            // Stops once v reaches ten billion, so a long run of digits cannot overflow it. Such a
            // value is above INT32_MAX and is dropped below, as 2147483648 is.
            while (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])) && v < 1'000'000'000'0LL)
                v = v * 10 + (piece[i++] - '0');
            if (v <= INT32_MAX) ids.push_back(static_cast<int>(v));
        }
        // After the last piece start becomes size + 1, which ends the loop; an empty text passes
        // through once and adds nothing.
        start = end + 1;
    }
    return ids;
}

namespace {

ViewService* serviceOf(const ViewPassedData* data) { return data ? data->viewServiceRef() : nullptr; }

}  // namespace

// Shared by all views, with one entry for each open show request, so a view can be listed more
// than once. The pointers do not own their views, so a view must take itself out before it goes
// away.
std::vector<View*>& View::screenBlockingViews() {
    static std::vector<View*> views;
    return views;
}

View::View(std::unique_ptr<ViewPassedData> data) : data_(std::move(data)) {
    if (!data_) return;
    view_mc_ = data_->view_mc;
    positionPoint_ = data_->positionPoint;
    auto* service = serviceOf(data_.get());
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    // A portrait-only view starts to the right of the left letterbox strip, other views at the
    // left edge.
    if (view_mc_)
        view_mc_->setX(service && device && service->isPortraitViewOnly(data_->viewId) ? device->portraitLetterboxSize()
                                                                                        : 0);
    if (auto entry = data_->viewXML())
        if (auto required = entry.attribute("requiredSubApplications")) requiredSubApplicationIds_ = readRequiredIds(*required);
}

View::~View() { releaseListeners(); }

// The last clean-up, run by the destructor. It drops the view from the blocking list without
// sending an event; destroy is the path that announces a removed blocker.
void View::releaseListeners() {
    stopListeningToGroup();
    listenForNetwork(false);
    if (subApp_) {
        subApp_->removeEventListener(ScreenBlockerEvent::SCREEN_BLOCKER_SHOW, blockerShowListener_);
        subApp_->removeEventListener(ScreenBlockerEvent::SCREEN_BLOCKER_HIDE, blockerHideListener_);
    }
    if (_subViewManager)
        _subViewManager->removeEventListener(events::ViewManagerEvent::ALL_VIEWS_UNLOADED, dependantsUnloadedListener_);
    auto& blocking = screenBlockingViews();
    blocking.erase(std::remove(blocking.begin(), blocking.end(), this), blocking.end());
}

std::shared_ptr<core::interfaces::ISubApplicationBase> View::subAppRef() const { return subApp_; }

std::string View::viewName() const {
    if (!assets_) return "";
    return assets_->getAssetMapProperty("SubAppName").value_or("");
}

std::optional<deviceDataService::ScreenPoint> View::screenRes() const {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device ? device->screenResolution() : std::nullopt;
}

// Builds the class name from a dashed name: "pet-shop" becomes the prefix followed by
// "petShop.PetShop". A dash is dropped only before a lower-case letter, so "room-2" keeps its
// dash.
std::string View::deviceClassName(const std::string& dashedName) {
    std::string lower;
    for (size_t i = 0; i < dashedName.size(); ++i) {
        char c = dashedName[i];
        if (c == '-' && i + 1 < dashedName.size() && std::islower(static_cast<unsigned char>(dashedName[i + 1]))) {
            lower += static_cast<char>(std::toupper(static_cast<unsigned char>(dashedName[++i])));
            continue;
        }
        lower += c;
    }
    std::string upper = lower;
    if (!upper.empty()) upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
    return std::string(CLASS_PREFIX) + lower + "." + upper;
}

// Loading --------------------------------------------------------------------

void View::init() {
    if (destroyed_) return;
    Report::TRACE_INFO(this, " load view asset group :: ");
    // A repeated call, such as the one after a network change, finds the group object already
    // there and only loads it again.
    if (!assets_) {
        auto* loader = ServiceUtilityAccessor::ASSET_LOADER_SERVICE;
        if (!loader) {
            Report::ERROR(this, Report::SEV_3_ERROR(), "No asset loader to load view " + std::to_string(id()));
            return;
        }
        assets_ = loader->createAssetLoaderObject(static_cast<uint32_t>(id()), viewXML());
    }
    // A failed load takes the listeners off and clears the flag, so a retry adds them again, while
    // a second call during a load does not.
    if (!listeningToGroup_) {
        assets_->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, assetsLoadedListener_);
        assets_->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, assetsNotLoadedListener_);
        listeningToGroup_ = true;
    }
    // If an answer arrives during this call and the view is destroyed, assets_ is reset; the local
    // reference keeps the group alive until loadAssets returns.
    auto keep = assets_;
    keep->loadAssets();
}

void View::stopListeningToGroup() {
    // The flag and the group are checked together, so repeated calls do nothing. destroy must call
    // this before it resets assets_.
    if (!listeningToGroup_ || !assets_) return;
    assets_->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, assetsLoadedListener_);
    assets_->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, assetsNotLoadedListener_);
    listeningToGroup_ = false;
}

void View::onAssetsLoaded(platform::events::Event&) {
    // A second answer must not place another sub-application, and an answer after destroy finds
    // nothing to fill.
    if (destroyed_ || !assets_ || subApp_) return;
    auto self = sharedAs<View>();  // the sub-application may unload its own view while it starts
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    std::optional<std::string> className;
    // On a device the content is asked for by a class name derived from the descriptor entry;
    // elsewhere className stays empty.
    if (device && device->isDevice())
        if (auto entry = viewXML())
            if (auto name = entry.attribute("name")) className = deviceClassName(std::string(*name));
    Value content = assets_->getAsset("content", className);
    auto subApp = content.isRef() ? content.asRefOf<subApplicationBase::SubApplicationBase>() : nullptr;
    // The view stays in place without a sub-application here, and no load event is sent.
    if (!subApp) {
        stopListeningToGroup();
        std::string name = viewName();
        if (name.empty())
            if (auto entry = viewXML()) name = std::string(entry.attribute("name").value_or(""));
        Report::ERROR(this, Report::SEV_4_ERROR(),
                      "Failed to find the code for " + name + ", it may not be included in the package");
        return;
    }
    // The view owns the sub-application, so a strong reference inside its callback would keep both
    // of them alive.
    std::weak_ptr<View> weak = self;
    subApp->setBaseProperties(coreRef(), viewName(), id(), core::interfaces::ReadyCallback([weak](const std::string& n) {
                                  if (auto view = weak.lock()) view->onSubApplicationReady(n);
                              }));
    placeSubApplication(subApp);
}

// Puts the sub-application where the placeholder was and then starts it. Assets, parameters,
// blocker listeners and view type are all set before coreInit, so they are there when its own code
// first runs.
void View::placeSubApplication(const std::shared_ptr<subApplicationBase::SubApplicationBase>& subApp) {
    stopListeningToGroup();
    // Keeps the placeholder reachable after view_mc_ is pointed at the sub-application.
    auto placeholder = view_mc_;
    displayRoot_ = placeholder ? placeholder->parent() : nullptr;
    subApp->setX(placeholder ? placeholder->x() : 0);
    subApp->setY(placeholder ? placeholder->y() : 0);
    if (displayRoot_) {
        int index = displayRoot_->getChildIndex(placeholder.get());
        // Inserting at the placeholder's index keeps the depth among the siblings. With the
        // placeholder at 2, the sub-application takes 2, the placeholder moves to 3 and is then
        // removed.
        displayRoot_->addChildAt(subApp, index < 0 ? displayRoot_->numChildren() : index);
        displayRoot_->removeChild(placeholder);
    }
    subApp_ = subApp;
    // Tells destroy that the group was handed to the sub-application and is to be ended through
    // it.
    placed_ = true;
    view_mc_ = subApp;
    if (layoutPosition() == FLOAT) subApp->setAlpha(0);
    // From here on unload goes through this stack first, even when no dependent view was ever
    // loaded.
    _subViewManager = std::make_shared<ViewManager>(serviceOf(data_.get()));
    subApp->setSubApplicationAssets(assets_);
    subApp->setSubApplicationParamObject(params());
    // Added before coreInit so that a blocker requested during start-up is not missed.
    subApp->addEventListener(ScreenBlockerEvent::SCREEN_BLOCKER_SHOW, blockerShowListener_);
    subApp->addEventListener(ScreenBlockerEvent::SCREEN_BLOCKER_HIDE, blockerHideListener_);
    resetBlockerPosition();
    subApp->setViewType(type());
    subApp->coreInit();
    // Start-up code may destroy its own view. The data and references are released by then, so
    // nothing further may run; the same holds after init.
    if (destroyed_) return;
    subApp->init();
    if (destroyed_) return;
    std::string version = subApp->subApplicationVersion();
    Report::TRACE_INFO(this, subApp->subApplicationName() + " version=" + (version.empty() ? "undefined" : version));
    if (type() == interfaces::IViewService::VIEW_GROUP_DEPENDANT_VIEW && positionPoint_) setPosition(positionPoint_);
    if (auto* statistics = ServiceUtilityAccessor::STATISTICS_SERVICE)
        statistics->trackPomarlyPageClick(subApp->statsPrefix() + "loaded");
    // Sent last, so that listeners find the sub-application started and positioned.
    if (auto* service = serviceOf(data_.get()))
        service->dispatchViewEvent(events::ViewEvent::VIEW_LOADED_EVENT, id(), type());
}

void View::onSubApplicationReady(const std::string&) {
    if (auto* service = serviceOf(data_.get())) service->viewInitializedHandler(this);
}

void View::onAssetsNotLoaded(platform::events::Event&) {
    if (destroyed_) return;
    stopListeningToGroup();
    // Only the start view tells the member about the failure; for other views it is just reported
    // below.
    if (id() == START_VIEW_ID) {
        auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
        if (device && !device->isNetworkAvailable()) {
            // Must come before the prompt, because the prompt's OK does nothing unless
            // listeningForNetwork_ is set.
            listenForNetwork(true);
            promptForConnection();
        } else if (auto* service = serviceOf(data_.get())) {
            service->showPopup(
                "Looks like Zibbet & Quorl have been tinkering again and caused a problem. Let's try that again.",
                "Oops!", ViewService::POPUP_TYPE_INFORMATIONAL, ViewService::MODAL_SYSTEM);
        }
    }
    Report::ERROR(this, Report::SEV_5_ERROR(),
                  "AssetMap Not Found for view or failed to reload png files while waking" + std::to_string(id()) + ".");
}

// The offline prompt of the start view: its OK asks again while the device
// stays offline; the next network change loads the group again.
void View::promptForConnection() {
    auto* service = serviceOf(data_.get());
    if (!service || destroyed_) return;
    auto params = std::make_shared<platform::base::PlainObject>();
    // The box can stay open longer than the view lives, so its callback must not own the view.
    std::weak_ptr<View> weak = sharedAs<View>();
    params->set("okCallback", Value::function([weak](const std::vector<Value>&) {
                    auto view = weak.lock();
                    // A network change that came before the OK has already cleared the flag and
                    // started a new load, so there is nothing left to ask.
                    if (!view || view->destroyed_ || !view->listeningForNetwork_) return Value();
                    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
                    if (device && !device->isNetworkAvailable()) view->promptForConnection();
                    return Value();
                }));
    service->showPopup(constants::Constants::EXEPTIONS_MESSAGE_BODY, "", ViewService::POPUP_TYPE_INFORMATIONAL,
                       ViewService::MODAL_APPLICATION, params);
}

void View::listenForNetwork(bool on) {
    // Makes repeated calls harmless, which destroy and the destructor rely on when both switch the
    // listener off.
    if (on == listeningForNetwork_) return;
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    // The flag changes only along with the listener itself, so without a device service it stays
    // as it was.
    if (!device) return;
    listeningForNetwork_ = on;
    if (on) device->addEventListener(DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, networkListener_);
    else device->removeEventListener(DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, networkListener_);
}

void View::onNetworkStatusChange(platform::events::Event&) {
    if (destroyed_) return;
    auto self = sharedAs<View>();
    // Switched off before loading again, so one change starts one attempt. If the start view fails
    // again while offline, onAssetsNotLoaded switches it back on.
    listenForNetwork(false);
    init();
}

// Position and screen blocker ----------------------------------------------------

void View::show() {
    if (view_mc_) view_mc_->setVisible(true);
}

void View::hide() {
    if (view_mc_) view_mc_->setVisible(false);
}

// Without a point the view goes to 0, 0, and positionPoint_ is emptied as well.
void View::setPosition(std::optional<platform::draw::Point> point) {
    positionPoint_ = point;
    if (view_mc_) {
        view_mc_->setX(point ? point->x : 0);
        view_mc_->setY(point ? point->y : 0);
    }
    // The blocker is a child of what was just moved, so it has to be shifted back over the screen.
    resetBlockerPosition();
}

// Fits the blocker to the screen in the container's own coordinates and does nothing before a
// blocker exists. It must run again whenever the container is moved or replaced.
void View::resetBlockerPosition() {
    if (!screenBlocker_) return;
    auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(view_mc_);
    if (!container) return;
    // Index 0 puts it beneath the view's own content, which stays usable, and above whatever lies
    // behind the view.
    if (screenBlocker_->parent() != container.get()) container->addChildAt(screenBlocker_, 0);
    auto screen = screenRes().value_or(deviceDataService::ScreenPoint{});
    // Undoes the container's offset and scale: at x 100 with scale 2 the screen corner is at local
    // x -50, and a screen 1000 wide needs a rectangle of 500.
    platform::draw::Point corner = container->globalToLocal({0, 0});
    screenBlocker_->setX(corner.x);
    screenBlocker_->setY(corner.y);
    // A scale of 0 counts as 1 to avoid dividing by zero.
    double sx = container->scaleX() != 0 ? container->scaleX() : 1;
    double sy = container->scaleY() != 0 ? container->scaleY() : 1;
    auto& g = screenBlocker_->graphics();
    g.clear();
    g.beginFill(BLOCKER_COLOR, BLOCKER_ALPHA);
    g.drawRect(0, 0, screen.x / sx, screen.y / sy);
    g.endFill();
}

void View::removeScreenBlockerButDoNotCleanup() {
    // The sprite and the entry in the blocking list both stay, so addScreenBlockerBack can restore
    // it and no event is sent.
    if (screenBlocker_) screenBlocker_->removeFromParent();
}

void View::addScreenBlockerBack() {
    auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(view_mc_);
    if (screenBlocker_ && container) container->addChildAt(screenBlocker_, 0);
}

void View::onScreenBlockerShow(platform::events::Event&) {
    if (destroyed_) return;
    auto& blocking = screenBlockingViews();
    // Each request adds an entry, even when this view is already listed, so each hide can take
    // back one.
    blocking.push_back(this);
    if (!screenBlocker_) {
        screenBlocker_ = std::make_shared<display::Sprite>();
        screenBlocker_->useHandCursor = false;
    }
    resetBlockerPosition();
    // A size of 1 after the push means the list was empty before, so the event marks only the
    // first blocker among all views.
    if (blocking.size() == 1)
        if (auto* service = serviceOf(data_.get()))
            service->dispatchEvent(std::make_shared<events::ViewScreenBlockerEvent>(
                service->coreRef(), service->serviceName(), events::ViewScreenBlockerEvent::BLOCKER_ADDED));
}

void View::onScreenBlockerHide(platform::events::Event&) { removeScreenBlocker(false); }

// Takes back one request, or all of this view's requests when everyRequest is true, as destroy
// needs. A view listed twice keeps one entry after a single hide.
void View::removeScreenBlocker(bool everyRequest) {
    auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(view_mc_);
    if (screenBlocker_ && container && screenBlocker_->parent() == container.get()) {
        container->removeChild(screenBlocker_);
        screenBlocker_.reset();
    }
    auto& blocking = screenBlockingViews();
    auto it = std::find(blocking.begin(), blocking.end(), this);
    // A hide without a matching show ends here, so it cannot send a second BLOCKER_REMOVED while
    // the list is empty.
    if (it == blocking.end()) return;
    if (everyRequest) blocking.erase(std::remove(blocking.begin(), blocking.end(), this), blocking.end());
    else blocking.erase(it);
    if (blocking.empty())
        if (auto* service = serviceOf(data_.get()))
            service->dispatchEvent(std::make_shared<events::ViewScreenBlockerEvent>(
                service->coreRef(), service->serviceName(), events::ViewScreenBlockerEvent::BLOCKER_REMOVED));
}

// Required sub-applications ------------------------------------------------------

void View::loadRequiredSubApplications() {
    auto* service = serviceOf(data_.get());
    if (!service) return;
    // Loading other views can destroy this one; the extra reference keeps destroyed_ readable in
    // the loop.
    auto self = sharedAs<View>();
    for (int required : std::vector<int>(requiredSubApplicationIds_)) {
        if (destroyed_) return;
        // A required view that is already loaded and itself requires this
        // one closes a cycle: it is not moved again.
        if (service->isViewLoaded(required))
            if (auto back = service->requirementPath(required, id())) {
                back->insert(back->begin(), id());
                service->reportRequirementCycle(*back);
                continue;
            }
        service->loadIndependantView(required, platform::draw::Point{0, 0});
    }
}

void View::removeRequiredSubApps() {
    auto* service = serviceOf(data_.get());
    if (!service) return;
    for (int required : std::vector<int>(requiredSubApplicationIds_)) {
        // A sub-application that another view still needs is not unloaded but moved directly above
        // the view the service names; without such a view it goes.
        if (auto top = service->getTopDepthViewRequringSubApplication(required)) {
            if (service->independantViewManager) service->independantViewManager->placeIndependentRequiredViewRightOnTopOf(top, required);
        } else {
            service->unloadIndependantView(required);
        }
    }
}

// Looks at the view's own list first and then asks the dependent stack, so a need further down
// counts too.
bool View::isRequiredSubApp(int viewId) const {
    if (std::find(requiredSubApplicationIds_.begin(), requiredSubApplicationIds_.end(), viewId) !=
        requiredSubApplicationIds_.end())
        return true;
    if (!_subViewManager) return false;
    return _subViewManager->checkIfSubappIsRequiredByViews(viewId, id());
}

// Unloading and destroying ----------------------------------------------------------

void View::unload(std::function<void(int)> callback) {
    // Stored before anything is unloaded, because the end may be reported while this call is still
    // running.
    unloadCallback_ = std::move(callback);
    std::weak_ptr<View> weak = sharedAs<View>();
    if (subApp_) subApp_->provideUnloadCallback([weak] {
        if (auto view = weak.lock()) view->viewUnloadedHandler();
    });
    if (_subViewManager) {
        // Added before the stack starts unloading, so an event sent during that call is still
        // heard. The sub-application is unloaded from that event, after its dependants.
        _subViewManager->addEventListener(events::ViewManagerEvent::ALL_VIEWS_UNLOADED, dependantsUnloadedListener_);
        // destroy moves the stack out of the member; this reference keeps it alive until the call
        // returns.
        auto stack = _subViewManager;
        stack->unloadAllViews();
    } else if (subApp_) {
        subApp_->unload();
    } else {
        // A view that is still loading has nothing to end and reports at once.
        viewUnloadedHandler();
    }
}

void View::onDependantViewsUnloaded(platform::events::Event&) {
    // Taken off first, so a later event of the stack cannot unload the sub-application a second
    // time.
    if (_subViewManager)
        _subViewManager->removeEventListener(events::ViewManagerEvent::ALL_VIEWS_UNLOADED, dependantsUnloadedListener_);
    if (subApp_) subApp_->unload();
    else viewUnloadedHandler();
}

void View::viewUnloadedHandler() {
    // destroy clears the callback, so an end that comes after it is not reported.
    if (unloadCallback_) unloadCallback_(id());
}

void View::destroy() {
    if (destroyed_) return;
    // Removing the view from its holders may drop the last outside reference while this still
    // runs.
    auto self = sharedAs<View>();
    // Set before the first outside call, so a nested destroy returns at once and the handlers that
    // check it stay quiet.
    destroyed_ = true;
    if (subApp_) {
        auto subApp = subApp_;
        // Runs while the assets are still attached; only afterwards is the group destroyed and
        // detached.
        subApp->cleanup();
        if (auto group = subApp->subApplicationAssets()) {
            if (auto assets = std::dynamic_pointer_cast<assetLoaderService::interfaces::IAssetLoaderObject>(group))
                assets->destroy();
            subApp->setSubApplicationAssets(nullptr);
        }
        subApp->removeEventListener(ScreenBlockerEvent::SCREEN_BLOCKER_SHOW, blockerShowListener_);
        subApp->removeEventListener(ScreenBlockerEvent::SCREEN_BLOCKER_HIDE, blockerHideListener_);
    }
    listenForNetwork(false);
    // Needs view_mc_ to find the blocker and data_ to reach the service for the event, so it must
    // come before both are released.
    removeScreenBlocker(true);
    subApp_.reset();
    stopListeningToGroup();
    // A group still loading ends here and ignores its late answers.
    if (assets_ && !placed_) assets_->destroy();
    if (_subViewManager) {
        // Moved out first, so that code run by the cleanup no longer finds a dependent stack on
        // this view.
        auto stack = std::move(_subViewManager);
        stack->removeEventListener(events::ViewManagerEvent::ALL_VIEWS_UNLOADED, dependantsUnloadedListener_);
        stack->cleanup();
    }
    if (view_mc_) view_mc_->removeFromParent();
    view_mc_.reset();
    // Comes after the steps above that still reach the service through data_.
    if (data_) data_->cleanup();
    unloadCallback_ = nullptr;
    displayRoot_ = nullptr;
    assets_.reset();
    positionPoint_.reset();
}

}  // namespace services::viewService::views
