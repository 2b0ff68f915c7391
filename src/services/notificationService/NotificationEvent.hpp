/*
 * Defines the event that carries one notification record to the listeners of its topic. The topic
 * serves as the event's identifier, and the record travels twice: as a Value in the base event and
 * as a typed pointer here. Both refer to the same shared record, so a change made by one listener
 * is seen by the next.
 */
#pragma once
#include <memory>
#include <string>

#include "serviceBase/ServiceBase.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPNotificationEvent.hpp"

namespace services::notificationService {

// One notification of a topic; its identifier is the topic, so listeners
// register on the notification service for the topic's text.
class NotificationEvent : public platform::events::ClonedEvent<NotificationEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.notificationService::NotificationEvent";
    static constexpr const char* REZODIDA_NOTIFICATION = "REZODIDA_NOTIFICATION";
    static constexpr const char* MESSAGECENTER_NOTIFICATION = "MESSAGECENTER_NOTIFICATION";
    static constexpr const char* PARTIES_NOTIFICATION = "PARTIES_NOTIFICATION";
    static constexpr const char* FRIEND_NOTIFICATION = "FRIEND_NOTIFICATION";
    static constexpr const char* MISSION_NOTIFICATION = "MISSION_NOTIFICATION";
    // The list that NotificationService::publish checks a topic against. A new topic constant must
    // be added here as well, or its notifications are dropped.
    static constexpr const char* TOPICS[] = {REZODIDA_NOTIFICATION, MESSAGECENTER_NOTIFICATION, PARTIES_NOTIFICATION,
                                             FRIEND_NOTIFICATION, MISSION_NOTIFICATION};

    using NotificationRecord = std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::event::IPNotificationEvent>;

    // The base is initialised before the members, so topic and record are copied into it and moved
    // only afterwards. Moving them in the base call would leave topic_ and pNotificationEvent_
    // empty.
    NotificationEvent(core::interfaces::ICore* core, std::string serviceName, std::string topic,
                      NotificationRecord pNotificationEvent)
        : ClonedEvent(core, std::move(serviceName), topic, platform::base::Value(pNotificationEvent)),
          topic_(std::move(topic)),
          pNotificationEvent_(std::move(pNotificationEvent)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    const std::string& topic() const { return topic_; }
    const NotificationRecord& pNotificationEvent() const { return pNotificationEvent_; }

private:
    std::string topic_;
    NotificationRecord pNotificationEvent_;
};

}  // namespace services::notificationService
