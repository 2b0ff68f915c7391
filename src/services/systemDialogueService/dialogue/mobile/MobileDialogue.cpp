/*
 * Builds the whole device box in its constructor: background, message or supplied content, button
 * row and icon frame, added in that order so that later parts lie over earlier ones. Layout is
 * done at scale 1 with the message or content at the origin; scaling and centring come last
 * because they measure the finished box. A CLOSE event from the callback handler reaches
 * onClose(), which asks the service to remove the box. destruct() then cuts the ties to handler,
 * service and parameters, and may be called repeatedly.
 */
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"

#include <algorithm>
#include <cmath>

#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/systemDialogueService/constants/MobileConstant.hpp"
#include "services/systemDialogueService/dialogue/ButtonSet.hpp"
#include "services/systemDialogueService/dialogue/Symbols.hpp"

namespace services::systemDialogueService::dialogue::mobile {

namespace display = platform::display;
using constants::MobileConstant;

MobileDialogue::MobileDialogue(core::interfaces::ICore* core, SystemDialogueService* service, std::string prompt,
                               uint32_t popupType, uint32_t modalType, DialogueParamsPtr params, std::string,
                               std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon,
                               display::DisplayObjectPtr content)
    : DialogueBase(QUALIFIED_NAME, IconHandler::WindowKind::Device, core, std::move(icon), std::move(content),
                   std::move(prompt), popupType, modalType),
      service_(service),
      params_(std::move(params)),
      callbackHandler_(std::make_shared<CallbackHandlerClass>()) {
    callbackHandler_->init(params_);
    callbackHandler_->addEventListener(CallbackHandlerClass::CLOSE, closeListener_);

    // 1. The background.
    background_ = newSymbol(BACKGROUND_SYMBOL);
    // An empty sprite stands in for a missing symbol, so the geometry code below can use
    // background_ without null checks.
    if (!background_) background_ = std::make_shared<display::Sprite>();
    addChild(background_);

    // 2. The message or the content, and the background around it.
    if (!content_) {
        // The field wraps at a fixed width and sizes itself, so the height read for the background
        // below is that of the wrapped text.
        message_ = styledTextField(MobileConstant::MESSAGE_FONT_SIZE, MobileConstant::FONT_COLOUR, "center",
                                   MobileConstant::MESSAGE_TEXT_WIDTH, true, true, true);
        message_->setMultiline(true);
        message_->setText(prompt_);
        message_->setX(0);
        message_->setY(0);
        addChild(message_);
        // The message stays at the origin and the background starts at negative coordinates, which
        // is why the box's own bounds do not begin at 0. The bottom has its own padding value.
        placeBackground(-MobileConstant::MESSAGE_PADDING, -MobileConstant::MESSAGE_PADDING,
                        message_->width() + 2 * MobileConstant::MESSAGE_PADDING,
                        message_->height() + MobileConstant::MESSAGE_PADDING + MobileConstant::MESSAGE_PADDING_BOTTOM);
    } else {
        content_->setX(0);
        content_->setY(0);
        if (content_->width() > MobileConstant::MESSAGE_TEXT_WIDTH) {
            // Both axes get the same factor, so proportions hold: content twice as wide as the
            // limit is halved in width and height. It multiplies the present scale, keeping any
            // scaling the content came with. Narrower content is not enlarged.
            const double s = MobileConstant::MESSAGE_TEXT_WIDTH / content_->width();
            content_->setScaleX(content_->scaleX() * s);
            content_->setScaleY(content_->scaleY() * s);
        }
        addChild(content_);
        placeBackground(-MobileConstant::BORDER_LEFT, -MobileConstant::BORDER_TOP,
                        content_->width() + MobileConstant::BORDER_LEFT + MobileConstant::BORDER_RIGHT,
                        content_->height() + MobileConstant::BORDER_TOP + MobileConstant::BORDER_BOTTOM);
    }

    // 3. The buttons, in a row centred on the background, reaching a little
    // below its bottom edge.
    buttonRow_ = std::make_shared<display::Sprite>();
    double x = 0;
    for (const auto& spec : buttonSet(popupType_, params_)) {
        auto button = std::make_shared<BasicButton>(spec.label);
        // The name carries the button's kind, the same value the callback handler is given for it.
        button->setName(spec.kind);
        button->setX(x);
        x += button->width() + MobileConstant::GAP_BETWEEN_BUTTONS;
        buttonRow_->addChild(button);
        callbackHandler_->addButtonListener(popupType_, spec.kind, button);
        buttons_.push_back(button);
    }
    const double bgX = background_->x(), bgY = background_->y();
    const double bgW = background_->width(), bgH = background_->height();
    // The row can be centred only now, since its width comes from the buttons added above. With a
    // background at -20 that is 400 wide and a row of 300, x becomes -20 + (400 - 300) / 2 = 30.
    buttonRow_->setX(bgX + (bgW - buttonRow_->width()) / 2);
    buttonRow_->setY(bgY + bgH - buttonRow_->height() + MobileConstant::BACKGROUND_SHADOW_HEIGHT);
    addChild(buttonRow_);

    // 4. The icon frame on the background's top edge.
    iconFrame_ = newClip(ICON_FRAME_SYMBOL);
    if (iconFrame_) {
        iconFrame_->setX(bgX + (bgW - iconFrame_->width()) / 2);
        iconFrame_->setY(bgY);
        addChild(iconFrame_);
        if (auto holder = childClip(iconFrame_, "iconHolder")) iconHandler_->addIconToPopupWindow(holder, 2);
    }

    // 5. Scaled to the screen and centred.
    scaleWindow();
    centerWindow();
    initialized_ = true;
}

// Releases the handler here too, for a box that is destroyed without destruct() having run;
// closeListener_ is bound to this object.
MobileDialogue::~MobileDialogue() {
    if (callbackHandler_) callbackHandler_->release(closeListener_, popupType_, buttons_);
}

// Tries to fit the background as a nine-part frame first. A background that is no container, or
// that the fit turns down, is stretched as a whole by width and height instead.
void MobileDialogue::placeBackground(double x, double y, double width, double height) {
    background_->setX(x);
    background_->setY(y);
    auto* frame = dynamic_cast<display::DisplayObjectContainer*>(background_.get());
    if (!frame || !NinePartFrame::fit(*frame, width, height)) {
        background_->setWidth(width);
        background_->setHeight(height);
    }
}

void MobileDialogue::addIcon(const std::string&, double, double, double) {
    if (!iconFrame_) return;
    if (auto holder = childClip(iconFrame_, "iconHolder")) iconHandler_->addIconToPopupWindow(holder, 2);
}

// Picks the largest scale at which the box stays within its share of both screen width and height.
// For a box of 400 by 300 and an allowed area of 800 by 450, the factors are 2 and 1.5, so 1.5 is
// used. Without a device data service the landscape shares apply.
void MobileDialogue::scaleWindow() {
    // Back to scale 1 first, because width() and height() include the present scale and a second
    // call would otherwise measure an already scaled box.
    setScaleX(1);
    setScaleY(1);
    const bool landscape = !ServiceUtilityAccessor::DEVICE_DATA_SERVICE ||
                           ServiceUtilityAccessor::DEVICE_DATA_SERVICE->isLandscapeOrientation();
    const double shareW = landscape ? MobileConstant::MAX_SCALE_LANDSCAPE_PERCENT_WIDTH
                                    : MobileConstant::MAX_SCALE_PORTRAIT_PERCENT_WIDTH;
    const double shareH = landscape ? MobileConstant::MAX_SCALE_LANDSCAPE_PERCENT_HEIGHT
                                    : MobileConstant::MAX_SCALE_PORTRAIT_PERCENT_HEIGHT;
    const double w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    const double scale = std::min(screenWidth() * shareW / w, screenHeight() * shareH / h);
    // Written as a negation so that a NaN is rejected along with zero and negative values; the box
    // then stays at scale 1.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    setScaleX(scale);
    setScaleY(scale);
    // The message grows by a few pixels so that its last line is not cut
    // off when drawn scaled.
    for (int i = 0; i < numChildren(); ++i) {
        if (auto field = std::dynamic_pointer_cast<display::TextField>(getChildAt(i))) {
            // Self-sizing must be off before the size is set, or the field would go back to the
            // size of its text. At scale 1.5 the growth is ceil(1.5) = 2 in each direction.
            field->setAutoSize(display::TextFieldAutoSize::NONE);
            const double grow = std::ceil(scale);
            field->setWidth(std::ceil(field->width()) + grow);
            field->setHeight(std::ceil(field->height()) + grow);
            break;
        }
    }
}

// Bounds are taken in the box's own unscaled space, so both size and offset are multiplied by the
// scale. On a screen 1000 wide, with bounds.x = -20, width 400 and scale 2, x is (1000 - 800) / 2
// + 40 = 140, which puts the visible left edge at 100. Call it after scaleWindow(), as it relies
// on the final scale.
void MobileDialogue::centerWindow() {
    const auto bounds = getBounds(this);
    const double s = scaleX();
    setX(std::floor((screenWidth() - bounds.width * s) / 2 - bounds.x * s));
    setY(std::floor((screenHeight() - bounds.height * s) / 2 - bounds.y * s));
}

void MobileDialogue::onClose(platform::events::Event&) {
    // Holds the box alive to the end of this handler, even if the service drops its last reference
    // during the removal.
    auto self = shared_from_this();
    if (service_) service_->removeDialogWindow(this);
}

void MobileDialogue::destruct() {
    if (destructed_) return;
    destructed_ = true;
    if (callbackHandler_) callbackHandler_->release(closeListener_, popupType_, buttons_);
    // From here on a late onClose() does nothing, because it checks this pointer.
    service_ = nullptr;
    emptyDialogueParams(params_);
    if (background_) background_->removeFromParent();
    removeChildren();
}

}  // namespace services::systemDialogueService::dialogue::mobile
