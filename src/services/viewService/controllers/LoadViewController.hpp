#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.hpp"
#include "platform/draw/Geom.hpp"
#include "platform/events/Event.hpp"

namespace services::viewService {
class ViewService;
namespace views {
class View;
class ViewManager;
class ViewPassedData;
}  // namespace views
}  // namespace services::viewService

namespace services::viewService::controllers {

class PapiController;
class SubAppsXMLController;

// Decides what a requested view id becomes: a main view, an independent
// view above the main views, a dependent view inside a parent, a page in
// the system browser, or a message; makes the view or reuses the loaded
// one. On a device the view is made once the screen has turned to its
// orientation; one view waits for that at a time.
class LoadViewController {
public:
    static constexpr const char* MAIN_POS = "MAIN_POS";
    static constexpr const char* NOT_ON_MOBILE = "Please, play the game in Web Browser. It's not available on mobile.";
    static constexpr const char* CURRENT_YEAR = "*current-year*";
    static constexpr const char* CURRENT_MONTH = "*current-month*";

    using Point = platform::draw::Point;
    using Value = platform::base::Value;
    using ViewPtr = std::shared_ptr<views::View>;

    LoadViewController(ViewService* viewService, PapiController* papiController, SubAppsXMLController* dataLoader);
    ~LoadViewController();
    LoadViewController(const LoadViewController&) = delete;
    LoadViewController& operator=(const LoadViewController&) = delete;

    void loadViewByID(const std::string& viewIdString, const Value& paramObject);
    ViewPtr loadView(int viewId, const Value& params = nullptr, std::optional<std::string> layoutPosition = std::nullopt,
                     int layoutId = 0, bool isOnlyOneInstanceAllowed = true);
    ViewPtr loadIndependantView(int viewId, std::optional<Point> coordinates = std::nullopt,
                                const Value& params = nullptr, bool isOnlyOneInstanceAllowed = true);
    ViewPtr loadDependantView(int viewId, int parentViewId, std::optional<Point> coordinates = std::nullopt,
                              const Value& params = nullptr, bool isOnlyOneInstanceAllowed = true);
    bool isDressingAllowed();
    bool isPetChangeAllowed();
    // Opens an address in the system browser: only an absolute http or
    // https address, anything else is refused with a report.
    static bool openInBrowser(const std::string& address);

    bool hasPendingView() const { return pending_ != nullptr; }

private:
    ViewPtr createOrReuse(int viewId, const std::string& group, std::optional<Point> coordinates, const Value& params,
                          std::optional<std::string> layoutPosition, bool isOnlyOneInstanceAllowed,
                          const ViewPtr& parent = nullptr);
    ViewPtr createPendingView();
    void decide(int viewId, const Value& params);
    void onViewLoaded(platform::events::Event&);

    ViewService* viewService_;  // the owner; never owned
    PapiController* papiController_;
    SubAppsXMLController* dataLoader_;
    std::unique_ptr<views::ViewPassedData> pending_;
    std::weak_ptr<views::ViewManager> pendingStack_;
    platform::events::Listener loadedListener_ =
        platform::events::Listener::bind(this, &LoadViewController::onViewLoaded);
};

}  // namespace services::viewService::controllers
