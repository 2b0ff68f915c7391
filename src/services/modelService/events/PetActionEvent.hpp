/*
 * Asks listeners to perform a pet action, which is described by the shared PetActionModel the
 * event carries. The event's own identifier and the animation name are separate things: PET_ACTION
 * names the event, while the other PET_ACTION_ constants are animation names.
 */
#pragma once
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/models/PetActionModel.hpp"

namespace services::modelService::events {

// "PET_ACTION": a pet action to perform; its model is the vornTarget. The
// constants are the animation names callers pass.
class PetActionEvent : public platform::events::ClonedEvent<PetActionEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::PetActionEvent";
    static constexpr const char* PET_ACTION = "PET_ACTION";
    static constexpr const char* PET_ACTION_TWO_LEGS = "2leg_walk";
    static constexpr const char* PET_ACTION_BACK_FLIP = "back_flip";
    static constexpr const char* PET_ACTION_DANCE = "dance";
    static constexpr const char* PET_ACTION_HIDE_EYES = "hide_eyes";
    static constexpr const char* PET_ACTION_JUMP = "jump";
    static constexpr const char* PET_ACTION_KICK = "kick";
    static constexpr const char* PET_ACTION_KISS = "kiss";
    static constexpr const char* PET_ACTION_ROLL_OVER = "roll_over";
    // The value differs from the constant's name here and in PET_ACTION_SMILE, which is "beg". Use
    // the constants instead of spelling an animation from its name.
    static constexpr const char* PET_ACTION_TAP = "stamp";
    static constexpr const char* PET_ACTION_SMILE = "beg";
    static constexpr const char* PET_ACTION_WAVE = "wave";
    static constexpr const char* PET_ACTION_GIGGLE = "giggle";
    static constexpr const char* PET_ACTION_EAR_PERK = "ear_perk";
    static constexpr const char* PET_ACTION_WAG_TAIL = "wag_tail";

    // No animation name is taken here, so it has to be in the model already. The base copies the
    // pointer before petActionModel_ takes it over, and both then refer to the same model.
    PetActionEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                   std::shared_ptr<models::PetActionModel> petActionModel)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier),
                           platform::base::Value(petActionModel)),
          petActionModel_(std::move(petActionModel)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::shared_ptr<models::PetActionModel>& petActionModel() const { return petActionModel_; }

private:
    std::shared_ptr<models::PetActionModel> petActionModel_;
};

}  // namespace services::modelService::events
