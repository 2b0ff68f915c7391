/*
 * Serves all the pet signals named below with one payload: a pet model, a pet array, a free
 * parameter value and an adoption flag. The parts beyond the identifier are optional, so a
 * listener should check what it reads.
 */
#pragma once
#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IPetModel.hpp"

namespace services::modelService::events {

// The pet events of the world model; the pet model is the vornTarget.
class PetModelEvent : public platform::events::ClonedEvent<PetModelEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::PetModelEvent";
    static constexpr const char* MODEL_CHANGE_PET = "MODEL_CHANGE_PET";
    static constexpr const char* MODEL_UPDATE_PET = "MODEL_UPDATE_PET";
    static constexpr const char* MODEL_CHANGE_CLOTHING = "MODEL_CHANGE_CLOTHING";
    static constexpr const char* MODEL_PET_PURCHASED = "MODEL_PET_PURCHASED";
    static constexpr const char* PET_DATA = "PET_DATA";
    static constexpr const char* PET_EMOTE = "PET_EMOTE";
    static constexpr const char* NOTIFY_PET_WISH_CANCEL = "NOTIFY_PET_WISH_CANCEL";
    static constexpr const char* GOT_MORE_PETS = "GOT_MORE_PETS";
    static constexpr const char* HAPPINESS_FULL = "HAPPINESS_FULL";
    static constexpr const char* ENERGY_FULL = "ENERGY_FULL";

    // The optional arguments are positional: to pass only paramObj, a sender must still write null
    // for petModel and petArray. The base copies petModel before petModel_ takes it over, so the
    // target and petModel() are the same pet, or both come from a null pointer.
    PetModelEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                  interfaces::IPetModelPtr petModel = nullptr, platform::base::Value petArray = nullptr,
                  platform::base::Value paramObj = nullptr, bool isEventOnAdoptPetCall = false)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), platform::base::Value(petModel)),
          petModel_(std::move(petModel)),
          petArray_(std::move(petArray)),
          paramObj_(std::move(paramObj)),
          isEventOnAdoptPetCall_(isEventOnAdoptPetCall) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const interfaces::IPetModelPtr& petModel() const { return petModel_; }
    const platform::base::Value& petArray() const { return petArray_; }
    const platform::base::Value& paramObj() const { return paramObj_; }
    bool isEventOnAdoptPetCall() const { return isEventOnAdoptPetCall_; }

private:
    interfaces::IPetModelPtr petModel_;
    // An untyped value whose element type is not enforced here; null when the sender gave none.
    platform::base::Value petArray_;
    platform::base::Value paramObj_;
    // False unless the sender sets it, so a listener cannot tell a plain event from one whose
    // sender forgot the flag.
    bool isEventOnAdoptPetCall_;
};

}  // namespace services::modelService::events
