#pragma once
#include <memory>
#include <optional>
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::assetLoaderService::events {

// The events of file loads and asset groups; each travels on the event bus
// as an event of the object that sends it (vornTarget), so a listener added
// on a file load or a group hears that object's events only.
class AssetLoaderEvent : public platform::events::ClonedEvent<AssetLoaderEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.assetLoaderService.events::AssetLoaderEvent";

    // From a file load.
    static constexpr const char* ALS_FILE_LOADING_START = "ALS_FILE_LOADING_START";
    static constexpr const char* ALS_FILE_LOADING_PROGRESS = "ALS_FILE_LOADING_PROGRESS";
    static constexpr const char* ALS_FILE_LOADED = "ALS_FILE_LOADED";
    static constexpr const char* ALS_FILE_NOT_LOADED = "ALS_FILE_NOT_LOADED";
    // From a group.
    static constexpr const char* ALS_ASSET_GROUP_LOADING_PROGRESS = "ALS_ASSET_GROUP_LOADING_PROGRESS";
    static constexpr const char* ALS_ASSET_FILE_IN_GROUP_NOT_LOADED = "ALS_ASSET_FILE_IN_GROUP_NOT_LOADED";
    static constexpr const char* ALS_ASSET_GROUP_LOADED = "ALS_ASSET_GROUP_LOADED";
    static constexpr const char* ALS_ASSET_GROUP_NOT_LOADED = "ALS_ASSET_GROUP_NOT_LOADED";

    AssetLoaderEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                     platform::base::Value vornTarget, std::optional<std::string> uniqueIdentifier = std::string(),
                     int viewID = -1, bool bubbles = false, bool cancelable = false)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget),
                           std::move(uniqueIdentifier), viewID, bubbles, cancelable) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::assetLoaderService::events
