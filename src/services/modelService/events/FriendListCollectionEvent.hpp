#pragma once
#include "serviceBase/ServiceBase.hpp"

namespace services::modelService::events {

// The friend list was loaded or changed; carries nothing.
class FriendListCollectionEvent : public serviceBase::ServiceEventBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::FriendListCollectionEvent";
    static constexpr const char* FRIEND_LIST_LOADED = "FRIEND_LIST_LOADED";
    static constexpr const char* FRIEND_LIST_UPDATED = "FRIEND_LIST_UPDATED";

    FriendListCollectionEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier)
        : ServiceEventBase(core, std::move(serviceName), std::move(eventIdentifier), nullptr) {}
    std::shared_ptr<platform::events::Event> clone() const override {
        return std::make_shared<FriendListCollectionEvent>(coreReference(), contentName(), eventIdentifier());
    }
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::modelService::events
