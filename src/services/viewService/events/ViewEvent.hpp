#pragma once
#include <optional>
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::viewService::events {

// A view came or went, or the member's busy state changed. Travels on the
// bus as "ViewService_<type>", so listeners subscribe on the view service
// with the plain type; the unique identifier and view id given are kept but
// never change the type.
class ViewEvent : public platform::events::ClonedEvent<ViewEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.viewService.events::ViewEvent";
    static constexpr const char* VIEW_LOADED_EVENT = "VIEW_LOADED_EVENT";
    static constexpr const char* VIEW_UNLOADED_EVENT = "VIEW_UNLOADED_EVENT";
    static constexpr const char* USER_BUSY_START = "USER_BUSY_START";
    static constexpr const char* USER_BUSY_END = "USER_BUSY_END";
    static constexpr const char* DOCK_STATE_MAX = "DOCK_STATE_MAX";
    static constexpr const char* DOCK_STATE_MIN = "DOCK_STATE_MIN";

    ViewEvent(core::interfaces::ICore* core, std::string serviceName, std::string type,
              platform::base::Value vornTarget, int affectedViewID = 0, std::string affectedViewType = "",
              std::optional<std::string> uniqueIdentifier = std::nullopt, int viewID = -1, bool bubbles = false,
              bool cancelable = false)
        : ClonedEvent(core, std::move(serviceName), std::move(type), std::move(vornTarget), std::nullopt, -1,
                           bubbles, cancelable),
          affectedViewID_(affectedViewID),
          affectedViewType_(std::move(affectedViewType)),
          givenUniqueIdentifier_(std::move(uniqueIdentifier)),
          givenViewID_(viewID) {}

    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    int affectedViewID() const { return affectedViewID_; }
    // The view group; empty when the view was not found.
    const std::string& affectedViewType() const { return affectedViewType_; }
    // The affected view's id.
    int viewID() const { return affectedViewID_; }

private:
    int affectedViewID_;
    std::string affectedViewType_;
    std::optional<std::string> givenUniqueIdentifier_;
    [[maybe_unused]] int givenViewID_;  // kept as given: viewID() answers the affected view's id
};

}  // namespace services::viewService::events
