#pragma once
#include <memory>

#include "platform/base/Value.hpp"
#include "services/modelService/abstract/ModelWithId.hpp"
#include "services/modelService/interfaces/IViewModels.hpp"

namespace services::modelService::models {

// One server view by its descriptor id, keeping the last record applied.
class ViewModel : public abstract::ModelWithId, public virtual interfaces::IViewModel {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::ViewModel";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    virtual void setData(const std::shared_ptr<records::IPView>& view, bool sortByNameRequired = true);
    // A plain view ignores server container events.
    virtual void updateOnAMFEvent(const platform::base::Value& event);
    interfaces::IEditableViewModelPtr getEditableViewModel() const override;
    bool locked() const;
    // Empties the record's contents.
    virtual void clear();
    const std::shared_ptr<records::IPView>& view() const { return view_; }

protected:
    std::shared_ptr<records::IPView> view_;
};

using ViewModelPtr = std::shared_ptr<ViewModel>;

}  // namespace services::modelService::models
