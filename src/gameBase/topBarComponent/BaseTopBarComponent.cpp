/*
 * Builds and updates the labels and the sound toggle of the classic bar. A label is constructed
 * with its pieces and records, then assembled: makeFields registers records by name and creates
 * text fields, and assemble places them in one container over a background cut to their width.
 * Later updates find a field by its record's name and change its text or colour without a new
 * layout. The time label feeds the clock's text and warning colour through the same updates, while
 * the toggle flips its clip's frame and dispatches a mute or unmute event.
 */
#include "gameBase/topBarComponent/BaseTopBarComponent.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/events/GameInfoBarEvent.hpp"
#include "gameBase/topBarComponent/LabelStyle.hpp"
#include "platform/display/Events.hpp"
#include "platform/base/Value.hpp"
#include "platform/display/Graphics.hpp"

namespace gameBase::topBarComponent {

using DataObjects::LabelDataObject;
using platform::display::DisplayObjectPtr;

// Only stores its parts. The assembly waits for make, because a virtual call to makeFields from
// this constructor would not reach the version of a derived label.
SimpleLabel::SimpleLabel(std::string name, DisplayObjectPtr leftEdge, DisplayObjectPtr centerFill,
                         DisplayObjectPtr rightEdge, std::vector<DataObjects::TopBarDataObjectPtr> labelArr,
                         ServiceAggregation* serviceAggregation)
    : BaseTopBarComponent(name, nullptr),
      labelArr_(std::move(labelArr)),
      left_(std::move(leftEdge)),
      center_(std::move(centerFill)),
      right_(std::move(rightEdge)),
      serviceAggregation_(serviceAggregation) {}

SimpleLabel::~SimpleLabel() = default;

bool SimpleLabel::isDevice() const { return onDevice(serviceAggregation_); }

void SimpleLabel::makeTextField(LabelDataObject& record) {
    auto field = std::make_shared<platform::display::TextField>();
    field->setAutoSize(record.alignment() == "right" ? platform::display::TextFieldAutoSize::RIGHT
                                                     : platform::display::TextFieldAutoSize::LEFT);
    field->selectable = false;
    field->mouseEnabled = false;
    styleBarField(*field, serviceAggregation_);
    field->setText(record.defaultText());
    record.setTextField(field);
}

void SimpleLabel::makeFields() {
    for (auto& record : labelArr_) {
        auto* label = dynamic_cast<LabelDataObject*>(record.get());
        if (!label) continue;
        // Records that are not text labels are neither registered nor given a field here;
        // IconLabel registers every kind.
        fields_[label->labelName()] = record;
        std::string lower = label->defaultText();
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // The replacement must come before makeTextField, which copies the default text into the
        // new field.
        if (lower == "zuzerodi") label->setDefaultText("\xC2\xA4");
        makeTextField(*label);
    }
}

void SimpleLabel::assemble() {
    makeFields();
    container_ = std::make_shared<platform::display::Sprite>();
    if (!left_ || !center_ || !right_) return;  // a label needs its three pieces
    container_->addChild(left_);
    double leftW = left_->width(), leftH = left_->height();
    bool device = isDevice();
    int k = 0;
    for (auto& record : labelArr_) {
        const auto& field = record->field();
        if (!field) continue;
        // Counts only records that have a field, so the first one present gets the left inset even
        // if earlier records were skipped.
        ++k;
        // The container's width grows with each field added, so it marks where the next one goes.
        // With a left edge 50 wide and 40 high, off a device, the first field sits at floor(0.2 *
        // 50) = 10; if the container is then 90 wide, the second goes to 90 + 0.4 * 40 = 106.
        double x = k == 1 ? std::floor((device ? 0.1 : 0.2) * leftW)
                          : container_->width() + (device ? 0.01 : 0.4) * leftH;
        field->setX(x);
        field->setY(std::floor((leftH - field->height()) / 2));
        container_->addChild(field);
    }
    // Measured before the right edge joins the container. With a container 200 wide, a right edge
    // 30 wide and a left edge 50 wide, x is 200 - 30 + 10 = 180, so the edge ends 10 past the
    // contents. Index 0 puts it behind the fields.
    right_->setX(container_->width() - right_->width() + std::floor(0.2 * leftW));
    container_->addChildAt(right_, 0);

    // Rounded up and held to at least 1, so that a centre piece without size still gives a valid
    // bitmap.
    int tileW = std::max(1, int(std::ceil(center_->width())));
    int tileH = std::max(1, int(std::ceil(right_->height())));
    auto tile = std::make_shared<platform::display::BitmapData>(tileW, tileH, false, 0xFFFFFFFF);
    tile->draw(*center_);
    centerBar_ = std::make_shared<platform::display::Sprite>();
    centerBar_->graphics().beginBitmapFill(tile, nullptr, true);
    // Fills the gap between the edges by repeating the tile: with the right edge at 180 and a left
    // edge 50 wide the bar is 130 wide. It is held at 0 when the edges overlap.
    centerBar_->graphics().drawRect(0, 0, std::max(0.0, right_->x() - leftW), leftH);
    centerBar_->graphics().endFill();
    centerBar_->setX(leftW);
    container_->addChildAt(centerBar_, 0);
}

std::shared_ptr<platform::display::TextField> SimpleLabel::textFieldOf(const std::string& fieldName) const {
    auto it = fields_.find(fieldName);
    if (it == fields_.end()) return nullptr;
    auto* label = dynamic_cast<LabelDataObject*>(it->second.get());
    return label ? label->textField() : nullptr;
}

void SimpleLabel::updateValue(const std::string& fieldName, const std::string& value) {
    if (auto field = textFieldOf(fieldName)) field->setText(value);
}

void SimpleLabel::updateNumericField(const std::string& fieldName, int32_t value) {
    auto field = textFieldOf(fieldName);
    if (!field) return;
    std::string text = field->text();
    double n = 0;
    if (!text.empty()) {
        char* end = nullptr;
        // Empty text counts as 0 and trailing spaces are allowed, so "12 " plus 5 gives 17. Text
        // such as "12a" becomes NaN, and adding the value leaves it NaN.
        n = std::strtod(text.c_str(), &end);
        while (end && *end == ' ') ++end;
        if (end == text.c_str() || (end && *end)) n = std::nan("");
    }
    field->setText(platform::base::numberToString(n + value));
}

void SimpleLabel::setColor(const std::string& fieldName, int32_t color) {
    auto field = textFieldOf(fieldName);
    if (!field) return;
    auto format = field->getTextFormat();
    format.color = uint32_t(color) & 0xFFFFFF;
    field->setTextFormat(format);
    // The default format is changed together with the current one, so both agree on the colour
    // when updateValue replaces the text.
    auto def = field->defaultTextFormat();
    def.color = format.color;
    field->setDefaultTextFormat(def);
}

void SimpleLabel::renderAssets() {
    if (container_) addChild(container_);
}

void SimpleLabel::destroy() {
    removeChildren();
    if (container_) container_->removeChildren();
    // From here on updateValue and setColor find no field and do nothing. The records in labelArr_
    // stay.
    fields_.clear();
    left_.reset();
    center_.reset();
    right_.reset();
    if (centerBar_) centerBar_->graphics().clear();
}

// The icon label: every record registered, no "zuzerodi" replacement, icons
// scaled to the left edge's height.
void IconLabel::makeFields() {
    double h = left_ ? left_->height() : 0;
    bool device = isDevice();
    for (auto& record : labelArr_) {
        fields_[record->labelName()] = record;
        if (auto* label = dynamic_cast<LabelDataObject*>(record.get())) {
            makeTextField(*label);
        } else if (auto* icon = dynamic_cast<DataObjects::IconDataObject*>(record.get())) {
            double ih = icon->icon()->height();
            // Leaves a margin of a tenth of the edge's height, or a hundredth on a device: an edge
            // 40 high and an icon 80 high give (40 - 4) / 80 = 0.45. The test on both heights
            // avoids a division by zero and a zero scale.
            if (ih > 0 && h > 0) icon->icon()->setScale((h - (device ? 0.01 : 0.1) * h) / ih);
        }
    }
}

// The time label.
TimerLabel::TimerLabel(std::string name, DisplayObjectPtr leftEdge, DisplayObjectPtr centerFill,
                       DisplayObjectPtr rightEdge, std::vector<DataObjects::TopBarDataObjectPtr> labelArr,
                       ServiceAggregation* serviceAggregation)
    : SimpleLabel(std::move(name), std::move(leftEdge), std::move(centerFill), std::move(rightEdge),
                  std::move(labelArr), serviceAggregation),
      ClockedTimerHandler(
          0x000000, 0xCD0000, [this](int32_t color) { setColor(valueField(), color); },
          [this](const std::string& text) { updateTimeValue(text); }) {}

TimerLabel::~TimerLabel() = default;

std::string TimerLabel::valueField() const {
    // The second record is taken as the value field; with fewer records the name is built from the
    // component's own.
    return labelArr_.size() > 1 ? labelArr_[1]->labelName() : componentname_ + "Value";
}

void TimerLabel::init(double minutes, double seconds, int32_t warningTime, bool showingMinutes,
                      std::optional<std::string> warningSoundId) {
    clock_.init(minutes, seconds, warningTime, showingMinutes, std::move(warningSoundId));
}

void TimerLabel::updateTimeValue(const std::string& text) {
    text_ = text;
    updateValue(valueField(), text);
}

void TimerLabel::destroy() {
    // The clock goes first, since its callbacks write into the fields that the base class then
    // drops.
    clock_.cleanup();
    SimpleLabel::destroy();
}

// The sound toggle.
SoundToggleButton::SoundToggleButton(std::string name, std::shared_ptr<platform::display::MovieClip> clip)
    : BaseTopBarComponent(std::move(name), clip) {
    // Kept as a member because destroy and the destructor need the same listener to remove it.
    click_ = platform::events::Listener::bind(this, &SoundToggleButton::onClick);
    if (clip) {
        clip->gotoAndStop(1);
        addChild(clip);
    }
    addEventListener(platform::display::MouseEvent::CLICK, click_);
    buttonMode = true;
    useHandCursor = true;
}

SoundToggleButton::~SoundToggleButton() { removeEventListener(platform::display::MouseEvent::CLICK, click_); }

std::shared_ptr<platform::display::MovieClip> SoundToggleButton::clip() const {
    return std::dynamic_pointer_cast<platform::display::MovieClip>(asset_);
}

void SoundToggleButton::setStateOn() {
    // Only moves the frame and dispatches nothing, so setting the state from outside does not come
    // back as a mute or unmute event.
    if (auto c = clip()) c->gotoAndStop(1);
}
void SoundToggleButton::setStateOff() {
    if (auto c = clip()) c->gotoAndStop(2);
}

void SoundToggleButton::onClick(platform::events::Event&) {
    auto c = clip();
    if (!c) return;
    // The frame is the only record of the state. It changes before the event goes out, so a
    // handler already sees the new one.
    if (c->currentFrame() == 1) {
        c->gotoAndStop(2);
        dispatchEvent(std::make_shared<events::GameInfoBarEvent>(events::GameInfoBarEvent::MUTE_SOUND));
    } else {
        c->gotoAndStop(1);
        dispatchEvent(std::make_shared<events::GameInfoBarEvent>(events::GameInfoBarEvent::UNMUTE_SOUND));
    }
}

void SoundToggleButton::destroy() {
    removeEventListener(platform::display::MouseEvent::CLICK, click_);
    asset_.reset();
    removeChildren();
}

}  // namespace gameBase::topBarComponent
