/*
 * Places a loaded view's sub-application in the middle of the screen band between the top
 * interface and the dock, optionally scaling it to fit. centerView gets the view from the view
 * service, measures the bars the view requires, then sets scale and position and realigns the
 * blocker. The scale read from the descriptor is only returned here, not applied. After cleanup,
 * centerView does nothing and the scale lookup answers 1.
 */
#include "services/viewService/controllers/CenterViewController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Report.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/constants/SubAppIDConstants.hpp"
#include "services/viewService/controllers/SubAppsXMLController.hpp"
#include "services/viewService/views/View.hpp"

namespace services::viewService::controllers {

using constants::SubAppIDConstants;

void CenterViewController::cleanup() {
    viewService_ = nullptr;
    dataLoader_ = nullptr;
}

int CenterViewController::barHeight(const views::View& view, int barId) const {
    const auto& required = view.requiredSubApplicationIds();
    // A bar takes up space only if the view requires it, even when the bar is loaded for another
    // view.
    if (std::find(required.begin(), required.end(), barId) == required.end()) return 0;
    int height = 0;
    if (auto bar = viewService_->findLoadedView(barId))
        if (auto subApp = bar->subAppRef()) height = subApp->layoutHeight();
    // The top interface has a fixed fallback while it is absent or reports no height; the dock
    // then counts as 0.
    if (height == 0 && barId == SubAppIDConstants::TOP_INTERFACE_VIEW_ID)
        height = viewService_->onDevice() ? MOBILE_TOP_INTERFACE_HEIGHT : WEB_TOP_INTERFACE_HEIGHT;
    return height;
}

void CenterViewController::centerView(int viewId, bool ifShouldBeScaled, double maxScreenPercentage,
                                      bool usingBoundingBoxForRefPoint) {
    if (!viewService_) return;
    auto view = viewService_->findLoadedView(viewId);
    if (!view) return;
    view->removeScreenBlockerButDoNotCleanup();
    auto subApp = view->subAppRef();
    auto object = std::dynamic_pointer_cast<platform::display::DisplayObject>(subApp);
    if (subApp && object) {
        // NaN is replaced first because clamp would let it through. A share of 0 turns scaling off
        // instead of shrinking the content to nothing.
        double p = std::clamp(std::isnan(maxScreenPercentage) ? 0.0 : maxScreenPercentage, 0.0, 1.0);
        bool scaling = ifShouldBeScaled && p != 0;
        auto screen = view->screenRes().value_or(deviceDataService::ScreenPoint{});
        double W = screen.x, H = screen.y;
        int top = barHeight(*view, SubAppIDConstants::TOP_INTERFACE_VIEW_ID);
        int dock = barHeight(*view, SubAppIDConstants::DOCK_VIEW_ID);
        double band = H - top - dock;
        view->setTopInterfaceHeight(top);
        view->setDockUIy(static_cast<int>(H) - dock);
        // Reset before the sizes are read; the object stays at 1 if a size turns out not to be
        // positive.
        if (scaling) object->setScale(1);
        bool device = viewService_->onDevice();
        double w = subApp->visualWidth() > 0 ? subApp->visualWidth() : (device ? W : WEB_DESIGN_WIDTH);
        double h = subApp->visualHeight() > 0 ? subApp->visualHeight() : (device ? H : WEB_DESIGN_HEIGHT);
        double s = 1;
        if (scaling && w > 0 && h > 0) {
            // The tighter direction decides. Screen 1000x800 with bars of 50 each leaves a band of
            // 700; content of 500x400 at share 0.5 gets min(2, 1.75) * 0.5 = 0.875.
            s = std::min(W / w, band / h) * p;
            object->setScale(s);
        }
        double bx = 0, by = 0;
        if (usingBoundingBoxForRefPoint) {
            // Measured in the object's own coordinates, hence the multiplication by s below.
            auto bounds = object->getBounds(object.get());
            bx = bounds.x;
            by = bounds.y;
        }
        // Whole pixels, cut towards zero. The example above, with zero bounds offsets, lands at x
        // 281 and y 225.
        object->setX(std::trunc((W - w * s) / 2 - bx * s / 2));
        object->setY(std::trunc(top + (band - h * s) / 2 - by * s / 2));
    }
    view->resetBlockerPosition();
}

// Leaves the sub-application where it is; only the blocker is handled.
void CenterViewController::internalCenterView(const std::shared_ptr<views::View>& view) {
    if (!view) return;
    view->removeScreenBlockerButDoNotCleanup();
    view->resetBlockerPosition();
}

double CenterViewController::getSubApplicationScaleFromXML(int viewId) {
    if (!viewService_ || !viewService_->findLoadedView(viewId)) {
        base::Report::TRACE_INFO("CenterViewController", "No loaded view " + std::to_string(viewId) +
                                                             " to read its scale from: 1");
        return 1;
    }
    auto text = viewService_->getSubApplicationValueByAttribute(viewId, "scale");
    if (!text) return 1;
    // Checked apart from the parsing, which would treat empty text as unreadable and give 1.
    if (text->empty()) return 0;
    const char* begin = text->c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    while (end && *end == ' ') ++end;
    // Text must be a number with nothing but spaces after it: "0.5 " gives 0.5, "50%" gives 1.
    // Numbers outside the range are clamped, so "2" gives 1 and "-1" gives 0.
    if (end == begin || (end && *end != '\0') || std::isnan(v)) return 1;
    return std::clamp(v, 0.0, 1.0);
}

}  // namespace services::viewService::controllers
