/*
 * Signals that the friend list was loaded or changed; as the event holds no list, a listener has
 * to fetch the friends elsewhere.
 */
#pragma once
#include "serviceBase/ServiceBase.hpp"

namespace services::modelService::events {

// The friend list was loaded or changed; carries nothing.
class FriendListCollectionEvent : public platform::events::ClonedEvent<FriendListCollectionEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::FriendListCollectionEvent";
    static constexpr const char* FRIEND_LIST_LOADED = "FRIEND_LIST_LOADED";
    static constexpr const char* FRIEND_LIST_UPDATED = "FRIEND_LIST_UPDATED";

    // The base gets a null target, so the identifier is all that tells a load from an update.
    FriendListCollectionEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), nullptr) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
};

}  // namespace services::modelService::events
