#pragma once
#include <memory>
#include <vector>

#include "gameBase/views/ScreenView.hpp"

namespace gameBase::views {

// The instruction pages on the game's clip "instructions": the clip's
// children "instructionsPage1", "instructionsPage2", … shown one at a time
// with next and previous buttons, the ZuzeRodi rate written into the texts,
// and "Back To Main Menu".
class InstructionsView : public ScreenView {
public:
    static constexpr double WEB_NEXT_PREV_BUTTONS_Y = 430;

    InstructionsView(interfaces::IScreenProxy* controller,
                     const platform::display::DisplayObjectPtr& screenAsset,
                     ServiceAggregation* serviceAggregation);
    ~InstructionsView() override;

    // Sends "GameBaseEvent.INSTRUCTIONS_CLOSE_BUTTON_CLICKED".
    void closeScreenHandler(platform::events::Event& event) override;
    void destroy() override;

    int currentIndex() const { return _currentIndex; }
    const std::vector<platform::display::DisplayObjectPtr>& instructionsPages() const { return _instructionsPages; }
    const std::shared_ptr<componenets::UISimpleButton>& previousButton() const { return _previousButton; }
    const std::shared_ptr<componenets::UISimpleButton>& nextButton() const { return _nextButton; }
    void nextPage(platform::events::Event& event);
    void previousPage(platform::events::Event& event);

private:
    static ScreenDescription describe(InstructionsView* self, ServiceAggregation* serviceAggregation);
    // The pages, their texts and the page buttons; before the base's layout.
    void layOutPages();
    void setCopy();
    void setNextPreviousButtonLayout();
    void renderCurrentPageIndex();

    std::shared_ptr<componenets::UISimpleButton> _previousButton;
    std::shared_ptr<componenets::UISimpleButton> _nextButton;
    // Each page button's release handler, held while the view has the button.
    platform::events::HeldListener _previousRelease;
    platform::events::HeldListener _nextRelease;
    int _buttonPadding = 0;
    int _currentIndex = 0;
    std::vector<platform::display::DisplayObjectPtr> _instructionsPages;
};

}  // namespace gameBase::views
