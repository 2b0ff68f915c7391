/*
 * Builds the custom info bar from XML and lays it out. Layout::create turns each known tag into a
 * component, creates it and adds it as a child, going down into nested layouts; createLayout then
 * measures the finished children and places them in a row or a column. Each component reads its
 * attributes from its node, with defaults for missing ones, and takes pictures from the asset
 * provider. Values reach displays by bindable id, and the buttons report clicks through the shared
 * dispatcher. Cleanup runs from the children up to the parent.
 */
#include "gameBase/topBarComponent/customAssetComponents/BaseComponent.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/componenets/UISimpleButton.hpp"
#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/GameInfoBarEvent.hpp"
#include "gameBase/topBarComponent/LabelStyle.hpp"
#include "gameBase/topBarComponent/customAssetComponents/CustomAssetInfoBar.hpp"
#include "gameBase/utils/ButtonCreator.hpp"
#include "platform/display/Events.hpp"

namespace gameBase::topBarComponent::customAssetComponents {

namespace {
// The runtime's text-to-integer rule: a fraction is cut off, "0x" reads
// hexadecimal, anything that is no number gives 0.
int32_t toInt(const std::string& text) {
    // "12.9" gives 12, "-0x10" gives -16, and "12px" gives 0 because text is left over after the
    // number. Spaces before and after are skipped.
    const char* s = text.c_str();
    while (*s == ' ') ++s;
    char* end = nullptr;
    double v;
    bool negative = *s == '-';
    const char* digits = (*s == '-' || *s == '+') ? s + 1 : s;
    // The sign is read apart from the digits, since the hexadecimal branch parses only what
    // follows the prefix. A bare "0x" has no digits and gives 0.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        v = double(std::strtoll(digits + 2, &end, 16));
        if (end == digits + 2) return 0;
        if (negative) v = -v;
    } else {
        v = std::strtod(s, &end);
        if (end == s) return 0;
    }
    while (end && *end == ' ') ++end;
    if (end && *end) return 0;
    // strtod also accepts words such as "nan" and "inf", which have no integer value.
    if (std::isnan(v) || std::isinf(v)) return 0;
    // A number beyond 32 bits (1e300, a long hexadecimal text) reads as 0.
    v = std::trunc(v);
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined behaviour.
    if (v < double(INT32_MIN) || v > double(INT32_MAX)) return 0;
    return int32_t(v);
}
}  // namespace

// The access point and the asset provider are held as plain pointers and not owned, so both must
// outlive their use here.
BaseComponent::BaseComponent(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data, double scale,
                             CustomAssetInfoBar* assetProvider)
    : serviceAggregation_(serviceAggregation), data_(data), scale_(scale), assetProvider_(assetProvider) {}

BaseComponent::~BaseComponent() = default;

bool BaseComponent::hasAttribute(const std::string& name) const {
    auto v = data_ ? data_.attribute(name) : std::nullopt;
    // An attribute that is present but empty counts as missing, so its default applies.
    return v && !v->empty();
}

std::string BaseComponent::getAttributeValue(const std::string& name, const std::string& defaultValue) const {
    return hasAttribute(name) ? std::string(*data_.attribute(name)) : defaultValue;
}

int32_t BaseComponent::intAttribute(const std::string& name, int32_t defaultValue) const {
    // The default covers only a missing or empty attribute: with a default of 17, an empty text
    // gives 17 but "abc" gives 0.
    return hasAttribute(name) ? toInt(getAttributeValue(name)) : defaultValue;
}

void BaseComponent::createBase() {
    alignH_ = getAttributeValue(ALIGH_H_ATTRIBUTE, alignH_);
    alignV_ = getAttributeValue(ALIGH_V_ATTRIBUTE, alignV_);
    if (hasAttribute(BINDABLE_ID_ATTRIBUTE)) bindableId_ = getAttributeValue(BINDABLE_ID_ATTRIBUTE);
    if (hasAttribute(ASSET_ID_ATTRIBUTE)) assetId_ = getAttributeValue(ASSET_ID_ATTRIBUTE);
    // Runs after the asset id is read; without an id or a provider the component has no picture
    // from here.
    if (assetId_ && assetProvider_) picture_ = assetProvider_->getAsset(*assetId_);
}

void BaseComponent::create() {
    createBase();
    for (auto& child : children_) {
        child->create();
        addChild(child);
    }
}

// A component that is no layout has nothing to arrange; Layout overrides this.
void BaseComponent::createLayout(double, double) {}

std::shared_ptr<BaseComponent> BaseComponent::getChildById(const std::string& bindableId) {
    // The component tests itself before its children, depth first, so with duplicate ids the
    // outermost on the first matching path wins.
    if (bindableId_ && *bindableId_ == bindableId) return sharedAs<BaseComponent>();
    for (auto& child : children_)
        if (auto found = child->getChildById(bindableId)) return found;
    return nullptr;
}

void BaseComponent::setValue(const std::string& bindableId, const std::string& value) {
    // Goes to all children without stopping at a match, so several displays with the same id all
    // get the value.
    for (auto& child : children_) child->setValue(bindableId, value);
}

void BaseComponent::setScale() {
    double s = scale_ * scaleFactor();
    setScaleX(s);
    setScaleY(s);
    // Read after scaling, then cut to whole pixels: a 101 by 51 component at 0.8 measures 80.8 by
    // 40.8 and becomes 80 by 40. Without a size it keeps the plain scale.
    double w = width(), h = height();
    if (w != 0 && h != 0) {
        setWidth(std::floor(w));
        setHeight(std::floor(h));
    }
}

void BaseComponent::cleanup() {
    // Each child cleans up while the parent still holds it, the last one made first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->cleanup();
    children_.clear();
    picture_.reset();
    removeChildren();
}

// Layout.
void Layout::create() {
    for (const auto& element : data_.elements()) {
        std::string name(element.name());
        // Drops a namespace prefix, so "a:b" is compared as "b".
        if (auto colon = name.find(':'); colon != std::string::npos) name = name.substr(colon + 1);
        std::shared_ptr<BaseComponent> component;
        if (name == CustomAssetInfoBar::LAYOUT_TAG)
            component = std::make_shared<Layout>(serviceAggregation_, element, scale_, assetProvider_);
        else if (name == CLOSE_BTN_TAG)
            component = std::make_shared<CloseButton>(serviceAggregation_, element, scale_, assetProvider_);
        else if (name == INFO_DISPLAY_TAG)
            component = std::make_shared<InfoDisplay>(serviceAggregation_, element, scale_, assetProvider_);
        else if (name == SOUND_TOGGLE_BTN_TAG)
            component = std::make_shared<SoundButton>(serviceAggregation_, element, scale_, assetProvider_);
        else if (name == TIMER_DISPLAY_TAG)
            component = std::make_shared<TimerDisplay>(serviceAggregation_, element, scale_, assetProvider_);
        // Unknown tags are skipped together with everything below them.
        if (!component) continue;
        // Created before it joins the list, so each child has its contents and scale by the time
        // createLayout measures it.
        component->create();
        children_.push_back(component);
        addChild(component);
    }
}

void Layout::createLayout(double W, double H) {
    // The present value serves as the default, so a second call keeps what the node does not set.
    alignH_ = getAttributeValue(ALIGH_H_ATTRIBUTE, alignH_);
    alignV_ = getAttributeValue(ALIGH_V_ATTRIBUTE, alignV_);
    marginStart_ = intAttribute(MARGIN_START_ATTRIBUTE, marginStart_);
    marginEnd_ = intAttribute(MARGIN_END_ATTRIBUTE, marginEnd_);
    marginTop_ = intAttribute(MARGIN_TOP_ATTRIBUTE, marginTop_);
    marginBottom_ = intAttribute(MARGIN_BOTTOM_ATTRIBUTE, marginBottom_);
    marginX_ = intAttribute(MARGIN_X_ATTRIBUTE, marginX_);
    marginY_ = intAttribute(MARGIN_Y_ATTRIBUTE, marginY_);
    orientation_ = getAttributeValue(ORIENTATION_ATTRIBUTE, orientation_);

    // Nested layouts go first, as the sums below need their children already in place. Passing 0
    // makes each use its own box size.
    for (auto& child : children_)
        if (auto layout = std::dynamic_pointer_cast<Layout>(child)) layout->createLayout(0, 0);

    double s = scale_;
    double n = double(children_.size());
    sumW_ = sumH_ = 0;
    double maxW = 0, maxH = 0;
    for (auto& child : children_) {
        // Cuts the running sum after each child: two widths of 10.6 give 10 and then 20, not 21.
        sumW_ = std::trunc(sumW_ + child->width());
        sumH_ = std::trunc(sumH_ + child->height());
        maxW = std::max(maxW, std::trunc(child->width()));
        maxH = std::max(maxH, std::trunc(child->height()));
    }
    bool horizontal = orientation_ == HORIZONTAL, vertical = orientation_ == VERTICAL;
    double gaps = n > 0 ? n - 1 : 0;
    if (horizontal) {
        // Margins and gaps are scaled, child sizes are not, as they are already scaled. Widths
        // 100, 50 and 50 at scale 0.5 with start and end margins of 10 and a gap of 8 give 200 +
        // 0.5 * (10 + 16 + 10) = 218.
        boxW_ = std::floor(sumW_ + s * (double(marginStart_) + gaps * marginX_ + marginEnd_));
        boxH_ = maxH + s * (double(marginTop_) + marginBottom_);
    } else {
        // An orientation other than horizontal is measured as a column, but children are placed
        // only when it is exactly vertical.
        boxW_ = maxW + s * (double(marginStart_) + marginEnd_);
        boxH_ = std::floor(sumH_ + s * (double(marginTop_) + gaps * marginY_ + marginBottom_));
    }

    // Along the direction: the first child after the start margin, each
    // next one after its neighbour and the gap.
    for (size_t i = 0; i < children_.size(); ++i) {
        auto& c = children_[i];
        if (horizontal) {
            // Each position builds on the neighbour's, so the order of children_ matters. In the
            // example of widths 100, 50 and 50 above, x becomes 5, then 5 + 100 + 4 = 109, then
            // 109 + 50 + 4 = 163.
            c->setX(i == 0 ? s * marginStart_ : children_[i - 1]->x() + children_[i - 1]->width() + s * marginX_);
        } else if (vertical) {
            c->setY(i == 0 ? s * marginTop_ : children_[i - 1]->y() + children_[i - 1]->height() + s * marginY_);
        }
    }

    // Across the direction.
    if (W == 0) W = std::trunc(boxW_);
    if (H == 0) H = std::trunc(boxH_);
    for (auto& c : children_) {
        auto layout = std::dynamic_pointer_cast<Layout>(c);
        // A nested layout counts with its box, margins included, rather than with the extent of
        // what it draws.
        double cw = layout ? layout->boxWidth() : c->width();
        double ch = layout ? layout->boxHeight() : c->height();
        if (horizontal) {
            const auto& a = c->alignV();
            double y = s * marginTop_;
            if (a == CENTER) y += (H - ch) / 2;
            else if (a == BOTTOM) y += H - ch;
            c->setY(y);
        } else if (vertical) {
            const auto& a = c->alignH();
            double x = s * marginStart_;
            if (a == CENTER) x += (W - cw) / 2;
            else if (a == RIGHT) x += W - cw;
            c->setX(x);
        }
    }
}

void Layout::setSoundButtonStateOn() {
    for (auto& c : children_) {
        // Reaches sound buttons at any depth, since nested layouts pass the call on.
        if (auto button = std::dynamic_pointer_cast<SoundButton>(c)) button->setStateOn();
        else if (auto layout = std::dynamic_pointer_cast<Layout>(c)) layout->setSoundButtonStateOn();
    }
}

// Displays.
namespace {
std::optional<platform::display::TextFormat>& sharedFormat() {
    static std::optional<platform::display::TextFormat> format;
    return format;
}
}  // namespace

void InfoDisplay::resetSharedFormatForTests() { sharedFormat().reset(); }

void InfoDisplay::create() {
    createBase();
    // Added before the text field, so the text lies on top of the picture.
    if (picture_) addChild(picture_);
    label_ = getAttributeValue("label", "");
    textField_ = std::make_shared<platform::display::TextField>();
    textField_->setAutoSize(getAttributeValue("autoSize", platform::display::TextFieldAutoSize::CENTER));
    textField_->setText(label_);
    textField_->selectable = false;
    textField_->mouseEnabled = false;
    textField_->setMultiline(false);
    textField_->setWordWrap(false);
    int32_t size = intAttribute("fontSize", 17);
    int32_t color = intAttribute("fontColor", 16777215);
    styleBarField(*textField_, serviceAggregation_, size, uint32_t(color) & 0xFFFFFF);
    if (hasAttribute("textRectangle")) {
        std::vector<int32_t> numbers;
        std::string text = getAttributeValue("textRectangle");
        size_t start = 0;
        // The test includes the end of the text, so a trailing comma adds one more entry, read as
        // 0: "10,5," gives 10, 5 and 0.
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            numbers.push_back(toInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // Two or three numbers set only the position; exactly four also set the size, so
        // "10,5,80,20" places the field at 10, 5 and makes it 80 by 20.
        if (numbers.size() >= 2) {
            textField_->setX(numbers[0]);
            textField_->setY(numbers[1]);
        }
        if (numbers.size() == 4) {
            textField_->setWidth(numbers[2]);
            textField_->setHeight(numbers[3]);
        }
    }
    addChild(textField_);
    // Comes last because it measures the finished contents.
    setScale();
}

void InfoDisplay::setValue(const std::string& bindableId, const std::string& value) {
    // The label stays in front of each new value: label "Win" and value "50" give "Win 50".
    if (bindableId_ && *bindableId_ == bindableId && textField_) textField_->setText(label_ + " " + value);
}

void InfoDisplay::setColor(int32_t color) {
    if (!textField_) return;
    auto format = textField_->getTextFormat();
    format.color = uint32_t(color) & 0xFFFFFF;
    textField_->setTextFormat(format);
    textField_->setDefaultTextFormat(format);
}

void InfoDisplay::cleanup() {
    // With the field gone, a late setValue or setColor returns without doing anything.
    textField_.reset();
    BaseComponent::cleanup();
}

// The count-down display.
TimerDisplay::TimerDisplay(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data, double scale,
                           CustomAssetInfoBar* assetProvider)
    : InfoDisplay(serviceAggregation, data, scale, assetProvider),
      ClockedTimerHandler(
          0xFFFFFF, 0xCD0000, [this](int32_t color) { setColor(color); },
          [this](const std::string& text) {
              // The clock's text goes through the display's own id, so the label prefix is kept; a
              // timer without an id shows no time.
              if (bindableId_) InfoDisplay::setValue(*bindableId_, text);
          }) {}

TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
                        std::optional<std::string> warningSoundId) {
    clock_.init(minutes, seconds, warningTime, showingMinutes, std::move(warningSoundId));
}

void TimerDisplay::cleanup() {
    // The clock stops before the text field that its callbacks write to is dropped.
    clock_.cleanup();
    InfoDisplay::cleanup();
}

// The close button.
double CloseButton::scaleFactor() const {
    bool landscape = serviceAggregation_ && serviceAggregation_->width() > serviceAggregation_->height();
    // Multiplied by the bar's scale in setScale: a scale of 0.8 gives 0.48 in landscape and 0.4
    // otherwise, also without an access point.
    return landscape ? 0.5 * 1.2 : 0.5;
}

void CloseButton::create() {
    createBase();
    // Bound before the button is made, because the creator receives it, and kept so that cleanup
    // can remove the same listener.
    close_ = platform::events::Listener::bind(this, &CloseButton::onClose);
    if (ServiceAggregation::hasInstance()) button_ = utils::ButtonCreator::createCirclePomarlyCloseButton(this, close_);
    if (button_) {
        button_->setX(0);
        button_->setY(0);
        button_->setScale(1);
        button_->useHandCursor = true;
        addChild(button_);
    }
    setScale();
}

void CloseButton::onClose(platform::events::Event&) {
    dispatcher::Dispatcher::getInstance()->dispatchEvent(
        std::make_shared<events::GameInfoBarEvent>(events::GameInfoBarEvent::CLOSE_BUTTON_CLICKED));
}

void CloseButton::cleanup() {
    // Must happen while button_ still points to the button.
    if (button_) button_->removeEventListener(platform::display::MouseEvent::MOUSE_UP, close_);
    button_.reset();
    BaseComponent::cleanup();
}

// The sound button.
SoundButton::SoundButton(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data, double scale,
                         CustomAssetInfoBar* assetProvider)
    : BaseComponent(serviceAggregation, data, scale, assetProvider) {
    // Registered here rather than in create, so that calling create again adds no second click
    // listener.
    click_ = platform::events::Listener::bind(this, &SoundButton::onClick);
    addEventListener(platform::display::MouseEvent::CLICK, click_);
}

SoundButton::~SoundButton() { removeEventListener(platform::display::MouseEvent::CLICK, click_); }

void SoundButton::create() {
    createBase();
    // This attribute replaces the picture createBase may have found, even with nothing when the
    // asset is no clip. The on and off pictures or the default below then take its place.
    if (hasAttribute("asset")) {
        // A two-frame picture: the atlases give still bitmaps, so only a clip counts.
        picture_ = std::dynamic_pointer_cast<platform::display::MovieClip>(
            assetProvider_ ? assetProvider_->getAsset(getAttributeValue("asset")) : nullptr);
    }
    if (hasAttribute("assetOn") && assetProvider_) on_ = assetProvider_->getAsset(getAttributeValue("assetOn"));
    if (hasAttribute("assetOff") && assetProvider_) off_ = assetProvider_->getAsset(getAttributeValue("assetOff"));
    if (!picture_ && !on_ && assetProvider_)
        picture_ = assetProvider_->getAssetFromGameAssets(SOUND_BUTTON_DEFAULT_ASSET);
    if (picture_) addChild(picture_);
    buttonMode = true;
    setScale();
    // Puts a clip on frame 1, or adds the on picture, which has not been made a child before this
    // point.
    setStateOn();
}

bool SoundButton::isOn() const {
    // With a clip the frame tells the state; with separate pictures it is whether the on picture
    // is the one shown.
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(picture_)) return clip->currentFrame() == 1;
    return on_ && on_->parent() == this;
}

void SoundButton::setStateOn() {
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(picture_)) {
        clip->gotoAndStop(1);
    } else if (on_) {
        removeChildren();
        addChild(on_);
    }
}

void SoundButton::setStateOff() {
    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(picture_)) {
        clip->gotoAndStop(2);
    } else if (off_) {
        removeChildren();
        addChild(off_);
    }
}

void SoundButton::onClick(platform::events::Event&) {
    // Read before the state changes, as the event depends on the old one: a click while on sends
    // MUTE_SOUND.
    bool wasOn = isOn();
    if (wasOn) setStateOff();
    else setStateOn();
    dispatcher::Dispatcher::getInstance()->dispatchEvent(std::make_shared<events::GameInfoBarEvent>(
        wasOn ? events::GameInfoBarEvent::MUTE_SOUND : events::GameInfoBarEvent::UNMUTE_SOUND));
}

void SoundButton::cleanup() {
    removeEventListener(platform::display::MouseEvent::CLICK, click_);
    on_.reset();
    off_.reset();
    BaseComponent::cleanup();
}

}  // namespace gameBase::topBarComponent::customAssetComponents
