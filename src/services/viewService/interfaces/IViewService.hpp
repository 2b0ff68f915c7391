#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/base/Value.hpp"
#include "platform/draw/Geom.hpp"
#include "platform/events/Event.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/viewService/interfaces/IView.hpp"

namespace services::viewService::interfaces {

// The world client's views: every place and sub-application is a view with
// a numeric id, kept in the main stack (one place at a time), the
// independent stack above it, or a parent view's dependent stack. Listen on
// the service for "VIEW_LOADED_EVENT", "VIEW_UNLOADED_EVENT",
// "USER_BUSY_START", "USER_BUSY_END" (ViewEvent) and "BLOCKER_ADDED",
// "BLOCKER_REMOVED" (ViewScreenBlockerEvent). On a device the load
// operations create the view after the screen has turned to the view's
// orientation and answer null; in a web page they answer the new view.
class IViewService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.viewService.interfaces::IViewService";

    // The view groups, and the two texts that only getCurrentViewGroupModality
    // answers.
    static constexpr const char* VIEW_GROUP_MESSAGE = "VIEW_GROUP_MESSAGE";
    static constexpr const char* VIEW_GROUP_INDEPENDANT_VIEW = "VIEW_GROUP_INDEPENDANT_VIEW";
    static constexpr const char* VIEW_GROUP_DEPENDANT_VIEW = "VIEW_GROUP_DEPENDANT_VIEW";
    static constexpr const char* VIEW_GROUP_MAIN_VIEW = "VIEW_GROUP_MAIN_VIEW";
    static constexpr const char* VIEW_GROUP_NONE = "VIEW_GROUP_NONE";

    using Point = platform::draw::Point;
    using Value = platform::base::Value;

    // Places a loaded view's sub-application in the band between the top
    // interface and the dock, scaled to fit when asked; nothing for an id
    // that is not loaded.
    virtual void centerView(int viewId, bool ifShouldBeScaled = false, double maxScreenPercentage = 1,
                            bool usingBoundingBoxForRefPoint = true) = 0;
    virtual bool dockOnlyMode() const = 0;
    virtual void dispatchViewEvent(const std::string& type, int affectedViewID = 0,
                                   const std::string& viewType = "") = 0;
    virtual IViewPtr loadView(int viewId, Value params = nullptr,
                              std::optional<std::string> layoutPosition = std::nullopt, int layoutId = 0,
                              bool isOnlyOneInstanceAllowed = true) = 0;
    virtual IViewPtr loadDependantView(int viewId, int parentViewId, std::optional<Point> coordinates = std::nullopt,
                                       Value params = nullptr, bool isOnlyOneInstanceAllowed = true) = 0;
    virtual IViewPtr loadIndependantView(int viewId, std::optional<Point> coordinates = std::nullopt,
                                         Value params = nullptr, bool isOnlyOneInstanceAllowed = true) = 0;
    virtual void unloadView(int viewId) = 0;
    virtual void unloadIndependantView(int viewId) = 0;
    // Every view but the dock 4165, independent views first.
    virtual void unloadAllViews() = 0;
    virtual void unloadAllIndependantViews() = 0;
    virtual std::string getCurrentViewGroupModality() = 0;
    // The descriptor's entries in file order; null before the descriptor
    // controller exists. Entries stay valid for the life of the service.
    virtual std::optional<std::vector<platform::xml::XmlNode>> getSubAppItemXML() = 0;
    // The first entry with the id; a null node when there is none.
    virtual platform::xml::XmlNode getSubAppItemXMLByViewID(int viewId) = 0;
    virtual std::optional<std::string> getSubApplicationValueByAttribute(int viewId,
                                                                         const std::string& attributeName) = 0;
    // 0 to 1 for a loaded view (1 when the attribute is missing or no
    // number); 1 for an id that is not loaded.
    virtual double getSubApplicationScaleFromXML(int viewId) = 0;
    virtual bool isPortraitViewOnly(int viewId) = 0;
    // The first view of the main stack, then of the independent stack,
    // whose layout position is the text.
    virtual IViewPtr getViewByLayoutPosition(const std::string& position) = 0;
    virtual bool isViewLoaded(int viewId) = 0;
    // Main stack ids, then independent stack ids, each bottom to top.
    virtual std::vector<int> getViewStack() = 0;
    // On a device the top main view's id (0 when none); in a web page the
    // page's last loaded view.
    virtual int currentViewID() = 0;
    // Opens a view the way a link or a server request names it: a number,
    // or an http(s) address for the browser.
    virtual void loadViewByID(const std::string& viewIdString, Value params = nullptr) = 0;
    virtual IViewPtr findView(int viewId) = 0;
    virtual void launchSfunc(platform::events::Event& event) = 0;
    virtual bool isDivFullScreen() const = 0;
    virtual void moveViewInViewStack(int viewId, bool top = true) = 0;
    virtual int getLastPendingViewLaunchEventViewID() = 0;
    virtual bool checkIsDirectWModeByID(int viewId) = 0;
    virtual void addMainBackground() = 0;
    virtual void changeUserBusyStatus(bool isBusy) = 0;
    virtual bool isUserBusy() const = 0;
    // The not-enough-ZuzeRodi question with its way to the arcade.
    virtual void showNSFMessage() = 0;
    // False in the places where pets and clothing cannot be switched, after
    // telling the member so.
    virtual bool isPetSwitchable() = 0;
    virtual bool isDressingOrBuddySwitchAllowedInCurrentView() = 0;
    virtual void papiDivMovedToTop() = 0;
    virtual void papiDivMovedToBottom() = 0;
    virtual bool isPAPIDominantDisplay() = 0;
};

}  // namespace services::viewService::interfaces
