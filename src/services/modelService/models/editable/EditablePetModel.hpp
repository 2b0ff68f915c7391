#pragma once
#include "services/modelService/interfaces/IPetModel.hpp"
#include "services/modelService/models/editable/EditableModel.hpp"

namespace services::modelService::models::editable {

// Builds a PPet entry with the nine fields copied from a pet model once.
class EditablePetModel : public EditableModel, public virtual interfaces::IEditablePetModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.editable::EditablePetModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    explicit EditablePetModel(const interfaces::IPetModel* baseModel = nullptr);
    std::shared_ptr<records::IPContainerEntry> toAMFObject() override;
    int32_t id() const override { return id_; }
    void setId(int32_t value) override { id_ = value; }
    int32_t descriptorId() const override { return descriptorId_; }
    void setDescriptorId(int32_t value) override { descriptorId_ = value; }
    const std::optional<std::string>& name() const override { return name_; }
    void setName(std::optional<std::string> value) override { name_ = std::move(value); }
    bool active() const override { return active_; }
    void setActive(bool value) override { active_ = value; }
    int32_t health() const override { return health_; }
    void setHealth(int32_t value) override { health_ = value; }
    int32_t happiness() const override { return happiness_; }
    void setHappiness(int32_t value) override { happiness_ = value; }
    int32_t hunger() const override { return hunger_; }
    void setHunger(int32_t value) override { hunger_ = value; }
    const std::optional<std::string>& adoptionDate() const override { return adoptionDate_; }
    void setAdoptionDate(std::optional<std::string> value) override { adoptionDate_ = std::move(value); }
    int32_t pomarlySize() const override { return pomarlySize_; }
    void setPomarlySize(int32_t value) override { pomarlySize_ = value; }
    std::shared_ptr<records::IPPet> toAMFObjectNoPContainer() override;

private:
    int32_t id_ = 0;
    int32_t descriptorId_ = 0;
    std::optional<std::string> name_;
    bool active_ = false;
    int32_t health_ = 0;
    int32_t happiness_ = 0;
    int32_t hunger_ = 0;
    std::optional<std::string> adoptionDate_;
    int32_t pomarlySize_ = 0;
};

}  // namespace services::modelService::models::editable
