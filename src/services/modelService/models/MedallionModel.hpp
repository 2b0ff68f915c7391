#pragma once
#include <memory>

#include "services/modelService/interfaces/IItemModels.hpp"

namespace services::modelService::models {

// A server medallion record joined with its catalogue descriptor.
class MedallionModel : public virtual interfaces::IMedallionModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::MedallionModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    MedallionModel(std::shared_ptr<records::IPMedallion> medallion,
                   std::shared_ptr<records::IPMedallionDescriptor> descriptor)
        : medallion_(std::move(medallion)), descriptor_(std::move(descriptor)) {}
    std::shared_ptr<records::IPMedallion> medallion() const override { return medallion_; }
    std::shared_ptr<records::IPMedallionDescriptor> medallionDescriptor() const override { return descriptor_; }
    int32_t descriptorId() const override { return 0; }
    int32_t quantity() const override { return 0; }
    bool isWildMedallion() const override { return true; }
    void setQuantity(int32_t) override {}

private:
    std::shared_ptr<records::IPMedallion> medallion_;
    std::shared_ptr<records::IPMedallionDescriptor> descriptor_;
};

}  // namespace services::modelService::models
