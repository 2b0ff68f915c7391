#pragma once
#include <memory>

#include "platform/base/Value.hpp"
#include "services/modelService/interfaces/IEditableModels.hpp"

namespace services::modelService::models::editable {

// The base of the editable models: the placement list, shared (not copied)
// by every container entry it builds.
class EditableModel : public virtual interfaces::IEditableModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models.editable::EditableModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::shared_ptr<records::IPContainerEntry> toAMFObject() override;
    std::shared_ptr<records::IPIsoPosition> addIsoPosition(std::shared_ptr<records::IPIsoPosition> position = nullptr) override;
    std::shared_ptr<records::IP2dPosition> add2dPosition(std::shared_ptr<records::IP2dPosition> position = nullptr) override;
    const std::shared_ptr<platform::base::Array>& properties() const { return properties_; }

protected:
    // A new container entry of the model with this model's placement list.
    std::shared_ptr<records::IPContainerEntry> entryOf(const std::shared_ptr<records::IPModel>& model) const;
    // The entries the children build now, in order: a room's or a view's
    // contents.
    template <class Children>
    static std::shared_ptr<platform::base::Array> entriesOf(const Children& children) {
        auto contents = std::make_shared<platform::base::Array>();
        contents->reserve(children.size());
        for (const auto& child : children) contents->push_back(platform::base::Value(child->toAMFObject()));
        return contents;
    }

    std::shared_ptr<platform::base::Array> properties_ = std::make_shared<platform::base::Array>();
};

}  // namespace services::modelService::models::editable
