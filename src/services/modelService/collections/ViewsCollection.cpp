/*
 * Keeps view models in step with the server, one per view descriptor id. View records from a
 * user's contents, medallion results and server events end in getViewById, which finds the model
 * or makes it, so callers need not create a view before feeding it. Container events go to the
 * model of the view they target, and launcher events go to the dock view.
 */
#include "services/modelService/collections/ViewsCollection.hpp"

#include "services/modelService/ModelServiceConstants.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPContainerEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPViewLauncherEvent.hpp"

namespace services::modelService::collections {

using platform::base::Value;
namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;

namespace {
// Decides which type getViewById builds. The casts to DockViewModel in this class rely on their
// ids being listed here.
bool isDock(int32_t id) {
    return id == ModelServiceConstants::DOCK_VIEW || id == ModelServiceConstants::MEDALLION_MY_PETS_VIEW;
}
}  // namespace

models::ViewModelPtr ViewsCollection::modelOf(int32_t id) const {
    return platform::base::objectPointerCast<models::ViewModel>(getNotTypedItemByIndex(id));
}

void ViewsCollection::updateOnAMFResponse(const std::vector<std::shared_ptr<records::IPContainerEntry>>& entries) {
    for (const auto& entry : entries)
        if (auto view = entry ? Value(entry->getEntry()).asRefOf<records::IPView>() : nullptr) addOrUpdateView(view);
}

// The caller has ruled out a null view. A view seen for the first time gets its model here,
// through getViewById.
void ViewsCollection::addOrUpdateView(const std::shared_ptr<records::IPView>& view) {
    getViewById(view->getDescriptorId())->setData(view);
}

void ViewsCollection::updateDockViewOnMedallions(const Value& result, bool isGetMedallionsCall) {
    auto view = transport::AMFObjectFactory::newPView();
    view->setDescriptorId(ModelServiceConstants::MEDALLION_MY_PETS_VIEW);
    auto contents = std::make_shared<platform::base::Array>();
    size_t count = 0;
    if (result.isArray()) {
        count = result.size();
        for (size_t i = 0; i < result.size(); ++i) {
            auto medallion = result.at(i).asRefOf<records::IPMedallion>();
            if (!medallion) continue;
            auto entry = transport::AMFObjectFactory::newPContainerEntry();
            entry->setEntry(platform::base::objectPointerCast<records::IPModel>(medallion));
            contents->push_back(Value(entry));
        }
    }
    view->setContents(contents);
    auto dock = std::dynamic_pointer_cast<models::DockViewModel>(getViewById(ModelServiceConstants::MEDALLION_MY_PETS_VIEW));
    dock->setData(view, false);
    if (isGetMedallionsCall) {
        dock->incrementPageToRequestCount();
        // An empty page marks the end of the list: 12 medallions give false, so more pages may
        // follow, and a count of 0 gives true. The count is taken before elements of other types
        // are skipped, and a result that is no array counts as 0.
        dock->setHaveAllItems(count == 0);
    }
}

void ViewsCollection::updateOnAMFEvents(const Value& events) {
    if (!events.isArray()) return;
    for (size_t i = 0; i < events.size(); ++i) {
        Value e = events.at(i);
        if (e.asRefOf<ev::IPContainerEvent>()) {
            handleContainerEvent(e);
        } else if (e.asRefOf<ev::IPViewLauncherEvent>()) {
            if (auto dock = std::dynamic_pointer_cast<models::DockViewModel>(getViewById(ModelServiceConstants::DOCK_VIEW)))
                dock->handlePViewLauncherEvent(e);
        }
    }
}

void ViewsCollection::handleContainerEvent(const Value& event) {
    auto container = event.asRefOf<ev::IPContainerEvent>();
    auto view = container ? Value(container->getTarget()).asRefOf<records::IPView>() : nullptr;
    // The page player's own view: its changes go to the page through the bridge.
    if (!view || view->getDescriptorId() == ModelServiceConstants::DOCK_VIEW_MAP_STUFF) return;
    getViewById(view->getDescriptorId())->updateOnAMFEvent(event);
}

models::ViewModelPtr ViewsCollection::getViewById(int32_t id) {
    if (auto found = modelOf(id)) return found;
    models::ViewModelPtr made;
    if (isDock(id)) made = std::make_shared<models::DockViewModel>();
    else made = std::make_shared<models::ViewModel>();
    // Set before addItem, so the model does not enter the collection without its id.
    made->setId(id);
    addItem(made);
    return made;
}

void ViewsCollection::clear(bool ifPoolDisposedItems) {
    // Has to come before the base call, which empties the list this loop walks.
    for (const auto& item : item_a)
        if (auto view = platform::base::objectPointerCast<models::ViewModel>(item)) view->clear();
    AbstractCollection::clear(ifPoolDisposedItems);
}

}  // namespace services::modelService::collections
