#include "gameBase/views/ScreenView.hpp"

#include <algorithm>
#include <cmath>

#include "gameBase/componenets/TextButtonObject.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/TextButton.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/enum/Constants.hpp"
#include "gameBase/enum/EmbeddedSkins.hpp"
#include "gameBase/utils/AlignmentUtil.hpp"
#include "gameBase/utils/ButtonCreator.hpp"
#include "gameBase/utils/FilterUtil.hpp"
#include "gameBase/utils/TextUtil.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/Events.hpp"
#include "platform/display/Graphics.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/fontService/IFontService.hpp"

namespace gameBase::views {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using Constants = enums::Constants;

namespace {
bool isCornerName(const std::string& name) {
    return name == Constants::TOP_LEFT || name == Constants::TOP_RIGHT || name == Constants::BOTTOM_LEFT ||
           name == Constants::BOTTOM_RIGHT;
}
}  // namespace

ScreenView::ScreenView(interfaces::IScreenProxy* controller, const platform::display::DisplayObjectPtr& screenAsset,
                       ServiceAggregation* serviceAggregation, ScreenDescription description)
    : _description(std::move(description)),
      _screenAsset(std::dynamic_pointer_cast<DisplayObjectContainer>(screenAsset)),
      _serviceAggregation(serviceAggregation),
      _controller(controller) {
    for (const auto& button : _description.buttons) {
        _buttonLabels.push_back(button.label);
        _buttonHandlers.push_back(button.handler);
    }
    _ifAddCloseButton = _description.closeButton;
    _useButtonHolderForPosition = _description.buttonHolders;
    if (_screenAsset) _background = _screenAsset->getChildByName("background");
    if (_serviceAggregation) {
        _width = _serviceAggregation->width();
        _height = _serviceAggregation->height();
    }
    // An earlier view may have fitted the same clip.
    for (auto* o : {static_cast<DisplayObject*>(_screenAsset.get()), _background.get()}) {
        if (!o) continue;
        o->setScale(1);
        o->setX(0);
        o->setY(0);
    }
    auto* device = _serviceAggregation ? _serviceAggregation->deviceDataService() : nullptr;
    if (device && device->isDevice() && _screenAsset) {
        auto config = _serviceAggregation->gameFrameworkConfig();
        bool useBackground = _background && config && config->usingBackgroundMinScalingForAlignment;
        DisplayObject& measured = useBackground ? *_background : *_screenAsset;
        double rx = measured.width() > 0 ? _width / measured.width() : 1;
        double ry = measured.height() > 0 ? _height / measured.height() : 1;
        _minScale = std::min(rx, ry);
        _maxScale = std::max(rx, ry);
        _scale = _minScale;
    }
    bool landscape = _serviceAggregation && _serviceAggregation->isLandscapeOrientation();
    _buttonScale = _width / BUTTON_ASSET_WIDTH * (landscape ? BUTTON_RATIO_LANSCAPE : BUTTON_RATIO_PORTRAIT);

    // A full-screen screen takes every press, so nothing beneath it hears one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
}

ScreenView::~ScreenView() = default;

void ScreenView::createLayout() {
    scaleAndPositionScreenAsset();
    createButtons();
    if (_ifAddCloseButton) createRoundCloseXButton();
    if (_screenAsset) addChildAt(_screenAsset, 0);
}

void ScreenView::resetData(platform::events::Event*) {}

// --- fitting the clip -------------------------------------------------------

void ScreenView::scaleAndPositionScreenAsset() {
    if (!_screenAsset) return;
    if (_screenAsset->width() == _width && _screenAsset->height() == _height) return;
    if (_background) scaleScreenAssetProportionally();
    else scaleScreenAssetNonProportionally();
}

void ScreenView::scaleScreenAssetProportionally() {
    double s = _scale;
    _originalWidth = _screenAsset->width();
    _originalHeight = _screenAsset->height();
    double dx = std::trunc((_width / s - _originalWidth) / 2);
    double dy = std::trunc((_height / s - _originalHeight) / 2);
    _screenAsset->setScale(s);
    for (auto& child : _screenAsset->children()) {
        _childX[child->name()] = child->x();
        _childY[child->name()] = child->y();
        if (isCornerName(child->name())) continue;
        child->setX(child->x() + dx);
        child->setY(child->y() + dy);
    }
    if (_background) {
        _background->setX(0);
        _background->setY(0);
        _background->setWidth(_width / s);
        _background->setHeight(_height / s);
    }
    alignToScreen(_screenAsset->getChildByName(Constants::TOP_LEFT).get(), Constants::TOP, Constants::LEFT);
    alignToScreen(_screenAsset->getChildByName(Constants::TOP_RIGHT).get(), Constants::TOP, Constants::RIGHT);
    alignToScreen(_screenAsset->getChildByName(Constants::BOTTOM_LEFT).get(), Constants::BOTTOM, Constants::LEFT);
    alignToScreen(_screenAsset->getChildByName(Constants::BOTTOM_RIGHT).get(), Constants::BOTTOM, Constants::RIGHT);
}

void ScreenView::scaleScreenAssetNonProportionally() {
    _screenAsset->setX(0);
    _screenAsset->setY(0);
    _screenAsset->setWidth(_width);
    _screenAsset->setHeight(_height);
}

void ScreenView::alignToScreen(DisplayObject* object, const std::string& vertical, const std::string& horizontal) {
    if (!object) return;
    double s = _scale > 0 ? _scale : 1;
    double originalWidth = _originalWidth > 0 ? _originalWidth
                                              : (_screenAsset ? _screenAsset->getBounds(_screenAsset.get()).width : 0);
    // An object drawn around its own origin (a note registered at its
    // bottom centre, say) is placed by what it shows: its bounds' offset
    // from its origin is taken off again, so an object registered at its
    // top-left corner lands exactly where the rules put it.
    auto* space = object->parent() ? static_cast<DisplayObject*>(object->parent()) : object;
    auto bounds = object->getBounds(space);
    double offsetX = object->parent() ? bounds.x - object->x() : 0;
    double offsetY = object->parent() ? bounds.y - object->y() : 0;
    double left = horizontal == Constants::LEFT ? object->x() : 0;
    double top = vertical == Constants::TOP ? object->y() : 0;
    double margin = horizontal == Constants::RIGHT ? originalWidth - (bounds.x + bounds.width) : 0;
    double right = _width / s - margin;
    double bottom = _height / s - top;
    utils::AlignmentUtil::alignToScreen(object, vertical, horizontal, left, top, right, bottom);
    if (horizontal == Constants::RIGHT || horizontal == Constants::CENTER) object->setX(object->x() - offsetX);
    if (vertical == Constants::BOTTOM || vertical == Constants::CENTER) object->setY(object->y() - offsetY);
}

// --- buttons ---------------------------------------------------------------

std::shared_ptr<componenets::TextButtonObject> ScreenView::getTextButtonObject() {
    double b = _buttonScale;
    auto metrics = std::make_shared<componenets::TextButtonObject>(BUTTON_ASSET_WIDTH * b, BUTTON_ASSET_HEIGHT * b,
                                                                    BUTTON_FONT_SIZE * b);
    metrics->setGapBetweenButtonsX(GAP_BETWEEN_BUTTONS_X * b);
    metrics->setGapBetweenButtonsY(GAP_BETWEEN_BUTTONS_Y * b);
    metrics->setBottomOffsetY(GAP_BETWEEN_BUTTON_AND_BOTTOM_OF_SCREEN_Y * b);
    metrics->setScale(b);
    const auto& d = _description;
    if (d.fontScale != 1) metrics->setFontSize(metrics->fontSize() * d.fontScale);
    if (d.gapYScale != 1) metrics->setGapBetweenButtonsY(metrics->gapBetweenButtonsY() * d.gapYScale);
    if (d.bottomOffsetScale != 1) metrics->setBottomOffsetY(metrics->bottomOffsetY() * d.bottomOffsetScale);
    return metrics;
}

void ScreenView::createButtons() {
    _textButtonObject = getTextButtonObject();
    int count = int(_buttonLabels.size());
    for (int i = 0; i < count; ++i) {
        platform::events::Listener handler;
        if (i < int(_buttonHandlers.size()) && _buttonHandlers[i]) {
            handler = _buttonHandlers[i];
        } else {
            handler = [](platform::events::Event& event) {
                platform::base::trace(
                    std::string("[ScreenView].buttonDefaultHandler(): please define handler for button:") +
                    (event.target() ? " [object TextButton]" : ""));
            };
        }
        bool blue = i < int(_description.buttons.size()) && _description.buttons[i].blue;
        auto button = utils::ButtonCreator::createUIButton(
            _buttonLabels[i], _buttonScale, _textButtonObject, handler,
            blue ? enums::EmbeddedSkins::BLUE_BUTTON_UP_STATE : enums::EmbeddedSkins::YELLOW_BUTTON_UP_STATE,
            blue ? enums::EmbeddedSkins::BLUE_BUTTON_DOWN_STATE : enums::EmbeddedSkins::YELLOW_BUTTON_DOWN_STATE);
        setButtonPosition(*button, i, count);
        addChild(button);
        _uiButtons.push_back(button);
        _attachedHandlers.push_back(handler);
    }
}

void ScreenView::createRoundCloseXButton() {
    _closeListener = [this](platform::events::Event& event) { closeScreenHandler(event); };
    _closeButton = utils::ButtonCreator::createCirclePomarlyCloseButton(this, _closeListener);
}

void ScreenView::setButtonPosition(DisplayObject& button, int index, int count) {
    if (_useButtonHolderForPosition && _screenAsset) {
        auto holder = _screenAsset->getChildByName("btnHolder" + std::to_string(index + 1));
        if (holder && holder->parent()) {
            button.setX(holder->parent()->x() + holder->x() * scaleRatio());
            button.setY(holder->parent()->y() + holder->y() * scaleRatio());
            return;
        }
    }
    bool row = _description.rowInLandscape && _serviceAggregation && _serviceAggregation->isLandscapeOrientation();
    if (row) alignInsideHBox(button, index, count);
    else alignInsideVBox(button, index, count);
}

void ScreenView::alignInsideHBox(DisplayObject& button, int index, int count) {
    auto& m = *_textButtonObject;
    double left = std::trunc((_width - count * m.width() - (count - 1) * m.gapBetweenButtonsX()) * 0.5);
    button.setX(left + index * (m.width() + m.gapBetweenButtonsX()));
    button.setY(_height - m.height() - m.bottomOffsetY());
}

void ScreenView::alignInsideVBox(DisplayObject& button, int index, int count) {
    auto& m = *_textButtonObject;
    alignCenterX(button);
    double top = std::trunc(double(_height) - count * m.height() - (count - 1) * m.gapBetweenButtonsY() -
                            m.bottomOffsetY());
    button.setY(top + index * (m.height() + m.gapBetweenButtonsY()));
}

void ScreenView::alignCenterX(DisplayObject& button) { button.setX((_width - _textButtonObject->width()) * 0.5); }

void ScreenView::attachClickHandler(int index) {
    _uiButtons[index]->addEventListener(platform::display::MouseEvent::CLICK, _attachedHandlers[index]);
}

void ScreenView::detachClickHandler(int index) {
    _uiButtons[index]->removeEventListener(platform::display::MouseEvent::CLICK, _attachedHandlers[index]);
}

void ScreenView::setEnabled(bool value) {
    if (value == _enabled) return;
    _enabled = value;
    for (int i = 0; i < int(_uiButtons.size()); ++i) {
        _uiButtons[i]->setEnabled(value);
        detachClickHandler(i);
        if (value) attachClickHandler(i);
    }
}

void ScreenView::setButtonEnabledByIndex(int index, bool enabled) {
    if (index < 0 || index >= int(_uiButtons.size())) return;
    _uiButtons[index]->setEnabled(enabled);
    detachClickHandler(index);
    if (enabled) attachClickHandler(index);
}

void ScreenView::setButtonsVisible(bool value) {
    for (auto& b : _uiButtons) b->setVisible(value);
}

bool ScreenView::setButtonLabelForIndex(int index, const std::string& label) {
    if (index < 0 || index >= int(_uiButtons.size()) || index >= int(_buttonLabels.size())) return false;
    _buttonLabels[index] = label;
    _uiButtons[index]->setText(label);
    return true;
}

// --- message line ----------------------------------------------------------

std::shared_ptr<platform::display::TextField> ScreenView::showMessage(const std::string& text) {
    if (!_messageText) {
        auto* fonts = _serviceAggregation ? _serviceAggregation->fontService() : nullptr;
        auto list = fonts ? fonts->fontsList() : nullptr;
        platform::display::TextFormat format(list ? list->POMARLY_MEDIUM() : std::string("_sans"),
                                             std::trunc(MESSAGE_FONT_SIZE * scaleFactor()), 0xFFFFFF);
        _messageText = utils::TextUtil::createTextField(format);
        _messageText->setFilters({utils::FilterUtil::getPredefinedLabelDropShadowFilter(_buttonScale)});
        _messageText->setX(MESSAGE_X);
        _messageText->setY(0);
        _messageText->mouseEnabled = false;
        _messagePlate = std::make_shared<platform::display::Shape>();
        addChild(_messagePlate);
        addChild(_messageText);
    }
    _messageText->setVisible(true);
    // The line's own size, or less for a text that would run off the
    // screen: it stays one line and whole.
    auto format = _messageText->defaultTextFormat();
    const double size = std::trunc(MESSAGE_FONT_SIZE * scaleFactor());
    if (format.size != size) {
        format.size = size;
        _messageText->setDefaultTextFormat(format);
    }
    _messageText->setText(text);
    const double room = _width - 2 * MESSAGE_X;
    if (_width > 0 && _messageText->textWidth() > room && _messageText->textWidth() > 0) {
        format.size = std::max(8.0, std::floor(size * room / _messageText->textWidth()));
        _messageText->setDefaultTextFormat(format);
        _messageText->setText(text);
    }
    drawMessagePlate();
    return _messageText;
}

// Dark, a little see-through, as the screens' notes are; as wide as the
// text with the line's left margin on both sides, its lower corners round.
void ScreenView::drawMessagePlate() {
    if (!_messagePlate || !_messageText) return;
    const double h = _messageText->height();
    const double r = std::max(6.0, std::round(h * 0.3));
    auto& g = _messagePlate->graphics();
    g.clear();
    g.beginFill(0x0C1636, 0.85);
    g.drawRoundRect(0, -r, _messageText->width() + 2 * MESSAGE_X, h + r + MESSAGE_X / 2, 2 * r);
    g.endFill();
    _messagePlate->setVisible(true);
}

void ScreenView::hideMessage() {
    if (_messageText) _messageText->setVisible(false);
    if (_messagePlate) _messagePlate->setVisible(false);
}

// --- small helpers ---------------------------------------------------------

void ScreenView::setPomarlyFont(platform::display::TextField* field) {
    if (field) utils::TextUtil::setEmbededPomarlyMediumFont(field);
}

void ScreenView::setVisibleAndText(platform::display::TextField* field, bool visible, const std::string& text) {
    if (!field) return;
    field->setVisible(visible);
    if (!text.empty()) field->setText(text);
}

void ScreenView::setVisible(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

void ScreenView::closeScreenHandler(platform::events::Event&) {}

void ScreenView::destroy() {
    if (_screenAsset) {
        for (auto& child : _screenAsset->children()) {
            auto x = _childX.find(child->name());
            auto y = _childY.find(child->name());
            if (x == _childX.end() || y == _childY.end()) continue;
            child->setX(x->second);
            child->setY(y->second);
        }
    }
    if (_closeButton && _closeListener)
        _closeButton->removeEventListener(platform::display::MouseEvent::MOUSE_UP, _closeListener);
    for (int i = 0; i < int(_uiButtons.size()); ++i) detachClickHandler(i);
    _uiButtons.clear();
    _buttonHandlers.clear();
    _description.buttons.clear();
    _attachedHandlers.clear();
    _closeButton.reset();
    _closeListener = nullptr;
    _screenAsset.reset();
    _serviceAggregation = nullptr;
    _controller = nullptr;
    _background.reset();
    removeChildren();
}

}  // namespace gameBase::views
