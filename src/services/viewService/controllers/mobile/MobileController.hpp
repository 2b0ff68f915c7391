#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"

namespace services::viewService {
class ViewService;
namespace views {
class Background;
}
}  // namespace services::viewService

namespace services::viewService::controllers::mobile {

// The paw background at the bottom of the core's root display object: taken
// away whenever a GPU drawing context is made, shown again or taken away at
// each return to the foreground as the current view needs; keeps the
// screen awake.
class BackgroundController {
public:
    explicit BackgroundController(ViewService* viewService);
    ~BackgroundController();
    BackgroundController(const BackgroundController&) = delete;
    BackgroundController& operator=(const BackgroundController&) = delete;

    void addMainBackground();
    void removeMainBackground();
    void addPortraitFraming();
    void removePortraitFraming();
    const std::shared_ptr<views::Background>& background() const { return background_; }

private:
    void onContextCreated(platform::events::Event&);
    void onActivate(platform::events::Event&);
    void onViewLoaded(platform::events::Event&);

    ViewService* viewService_;  // never owned
    std::shared_ptr<views::Background> background_;
    platform::events::Listener contextListener_ =
        platform::events::Listener::bind(this, &BackgroundController::onContextCreated);
    platform::events::Listener activateListener_ =
        platform::events::Listener::bind(this, &BackgroundController::onActivate);
    platform::events::Listener viewLoadedListener_ =
        platform::events::Listener::bind(this, &BackgroundController::onViewLoaded);
};

// The loading cover over the whole stage, with the brand logo, while the
// device turns to a new view's orientation; off when a view it waits for
// has loaded.
class TopLoadingScreenController {
public:
    static constexpr double RELATIVE_LOGO_SIZE = 0.3;
    static constexpr const char* LOGO_SYMBOL = "MagicP";

    explicit TopLoadingScreenController(ViewService* viewService);
    ~TopLoadingScreenController();
    TopLoadingScreenController(const TopLoadingScreenController&) = delete;
    TopLoadingScreenController& operator=(const TopLoadingScreenController&) = delete;

    void showTopLoadingScreen(int viewID);
    void removeTopLoadingScreen();
    bool shown() const;
    const std::shared_ptr<views::Background>& cover() const { return cover_; }
    const platform::display::DisplayObjectPtr& logo() const { return logo_; }
    const std::vector<int>& waitingFor() const { return waitingFor_; }

private:
    void onViewLoaded(platform::events::Event&);
    void listenForViews(bool on);
    platform::display::Stage* stage() const;

    ViewService* viewService_;  // never owned
    std::shared_ptr<views::Background> cover_;
    platform::display::DisplayObjectPtr logo_;
    double logoWidth_ = 0, logoHeight_ = 0;  // the symbol's own size
    std::vector<int> waitingFor_;
    bool listening_ = false;
    platform::events::Listener loadedListener_ =
        platform::events::Listener::bind(this, &TopLoadingScreenController::onViewLoaded);
};

class MobileController;

// Turns the device to a view's orientation behind the loading cover before
// the view is made; one request at a time, a newer one replacing it.
class RotateController {
public:
    static constexpr const char* PORTRAIT = "portrait";
    static constexpr const char* LANDSCAPE = "landscape";
    static constexpr const char* ANY = "any";
    static constexpr const char* ROTATION_FAILED =
        "We have detected a rotation issue with the app. Please restart and try again. ";

    RotateController(ViewService* viewService, MobileController* mobileController);
    ~RotateController();
    RotateController(const RotateController&) = delete;
    RotateController& operator=(const RotateController&) = delete;

    void rotateIfApplicable(int viewID, const std::string& requestedOrientation,
                            std::function<void()> callbackAfterRotation);
    bool pending() const { return static_cast<bool>(callback_); }

private:
    void turn(bool landscape);
    void listen(bool on);
    void onScreenSizeChange(platform::events::Event&);
    void onRotateFailed(platform::events::Event&);

    ViewService* viewService_;  // never owned
    MobileController* mobileController_;
    int viewID_ = 0;
    std::function<void()> callback_;
    bool listening_ = false;
    platform::events::Listener sizeListener_ =
        platform::events::Listener::bind(this, &RotateController::onScreenSizeChange);
    platform::events::Listener failedListener_ =
        platform::events::Listener::bind(this, &RotateController::onRotateFailed);
};

// Losing the network while views that need it are loaded offers to leave
// for the arcade or to wait (or, for the adoption view, asks for the
// connection); its return closes every box.
class OfflineHandler {
public:
    explicit OfflineHandler(ViewService* viewService) : viewService_(viewService) {}
    ~OfflineHandler();
    OfflineHandler(const OfflineHandler&) = delete;
    OfflineHandler& operator=(const OfflineHandler&) = delete;

    void init();
    // Acts on the network's state now.
    void checkNetwork();

private:
    void onNetworkStatusChange(platform::events::Event&);

    ViewService* viewService_;  // never owned
    bool listening_ = false;
    platform::events::Listener networkListener_ =
        platform::events::Listener::bind(this, &OfflineHandler::onNetworkStatusChange);
};

// What only a device needs: the background under all views, the turn to
// each view's orientation behind a loading cover, the offline handling and
// a screen that stays awake.
class MobileController {
public:
    explicit MobileController(ViewService* viewService);
    ~MobileController();
    MobileController(const MobileController&) = delete;
    MobileController& operator=(const MobileController&) = delete;

    TopLoadingScreenController* topLoadingScreenController() const { return topLoadingScreen_.get(); }
    BackgroundController* backgroundController() const { return background_.get(); }
    RotateController* rotateController() const { return rotate_.get(); }
    OfflineHandler* offlineHandler() const { return offline_.get(); }

    void rotateIfApplicable(int viewID, const std::string& orientationValue, std::function<void()> callbackAfterRotation);
    void showTopLoadingScreen(int viewID);
    void addMainBackground();
    void addPortraitFraming();
    void removePortraitFraming();

private:
    void onAllCoreContentLoaded(platform::events::Event&);

    ViewService* viewService_;  // the owner; never owned
    std::unique_ptr<BackgroundController> background_;
    std::unique_ptr<TopLoadingScreenController> topLoadingScreen_;
    std::unique_ptr<RotateController> rotate_;
    std::unique_ptr<OfflineHandler> offline_;
    bool waitingForCore_ = false;
    platform::events::Listener coreListener_ =
        platform::events::Listener::bind(this, &MobileController::onAllCoreContentLoaded);
};

}  // namespace services::viewService::controllers::mobile
