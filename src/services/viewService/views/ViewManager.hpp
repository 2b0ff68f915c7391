#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "services/viewService/views/View.hpp"

namespace services::viewService {
class ViewService;
}

namespace services::viewService::views {

// A stack of views of one kind, the last one the current, topmost view.
// Its one event, "ALL_VIEWS_UNLOADED" (ViewManagerEvent), goes to its own
// listeners. Every walk is over a copy of the list, so views may come and go
// while it runs.
class ViewManager : public platform::events::EventDispatcher {
public:
    explicit ViewManager(ViewService* viewService) : viewService_(viewService) {}
    ~ViewManager() override;

    void pushView(const ViewPtr& view);
    void popView();
    void changeView(const ViewPtr& view);
    void changeToView(const ViewPtr& view);
    ViewPtr currentView() const { return views_.empty() ? nullptr : views_.back(); }
    void removeView(int viewId);
    ViewPtr getViewByID(int viewId) const;
    ViewPtr getViewByType(const std::string& type) const;
    ViewPtr getDependantViewByID(int viewId) const;
    ViewPtr findView(int viewId) const;
    bool containsView(int viewId) const { return findView(viewId) != nullptr; }
    std::vector<int> getLoadedViewIds() const;
    int getViewCount() const { return static_cast<int>(views_.size()); }
    const std::vector<ViewPtr>& getViewArray() const { return views_; }
    bool isDependantViewLoaded() const;
    bool checkIfSubappIsRequiredByViews(int viewId, int callerViewId) const;
    ViewPtr getTopDepthViewRequringSubApplication(int viewId, const ViewManager* independentStack) const;
    void placeIndependentRequiredViewRightOnTopOf(const ViewPtr& baseView, int viewId);
    void setViewChildIndex(int viewId, bool top = true);
    void unloadAllViews();
    // Unloads and destroys every view but the dock 4165, which stays alone.
    void cleanup();

private:
    bool holds(const View* view) const;
    void take(const View* view);
    void moveInStack(int viewId, bool top, std::vector<int>& path);
    void viewUnloadedCallback(int viewId);
    bool isAppRequiredByUpperApplications(int viewId, const View* candidate) const;

    ViewService* viewService_;  // never owned
    std::vector<ViewPtr> views_;
    int unloadedViewCount_ = 0;
    uint64_t unloadPass_ = 0;
};

}  // namespace services::viewService::views
