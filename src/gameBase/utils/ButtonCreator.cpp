/*
 * Builds text and skin buttons and places some of them by the size of the game area. Both kinds of
 * text button start in makeTextButton; one then gets a click handler, while the other is only a
 * model that is drawn in three states to make textures. The skin buttons take four skins each and
 * share finishSimpleButton for parent and handler. The layout functions ask the access point for
 * size and device flag on every call, so a button has to be laid out again after the area's size
 * changes.
 */
#include "gameBase/utils/ButtonCreator.hpp"

#include <algorithm>
#include <cmath>

#include "gameBase/componenets/TextButtonObject.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/enum/EmbeddedSkins.hpp"
#include "gameBase/utils/BitmapUtil.hpp"
#include "gameBase/utils/SkinUtil.hpp"
#include "platform/display/Events.hpp"
#include "platform/gpu/Button.hpp"
#include "platform/gpu/Texture.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"

namespace gameBase::utils {

using Skins = enums::EmbeddedSkins;

namespace {

// The label is placed inside markup, so its special characters must not be read as tags: "A<B"
// becomes "A&lt;B". Each source character is handled once, so the "&" of an inserted entity is not
// escaped again.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Steps shared by the classic and the GPU text button: skins, label, size.
std::shared_ptr<componenets::TextButton> makeTextButton(const std::string& label, double buttonScale,
                                                        const std::shared_ptr<componenets::TextButtonObject>& metrics,
                                                        const std::string& upSkinName,
                                                        const std::string& downSkinName) {
    // metrics must not be null: its font size, width and height are read below. buttonScale goes
    // only to the button itself and does not multiply these numbers here.
    auto button = std::make_shared<componenets::TextButton>(metrics, buttonScale);
    button->setUpState(SkinUtil::createButtonSkin(upSkinName));
    if (!downSkinName.empty()) button->setDownState(SkinUtil::createButtonSkin(downSkinName));
    button->setHtmlTextApplyFiltersConvertToBitmap("<font size = '" + std::to_string(metrics->fontSize()) +
                                                   "' color = '#" + ButtonCreator::BUTTON_LABEL_COLOR + "'><b>" +
                                                   escapeHtml(label) + "</b></font>");
    // The fixed width and skin height are set once the skins and the label are in place, and both
    // come from metrics, not from the measured text.
    button->setFixwidth(metrics->width());
    button->setSkinHeight(metrics->height());
    return button;
}

// Into the holder when one is given; the handler on release.
void finishSimpleButton(const std::shared_ptr<componenets::UISimpleButton>& button,
                        platform::display::DisplayObjectContainer* holder, const platform::events::Listener& handler) {
    // Without a holder the button is left without a parent, and the caller has to add it to the
    // display list.
    if (holder) holder->addChild(button);
    button->addEventListener(platform::display::MouseEvent::MOUSE_UP, handler);
}

// Dereferences access, so callers check it for null first. A missing device service counts as not
// being on a device.
bool onDevice(ServiceAggregation* access) {
    auto* device = access->deviceDataService();
    return device && device->isDevice();
}

}  // namespace

std::shared_ptr<componenets::TextButton> ButtonCreator::createUIButton(
    const std::string& label, double buttonScale, const std::shared_ptr<componenets::TextButtonObject>& metrics,
    const platform::events::Listener& clickHandler, const std::string& upSkinName, const std::string& downSkinName) {
    auto button = makeTextButton(label, buttonScale, metrics, upSkinName, downSkinName);
    button->addEventListener(platform::display::MouseEvent::CLICK, clickHandler);
    return button;
}

// The text button made here is a temporary model: it gets no click handler and is released on
// return, while the textures taken from it go into the GPU button. Listeners therefore have to be
// added to the returned button.
std::shared_ptr<platform::gpu::Button> ButtonCreator::createUIGpuButton(
    const std::string& label, double buttonScale, const std::shared_ptr<componenets::TextButtonObject>& metrics,
    const std::string& upSkinName, const std::string& downSkinName) {
    auto button = makeTextButton(label, buttonScale, metrics, upSkinName, downSkinName);
    // Captures the look the button has at the moment of the call, so each call must follow the
    // state change it is meant to record.
    auto texture = [&button] {
        return platform::gpu::Texture::fromBitmapData(BitmapUtil::createBitmapData(*button));
    };
    // The up look has to be taken first, because the two calls below redraw the same button for
    // the down and over states and nothing here sets it back to up.
    auto up = texture();
    button->drawButtonForGpuTexture(platform::display::MouseEvent::MOUSE_DOWN);
    auto down = texture();
    button->drawButtonForGpuTexture(platform::display::MouseEvent::MOUSE_OVER);
    auto over = texture();
    return std::make_shared<platform::gpu::Button>(up, "", down, over);
}

std::shared_ptr<componenets::UISimpleButton> ButtonCreator::createCirclePomarlyCloseButton(
    platform::display::DisplayObjectContainer* buttonHolder, const platform::events::Listener& clickHandler,
    double scaleFactor) {
    // The skins go in as up, over, down, disabled. createButtonSkin returns null for an unknown
    // name, so a missing symbol reaches the constructor as a null skin.
    auto button = std::make_shared<componenets::UISimpleButton>(
        SkinUtil::createButtonSkin(Skins::CLOSE_BUTTON_UP_STATE), SkinUtil::createButtonSkin(Skins::CLOSE_BUTTON_OVER_STATE),
        SkinUtil::createButtonSkin(Skins::CLOSE_BUTTON_DOWN_STATE),
        SkinUtil::createButtonSkin(Skins::CLOSE_BUTTON_DISABLED_STATE));
    finishSimpleButton(button, buttonHolder, clickHandler);
    // Layout overwrites the button's size and position, so changes a caller wants to keep must be
    // made after this function returns.
    setCloseButtonLayout(*button, scaleFactor);
    return button;
}

std::shared_ptr<componenets::UISimpleButton> ButtonCreator::createNextPreviousButton(
    bool isPreviousButton, platform::display::DisplayObjectContainer* buttonHolder,
    const platform::events::Listener& clickHandler) {
    auto skin = SkinUtil::createButtonSkin;
    auto button = isPreviousButton
                      ? std::make_shared<componenets::UISimpleButton>(
                            skin(Skins::PREVIOUS_BUTTON_UP_STATE), skin(Skins::PREVIOUS_BUTTON_OVER_STATE),
                            skin(Skins::PREVIOUS_BUTTON_DOWN_STATE), skin(Skins::PREVIOUS_BUTTON_DISABLED_STATE))
                      : std::make_shared<componenets::UISimpleButton>(
                            skin(Skins::NEXT_BUTTON_UP_STATE), skin(Skins::NEXT_BUTTON_OVER_STATE),
                            skin(Skins::NEXT_BUTTON_DOWN_STATE), skin(Skins::NEXT_BUTTON_DISABLED_STATE));
    finishSimpleButton(button, buttonHolder, clickHandler);
    return button;
}

// Sizes the button, then puts it at the top right with the same margin above and beside it. On a
// device of 1024 × 768 at scaleFactor 1 the width is 0.075 × 1024 = 76.8, the margin trunc(19.2) =
// 19 and x = 1024 - 76.8 - 19 = 928.2. Off a device 31 gives a margin of 15, so an 800 wide area
// puts x at 754. Without an access point the button is returned untouched.
platform::display::DisplayObject& ButtonCreator::setCloseButtonLayout(platform::display::DisplayObject& closeButton,
                                                                      double scaleFactor) {
    auto* access = ServiceAggregation::getInstance();
    if (!access) return closeButton;
    double w = access->width(), h = access->height();
    double margin;
    if (onDevice(access)) {
        // The longer side is used, so turning the screen leaves the button's size unchanged.
        closeButton.setWidth(0.075 * std::max(w, h) * scaleFactor);
        margin = std::trunc(closeButton.width() / 4);
    } else {
        closeButton.setWidth(31 * scaleFactor);
        margin = std::trunc(closeButton.width() / 2);
    }
    // Setting the width settles the horizontal scale; copying it to the vertical one keeps the
    // skin's proportions. The position comes afterwards because x depends on the final width.
    closeButton.setScaleY(closeButton.scaleX());
    closeButton.setX(w - closeButton.width() - margin);
    closeButton.setY(margin);
    return closeButton;
}

// Acts on devices only; elsewhere the button keeps its size and place, and y is ignored. It
// becomes half the area's width and is centred: 800 wide gives a width of 400 and x = 200.
void ButtonCreator::setBottomPomarlyButtonLayout(platform::display::DisplayObject& button, double y) {
    auto* access = ServiceAggregation::getInstance();
    if (!access || !onDevice(access)) return;
    double w = access->width();
    button.setWidth(w / 2);
    button.setScaleY(button.scaleX());
    button.setX((w - button.width()) / 2);
    button.setY(y);
}

}  // namespace gameBase::utils
