/*
 * Passes each notification event to the user model and the friends collection, then derives a key
 * and a value from the same event for informLegacyPage. The constructor binds one listener to all
 * entries of NotificationEvent::TOPICS, and the destructor takes those subscriptions back. The
 * models are updated first, so the counts put into the value are read after the user model has
 * handled the event.
 */
#include "services/modelService/controller/NotificationController.hpp"

#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/collections/FriendsCollection.hpp"
#include "services/modelService/models/UserModel.hpp"
#include "services/notificationService/NotificationEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/notification/IPNotification.hpp"

namespace services::modelService::controller {

using notificationService::NotificationEvent;
using platform::base::Value;

// The notification service is looked up only here; if the accessor holds none at this moment, the
// object stays without subscriptions.
NotificationController::NotificationController(ModelService* service) : service_(service) {
    listener_ = platform::events::Listener::bind(this, &NotificationController::onNotificationMessage);
    if (auto* notifications = ServiceUtilityAccessor::NOTIFICATION_SERVICE)
        for (const char* topic : NotificationEvent::TOPICS) subscriptions_.add(notifications, topic, listener_);
}

// The listener is bound to this object, so it must not stay subscribed once the object is gone.
NotificationController::~NotificationController() { subscriptions_.removeAll(); }

void NotificationController::onNotificationMessage(platform::events::Event& event) {
    auto* notification = dynamic_cast<NotificationEvent*>(&event);
    if (!notification || !service_) return;
    if (service_->userModel) service_->userModel->updateOnNotificationEvent(*notification);
    if (service_->friendsCollection) service_->friendsCollection->updateOnNotificationEvent(*notification);
    const std::string& topic = notification->topic();
    // An event with an empty topic has already reached both models; only the key and value are
    // skipped.
    if (topic.empty()) return;
    const auto& record = notification->pNotificationEvent();
    auto type = record ? record->getType() : std::nullopt;
    auto target = record ? record->targetCasted() : nullptr;
    // A record of type PARTIES_SUBSCRIBE replaces the topic as the key, so the comparisons below
    // test that text instead. Without a record the type is empty, which never equals it, and the
    // topic stays the key.
    std::string key = type == std::optional<std::string>("PARTIES_SUBSCRIBE") ? "PARTIES_SUBSCRIBE" : topic;
    Value value;
    if (key == NotificationEvent::REZODIDA_NOTIFICATION)
        value = Value(std::to_string(service_->userModel ? service_->userModel->rezodidaCount() : 0));
    else if (key == NotificationEvent::MESSAGECENTER_NOTIFICATION)
        value = Value(std::to_string(service_->userModel ? service_->userModel->messageCenterCount() : 0));
    else if (key == NotificationEvent::PARTIES_NOTIFICATION)
        value = Value(target);
    else if (target && target->getMessage())
        value = Value(*target->getMessage());
    informLegacyPage(key, value);
}

}  // namespace services::modelService::controller
