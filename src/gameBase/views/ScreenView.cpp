/*
 * Fits a screen's clip to the screen and builds the buttons, close button and message line around
 * it. The constructor only measures and works out scales; a derived view then calls
 * createLayout(), which fits the clip, creates the buttons from the description and puts the clip
 * at the bottom. The described buttons, the made buttons and their held click handlers run in
 * parallel, so one index addresses all three. The clip can be used again by a later view, which is
 * why its children's drawn places are recorded while fitting and restored in destroy().
 */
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
// Corner children are pinned to the screen's edges by alignToScreen() instead of moving with the
// centred rest.
bool isCornerName(const std::string& name) {
    return name == Constants::TOP_LEFT || name == Constants::TOP_RIGHT || name == Constants::BOTTOM_LEFT ||
           name == Constants::BOTTOM_RIGHT;
}
}  // namespace

ScreenView::ScreenView(interfaces::IScreenProxy* controller, const platform::display::DisplayObjectPtr& screenAsset,
                       ServiceAggregation* serviceAggregation, ScreenDescription description)
    : _description(std::move(description)), _links{serviceAggregation, controller} {
    // An asset that isn't a container leaves the clip null, and the fitting steps then do nothing.
    _fit.clip = std::dynamic_pointer_cast<DisplayObjectContainer>(screenAsset);
    if (_fit.clip) _fit.background = _fit.clip->getChildByName("background");
    if (serviceAggregation) {
        _width = serviceAggregation->width();
        _height = serviceAggregation->height();
    }
    // An earlier view may have fitted the same clip.
    for (auto* o : {static_cast<DisplayObject*>(_fit.clip.get()), _fit.background.get()}) {
        if (!o) continue;
        // Must happen before the measuring below: a size still carrying an earlier fit would give
        // wrong ratios.
        o->setScale(1);
        o->setX(0);
        o->setY(0);
    }
    auto* device = serviceAggregation ? serviceAggregation->deviceDataService() : nullptr;
    // Off a device the scales keep their initial values, and the clip isn't measured here.
    if (device && device->isDevice() && _fit.clip) {
        auto config = serviceAggregation->gameFrameworkConfig();
        // Measuring the background alone keeps children that stick out past it from shrinking the
        // whole screen.
        bool useBackground = _fit.background && config && config->usingBackgroundMinScalingForAlignment;
        DisplayObject& measured = useBackground ? *_fit.background : *_fit.clip;
        // An empty measurement counts as ratio 1, avoiding a division by zero. Art of 640 by 400
        // on a screen of 1280 by 1000 gives 2 and 2.5; the smaller, 2, becomes the scale, so all
        // of the art fits and some height is left over.
        double rx = measured.width() > 0 ? _width / measured.width() : 1;
        double ry = measured.height() > 0 ? _height / measured.height() : 1;
        _minScale = std::min(rx, ry);
        _maxScale = std::max(rx, ry);
        _scale = _minScale;
    }
    bool landscape = serviceAggregation && serviceAggregation->isLandscapeOrientation();
    // Multiplying the asset width by this scale gives the chosen ratio of the screen's width, so
    // buttons take the same share of any screen in that orientation. Without services the portrait
    // ratio applies.
    _buttonScale = _width / BUTTON_ASSET_WIDTH * (landscape ? BUTTON_RATIO_LANSCAPE : BUTTON_RATIO_PORTRAIT);

    // A full-screen screen takes every press, so nothing beneath it hears one.
    graphics().beginFill(0x000000, 0);
    // The fill has alpha 0, so it can't be seen, yet it gives the view a surface across the whole
    // screen for presses to land on.
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
}

ScreenView::~ScreenView() = default;

// The constructor leaves this call to the derived view, which can add its own parts first. Fitting
// precedes the buttons because it moves the clip's children, including holders that buttons are
// placed on. The clip is inserted at index 0, so everything added before it stays on top.
void ScreenView::createLayout() {
    scaleAndPositionScreenAsset();
    createButtons();
    if (_description.closeButton) createRoundCloseXButton();
    if (_fit.clip) addChildAt(_fit.clip, 0);
}

void ScreenView::resetData(platform::events::Event*) {}

// --- fitting the clip -------------------------------------------------------

void ScreenView::scaleAndPositionScreenAsset() {
    if (!_fit.clip) return;
    // A clip that already matches is left alone; no places are recorded, so putBack() has nothing
    // to move.
    if (_fit.clip->width() == _width && _fit.clip->height() == _height) return;
    // The background is what can be stretched to cover leftover room, so the rest of the clip may
    // keep its proportions. Without one, the clip itself is stretched.
    if (_fit.background) scaleScreenAssetProportionally();
    else scaleScreenAssetNonProportionally();
}

// Scales the clip evenly, centres its children and spreads the background over the screen.
// Positions inside the clip are in its own units, so screen sizes are divided by the scale first.
void ScreenView::scaleScreenAssetProportionally() {
    double s = _scale;
    auto& clip = *_fit.clip;
    // Taken before the clip is scaled; alignToScreen() later needs the unscaled width for
    // right-hand margins.
    _fit.originalWidth = clip.width();
    _fit.originalHeight = clip.height();
    // Half of the leftover room on each axis. Art of 640 by 400 at scale 2 on 1280 by 1000 has 640
    // by 500 units to fill, so dx is 0 and dy is 50.
    double dx = std::trunc((_width / s - _fit.originalWidth) / 2);
    double dy = std::trunc((_height / s - _fit.originalHeight) / 2);
    clip.setScale(s);
    for (auto& child : clip.children()) {
        // Recorded ahead of the corner check, because corners are moved too, further down.
        _fit.drawnAt[child->name()] = {child->x(), child->y()};
        if (isCornerName(child->name())) continue;
        child->setX(child->x() + dx);
        child->setY(child->y() + dy);
    }
    if (auto& background = _fit.background) {
        // Undoes the shift the loop gave the background along with the other children. Its size is
        // in clip units, so 1280 / 2 = 640 comes out as 1280 on screen once the clip's scale
        // applies.
        background->setX(0);
        background->setY(0);
        background->setWidth(_width / s);
        background->setHeight(_height / s);
    }
    // Runs after the scaling and recording it depends on. A corner the clip doesn't have is passed
    // as null and skipped.
    alignToScreen(clip.getChildByName(Constants::TOP_LEFT).get(), Constants::TOP, Constants::LEFT);
    alignToScreen(clip.getChildByName(Constants::TOP_RIGHT).get(), Constants::TOP, Constants::RIGHT);
    alignToScreen(clip.getChildByName(Constants::BOTTOM_LEFT).get(), Constants::BOTTOM, Constants::LEFT);
    alignToScreen(clip.getChildByName(Constants::BOTTOM_RIGHT).get(), Constants::BOTTOM, Constants::RIGHT);
}

// Width and height are set independently, so the art may be distorted. The children keep their
// places within the clip, so none are recorded.
void ScreenView::scaleScreenAssetNonProportionally() {
    _fit.clip->setX(0);
    _fit.clip->setY(0);
    _fit.clip->setWidth(_width);
    _fit.clip->setHeight(_height);
}

// Restores positions only; the scales of the clip and background are reset by the next view's
// constructor. A child with no recorded name, such as one added after the fit, stays where it is.
void ScreenView::Fit::putBack() const {
    if (!clip) return;
    for (auto& child : clip->children()) {
        auto place = drawnAt.find(child->name());
        if (place == drawnAt.end()) continue;
        child->setX(place->second.first);
        child->setY(place->second.second);
    }
}

// Places an object against the screen's edges in the clip's units, keeping its drawn distance from
// the left, top or right edge.
void ScreenView::alignToScreen(DisplayObject* object, const std::string& vertical, const std::string& horizontal) {
    if (!object) return;
    double s = _scale > 0 ? _scale : 1;
    // If the clip was never fitted proportionally there is no stored width, so its present bounds
    // stand in.
    double originalWidth = _fit.originalWidth > 0 ? _fit.originalWidth
                                                  : (_fit.clip ? _fit.clip->getBounds(_fit.clip.get()).width : 0);
    // An object drawn around its own origin (a note registered at its
    // bottom centre, say) is placed by what it shows: its bounds' offset
    // from its origin is taken off again, so an object registered at its
    // top-left corner lands exactly where the rules put it.
    auto* space = object->parent() ? static_cast<DisplayObject*>(object->parent()) : object;
    // Bounds are taken in the parent's space to be comparable with the object's x and y.
    auto bounds = object->getBounds(space);
    double offsetX = object->parent() ? bounds.x - object->x() : 0;
    double offsetY = object->parent() ? bounds.y - object->y() : 0;
    double left = horizontal == Constants::LEFT ? object->x() : 0;
    double top = vertical == Constants::TOP ? object->y() : 0;
    // The right margin is measured in the original art: bounds from 580 to 620 in a width of 640
    // leave 20. With a screen 1400 wide at scale 2, the right limit is then 700 - 20 = 680.
    double margin = horizontal == Constants::RIGHT ? originalWidth - (bounds.x + bounds.width) : 0;
    double right = _width / s - margin;
    // For bottom alignment top is 0, so the limit is the screen's lower edge with no margin.
    double bottom = _height / s - top;
    utils::AlignmentUtil::alignToScreen(object, vertical, horizontal, left, top, right, bottom);
    // Left and top come from the object's own x and y, which already include its registration
    // point, so only the other alignments are corrected. For an object 40 wide registered at its
    // centre, offsetX is -20 and x moves 20 to the right.
    if (horizontal == Constants::RIGHT || horizontal == Constants::CENTER) object->setX(object->x() - offsetX);
    if (vertical == Constants::BOTTOM || vertical == Constants::CENTER) object->setY(object->y() - offsetY);
}

// --- buttons ---------------------------------------------------------------

std::shared_ptr<componenets::TextButtonObject> ScreenView::getTextButtonObject() const {
    double b = _buttonScale;
    // One set of measures serves the whole group of buttons. Everything is scaled by the button
    // scale, so proportions hold on any screen.
    auto metrics = std::make_shared<componenets::TextButtonObject>(BUTTON_ASSET_WIDTH * b, BUTTON_ASSET_HEIGHT * b,
                                                                    BUTTON_FONT_SIZE * b);
    metrics->setGapBetweenButtonsX(GAP_BETWEEN_BUTTONS_X * b);
    metrics->setGapBetweenButtonsY(GAP_BETWEEN_BUTTONS_Y * b);
    metrics->setBottomOffsetY(GAP_BETWEEN_BUTTON_AND_BOTTOM_OF_SCREEN_Y * b);
    metrics->setScale(b);
    const auto& d = _description;
    // The description's factors apply on top of the scaled values: a gap of 20 at button scale 0.5
    // is 10, and a factor of 0.8 makes it 8.
    if (d.fontScale != 1) metrics->setFontSize(metrics->fontSize() * d.fontScale);
    if (d.gapYScale != 1) metrics->setGapBetweenButtonsY(metrics->gapBetweenButtonsY() * d.gapYScale);
    if (d.bottomOffsetScale != 1) metrics->setBottomOffsetY(metrics->bottomOffsetY() * d.bottomOffsetScale);
    return metrics;
}

void ScreenView::createButtons() {
    // Has to be set before the loop, as the positioning methods read their sizes from it.
    _textButtonObject = getTextButtonObject();
    int count = int(_description.buttons.size());
    for (int i = 0; i < count; ++i) {
        const ScreenButton& described = _description.buttons[size_t(i)];
        platform::events::Listener handler;
        // A button described without a handler still gets one, which just writes a trace when
        // clicked.
        if (described.handler) {
            handler = described.handler;
        } else {
            handler = [](platform::events::Event& event) {
                platform::base::trace(
                    std::string("[ScreenView].buttonDefaultHandler(): please define handler for button:") +
                    (event.target() ? " [object TextButton]" : ""));
            };
        }
        const bool blue = described.blue;
        // The factory attaches the handler to the button's click.
        auto button = utils::ButtonCreator::createUIButton(
            described.label, _buttonScale, _textButtonObject, handler,
            blue ? enums::EmbeddedSkins::BLUE_BUTTON_UP_STATE : enums::EmbeddedSkins::YELLOW_BUTTON_UP_STATE,
            blue ? enums::EmbeddedSkins::BLUE_BUTTON_DOWN_STATE : enums::EmbeddedSkins::YELLOW_BUTTON_DOWN_STATE);
        setButtonPosition(*button, i, count);
        addChild(button);
        _made.buttons.push_back(button);
        // Added in step with the button, because the enabling methods use one index for both
        // lists. It holds the same handler the factory attached.
        _made.clicks.emplace_back(button, platform::display::MouseEvent::CLICK, handler);
    }
}

void ScreenView::createRoundCloseXButton() {
    // Goes through the virtual closeScreenHandler(), so a derived view's override runs; the base
    // version does nothing. The close button is kept apart from the described ones, so
    // setEnabled() and setButtonsVisible() don't affect it.
    platform::events::Listener release = [this](platform::events::Event& event) { closeScreenHandler(event); };
    // The factory attaches the handler to the button's release.
    _made.closeButton = utils::ButtonCreator::createCirclePomarlyCloseButton(this, release);
    _made.closeRelease = {_made.closeButton, platform::display::MouseEvent::MOUSE_UP, release};
}

void ScreenView::setButtonPosition(DisplayObject& button, int index, int count) {
    if (_description.buttonHolders && _fit.clip) {
        // Holders are numbered from 1, so index 0 looks for "btnHolder1". A button whose holder is
        // missing falls through to the row or column.
        auto holder = _fit.clip->getChildByName("btnHolder" + std::to_string(index + 1));
        if (holder && holder->parent()) {
            // The button is a child of the view, not of the clip, so the holder's place is scaled
            // and added to its parent's position.
            button.setX(holder->parent()->x() + holder->x() * scaleRatio());
            button.setY(holder->parent()->y() + holder->y() * scaleRatio());
            return;
        }
    }
    bool row = _description.rowInLandscape && _links.access && _links.access->isLandscapeOrientation();
    if (row) alignInsideHBox(button, index, count);
    else alignInsideVBox(button, index, count);
}

// Centres the row: two buttons 200 wide with a gap of 50 on a width of 1000 start at 275 and 525,
// leaving 275 on either side.
void ScreenView::alignInsideHBox(DisplayObject& button, int index, int count) {
    auto& m = *_textButtonObject;
    double left = std::trunc((_width - count * m.width() - (count - 1) * m.gapBetweenButtonsX()) * 0.5);
    button.setX(left + index * (m.width() + m.gapBetweenButtonsX()));
    button.setY(_height - m.height() - m.bottomOffsetY());
}

// Builds the column up from the bottom, so the last button ends at the bottom offset. With height
// 600, two buttons 60 high, gap 10 and offset 30, the tops are at 440 and 510.
void ScreenView::alignInsideVBox(DisplayObject& button, int index, int count) {
    auto& m = *_textButtonObject;
    alignCenterX(button);
    double top = std::trunc(double(_height) - count * m.height() - (count - 1) * m.gapBetweenButtonsY() -
                            m.bottomOffsetY());
    button.setY(top + index * (m.height() + m.gapBetweenButtonsY()));
}

void ScreenView::alignCenterX(DisplayObject& button) { button.setX((_width - _textButtonObject->width()) * 0.5); }

void ScreenView::setEnabled(bool value) {
    // A repeated value does nothing, so the handlers aren't detached and attached again.
    if (value == _enabled) return;
    _enabled = value;
    for (size_t i = 0; i < _made.buttons.size(); ++i) {
        _made.buttons[i]->setEnabled(value);
        // Taken off whatever the value, so that on() starts from a detached handler and a click is
        // heard once.
        _made.clicks[i].off();
        if (value) _made.clicks[i].on();
    }
}

// Changes one button and leaves _enabled as it was, so a later setEnabled() with the value already
// held won't touch this button. An index out of range is ignored.
void ScreenView::setButtonEnabledByIndex(int index, bool enabled) {
    if (index < 0 || index >= int(_made.buttons.size())) return;
    _made.buttons[size_t(index)]->setEnabled(enabled);
    _made.clicks[size_t(index)].off();
    if (enabled) _made.clicks[size_t(index)].on();
}

void ScreenView::setButtonsVisible(bool value) {
    for (auto& b : _made.buttons) b->setVisible(value);
}

std::vector<std::string> ScreenView::buttonLabels() const {
    std::vector<std::string> labels;
    for (const auto& button : _description.buttons) labels.push_back(button.label);
    return labels;
}

bool ScreenView::setButtonLabelForIndex(int index, const std::string& label) {
    // Buttons exist only after createLayout(), so before that, as for a bad index, the answer is
    // false and nothing changes.
    if (index < 0 || index >= int(_made.buttons.size()) || index >= int(_description.buttons.size())) return false;
    // Description and button are changed together, since buttonLabels() reads the description.
    _description.buttons[size_t(index)].label = label;
    _made.buttons[size_t(index)]->setText(label);
    return true;
}

// --- message line ----------------------------------------------------------

std::shared_ptr<platform::display::TextField> ScreenView::showMessage(const std::string& text) {
    // The line and its plate are made at the first message and reused afterwards.
    if (!_messageText) {
        auto* fonts = _links.access ? _links.access->fontService() : nullptr;
        auto list = fonts ? fonts->fontsList() : nullptr;
        // Without a font service or list, the generic sans font is used.
        platform::display::TextFormat format(list ? list->POMARLY_MEDIUM() : std::string("_sans"),
                                             std::trunc(MESSAGE_FONT_SIZE * scaleFactor()), 0xFFFFFF);
        _messageText = utils::TextUtil::createTextField(format);
        _messageText->setFilters({utils::FilterUtil::getPredefinedLabelDropShadowFilter(_buttonScale)});
        _messageText->setX(MESSAGE_X);
        _messageText->setY(0);
        _messageText->mouseEnabled = false;
        _messagePlate = std::make_shared<platform::display::Shape>();
        // The plate is added first so that it lies behind the text.
        addChild(_messagePlate);
        addChild(_messageText);
    }
    _messageText->setVisible(true);
    // The line's own size, or less for a text that would run off the
    // screen: it stays one line and whole.
    auto format = _messageText->defaultTextFormat();
    // An earlier long message may have shrunk the font, so each message starts again from the full
    // size.
    const double size = std::trunc(MESSAGE_FONT_SIZE * scaleFactor());
    if (format.size != size) {
        format.size = size;
        _messageText->setDefaultTextFormat(format);
    }
    _messageText->setText(text);
    const double room = _width - 2 * MESSAGE_X;
    if (_width > 0 && _messageText->textWidth() > room && _messageText->textWidth() > 0) {
        // Shrinks in proportion to the overrun, but not below 8: size 20 with 300 of room and a
        // text 400 wide gives 15.
        format.size = std::max(8.0, std::floor(size * room / _messageText->textWidth()));
        _messageText->setDefaultTextFormat(format);
        // A default format applies to text set after it, so the text is set again to take the new
        // size.
        _messageText->setText(text);
    }
    // Comes last, because the plate is sized from the finished text.
    drawMessagePlate();
    return _messageText;
}

// Dark, a little see-through, as the screens' notes are; as wide as the
// text with the line's left margin on both sides, its lower corners round.
void ScreenView::drawMessagePlate() {
    if (!_messagePlate || !_messageText) return;
    const double h = _messageText->height();
    // The corner radius is 30% of the height but at least 6: a height of 40 gives 12.
    const double r = std::max(6.0, std::round(h * 0.3));
    auto& g = _messagePlate->graphics();
    // Without clearing, the plates of earlier messages would show through and add up.
    g.clear();
    g.beginFill(0x0C1636, 0.85);
    // Starting at -r puts the upper round corners above the screen's top edge, so only the lower
    // ones show. The last argument is a corner's full width, hence twice the radius.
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
    // An empty text leaves the field's present text in place, so this can change visibility alone.
    if (!text.empty()) field->setText(text);
}

void ScreenView::setVisible(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

void ScreenView::closeScreenHandler(platform::events::Event&) {}

void ScreenView::destroy() {
    // Needs the clip and the recorded places, so it runs before _fit is cleared.
    _fit.putBack();
    // Each button hands back its handler as it goes.
    _made = {};
    // The described handlers may capture the view, as the instruction screen's does, so they are
    // dropped along with the buttons.
    _description.buttons.clear();
    _fit = {};
    _links = {};
    // Takes the clip off this view as well, leaving it free for another one.
    removeChildren();
}

}  // namespace gameBase::views
