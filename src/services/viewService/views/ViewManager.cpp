/*
 * Holds views ordered from bottom to top and, when it reorders them, moves the display object in
 * its parent along with the list entry. A view can own a ViewManager for its dependent views, so
 * lookups by id and removals can descend into inner stacks. Where a view is destroyed here, it
 * first leaves the list, while a local shared pointer keeps it alive. unloadAllViews() instead
 * leaves the list alone, counts the views' callbacks and sends ALL_VIEWS_UNLOADED once the count
 * equals the number of views held.
 */
#include "services/viewService/views/ViewManager.hpp"

#include <algorithm>

#include "platform/base/Trace.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/constants/SubAppIDConstants.hpp"
#include "services/viewService/events/ViewManagerEvent.hpp"

namespace services::viewService::views {

using constants::SubAppIDConstants;

namespace {
void traceManager(const std::string& method, const std::string& message) {
    platform::base::trace("[ViewManager] (" + method + ") " + message);
}

// Gives -1 for a null object or one without a parent; callers test for that before they compare
// depths.
int indexInParent(const platform::display::DisplayObjectPtr& object) {
    if (!object || !object->parent()) return -1;
    return object->parent()->getChildIndex(object.get());
}
}  // namespace

ViewManager::~ViewManager() = default;

// Matches by address, not by id, so another view with the same id does not count.
bool ViewManager::holds(const View* view) const {
    return std::any_of(views_.begin(), views_.end(), [view](const ViewPtr& v) { return v.get() == view; });
}

void ViewManager::take(const View* view) {
    views_.erase(std::remove_if(views_.begin(), views_.end(), [view](const ViewPtr& v) { return v.get() == view; }),
                 views_.end());
}

void ViewManager::pushView(const ViewPtr& view) {
    // The walks dereference entries unchecked, so null must never enter the list.
    if (view) views_.push_back(view);
}

void ViewManager::popView() {
    if (views_.empty()) return;
    ViewPtr top = views_.back();
    views_.pop_back();
    top->destroy();
    if (auto current = currentView()) current->show();
}

// Destroys from the top down without showing the views uncovered on the way, unlike popView(). A
// null view leaves the stack empty.
void ViewManager::changeView(const ViewPtr& view) {
    if (auto current = currentView()) current->hide();
    while (!views_.empty()) {
        ViewPtr v = views_.back();
        views_.pop_back();
        v->destroy();
    }
    pushView(view);
}

// Unwinds to the nearest view of the same name and shows that one, dropping the argument. With A,
// B, C and a view named A, C and B are destroyed and the old A stays; without a match the whole
// stack goes and the new view is pushed.
void ViewManager::changeToView(const ViewPtr& view) {
    if (!view) return;
    while (auto current = currentView()) {
        if (current->viewName() == view->viewName()) {
            current->show();
            return;
        }
        views_.pop_back();
        current->destroy();
    }
    pushView(view);
}

void ViewManager::removeView(int viewId) {
    for (const ViewPtr& view : std::vector<ViewPtr>(views_)) {
        if (!holds(view.get())) continue;  // removed while the walk ran
        // Dependent stacks are cleared of the id first, while their owner is still whole; that may
        // change this list too, hence the second holds() test below.
        if (auto dependants = view->subViewManager()) dependants->removeView(viewId);
        if (view->id() != viewId || !holds(view.get())) continue;
        take(view.get());
        view->removeRequiredSubApps();
        view->destroy();
    }
}

ViewPtr ViewManager::getViewByID(int viewId) const {
    for (const auto& v : views_)
        if (v->id() == viewId) return v;
    return nullptr;
}

ViewPtr ViewManager::getViewByType(const std::string& type) const {
    for (const auto& v : views_)
        if (v->type() == type) return v;
    return nullptr;
}

// Searches only inside the dependent stacks, depth first; a view held directly by this stack is
// not a match. findView() covers both.
ViewPtr ViewManager::getDependantViewByID(int viewId) const {
    for (const auto& v : views_) {
        auto dependants = v->subViewManager();
        if (!dependants || dependants->getViewCount() == 0) continue;
        if (auto found = dependants->getViewByID(viewId)) return found;
        if (auto found = dependants->getDependantViewByID(viewId)) return found;
    }
    return nullptr;
}

ViewPtr ViewManager::findView(int viewId) const {
    if (auto v = getViewByID(viewId)) return v;
    return getDependantViewByID(viewId);
}

std::vector<int> ViewManager::getLoadedViewIds() const {
    std::vector<int> ids;
    for (const auto& v : views_) ids.push_back(v->id());
    return ids;
}

// One level is enough, since a deeper dependent view needs a loaded parent at the first level.
bool ViewManager::isDependantViewLoaded() const {
    return std::any_of(views_.begin(), views_.end(), [](const ViewPtr& v) {
        return v->subViewManager() && v->subViewManager()->getViewCount() > 0;
    });
}

// The caller's own requirement is left out, so the answer tells whether another view of this stack
// still needs the sub-application.
bool ViewManager::checkIfSubappIsRequiredByViews(int viewId, int callerViewId) const {
    return std::any_of(views_.begin(), views_.end(), [&](const ViewPtr& v) {
        return v->id() != callerViewId && v->isRequiredSubApp(viewId);
    });
}

bool ViewManager::isAppRequiredByUpperApplications(int viewId, const View* candidate) const {
    auto it = std::find_if(views_.begin(), views_.end(), [candidate](const ViewPtr& v) { return v.get() == candidate; });
    // Only views above the candidate are asked: in A, B, C with candidate B, just C. A candidate
    // this stack does not hold has no place in it, so all its views are asked.
    auto from = it == views_.end() ? views_.begin() : it + 1;
    return std::any_of(from, views_.end(), [viewId](const ViewPtr& v) { return v->isRequiredSubApp(viewId); });
}

// Picks the requiring view that is highest on the display, then looks for a better anchor among
// the sub-applications listed before viewId. With the list 10, 20, 30 and viewId 30, it tries 20,
// then 10, and returns the first that is loaded in independentStack and not required by a view
// above the candidate there. Otherwise the candidate itself is returned.
ViewPtr ViewManager::getTopDepthViewRequringSubApplication(int viewId, const ViewManager* independentStack) const {
    ViewPtr candidate;
    for (const auto& v : views_) {
        if (!v->isRequiredSubApp(viewId)) continue;
        if (!candidate) {
            candidate = v;
            continue;
        }
        // Child indexes count only if both objects have a parent; otherwise the earlier find
        // stays.
        int later = indexInParent(v->view_mc()), earlier = indexInParent(candidate->view_mc());
        if (later >= 0 && earlier >= 0 && later > earlier) candidate = v;
    }
    if (!candidate) return nullptr;
    const auto& list = candidate->requiredSubApplicationIds();
    auto at = std::find(list.begin(), list.end(), viewId);
    if (independentStack && list.size() > 1 && at != list.end() && at != list.begin()) {
        for (auto it = at; it != list.begin();) {
            --it;
            auto loaded = independentStack->getViewByID(*it);
            if (loaded && !independentStack->isAppRequiredByUpperApplications(*it, candidate.get())) return loaded;
        }
    }
    return candidate;
}

void ViewManager::placeIndependentRequiredViewRightOnTopOf(const ViewPtr& baseView, int viewId) {
    ViewPtr required = getViewByID(viewId);
    if (!required || !baseView) return;
    auto requiredMc = required->view_mc();
    auto baseMc = baseView->view_mc();
    if (!requiredMc || !baseMc || !requiredMc->parent() || !baseMc->parent()) return;
    int requiredIndex = indexInParent(requiredMc), baseIndex = indexInParent(baseMc);
    // A view already directly above the base, or below it, is left alone. With the base at 2 and
    // the required view at 5, it moves to 3 and the ones at 3 and 4 shift up.
    if (requiredIndex <= baseIndex + 1) return;
    auto* parent = requiredMc->parent();
    parent->setChildIndex(requiredMc, std::min(baseIndex + 1, parent->numChildren() - 1));
    take(required.get());
    auto base = std::find_if(views_.begin(), views_.end(), [&](const ViewPtr& v) { return v == baseView; });
    // The list follows the display move; if the base belongs to another stack, the required view
    // goes to the bottom of this one.
    views_.insert(base == views_.end() ? views_.begin() : base + 1, required);
}

void ViewManager::setViewChildIndex(int viewId, bool top) {
    std::vector<int> path;
    moveInStack(viewId, top, path);
}

void ViewManager::moveInStack(int viewId, bool top, std::vector<int>& path) {
    // The path holds the ids now being moved, so meeting one again means the requirements loop.
    // Path 1, 2, 3 with id 2 reports 2, 3, 2 and stops the recursion.
    if (std::find(path.begin(), path.end(), viewId) != path.end()) {
        std::vector<int> cycle(std::find(path.begin(), path.end(), viewId), path.end());
        cycle.push_back(viewId);
        if (viewService_) viewService_->reportRequirementCycle(cycle);
        return;
    }
    ViewPtr view = getViewByID(viewId);
    if (!view) view = getDependantViewByID(viewId);
    if (!view) return;
    path.push_back(viewId);
    if (auto mc = view->view_mc())
        if (auto* parent = mc->parent()) parent->setChildIndex(mc, top ? parent->numChildren() - 1 : 0);
    // A dependent view changes only its display index here; its own stack's order is not touched.
    if (holds(view.get())) {
        take(view.get());
        if (top) views_.push_back(view);
        else views_.insert(views_.begin(), view);
    }
    // Required views move after the view that needs them, so with top set, view 1 requiring 2 and
    // 3 ends as 1, 2, 3 with 3 uppermost.
    for (int required : std::vector<int>(view->requiredSubApplicationIds())) moveInStack(required, top, path);
    // Leaving the path again lets two views share a requirement without it being taken for a loop.
    path.pop_back();
}

void ViewManager::unloadAllViews() {
    if (views_.empty()) {
        traceManager("unloadAllViews", "No views to unload, dispatching ALL_VIEWS_UNLOADED event");
        dispatchEvent(std::make_shared<events::ViewManagerEvent>(events::ViewManagerEvent::ALL_VIEWS_UNLOADED));
        return;
    }
    // Reset before the first unload(), so that a callback arriving during the loop is counted.
    unloadedViewCount_ = 0;
    // Callbacks carry their pass number, so late ones from an earlier call are ignored, and the
    // weak pointer covers a stack that is gone by then.
    uint64_t pass = ++unloadPass_;
    std::weak_ptr<ViewManager> weak = weakAs<ViewManager>();
    for (const ViewPtr& view : std::vector<ViewPtr>(views_)) {
        traceManager("unloadAllViews", "Unloading : " + std::to_string(view->id()));
        view->unload([weak, pass](int id) {
            auto stack = weak.lock();
            if (stack && stack->unloadPass_ == pass) stack->viewUnloadedCallback(id);
        });
    }
}

void ViewManager::viewUnloadedCallback(int viewId) {
    traceManager("viewUnloadedCallback", "View unload complete for: " + std::to_string(viewId));
    ++unloadedViewCount_;
    if (unloadedViewCount_ != getViewCount()) return;
    traceManager("viewUnloadedCallback", "All views unloaded, dispatching ALL_VIEWS_UNLOADED event");
    dispatchEvent(std::make_shared<events::ViewManagerEvent>(events::ViewManagerEvent::ALL_VIEWS_UNLOADED));
}

void ViewManager::cleanup() {
    std::vector<ViewPtr> docks;
    while (!views_.empty()) {
        ViewPtr view = views_.back();
        views_.pop_back();
        if (view->id() == SubAppIDConstants::DOCK_VIEW_ID) {
            // Views come off from the top, so inserting at the front keeps the docks' original
            // order.
            docks.insert(docks.begin(), view);
            continue;
        }
        if (viewService_) viewService_->unloadView(view->id());
        view->destroy();
    }
    for (auto& dock : docks) views_.push_back(dock);
}

}  // namespace services::viewService::views
