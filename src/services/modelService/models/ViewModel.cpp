#include "services/modelService/models/ViewModel.hpp"

#include "services/modelService/models/editable/EditableViewModel.hpp"

namespace services::modelService::models {

void ViewModel::setData(const std::shared_ptr<records::IPView>& view, bool) {
    view_ = view;
    if (view_) _id = view_->getDescriptorId();
}

void ViewModel::updateOnAMFEvent(const platform::base::Value&) {}

interfaces::IEditableViewModelPtr ViewModel::getEditableViewModel() const {
    auto editable = std::make_shared<editable::EditableViewModel>();
    editable->setDescriptorId(id());
    return editable;
}

bool ViewModel::locked() const { return view_ ? view_->getLocked() : false; }

void ViewModel::clear() {
    if (view_ && view_->getContents()) view_->getContents()->clear();
}

}  // namespace services::modelService::models
