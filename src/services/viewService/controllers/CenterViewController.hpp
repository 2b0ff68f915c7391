#pragma once
#include <memory>

namespace services::viewService {
class ViewService;
namespace views {
class View;
}
}  // namespace services::viewService

namespace services::viewService::controllers {

class SubAppsXMLController;

// Places a loaded view's sub-application in the middle of the band between
// the top interface 4256 and the dock 4165 (each counted only when the view
// requires it), scaled to fit when asked, with its screen blocker kept out
// of the measurement.
class CenterViewController {
public:
    static constexpr int WEB_TOP_INTERFACE_HEIGHT = 47;
    static constexpr int MOBILE_TOP_INTERFACE_HEIGHT = 135;
    static constexpr int WEB_DESIGN_WIDTH = 800;
    static constexpr int WEB_DESIGN_HEIGHT = 600;

    CenterViewController(ViewService* viewService, SubAppsXMLController* dataLoader)
        : viewService_(viewService), dataLoader_(dataLoader) {}

    void centerView(int viewId, bool ifShouldBeScaled = false, double maxScreenPercentage = 1,
                    bool usingBoundingBoxForRefPoint = true);
    void internalCenterView(const std::shared_ptr<views::View>& view);
    double getSubApplicationScaleFromXML(int viewId);
    void cleanup();

private:
    int barHeight(const views::View& view, int barId) const;

    ViewService* viewService_;  // the owner; never owned
    SubAppsXMLController* dataLoader_;
};

}  // namespace services::viewService::controllers
