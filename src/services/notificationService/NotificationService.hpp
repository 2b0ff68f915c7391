/*
 * Declares the notification service, which also keeps the member's id, name and friend list for
 * others to read. The setters only store their value and raise no event. publish does not look at
 * these values, so delivery depends on the topic alone.
 */
#pragma once
#include "serviceBase/ServiceBase.hpp"
#include "services/notificationService/INotificationService.hpp"

namespace services::notificationService {

// The world's notifications by topic (content name "NotificationService"):
// publish hands a notification record to the topic's listeners as one
// NotificationEvent. Ready at once.
class NotificationService : public serviceBase::ServiceBase, public virtual INotificationService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.notificationService::NotificationService";
    static constexpr const char* VERSION = "1.0.0 - notifications of messages, friendships, parties and missions";

    NotificationService();
    void publish(const std::string& topic, const platform::base::Value& notificationEvent) override;
    // Replaces the whole list and keeps order and duplicates as given. A reference taken earlier
    // from plFriendList() shows the new content.
    void setPLFriendList(const std::vector<int32_t>& friendIds) override { friendIds_ = friendIds; }
    const std::vector<int32_t>& plFriendList() const override { return friendIds_; }
    void setUserId(int32_t userId) override { userId_ = userId; }
    int32_t userId() const override { return userId_; }
    void setUserName(const std::optional<std::string>& userName) override { userName_ = userName; }
    const std::optional<std::string>& userName() const override { return userName_; }

    static void registerPackage();

private:
    std::vector<int32_t> friendIds_;
    // Stays -1 until setUserId is called.
    int32_t userId_ = -1;
    // Has no value until a name is set, which differs from an empty name; passing nullopt clears
    // it again.
    std::optional<std::string> userName_;
};

}  // namespace services::notificationService
