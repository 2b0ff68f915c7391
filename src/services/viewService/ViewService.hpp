#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/viewService/interfaces/IViewService.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

namespace services::viewService {

namespace views {
class View;
class ViewManager;
}  // namespace views

namespace controllers {
class SubAppsXMLController;
class PapiController;
class AMFEventsController;
class LoadViewController;
class UnloadViewController;
class CenterViewController;
class BridgeListener;
namespace mobile {
class MobileController;
}
}  // namespace controllers

// Hosts the world client's sub-applications as views (see IViewService).
// Ready once the sub-application descriptor has been read; at
// "ALL_CORE_CONTENT_LOADED_EVENT" it opens the first view: the start view
// 4273 on a device, the setting "initialViewToLoad" in a web page. The work
// is done by the controllers it owns; its own operations check the platform
// and pass on.
class ViewService : public serviceBase::ServiceBase, public virtual interfaces::IViewService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.viewService::ViewService";
    static constexpr const char* VERSION = "2.8.3 - Sub-app names will now be set properly";
    static constexpr const char* DOCK_MAX = "max";
    static constexpr const char* DOCK_MIN = "min";
    static constexpr const char* NSF_MESSAGE =
        "Sorry, you don\u2019t have enough ZuzeRodi for that. You can earn more ZuzeRodi by playing a fun game in the "
        "Arcade!";
    // The dialogue service's content name and events, heard on the bus.
    static constexpr const char* DIALOGUE_SERVICE = "SystemDialogueService";
    static constexpr const char* POPUP_CREATED = "POPUP_CREATED";
    static constexpr const char* POPUP_REMOVED = "POPUP_REMOVED";

    using ViewPtr = std::shared_ptr<views::View>;
    // Makes the page-bridge controller; tests hand in a recording one.
    using PapiFactory =
        std::function<std::unique_ptr<controllers::PapiController>(ViewService*, core::interfaces::ICore*)>;

    explicit ViewService(PapiFactory papiFactory = nullptr);
    ~ViewService() override;

    void init() override;

    // IViewService
    void centerView(int viewId, bool ifShouldBeScaled = false, double maxScreenPercentage = 1,
                    bool usingBoundingBoxForRefPoint = true) override;
    bool dockOnlyMode() const override { return _dockOnlyMode; }
    void dispatchViewEvent(const std::string& type, int affectedViewID = 0, const std::string& viewType = "") override;
    interfaces::IViewPtr loadView(int viewId, Value params = nullptr,
                                  std::optional<std::string> layoutPosition = std::nullopt, int layoutId = 0,
                                  bool isOnlyOneInstanceAllowed = true) override;
    interfaces::IViewPtr loadDependantView(int viewId, int parentViewId, std::optional<Point> coordinates = std::nullopt,
                                           Value params = nullptr, bool isOnlyOneInstanceAllowed = true) override;
    interfaces::IViewPtr loadIndependantView(int viewId, std::optional<Point> coordinates = std::nullopt,
                                             Value params = nullptr, bool isOnlyOneInstanceAllowed = true) override;
    void unloadView(int viewId) override;
    void unloadIndependantView(int viewId) override;
    void unloadAllViews() override;
    void unloadAllIndependantViews() override;
    std::string getCurrentViewGroupModality() override;
    std::optional<std::vector<platform::xml::XmlNode>> getSubAppItemXML() override;
    platform::xml::XmlNode getSubAppItemXMLByViewID(int viewId) override;
    std::optional<std::string> getSubApplicationValueByAttribute(int viewId, const std::string& attributeName) override;
    double getSubApplicationScaleFromXML(int viewId) override;
    bool isPortraitViewOnly(int viewId) override;
    interfaces::IViewPtr getViewByLayoutPosition(const std::string& position) override;
    bool isViewLoaded(int viewId) override;
    std::vector<int> getViewStack() override;
    int currentViewID() override;
    void loadViewByID(const std::string& viewIdString, Value params = nullptr) override;
    interfaces::IViewPtr findView(int viewId) override;
    void launchSfunc(platform::events::Event& event) override;
    bool isDivFullScreen() const override { return isDivFullScreen_; }
    void moveViewInViewStack(int viewId, bool top = true) override;
    int getLastPendingViewLaunchEventViewID() override;
    bool checkIsDirectWModeByID(int viewId) override;
    void addMainBackground() override;
    void changeUserBusyStatus(bool isBusy) override;
    bool isUserBusy() const override { return userBusy_; }
    void showNSFMessage() override;
    bool isPetSwitchable() override;
    bool isDressingOrBuddySwitchAllowedInCurrentView() override;
    void papiDivMovedToTop() override;
    void papiDivMovedToBottom() override;
    bool isPAPIDominantDisplay() override;

    // Operations of the controllers, the views and the page bridge.
    // The loaded view with the id: main stack first (with its dependent
    // views), then the independent stack.
    ViewPtr findLoadedView(int viewId);
    bool divReloadCheck(int nextView, const Value& params);
    void loadDock(int viewId);
    void loadLegacyViewOnTop(int viewId);
    bool isViewStillRequired(int viewId);
    ViewPtr getTopDepthViewRequringSubApplication(int viewId);
    bool dockIsOnlyView();
    void toggleDockOnlyLayout(bool dockOnly, int viewIdLoaded = -1);
    void setFrameworkDivHeight(bool isFullScreen, int newDivHeight = 0);
    void showViewByID(int viewId);
    void hideViewByID(int viewId);
    // The loaded view's group, or null after a severity-4 report.
    std::optional<std::string> getViewGroupByViewID(int viewId);
    void viewInitializedHandler(views::View* view);
    int getViewCount();
    void internalCenterView(const ViewPtr& view);
    void rotateIfApplicable(int viewId, const std::string& orientation, std::function<void()> callbackAfterRotation);

    // Whether the client runs on a device (the device data service says so;
    // without one it counts as a web page).
    bool onDevice() const;
    // Whether `from` requires `to` through the descriptor's required
    // sub-applications, directly or through others; the path when it does.
    std::optional<std::vector<int>> requirementPath(int from, int to);
    // Reports a cycle among required sub-applications, once per cycle.
    void reportRequirementCycle(std::vector<int> cycle);

    // Fields the controllers read and write.
    std::shared_ptr<platform::display::Sprite> rootView;
    std::shared_ptr<views::ViewManager> viewManager;
    std::shared_ptr<views::ViewManager> independantViewManager;
    std::unique_ptr<controllers::SubAppsXMLController> dataLoader;
    bool _isFirstViewLoaded = false;
    bool _dockOnlyMode = true;
    int lastViewLoaded = 0;


    controllers::PapiController* papiController() const { return papiController_.get(); }
    controllers::AMFEventsController* amfEventsController() const { return amfEventsController_.get(); }
    controllers::LoadViewController* loadViewController() const { return loadViewController_.get(); }
    controllers::UnloadViewController* unloadViewController() const { return unloadViewController_.get(); }
    controllers::CenterViewController* centerViewController() const { return centerViewController_.get(); }
    controllers::mobile::MobileController* mobileController() const { return mobileController_.get(); }
    std::unique_ptr<controllers::BridgeListener> _bridgeListener;

    // The dialogue service's boxes, for the controllers, views and message
    // records: nothing is shown without the service.
    static constexpr uint32_t POPUP_TYPE_INFORMATIONAL = 1;
    static constexpr uint32_t POPUP_TYPE_QUESTION = 2;
    static constexpr uint32_t MODAL_SYSTEM = 1;
    static constexpr uint32_t MODAL_APPLICATION = 2;
    static void showPopup(const std::string& prompt, const std::string& title, uint32_t popupType, uint32_t modality,
                          std::shared_ptr<platform::base::PlainObject> params = nullptr, bool isUnique = false,
                          const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon = nullptr);
    static void closeAllPopups();
    static bool isPopupDisplayed();

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    void onDescriptorReady();
    void onAllCoreContentLoaded(platform::events::Event&);
    void onPopupCreated(platform::events::Event&);
    void onPopupRemoved(platform::events::Event&);
    void onLogout(platform::events::Event&);
    void listenToNeighbours(bool on);

    PapiFactory papiFactory_;
    std::unique_ptr<controllers::PapiController> papiController_;
    std::unique_ptr<controllers::AMFEventsController> amfEventsController_;
    std::unique_ptr<controllers::LoadViewController> loadViewController_;
    std::unique_ptr<controllers::UnloadViewController> unloadViewController_;
    std::unique_ptr<controllers::CenterViewController> centerViewController_;
    std::unique_ptr<controllers::mobile::MobileController> mobileController_;
    bool isDivFullScreen_ = false;
    bool userBusy_ = false;
    bool listening_ = false;
    std::vector<std::vector<int>> reportedCycles_;

    platform::events::Listener allLoadedListener_ =
        platform::events::Listener::bind(this, &ViewService::onAllCoreContentLoaded);
    platform::events::Listener popupCreatedListener_ =
        platform::events::Listener::bind(this, &ViewService::onPopupCreated);
    platform::events::Listener popupRemovedListener_ =
        platform::events::Listener::bind(this, &ViewService::onPopupRemoved);
    platform::events::Listener logoutListener_ = platform::events::Listener::bind(this, &ViewService::onLogout);
};

}  // namespace services::viewService
