/*
 * Brings a pet tip to listeners together with a flag that can still be changed after the event is
 * made. TipController sends its tips this way with the flag off.
 */
#pragma once
#include <memory>

#include "serviceBase/ServiceBase.hpp"
#include "services/modelService/interfaces/IPetTipModel.hpp"

namespace services::modelService::events {

// "PET_TIP": every pet tip leaves the world model as one of these; the tip
// model is the vornTarget.
class PetTipEvent : public platform::events::ClonedEvent<PetTipEvent, serviceBase::ServiceEventBase> {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.events::PetTipEvent";
    static constexpr const char* PET_TIP = "PET_TIP";

    // The base copies the tip pointer before petTipModel_ takes it over, so the target and
    // petTipModel() are the same object.
    PetTipEvent(core::interfaces::ICore* core, std::string serviceName, std::string eventIdentifier,
                std::shared_ptr<interfaces::IPetTipModel> petTipModel, bool isAlwaysShown = false)
        : ClonedEvent(core, std::move(serviceName), std::move(eventIdentifier), platform::base::Value(petTipModel)),
          petTipModel_(std::move(petTipModel)),
          isAlwaysShown_(isAlwaysShown) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::shared_ptr<interfaces::IPetTipModel>& petTipModel() const { return petTipModel_; }
    bool isAlwaysShown() const { return isAlwaysShown_; }
    // Changes this event object only, not the shared tip model, so the flag must be set before
    // dispatch for every listener to see it.
    void setIsAlwaysShown(bool value) { isAlwaysShown_ = value; }

private:
    std::shared_ptr<interfaces::IPetTipModel> petTipModel_;
    bool isAlwaysShown_;
};

}  // namespace services::modelService::events
