/*
 * Reaches a view's descriptor entry and the core through the view service; after cleanup() clears
 * that pointer, the same calls give an empty node and null instead.
 */
#include "services/viewService/views/ViewPassedData.hpp"

#include "services/viewService/ViewService.hpp"

namespace services::viewService::views {

platform::xml::XmlNode ViewPassedData::viewXML() const {
    return viewService_ ? viewService_->getSubAppItemXMLByViewID(viewId) : platform::xml::XmlNode{};
}

core::interfaces::ICore* ViewPassedData::coreRef() const { return viewService_ ? viewService_->coreRef() : nullptr; }

void ViewPassedData::cleanup() {
    viewService_ = nullptr;
    view_mc.reset();
    positionPoint.reset();
    params = nullptr;
}

}  // namespace services::viewService::views
