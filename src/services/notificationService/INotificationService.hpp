#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/base/Value.hpp"

namespace services::notificationService {

// The world's notifications of new messages, friendships, parties and
// missions. Subscribers listen on the service for a topic; each notification
// arrives as one NotificationEvent of that topic. The service is told who
// the member is and who the member's friends are.
class INotificationService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.notificationService::INotificationService";

    // Hands a notification record (PNotificationEvent) to the subscribers of
    // the topic; nothing happens for a topic nobody knows.
    virtual void publish(const std::string& topic, const platform::base::Value& notificationEvent) = 0;
    virtual void setPLFriendList(const std::vector<int32_t>& friendIds) = 0;
    virtual const std::vector<int32_t>& plFriendList() const = 0;
    virtual void setUserId(int32_t userId) = 0;
    virtual int32_t userId() const = 0;
    virtual void setUserName(const std::optional<std::string>& userName) = 0;
    virtual const std::optional<std::string>& userName() const = 0;
};

}  // namespace services::notificationService
