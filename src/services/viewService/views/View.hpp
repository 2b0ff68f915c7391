#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/viewService/interfaces/IView.hpp"
#include "services/viewService/views/ViewPassedData.hpp"

namespace subApplicationBase {
class SubApplicationBase;
}

namespace services::viewService::views {

class ViewManager;

// One sub-application hosted under a view id. init() loads the view's asset
// group; when it has loaded, the sub-application (made only from a class
// compiled into the program) takes the placeholder's place, gets its assets
// and params, is started, and the view service sends "VIEW_LOADED_EVENT".
// The view keeps a stack of dependent views shown inside it, names the
// sub-applications it requires, and dims the screen behind its
// sub-application while that asks for a screen blocker.
class View : public virtual interfaces::IView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.viewService.views::View";
    static constexpr const char* FLOAT = "FLOAT";
    static constexpr const char* CLASS_PREFIX = "com.pomarly.subApplications.";
    static constexpr uint32_t BLOCKER_COLOR = 0x00003C;
    static constexpr double BLOCKER_ALPHA = 0.6;
    static constexpr int START_VIEW_ID = 4273;

    explicit View(std::unique_ptr<ViewPassedData> data);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // IView
    int id() const override { return data_ ? data_->viewId : 0; }
    std::shared_ptr<core::interfaces::ISubApplicationBase> subAppRef() const override;
    std::string viewName() const override;
    std::string type() const override { return data_ ? data_->type : std::string(); }
    bool positionGiven() const override { return data_ && data_->positionGiven(); }
    std::string layoutPosition() const override { return data_ ? data_->layoutPosition.value_or("") : std::string(); }
    void init() override;
    void destroy() override;
    void show() override;
    void hide() override;
    void removeRequiredSubApps() override;
    bool isRequiredSubApp(int viewId) const override;

    void setPosition(std::optional<platform::draw::Point> point);
    void resetBlockerPosition();
    void removeScreenBlockerButDoNotCleanup();
    void addScreenBlockerBack();
    void loadRequiredSubApplications();
    // Unloads the dependent views, then the sub-application; the callback
    // gets the view's id when both are done.
    void unload(std::function<void(int)> callback);
    void setTopInterfaceHeight(int h) { topInterfaceHeight_ = h; }
    void setDockUIy(int y) { dockUIy_ = y; }
    int topInterfaceHeight() const { return topInterfaceHeight_; }
    int dockUIy() const { return dockUIy_; }

    platform::base::Value params() const { return data_ ? data_->params : platform::base::Value(nullptr); }
    core::interfaces::ICore* coreRef() const { return data_ ? data_->coreRef() : nullptr; }
    std::optional<platform::draw::Point> positionPoint() const { return positionPoint_; }
    platform::xml::XmlNode viewXML() const { return data_ ? data_->viewXML() : platform::xml::XmlNode{}; }
    const std::vector<int>& requiredSubApplicationIds() const { return requiredSubApplicationIds_; }
    // The placeholder until the sub-application is placed, then the
    // sub-application's display object; null once destroyed.
    const platform::display::DisplayObjectPtr& view_mc() const { return view_mc_; }
    // Null while the view loads.
    const std::shared_ptr<ViewManager>& subViewManager() const { return _subViewManager; }
    std::optional<deviceDataService::ScreenPoint> screenRes() const;
    const std::shared_ptr<platform::display::Sprite>& screenBlocker() const { return screenBlocker_; }
    bool destroyed() const { return destroyed_; }

    // The views whose sub-application asks for a screen blocker, once per
    // request not yet withdrawn. Shared by every view.
    static std::vector<View*>& screenBlockingViews();
    // The ids of a "requiredSubApplications" text: its comma-separated
    // pieces read as decimal integers (leading blanks ignored), in order;
    // pieces that hold no number are skipped.
    static std::vector<int> readRequiredIds(std::string_view text);

    std::shared_ptr<ViewManager> _subViewManager;

private:
    void onAssetsLoaded(platform::events::Event&);
    void onAssetsNotLoaded(platform::events::Event&);
    void onScreenBlockerShow(platform::events::Event&);
    void onScreenBlockerHide(platform::events::Event&);
    void onNetworkStatusChange(platform::events::Event&);
    void onDependantViewsUnloaded(platform::events::Event&);
    void onSubApplicationReady(const std::string&);
    void viewUnloadedHandler();
    void placeSubApplication(const std::shared_ptr<subApplicationBase::SubApplicationBase>& subApp);
    void promptForConnection();
    // One request withdrawn, or every request of this view.
    void removeScreenBlocker(bool everyRequest);
    void stopListeningToGroup();
    void listenForNetwork(bool on);
    void releaseListeners();
    // The class the device looks for: "com.pomarly.subApplications." and
    // the dashed name in lower, then upper camel case ("vozizid-oru" gives
    // "…vozizidOru.VozizidOru").
    static std::string deviceClassName(const std::string& dashedName);

    std::unique_ptr<ViewPassedData> data_;
    platform::display::DisplayObjectPtr view_mc_;
    platform::display::DisplayObjectContainer* displayRoot_ = nullptr;  // the placeholder's parent
    std::optional<platform::draw::Point> positionPoint_;
    assetLoaderService::interfaces::IAssetLoaderObjectPtr assets_;
    std::shared_ptr<subApplicationBase::SubApplicationBase> subApp_;
    std::shared_ptr<platform::display::Sprite> screenBlocker_;
    std::function<void(int)> unloadCallback_;
    std::vector<int> requiredSubApplicationIds_;
    int topInterfaceHeight_ = 0;
    int dockUIy_ = 0;
    bool listeningToGroup_ = false;
    bool listeningForNetwork_ = false;
    bool destroyed_ = false;
    bool placed_ = false;

    using Listener = platform::events::Listener;
    Listener assetsLoadedListener_ = Listener::bind(this, &View::onAssetsLoaded);
    Listener assetsNotLoadedListener_ = Listener::bind(this, &View::onAssetsNotLoaded);
    Listener blockerShowListener_ = Listener::bind(this, &View::onScreenBlockerShow);
    Listener blockerHideListener_ = Listener::bind(this, &View::onScreenBlockerHide);
    Listener networkListener_ = Listener::bind(this, &View::onNetworkStatusChange);
    Listener dependantsUnloadedListener_ = Listener::bind(this, &View::onDependantViewsUnloaded);
};

using ViewPtr = std::shared_ptr<View>;

}  // namespace services::viewService::views
