/*
 * Announces a change of the user model on behalf of a named service. The caller supplies the core,
 * the service name and the identifier, and the constructor stores the model twice: wrapped in a
 * Value for the base event and typed for userModel. A receiver can therefore read the typed
 * pointer without unwrapping the target.
 */
#pragma once
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IUserModel.hpp"

namespace services::modelService::events {

// A change of the user model; the model is both userModel and vornTarget.
class UserModelEvent : public platform::events::ClonedEvent<UserModelEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::UserModelEvent";
    static constexpr const char* USERID_IS_SET = "USERID_IS_SET";
    static constexpr const char* MODEL_UPDATE_USER = "MODEL_UPDATE_USER";
    static constexpr const char* QUEST_PARK_DIGS_CHANGED = "QUEST_PARK_DIGS_CHANGED";
    static constexpr const char* QUEST_USER_STATUS_CHANGED = "QUEST_USER_STATUS_CHANGED";

    // The base is initialized before the member, so the pointer is copied into the Value first and
    // only then moved into userModel_.
    UserModelEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                   interfaces::IUserModelPtr userModel)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), platform::base::Value(userModel)),
          userModel_(std::move(userModel)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const interfaces::IUserModelPtr& userModel() const { return userModel_; }

private:
    interfaces::IUserModelPtr userModel_;
};

}  // namespace services::modelService::events
