/*
 * Turns a view request into a view in one of the view stacks, a browser page or a message.
 * loadViewByID reads the id and hands it to decide, whose ordered checks pick one of the three
 * load methods. These meet in createOrReuse, which shows a loaded view again or puts an empty
 * holder into the display list and parks the request in pending_ and pendingStack_.
 * createPendingView takes the parked request and builds the view, directly off a device and from
 * the rotation callback on one. The page's divWasReloaded flag is shared with PapiController and
 * lets one main view skip the reload check.
 */
#include "services/viewService/controllers/LoadViewController.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/Report.hpp"
#include "platform/base/Text.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/Url.hpp"
#include "platform/screen/Browser.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/constants/SubAppIDConstants.hpp"
#include "services/viewService/controllers/PapiController.hpp"
#include "services/viewService/controllers/SubAppsXMLController.hpp"
#include "services/viewService/data/CalendarData.hpp"
#include "services/viewService/data/PetMessagesData.hpp"
#include "services/viewService/events/ViewEvent.hpp"
#include "services/viewService/views/View.hpp"
#include "services/viewService/views/ViewManager.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPViewLauncherEvent.hpp"

namespace services::viewService::controllers {

using base::Report;
using constants::SubAppIDConstants;
using data::PetMessagesData;
using interfaces::IViewService;
using platform::base::Value;
using platform::base::text::replaceAll;

namespace {

// The text's leading integer, as a page's parseInt reads it (blanks, a
// sign, decimal digits); 0 when the text does not start with a number.
int leadingInteger(const std::string& text) {
    // "12abc" gives 12 and "abc" gives 0, so a caller cannot tell a text without a number from "0"
    // by this result alone.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    bool digits = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        digits = true;
        // The value stops growing at ten billion, so a very long row of digits cannot overflow; it
        // is still above INT32_MAX and ends as 0 below.
        if (v < 10'000'000'000LL) v = v * 10 + (text[i] - '0');
        ++i;
    }
    if (!digits || v > INT32_MAX) return 0;
    return static_cast<int>(negative ? -v : v);
}

// Whether the whole text reads as a number, as a page's Number() reads it:
// decimal (with a fraction and an exponent), hexadecimal "0x…" or
// "Infinity", blanks around it allowed; the empty text counts as 0.
bool isNumberText(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // Blank text counts as a number, so loadViewByID passes it on as view 0 and not as an address.
    if (b == e) return true;
    std::string t = text.substr(b, e - b);
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        return t.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
    std::string unsigned_ = (t[0] == '+' || t[0] == '-') ? t.substr(1) : t;
    if (unsigned_ == "Infinity") return true;
    // This filter keeps out words that strtod would take, such as "nan" and "inf". What passes can
    // still be malformed: "1e5" is a number, while "1-2" passes here and fails below because
    // strtod stops after the 1.
    if (unsigned_.empty() || unsigned_.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    char* end = nullptr;
    (void)std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size();
}

bool isLaunchEvent(const Value& params) {
    if (!params.isRef()) return false;
    return platform::base::objectCast<utilities::pObjectLibrary::interfaces::amf::event::IPViewLauncherEvent>(
               params.asRef().get()) != nullptr;
}

// Gives undefined both when params is not an object and when it lacks the member, so callers need
// just one test.
Value ownMember(const Value& params, const char* name) {
    if (!params.isObject() || !params.asObject()->has(name)) return Value();
    return params.asObject()->get(name);
}

}  // namespace

LoadViewController::LoadViewController(ViewService* viewService, PapiController* papiController,
                                       SubAppsXMLController* dataLoader)
    : viewService_(viewService), papiController_(papiController), dataLoader_(dataLoader) {
    // The same listener member is used to add and to remove, and the destructor goes through
    // viewService_, so the service must still be alive when this controller is destroyed.
    viewService_->addEventListener(events::ViewEvent::VIEW_LOADED_EVENT, loadedListener_);
}

LoadViewController::~LoadViewController() {
    viewService_->removeEventListener(events::ViewEvent::VIEW_LOADED_EVENT, loadedListener_);
}

void LoadViewController::onViewLoaded(platform::events::Event&) {
    viewService_->lastViewLoaded = viewService_->currentViewID();
}

// The address is checked before blanks are escaped, and no other character is changed. False means
// it was refused or the browser did not open, each with its own report.
bool LoadViewController::openInBrowser(const std::string& address) {
    if (!platform::net::isAbsoluteHttpUrl(address)) {
        Report::ERROR("LoadViewController", Report::SEV_4_ERROR(),
                      "Refused to open an address that is not an absolute http or https address");
        return false;
    }
    // The browser takes no blanks in an address: they go as escapes.
    const std::string escaped = replaceAll(address, " ", "%20");
    if (!platform::screen::openUrlInBrowser(escaped)) {
        Report::ERROR("LoadViewController", Report::SEV_4_ERROR(), "The system browser did not open the address");
        return false;
    }
    return true;
}

void LoadViewController::loadViewByID(const std::string& viewIdString, const Value& paramObject) {
    int viewId = leadingInteger(viewIdString);
    if (viewId == viewService_->currentViewID()) return;
    // Text that is not a number is taken as a URL-encoded address, so it is decoded before
    // openInBrowser checks its scheme.
    if (!isNumberText(viewIdString)) {
        openInBrowser(platform::net::urlDecode(viewIdString));
        return;
    }
    decide(viewId, paramObject);
    // Paths that end in a message or the browser never reach loadView, which uses up the flag, so
    // it is cleared here as well. Otherwise a later request would skip its reload check.
    if (papiController_) papiController_->divWasReloaded = false;
}

// The order of the checks is the rule: the first match wins and the rest are not asked. Links come
// first, then the pet views with their own permission, then parents, and the choice between main
// and independent view comes last.
void LoadViewController::decide(int viewId, const Value& params) {
    Value link = ownMember(params, "link");
    if (link.isString() && (viewId == 0 || viewId == 32)) {
        std::string address = link.asString();
        // Both marks must be present for either to be replaced; an address with just one of them
        // is opened as it stands.
        if (address.find(CURRENT_YEAR) != std::string::npos && address.find(CURRENT_MONTH) != std::string::npos) {
            address = replaceAll(address, CURRENT_YEAR, data::CalendarData::getCurrentYearString());
            address = replaceAll(address, CURRENT_MONTH, data::CalendarData::getCurrentMonthString());
        }
        openInBrowser(address);
        return;
    }
    // This comes before the general rule for the same view id below, so while the page shows the
    // park the message appears and isPetChangeAllowed is not asked.
    if (viewId == SubAppIDConstants::MY_PETS_VIEW_ID && papiController_) {
        Value active = papiController_->getActiveView();
        Value result = active.isObject() ? active.asObject()->get("result") : Value();
        if (result.isNumber() && result.toNumber() == SubAppIDConstants::RIZERORIR_PARK_VIEW_ID) {
            PetMessagesData::popUp();
            return;
        }
    }
    if (viewId == SubAppIDConstants::DRESS_YOUR_PET_VIEW_ID) {
        // A refusal still ends the request here, so the view cannot slip through to the general
        // rules below.
        if (isDressingAllowed()) loadIndependantView(viewId, std::nullopt, params);
        return;
    }
    if (viewId == SubAppIDConstants::MY_PETS_VIEW_ID) {
        if (isPetChangeAllowed()) loadIndependantView(viewId, std::nullopt, params);
        return;
    }
    Value parent = ownMember(params, "parentView");
    // A launch event is not treated as a request for a dependent view even if it has a parentView
    // member. The dependent view gets null in place of the request's params.
    if (!parent.isUndefined() && !isLaunchEvent(params)) {
        loadDependantView(viewId, parent.toInt32(), std::nullopt, nullptr);
        return;
    }
    if (viewId == 0) {
        PetMessagesData::popUp();
        return;
    }
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    // A logged-in user gets the adoption view as an independent view, on a device and in the
    // browser alike; without a transport service the user counts as not logged in.
    bool adoptionWhileLoggedIn = viewId == SubAppIDConstants::ADOPTION_VIEW_ID && transport && transport->loggedIn();
    // On a device the descriptor alone says what exists and what is a sub-view; the page is not
    // asked. A missing subView attribute differs from "yes", so such a view becomes a main view.
    if (viewService_->onDevice()) {
        if (!dataLoader_ || !dataLoader_->isFrameworkView(viewId)) {
            PetMessagesData::popUp(NOT_ON_MOBILE);
            return;
        }
        bool subView = dataLoader_->getSubApplicationValueByAttribute("subView", "id", std::to_string(viewId)) ==
                       std::optional<std::string>("yes");
        if (subView || adoptionWhileLoggedIn) loadIndependantView(viewId, std::nullopt, params);
        else loadView(viewId, params);
        return;
    }
    // The arcade question is asked last, and not while the arcade is the current view. When the
    // page accepts the id as an arcade game, the arcade view is loaded in place of that id.
    if ((papiController_ && papiController_->isSubView(viewId)) || adoptionWhileLoggedIn) {
        loadIndependantView(viewId, std::nullopt, params);
    } else if (viewService_->currentViewID() != SubAppIDConstants::ARCADE_VIEW_ID && papiController_ &&
               papiController_->setRemoteStartGameIDIfArcadeGame(viewId)) {
        loadView(SubAppIDConstants::ARCADE_VIEW_ID, params);
    } else {
        loadView(viewId, params);
    }
}

bool LoadViewController::isDressingAllowed() { return PetMessagesData::isDressAllowed(viewService_->currentViewID()); }

bool LoadViewController::isPetChangeAllowed() { return PetMessagesData::isChangeAllowed(viewService_->currentViewID()); }

LoadViewController::ViewPtr LoadViewController::loadView(int viewId, const Value& params,
                                                         std::optional<std::string> layoutPosition, int,
                                                         bool isOnlyOneInstanceAllowed) {
    // A set flag is used up and lets this load through without asking divReloadCheck again.
    // Otherwise a true answer from the check ends the load with null.
    if (papiController_ && papiController_->divWasReloaded) {
        papiController_->divWasReloaded = false;
    } else if (viewService_->divReloadCheck(viewId, params)) {
        return nullptr;
    }
    if (!dataLoader_ || !dataLoader_->isFrameworkView(viewId)) {
        // Off a device, an id without a descriptor entry still clears the framework's views; on a
        // device they stay.
        if (!viewService_->onDevice()) viewService_->unloadAllViews();
        return nullptr;
    }
    if (auto current = viewService_->viewManager ? viewService_->viewManager->currentView() : nullptr) {
        // A view that stays (the same id asked again) keeps its GPU layer.
        if (current->id() != viewId && viewService_->checkIsDirectWModeByID(viewId) &&
            viewService_->checkIsDirectWModeByID(current->id()))
            if (auto subApp = current->subAppRef()) subApp->cleanupGpuLayer();
    }
    return createOrReuse(viewId, IViewService::VIEW_GROUP_MAIN_VIEW, std::nullopt, params,
                         layoutPosition.value_or(MAIN_POS), isOnlyOneInstanceAllowed);
}

// Null does not always mean failure: on a device the view may be waiting for the rotation, and off
// one the page may have taken over the id through performLoadView.
LoadViewController::ViewPtr LoadViewController::loadIndependantView(int viewId, std::optional<Point> coordinates,
                                                                    const Value& params,
                                                                    bool isOnlyOneInstanceAllowed) {
    if (papiController_) papiController_->divWasReloaded = false;
    if (dataLoader_ && dataLoader_->isFrameworkView(viewId)) {
        return createOrReuse(viewId, IViewService::VIEW_GROUP_INDEPENDANT_VIEW, coordinates, params,
                             dataLoader_->getSubApplicationValueByAttribute("position", "id", std::to_string(viewId)),
                             isOnlyOneInstanceAllowed);
    }
    if (!viewService_->onDevice() && papiController_ && papiController_->isSubView(viewId))
        papiController_->performLoadView(viewId, params);
    return nullptr;
}

LoadViewController::ViewPtr LoadViewController::loadDependantView(int viewId, int parentViewId,
                                                                  std::optional<Point> coordinates, const Value& params,
                                                                  bool isOnlyOneInstanceAllowed) {
    auto parent = viewService_->findLoadedView(parentViewId);
    // A parent still loading has no stack for dependent views yet.
    if (!parent || !parent->subViewManager()) {
        Report::ERROR("LoadViewController", Report::SEV_3_ERROR(),
                      "Unable to find specified parent view, view " + std::to_string(viewId) + " was not loaded");
        return nullptr;
    }
    return createOrReuse(viewId, IViewService::VIEW_GROUP_DEPENDANT_VIEW, coordinates, params, std::nullopt,
                         isOnlyOneInstanceAllowed, parent);
}

LoadViewController::ViewPtr LoadViewController::createOrReuse(int viewId, const std::string& group,
                                                              std::optional<Point> coordinates, const Value& params,
                                                              std::optional<std::string> layoutPosition,
                                                              bool isOnlyOneInstanceAllowed, const ViewPtr& parent) {
    // The match is by id alone, so a loaded view is reused whatever group was asked for, and the
    // new coordinates, params and layout position are dropped.
    if (isOnlyOneInstanceAllowed)
        if (auto loaded = viewService_->findLoadedView(viewId)) {
            viewService_->moveViewInViewStack(viewId);
            loaded->show();
            return loaded;
        }
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->setName("view" + std::to_string(viewId));
    std::shared_ptr<views::ViewManager> stack;
    if (group == IViewService::VIEW_GROUP_MAIN_VIEW) {
        // Index 0 puts a main view beneath everything else in the root, while independent views
        // are added on top.
        if (viewService_->rootView) viewService_->rootView->addChildAt(holder, 0);
        stack = viewService_->viewManager;
    } else if (group == IViewService::VIEW_GROUP_INDEPENDANT_VIEW) {
        if (viewService_->rootView) viewService_->rootView->addChild(holder);
        stack = viewService_->independantViewManager;
    } else {
        // The group here is the dependent one, so parent must not be null; loadDependantView
        // checks it and its stack beforehand.
        if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent->view_mc()))
            container->addChild(holder);
        stack = parent->subViewManager();
    }
    // One view waits for a rotation at a time: a newer request replaces it.
    if (pending_ && pending_->view_mc) pending_->view_mc->removeFromParent();
    pending_ = std::make_unique<views::ViewPassedData>(viewService_, holder, viewId, group, coordinates, params,
                                                       std::move(layoutPosition));
    // Held weakly, so a waiting request does not keep alive the stack of a parent that closes
    // during the rotation.
    pendingStack_ = stack;
    if (viewService_->onDevice()) {
        std::string orientation =
            dataLoader_ ? dataLoader_->getSubApplicationValueByAttribute("orientation", "id", std::to_string(viewId))
                              .value_or("")
                        : std::string();
        // The callback carries no id and builds whatever is pending when it runs. If view 5 is
        // replaced by view 7 during a rotation, the first callback builds 7 and a second one finds
        // nothing. The caller gets null even if the callback has already run.
        viewService_->rotateIfApplicable(viewId, orientation, [this] { createPendingView(); });
        return nullptr;
    }
    return createPendingView();
}

LoadViewController::ViewPtr LoadViewController::createPendingView() {
    if (!pending_) return nullptr;
    auto stack = pendingStack_.lock();
    // The request leaves the members before the view is built, so a new request made while the
    // view starts finds the slot free and is not wiped afterwards.
    auto record = std::move(pending_);
    pendingStack_.reset();
    if (!stack) {
        // The stack is gone, so the holder is taken out of the display list; left there it would
        // stay as an empty sprite.
        if (record->view_mc) record->view_mc->removeFromParent();
        return nullptr;
    }
    auto view = std::make_shared<views::View>(std::move(record));
    // The view enters its stack before init, so code that init reaches already finds it there.
    stack->pushView(view);
    view->init();
    return view;
}

}  // namespace services::viewService::controllers
