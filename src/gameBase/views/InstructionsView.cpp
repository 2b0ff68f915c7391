#include "gameBase/views/InstructionsView.hpp"

namespace gameBase::views {

InstructionsView::InstructionsView(controllers::ScreenController* controller,
                                   std::shared_ptr<platform::display::DisplayObjectContainer> screenAsset,
                                   ServiceAggregation* serviceAggregation)
    : ScreenView(controller, std::move(screenAsset), serviceAggregation) {
    _kind = Kind::Instructions;
    createLayout();
}

InstructionsView::~InstructionsView() = default;

void InstructionsView::createLayout() { ScreenView::createLayout(); }
void InstructionsView::closeScreenHandler(platform::events::Event&) {}
void InstructionsView::destroy() { ScreenView::destroy(); }
void InstructionsView::nextPage(platform::events::Event&) {}
void InstructionsView::previousPage(platform::events::Event&) {}
void InstructionsView::setCopy() {}
void InstructionsView::setNextPreviousButtonLayout() {}
void InstructionsView::renderCurrentPageIndex() {}

}  // namespace gameBase::views
