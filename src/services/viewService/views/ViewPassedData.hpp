#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/ICore.hpp"
#include "platform/base/Value.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/draw/Geom.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace services::viewService {
class ViewService;
}

namespace services::viewService::views {

// What a new view is made from: its service, its placeholder (already where
// the view is to appear), id, group, position, params and layout position.
// The view owns it.
class ViewPassedData {
public:
    ViewPassedData(ViewService* viewService, std::shared_ptr<platform::display::Sprite> view_mc, int viewId,
                   std::string type, std::optional<platform::draw::Point> positionPoint, platform::base::Value params,
                   std::optional<std::string> layoutPosition = std::nullopt)
        : viewService_(viewService),
          view_mc(std::move(view_mc)),
          viewId(viewId),
          type(std::move(type)),
          positionPoint(positionPoint),
          params(std::move(params)),
          layoutPosition(std::move(layoutPosition)) {}

    // The view's descriptor entry, asked anew each time (null without one).
    platform::xml::XmlNode viewXML() const;
    bool positionGiven() const { return positionPoint.has_value(); }
    ViewService* viewServiceRef() const { return viewService_; }
    core::interfaces::ICore* coreRef() const;
    // Drops the service, the placeholder, the position and the params; id,
    // group and layout position stay.
    void cleanup();

private:
    ViewService* viewService_;  // the owner of every view; never owned

public:
    std::shared_ptr<platform::display::Sprite> view_mc;
    int viewId;
    std::string type;
    std::optional<platform::draw::Point> positionPoint;
    platform::base::Value params;
    std::optional<std::string> layoutPosition;
};

}  // namespace services::viewService::views
