/*
 * Copies the text and the icon pointer out of a tip record once, without keeping the record, so
 * later setter calls change this model alone.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/modelService/interfaces/IPetTipModel.hpp"

namespace services::modelService::models {

// A pet tip: a text and an optional icon, made empty or from a tip record.
class PetTipModel : public virtual interfaces::IPetTipModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::PetTipModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    PetTipModel() = default;
    explicit PetTipModel(const std::shared_ptr<records::IPPetTip>& tip) {
        // A null record is accepted and leaves the model as the default constructor does, with no
        // text and a null icon.
        if (tip) {
            text_ = tip->getText();
            icon_ = tip->getIcon();
        }
    }
    const std::optional<std::string>& text() const override { return text_; }
    void setText(std::optional<std::string> value) override { text_ = std::move(value); }
    std::shared_ptr<records::IPIcon> icon() const override { return icon_; }
    void setIcon(std::shared_ptr<records::IPIcon> value) override { icon_ = std::move(value); }

private:
    std::optional<std::string> text_;
    // Shared with whoever else holds it: a change inside the icon is seen by all holders.
    std::shared_ptr<records::IPIcon> icon_;
};

}  // namespace services::modelService::models
