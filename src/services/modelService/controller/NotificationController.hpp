#pragma once
#include <string>

#include "platform/base/Value.hpp"
#include "platform/events/Event.hpp"

namespace services::modelService {
class ModelService;
}

namespace services::modelService::controller {

// Hands the notification service's topics to the user model's unread counts
// and to the friends collection.
class NotificationController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::NotificationController";
    // Subscribes to the five topics.
    explicit NotificationController(ModelService* service);
    ~NotificationController();
    void onNotificationMessage(platform::events::Event& event);
    // Does nothing.
    void informLegacyPage(const std::string& topic, const platform::base::Value& dataValue) {
        (void)topic;
        (void)dataValue;
    }

private:
    ModelService* service_;
};

}  // namespace services::modelService::controller
