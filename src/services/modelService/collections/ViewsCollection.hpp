#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/modelService/abstract/AbstractCollection.hpp"
#include "services/modelService/interfaces/IViewModels.hpp"
#include "services/modelService/models/DockViewModel.hpp"
#include "services/modelService/models/ViewModel.hpp"

namespace services::modelService::collections {

// One model per server view descriptor id: dock views for 15 and 4170,
// plain views for every other id.
class ViewsCollection : public abstract::AbstractCollection, public virtual interfaces::IViewsCollection {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.collections::ViewsCollection";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // View entries of a user's contents.
    void updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPContainerEntry>>& entries);
    void updateDockViewOnMedallions(const platform::base::Value& result, bool isGetMedallionsCall);
    void updateOnAMFEvents(const platform::base::Value& events);
    void handleContainerEvent(const platform::base::Value& event);
    // The model of the id, made (and added) when missing.
    models::ViewModelPtr getViewById(int32_t id);
    // Each model's clear(), then the collection is emptied.
    void clear(bool ifPoolDisposedItems = false) override;

private:
    void addOrUpdateView(const std::shared_ptr<records::IPView>& view);
    models::ViewModelPtr modelOf(int32_t id) const;
};

}  // namespace services::modelService::collections
