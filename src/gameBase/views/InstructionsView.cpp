/*
 * Shows numbered instruction pages one at a time on top of the base screen. The constructor
 * collects the pages, fills in their texts and makes the page buttons, then calls the base's
 * createLayout(), which fits the clip and puts it beneath what has been added so far. After that
 * _currentIndex is the state that moves: a page button changes it, and renderCurrentPageIndex()
 * turns it into visible pages and buttons. Closing just sends an event; destroy() takes the view
 * apart, its own handlers first and the base's parts last.
 */
#include "gameBase/views/InstructionsView.hpp"

#include <algorithm>
#include <cmath>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "gameBase/events/InstructionScreenEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/utils/ButtonCreator.hpp"
#include "gameBase/utils/TextUtil.hpp"
#include "platform/display/Events.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase::views {

using platform::display::DisplayObjectContainer;
using platform::display::TextField;
using Names = enums::AssetNames;

// describe() receives this before the base is built, which works because the button's handler
// merely stores the pointer and follows it at a click.
InstructionsView::InstructionsView(interfaces::IScreenProxy* controller,
                                   const platform::display::DisplayObjectPtr& screenAsset,
                                   ServiceAggregation* serviceAggregation)
    : ScreenView(controller, screenAsset, serviceAggregation, describe(this, serviceAggregation)) {
    // Comes before createLayout(), which inserts the clip at child index 0 and so leaves the page
    // buttons added here above it.
    layOutPages();
    createLayout();
}

// Back To Main Menu, a little smaller and lower than the base's; the close
// button off a device.
ScreenDescription InstructionsView::describe(InstructionsView* self, ServiceAggregation* serviceAggregation) {
    ScreenDescription d;
    d.fontScale = BACK_TO_MAIN_MENU_FONT_SCALE_ADJUSTMENT;
    d.gapYScale = START_INSTRUCTIONS_OFFSET_SCALE_ADJUSTMENT;
    d.bottomOffsetScale = START_INSTRUCTIONS_OFFSET_SCALE_ADJUSTMENT;
    d.buttons.push_back({"Back To Main Menu", [self](platform::events::Event& e) { self->closeScreenHandler(e); }});
    // Taken from the argument, because the base's own link to the services is not set up yet when
    // this runs.
    auto* device = serviceAggregation ? serviceAggregation->deviceDataService() : nullptr;
    // With no services or no device service the screen counts as off a device and gets the close
    // button.
    d.closeButton = !(device && device->isDevice());
    return d;
}

InstructionsView::~InstructionsView() = default;

void InstructionsView::layOutPages() {
    if (screenAsset()) {
        // Pages are found by number from 1 up to the first gap: with pages 1, 2 and 4 in the clip,
        // two are collected.
        for (int n = 1;; ++n) {
            auto page = screenAsset()->getChildByName(Names::INSTRUCTIONS_PAGE_ASSET_ID + std::to_string(n));
            if (!page) break;
            _instructionsPages.push_back(page);
        }
        setCopy();
        // setNextPreviousButtonLayout() reads this, so it is set first; a screen 960 wide gives
        // 96.
        _buttonPadding = int(screenWidth() * 0.1);
        if (_instructionsPages.size() >= 2) setNextPreviousButtonLayout();
        renderCurrentPageIndex();
    }
}

void InstructionsView::setCopy() {
    auto reward = serviceAggregation() ? serviceAggregation()->rewardData() : nullptr;
    double ratio = reward ? reward->getZuzerodiRatio() : 0;
    // The ratio is ZuzeRodi per point, so its inverse is the points for one: 0.05 gives 20. A zero
    // or non-finite ratio, or no reward data, gives 0 instead of a division by zero.
    double pointsPerZuzeRodi = ratio != 0 && std::isfinite(ratio) ? std::round(1 / ratio) : 0;
    if (auto bottom = childAs<TextField>(screenAsset().get(), Names::INSTRUCTIONS_BOTTOM_TEXT_ASSET_ID)) {
        utils::TextUtil::setEmbededPomarlyMediumFont(bottom.get());
        utils::TextUtil::substitutePatternWithZuzeRodiValueInTextFiled(bottom.get(), pointsPerZuzeRodi);
    }
    if (auto top = childAs<TextField>(screenAsset().get(), Names::INSTRUCTIONS_TOP_TEXT_ASSET_ID)) {
        utils::TextUtil::setEmbededPomarlyMediumFont(top.get());
        utils::TextUtil::substitutePatternWithZuzeRodiValueInTextFiled(top.get(), 0);
    }
    for (auto& page : _instructionsPages) {
        auto* container = dynamic_cast<DisplayObjectContainer*>(page.get());
        for (const char* cellName : {Names::INSTRUCTIONS_TEXT_CLIP0_ID, Names::INSTRUCTIONS_TEXT_CLIP1_ID}) {
            auto cell = childAs<DisplayObjectContainer>(container, cellName);
            if (!cell) continue;
            // A text that a cell lacks comes through as null, which setPomarlyFont() skips.
            for (const char* textName :
                 {Names::INSTRUCTIONS_CELL_TEXT_ID, Names::INSTRUCTIONS_CELL_TEXT2_ID, Names::INSTRUCTIONS_CELL_TEXT3_ID})
                setPomarlyFont(childAs<TextField>(cell.get(), textName).get());
        }
    }
}

void InstructionsView::setNextPreviousButtonLayout() {
    // The factory attaches each handler to its button's release.
    platform::events::Listener previous = [this](platform::events::Event& e) { previousPage(e); };
    platform::events::Listener next = [this](platform::events::Event& e) { nextPage(e); };
    _previousButton = utils::ButtonCreator::createNextPreviousButton(true, nullptr, previous);
    _nextButton = utils::ButtonCreator::createNextPreviousButton(false, nullptr, next);
    // Holds the very handler given to the factory, so that clearing the held listener in destroy()
    // takes that one off the button.
    _previousRelease = {_previousButton, platform::display::MouseEvent::MOUSE_UP, previous};
    _nextRelease = {_nextButton, platform::display::MouseEvent::MOUSE_UP, next};
    auto* device = serviceAggregation() ? serviceAggregation()->deviceDataService() : nullptr;
    bool onDevice = device && device->isDevice();
    if (onDevice) {
        // The side is 15% of the shorter screen edge, the same in both orientations: 96 on 640 by
        // 960.
        int side = int(std::min(screenWidth(), screenHeight()) * 0.15);
        _nextButton->setWidth(side);
        _previousButton->setWidth(side);
        // Width was set alone, so the vertical scale is matched to it to keep the button's
        // proportions.
        _nextButton->setScaleY(_nextButton->scaleX());
        _previousButton->setScaleY(_nextButton->scaleX());
    }
    _nextButton->setX(screenWidth() - _nextButton->width() - _buttonPadding);
    _previousButton->setX(_buttonPadding);
    double y = onDevice ? screenHeight() - _nextButton->height() - 20 * buttonScale() : WEB_NEXT_PREV_BUTTONS_Y;
    _nextButton->setY(y);
    _previousButton->setY(y);
    addChild(_previousButton);
    addChild(_nextButton);
}

void InstructionsView::renderCurrentPageIndex() {
    // Everything is hidden first, so at most one page shows, and none if the index is out of
    // range.
    for (auto& page : _instructionsPages) page->setVisible(false);
    int count = int(_instructionsPages.size());
    if (_currentIndex >= 0 && _currentIndex < count) _instructionsPages[_currentIndex]->setVisible(true);
    if (count >= 2 && _previousButton && _nextButton) {
        // Hiding a button at its end is what keeps presses within range, as the page methods don't
        // clamp. With three pages, index 0 shows just next, 1 shows both and 2 just previous.
        _previousButton->setVisible(_currentIndex > 0);
        _nextButton->setVisible(_currentIndex < count - 1);
    }
}

void InstructionsView::nextPage(platform::events::Event&) {
    ++_currentIndex;
    renderCurrentPageIndex();
}

void InstructionsView::previousPage(platform::events::Event&) {
    --_currentIndex;
    renderCurrentPageIndex();
}

// Both Back To Main Menu and the base's round close button end up here. The view stays as it is;
// whoever hears the event decides what follows.
void InstructionsView::closeScreenHandler(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<events::InstructionScreenEvent>(events::InstructionScreenEvent::CLOSE_BUTTON_CLICKED));
}

void InstructionsView::destroy() {
    // The handlers capture this, so they come off before the buttons are let go. The base goes
    // last, since it puts the clip's children back and drops the clip.
    _previousRelease = {};
    _nextRelease = {};
    _previousButton.reset();
    _nextButton.reset();
    _instructionsPages.clear();
    ScreenView::destroy();
}

}  // namespace gameBase::views
