#pragma once
#include <string>

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"
#include "services/modelService/abstract/Subscriptions.hpp"

namespace services::modelService {
class ModelService;
}

namespace services::modelService::controller {

// Hands the notification service's five topics to the user model's unread
// counts and to the friends collection.
class NotificationController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::NotificationController";
    // Subscribes to the five topics.
    explicit NotificationController(ModelService* service);
    ~NotificationController();
    NotificationController(const NotificationController&) = delete;
    NotificationController& operator=(const NotificationController&) = delete;

    void onNotificationMessage(platform::events::Event& event);
    // Does nothing: no page hosts this client.
    void informLegacyPage(const std::string& topic, const platform::base::Value& dataValue) {
        (void)topic;
        (void)dataValue;
    }

private:
    ModelService* service_;  // the owner
    platform::events::Listener listener_;
    abstract::Subscriptions subscriptions_;
};

}  // namespace services::modelService::controller
