#pragma once
#include <memory>
#include <string>

#include "serviceBase/ServiceBase.hpp"

namespace services::adService::events {

// What the ad service tells its callers, on the bus as "AdService_<id>".
// Only AD_HAS_BEEN_LOADED carries something: the did-you-know ad's bitmap,
// or nothing while the ad has no picture.
class AdEvent : public platform::events::ClonedEvent<AdEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.adService.events::AdEvent";
    static constexpr const char* MODAL_VIDEO_COMPLETE = "MODAL_VIDEO_COMPLETE";
    static constexpr const char* MODAL_VIDEO_INCOMPLETE = "MODAL_VIDEO_INCOMPLETE";
    static constexpr const char* MODAL_VIDEO_NONE = "MODAL_VIDEO_NONE";
    static constexpr const char* MODAL_VIDEO_TAG_SUCCESS = "MODAL_VIDEO_TAG_SUCCESS";
    static constexpr const char* VIDEO_COMPLETE = "VIDEO_COMPLETE";
    static constexpr const char* AD_HAS_BEEN_LOADED = "AD_HAS_BEEN_LOADED";
    static constexpr const char* HTML_POPUP_CLOSED = "HTML_POPUP_CLOSED";

    AdEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
            platform::base::Value vornTarget = nullptr)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), std::move(vornTarget)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::adService::events
