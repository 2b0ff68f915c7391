/*
 * Builds the panel, message and button once in the constructor and leaves their placement to
 * layout(), which has to run before the view is shown properly and again whenever the screen's
 * size changes. The parts are placed in the panel's own unscaled units, then the view is scaled
 * and moved as a whole, so their proportions hold. A press only runs the callback; taking the view
 * off the display is left to the owner.
 */
#include "standAloneGames/LoadFailedView.hpp"

#include <algorithm>

#include "platform/display/Events.hpp"

namespace standAloneGames {

using platform::display::TextField;
using platform::display::TextFormat;

namespace {
constexpr double PANEL_WIDTH = 560;
constexpr double PANEL_HEIGHT = 220;
constexpr double BUTTON_WIDTH = 180;
constexpr double BUTTON_HEIGHT = 52;

std::shared_ptr<TextField> plainText(const std::string& font, double size, uint32_t color, const std::string& text) {
    auto field = std::make_shared<TextField>();
    field->setMultiline(true);
    field->setWordWrap(false);
    // The field sizes itself to its text, so the width and height that layout() reads are the
    // text's own.
    field->setAutoSize(platform::display::TextFieldAutoSize::CENTER);
    TextFormat format(font.empty() ? std::string("_sans") : font, size, color);
    format.align = "center";
    field->setDefaultTextFormat(format);
    field->selectable = false;
    field->mouseEnabled = false;
    field->setText(text);
    return field;
}
}  // namespace

LoadFailedView::LoadFailedView(const std::string& font, std::function<void()> onRetry) : onRetry_(std::move(onRetry)) {
    panel_ = std::make_shared<platform::display::Shape>();
    panel_->graphics().beginFill(0x062E45, 0.88);
    panel_->graphics().drawRoundRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT, 28, 28);
    panel_->graphics().endFill();
    addChild(panel_);

    message_ = plainText(font, 26, 0xFFFFFF, MESSAGE);
    addChild(message_);

    button_ = std::make_shared<platform::display::Sprite>();
    button_->graphics().beginFill(0xF5A623);
    button_->graphics().drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, 20, 20);
    button_->graphics().endFill();
    button_->buttonMode = true;
    button_->mouseChildren = false;
    label_ = plainText(font, 26, 0x062E45, RETRY_LABEL);
    button_->addChild(label_);
    addChild(button_);

    clickListener_ = platform::events::Listener::bind(this, &LoadFailedView::onRetryClick);
    button_->addEventListener(platform::display::MouseEvent::CLICK, clickListener_);
}

// retryButton() hands out shared ownership, so the button may outlive the view; a press must not
// reach the dead view then.
LoadFailedView::~LoadFailedView() {
    button_->removeEventListener(platform::display::MouseEvent::CLICK, clickListener_);
}

void LoadFailedView::layout(double screenWidth, double screenHeight) {
    double gap = 24;
    double contentHeight = message_->height() + gap + BUTTON_HEIGHT;
    // Message and button are centred as one block. A message 60 high gives 60 + 24 + 52 = 136, so
    // the top is (220 - 136) / 2 = 42 and the button's y is 126.
    double top = (PANEL_HEIGHT - contentHeight) / 2;
    message_->setX((PANEL_WIDTH - message_->width()) / 2);
    message_->setY(top);
    button_->setX((PANEL_WIDTH - BUTTON_WIDTH) / 2);
    button_->setY(top + message_->height() + gap);
    label_->setX((BUTTON_WIDTH - label_->width()) / 2);
    label_->setY((BUTTON_HEIGHT - label_->height()) / 2);
    // Smaller screens get a smaller panel; it never grows past its size.
    double scale = std::min({1.0, screenWidth * 0.9 / PANEL_WIDTH, screenHeight * 0.9 / PANEL_HEIGHT});
    // A screen with no size yet would shrink the view to nothing.
    if (scale <= 0) scale = 1;
    setScale(scale);
    setX(std::max(0.0, (screenWidth - PANEL_WIDTH * scale) / 2));
    setY(std::max(0.0, (screenHeight - PANEL_HEIGHT * scale) / 2));
}

void LoadFailedView::onRetryClick(platform::events::Event&) {
    // Calling an empty std::function would throw.
    if (onRetry_) onRetry_();
}

}  // namespace standAloneGames
