#include "services/modelService/collections/ViewsCollection.hpp"

#include "services/modelService/ModelServiceConstants.hpp"

namespace services::modelService::collections {

void ViewsCollection::updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPContainerEntry>>&) {}
void ViewsCollection::updateDockViewOnMedallions(const platform::base::Value&, bool) {}
void ViewsCollection::updateOnAMFEvents(const platform::base::Value&) {}
void ViewsCollection::handleContainerEvent(const platform::base::Value&) {}

models::ViewModelPtr ViewsCollection::getViewById(int32_t id) {
    if (auto found = platform::base::objectPointerCast<models::ViewModel>(getNotTypedItemByIndex(id))) return found;
    models::ViewModelPtr made;
    if (id == ModelServiceConstants::DOCK_VIEW || id == ModelServiceConstants::MEDALLION_MY_PETS_VIEW)
        made = std::make_shared<models::DockViewModel>();
    else
        made = std::make_shared<models::ViewModel>();
    made->setId(id);
    addItem(made);
    return made;
}

void ViewsCollection::clear(bool ifPoolDisposedItems) {
    for (const auto& item : item_a)
        if (auto view = platform::base::objectPointerCast<models::ViewModel>(item)) view->clear();
    AbstractCollection::clear(ifPoolDisposedItems);
}

}  // namespace services::modelService::collections
