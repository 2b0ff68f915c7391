/*
 * Registers the service class for reflection and carries out publish, which lets only the topics
 * listed in NotificationEvent pass, wraps the record in an event and dispatches it on the service
 * itself.
 */
#include "services/notificationService/NotificationService.hpp"

#include <algorithm>
#include <iterator>

#include "base/Report.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/notificationService/NotificationEvent.hpp"

namespace services::notificationService {

namespace reflect = platform::reflect;

void NotificationService::registerPackage() {
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<NotificationService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {INotificationService::QUALIFIED_NAME}));
}

NotificationService::NotificationService() : ServiceBase(QUALIFIED_NAME) { setServiceVersion(VERSION); }

void NotificationService::publish(const std::string& topic, const platform::base::Value& notificationEvent) {
    // The topic is a std::string, so this compares text and not pointers. The match is exact and
    // case counts: "FRIEND_NOTIFICATION" passes, "friend_notification" is traced and dropped.
    if (std::find(std::begin(NotificationEvent::TOPICS), std::end(NotificationEvent::TOPICS), topic) ==
        std::end(NotificationEvent::TOPICS)) {
        base::Report::TRACE_INFO(this, "(publish) no such topic:", topic);
        return;
    }
    dispatchEvent(std::make_shared<NotificationEvent>(
        coreRef(), serviceName(), topic,
        notificationEvent.asRefOf<::utilities::pObjectLibrary::interfaces::amf::event::IPNotificationEvent>()));
}

}  // namespace services::notificationService
