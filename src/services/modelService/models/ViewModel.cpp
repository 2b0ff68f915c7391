#include "services/modelService/models/ViewModel.hpp"

namespace services::modelService::models {

void ViewModel::setData(const std::shared_ptr<records::IPView>& view, bool) {
    view_ = view;
    if (view_) _id = view_->getDescriptorId();
}
void ViewModel::updateOnAMFEvent(const platform::base::Value&) {}
interfaces::IEditableViewModelPtr ViewModel::getEditableViewModel() const { return nullptr; }
bool ViewModel::locked() const { return view_ ? view_->getLocked() : false; }
void ViewModel::clear() {}

}  // namespace services::modelService::models
