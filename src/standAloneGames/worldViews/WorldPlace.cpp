/*
 * Gives the world's places their common body: a panel with a title, lines of text, input fields,
 * buttons and perhaps a picture, shown as a card or as a bar. init creates the panel, lets the
 * derived build add its parts, and then refreshes and arranges them. The add methods store parts
 * without placing them; layout computes the positions from the stored lists and runs again when a
 * line or the picture changes. Listeners put on the services are recorded, so that cleanup can
 * take them off before the place goes.
 */
#include "standAloneGames/worldViews/WorldPlace.hpp"

#include <algorithm>

#include "platform/display/Events.hpp"
#include "platform/display/Shape.hpp"
#include "services/modelService/interfaces/IModelService.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"

namespace standAloneGames::worldViews {

using platform::display::TextField;
using platform::display::TextFormat;

namespace {
// The measures are in stage pixels. layout adds them up in several places, the picture's room
// among them, so a new gap has to be counted there too.
constexpr double CARD_WIDTH = 620;
constexpr double PAD = 28;
constexpr double GAP = 14;
constexpr double BUTTON_WIDTH = 210;
constexpr double BUTTON_HEIGHT = 56;
constexpr double FIELD_WIDTH = 420;
constexpr double FIELD_HEIGHT = 46;
constexpr double BAR_HEIGHT = 72;
}  // namespace

WorldPlace::WorldPlace(std::string qualifiedName, std::string title, Layout layout)
    : SubApplicationBase(std::move(qualifiedName)), title_(std::move(title)), layout_(layout) {
    setSubApplicationVersion("1.0.0 - A place of the world client");
}

// A virtual call in a destructor stays in this class. A derived place with more to release needs a
// destructor of its own.
WorldPlace::~WorldPlace() { cleanup(); }

// Makes a one-line label that grows to the right with its text, so its width can be used for
// centring. It takes no mouse input, and clicks go to what lies under it.
std::shared_ptr<TextField> WorldPlace::text(double size, uint32_t color, const std::string& value, bool bold) const {
    auto field = std::make_shared<TextField>();
    field->setMultiline(false);
    field->setWordWrap(false);
    field->setAutoSize(platform::display::TextFieldAutoSize::LEFT);
    TextFormat format("_sans", size, color);
    format.bold = bold;
    field->setDefaultTextFormat(format);
    field->selectable = false;
    field->mouseEnabled = false;
    field->setText(value);
    return field;
}

// The panel is added first so that it lies behind the rest. build comes before refresh because
// refresh writes to lines by index, and readyCallback comes last, when the place is filled and
// arranged.
void WorldPlace::init() {
    panel_ = std::make_shared<platform::display::Shape>();
    addChild(panel_);
    titleText_ = text(layout_ == Layout::Card ? 34 : 24, CREAM, title_, true);
    addChild(titleText_);
    build();
    refresh();
    layout();
    readyCallback();
}

// Takes the place's listeners off the buttons and services. It runs once: a later call, such as
// the destructor's after an explicit one, returns at the flag.
void WorldPlace::cleanup() {
    if (cleaned_) return;
    cleaned_ = true;
    for (auto& b : buttons_) b.sprite->removeEventListener(platform::display::MouseEvent::CLICK, b.listener);
    buttons_.clear();
    auto* core = coreRef();
    // The services can outlive the place and the handlers capture it, so a listener left behind
    // would be called on a destroyed object. onModel tells which service holds the listener.
    for (auto& r : registrations_) {
        if (!core) break;
        if (r.onModel) {
            if (auto m = core->getInstanceByInterface<services::modelService::interfaces::IModelService>())
                m->removeEventListener(r.type, r.listener);
        } else if (auto t = core->getInstanceByInterface<services::transportHTTPService::interfaces::ITransportHTTPService>()) {
            t->removeEventListener(r.type, r.listener);
        }
    }
    registrations_.clear();
}

// Adds the line without arranging the place. During build init does that afterwards; a later
// caller needs something that runs layout.
void WorldPlace::addLine(const std::string& value) {
    auto line = text(layout_ == Layout::Card ? 22 : 20, 0xFFFFFF, value);
    lines_.push_back(line);
    addChild(line);
}

// Indexes count from 0 in the order of addLine, and one past the end is ignored. An unchanged text
// returns early, so refreshing with the same values does not arrange the place again.
void WorldPlace::setLine(size_t index, const std::string& value) {
    if (index >= lines_.size()) return;
    if (lines_[index]->text() == value) return;
    lines_[index]->setText(value);
    layout();
}

// Null takes the picture away and closes its gap. Otherwise one Bitmap is made at the first call
// and given new pixels at later ones.
void WorldPlace::setPicture(platform::display::BitmapDataPtr data) {
    if (!data) {
        if (!picture_) return;
        removeChild(picture_);
        picture_.reset();
        layout();
        return;
    }
    if (!picture_) {
        picture_ = std::make_shared<platform::display::Bitmap>(nullptr, true);
        picture_->mouseEnabled = false;
        addChild(picture_);
    }
    picture_->setBitmapData(std::move(data));
    layout();
}

std::string WorldPlace::line(size_t index) const { return index < lines_.size() ? lines_[index]->text() : ""; }

// The sprite stays owned by the place; the returned pointer is for use while the place stands. The
// label is also the key by which button() finds it.
platform::display::Sprite* WorldPlace::addButton(const std::string& label, std::function<void()> onClick) {
    Button b;
    b.label = label;
    b.sprite = std::make_shared<platform::display::Sprite>();
    b.sprite->setName(label);
    b.sprite->graphics().beginFill(BRASS);
    b.sprite->graphics().drawRoundRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, 22, 22);
    b.sprite->graphics().endFill();
    b.sprite->buttonMode = true;
    // The sprite, not the text inside it, is the target of a click.
    b.sprite->mouseChildren = false;
    b.text = text(24, INK, label, true);
    b.sprite->addChild(b.text);
    // Centred by the measured text: a label 90 wide starts at (210 - 90) / 2 = 60.
    b.text->setX((BUTTON_WIDTH - b.text->width()) / 2);
    b.text->setY((BUTTON_HEIGHT - b.text->height()) / 2);
    b.listener = platform::events::Listener([onClick = std::move(onClick)](platform::events::Event&) {
        if (onClick) onClick();
    });
    b.sprite->addEventListener(platform::display::MouseEvent::CLICK, b.listener);
    addChild(b.sprite);
    buttons_.push_back(std::move(b));
    return buttons_.back().sprite.get();
}

// The placeholder is not written into the field: it becomes the label above it and the key for
// field().
platform::display::TextField* WorldPlace::addField(const std::string& placeholder, bool password) {
    auto field = std::make_shared<TextField>();
    field->setType(platform::display::TextFieldType::INPUT);
    field->selectable = true;
    field->setMaxChars(40);
    TextFormat format("_sans", 26, INK);
    field->setDefaultTextFormat(format);
    field->setBackground(true);
    field->setBackgroundColor(CREAM);
    field->setBorder(true);
    field->setBorderColor(BRASS);
    field->setWidth(FIELD_WIDTH);
    field->setHeight(FIELD_HEIGHT);
    field->setDisplayAsPassword(password);
    fields_.emplace_back(placeholder, field);
    auto label = text(18, CREAM, placeholder);
    // labels_ and fields_ grow together, and layout pairs them by index.
    labels_.push_back(label);
    addChild(label);
    addChild(field);
    return field.get();
}

// Compares whole labels and returns the first match, or null when there is none.
platform::display::Sprite* WorldPlace::button(const std::string& label) const {
    for (auto& b : buttons_)
        if (b.label == label) return b.sprite.get();
    return nullptr;
}

platform::display::TextField* WorldPlace::field(const std::string& placeholder) const {
    for (auto& [name, f] : fields_)
        if (name == placeholder) return f.get();
    return nullptr;
}

// Does nothing without a model service. Otherwise the listener is stored with its type, since
// cleanup needs both to remove it.
void WorldPlace::listenOnModel(const std::string& type, std::function<void(platform::events::Event&)> handler) {
    auto m = coreRef() ? coreRef()->getInstanceByInterface<services::modelService::interfaces::IModelService>() : nullptr;
    if (!m) return;
    platform::events::Listener listener(std::move(handler));
    m->addEventListener(type, listener);
    registrations_.push_back({true, type, listener});
}

void WorldPlace::refreshOnModelEvent(const std::string& type) {
    listenOnModel(type, [this](platform::events::Event&) { refresh(); });
}

void WorldPlace::listenOnTransport(const std::string& type, std::function<void(platform::events::Event&)> handler) {
    auto* t = transport();
    if (!t) return;
    platform::events::Listener listener(std::move(handler));
    t->addEventListener(type, listener);
    registrations_.push_back({false, type, listener});
}

// This pointer, like those of model() and transport(), does not keep the service alive and may be
// null. Callers test it and use it at once instead of storing it.
services::viewService::interfaces::IViewService* WorldPlace::views() const {
    auto* core = coreRef();
    return core ? core->getInstanceByInterface<services::viewService::interfaces::IViewService>().get() : nullptr;
}

services::modelService::interfaces::IModelService* WorldPlace::model() const {
    auto* core = coreRef();
    return core ? core->getInstanceByInterface<services::modelService::interfaces::IModelService>().get() : nullptr;
}

services::transportHTTPService::interfaces::ITransportHTTPService* WorldPlace::transport() const {
    auto* core = coreRef();
    return core ? core->getInstanceByInterface<services::transportHTTPService::interfaces::ITransportHTTPService>().get()
                : nullptr;
}

// A card stacks its title, lines, fields and a row of buttons in the middle
// of the screen; a bar lays the same out in one row along an edge.
void WorldPlace::layout() {
    if (!panel_) return;  // not built yet
    auto* s = stage();
    // Off the stage there is no size to ask for, so 1280 by 800 stands in.
    double screenW = s ? s->stageWidth() : 1280, screenH = s ? s->stageHeight() : 800;
    // The gaps lie between buttons, one fewer than the buttons: three give 3 * 210 + 2 * 14 = 658.
    // The empty case is apart because size() - 1 would wrap round at zero.
    double buttonsW = buttons_.empty() ? 0 : buttons_.size() * BUTTON_WIDTH + (buttons_.size() - 1) * GAP;
    auto& g = panel_->graphics();
    g.clear();
    if (layout_ == Layout::Card) {
        // Three buttons need 658 + 56 = 714, which widens the card beyond 620; two need 490 and
        // leave it at 620.
        double w = std::max(CARD_WIDTH, buttonsW + 2 * PAD);
        if (picture_ && picture_->bitmapData()) w = std::max(w, picture_->width() + 2 * PAD);
        double y = PAD;
        titleText_->setX((w - titleText_->width()) / 2);
        titleText_->setY(y);
        y += titleText_->height() + GAP;
        for (auto& l : lines_) {
            l->setX((w - l->width()) / 2);
            l->setY(y);
            y += l->height() + GAP / 2;
        }
        if (picture_ && picture_->bitmapData()) {
            // The picture gives way where the card would reach under the
            // bars along the screen's edges.
            double natural = picture_->bitmapData()->height();
            // The height of what follows the picture, added up in advance with the same steps as
            // the loops below. The two have to change together.
            double rest = 0;
            for (auto& label : labels_) rest += label->height() + 2 + FIELD_HEIGHT + GAP;
            if (!buttons_.empty()) rest += GAP + BUTTON_HEIGHT;
            // On an 800 high screen the card may take 800 - 144 - 8 = 648. With y at 150 and one
            // button, 150 + 7 + 14 + 70 + 28 = 269 is used and 379 remains, so a picture 500 high
            // is scaled to 0.758.
            double room = screenH - 2 * BAR_HEIGHT - 8 - (y + GAP / 2 + GAP + rest + PAD);
            // Never enlarged, and never below 0.4, even when the room left is negative.
            picture_->setScale(std::clamp(room / natural, 0.4, 1.0));
            y += GAP / 2;
            picture_->setX((w - picture_->width()) / 2);
            picture_->setY(y);
            y += picture_->height() + GAP;
        }
        for (size_t i = 0; i < fields_.size(); ++i) {
            auto& f = fields_[i].second;
            labels_[i]->setX((w - FIELD_WIDTH) / 2);
            labels_[i]->setY(y);
            y += labels_[i]->height() + 2;
            f->setX((w - FIELD_WIDTH) / 2);
            f->setY(y);
            y += FIELD_HEIGHT + GAP;
        }
        if (!buttons_.empty()) {
            y += GAP;
            double x = (w - buttonsW) / 2;
            for (auto& b : buttons_) {
                b.sprite->setX(x);
                b.sprite->setY(y);
                x += BUTTON_WIDTH + GAP;
            }
            y += BUTTON_HEIGHT;
        }
        double h = y + PAD;
        g.beginFill(PANEL, 0.94);
        g.drawRoundRect(0, 0, w, h, 36, 36);
        g.endFill();
        g.lineStyle(4, BRASS);
        // The outline is 4 wide and drawn 2 inside, so its outer edge meets the panel's edge.
        g.drawRoundRect(2, 2, w - 4, h - 4, 34, 34);
        // Centred, but a card larger than the screen starts at 0, which keeps its title in view.
        setX(std::max(0.0, (screenW - w) / 2));
        setY(std::max(0.0, (screenH - h) / 2));
        visualHeight_ = int(h);
        return;
    }
    double h = BAR_HEIGHT;
    g.beginFill(PANEL, 0.96);
    g.drawRect(0, 0, screenW, h);
    g.endFill();
    g.beginFill(BRASS);
    // The strip lies on the side facing the middle of the screen: at 68 in a top bar, at 0 in a
    // bottom bar.
    g.drawRect(0, layout_ == Layout::TopBar ? h - 4 : 0, screenW, 4);
    g.endFill();
    double x = PAD;
    titleText_->setX(x);
    titleText_->setY((h - titleText_->height()) / 2);
    x += titleText_->width() + 2 * PAD;
    for (auto& l : lines_) {
        l->setX(x);
        l->setY((h - l->height()) / 2);
        x += l->width() + 2 * PAD;
    }
    // Buttons are set against the right edge. Three on a 1280 wide screen start at 1280 - 28 - 658
    // = 594, and the last ends at 1252.
    double bx = screenW - PAD - buttonsW;
    for (auto& b : buttons_) {
        b.sprite->setX(bx);
        b.sprite->setY((h - BUTTON_HEIGHT) / 2);
        bx += BUTTON_WIDTH + GAP;
    }
    setX(0);
    // A bottom bar on an 800 high screen stands at 728.
    setY(layout_ == Layout::TopBar ? 0 : screenH - h);
    visualHeight_ = int(h);
    layoutHeight_ = int(h);
}

}  // namespace standAloneGames::worldViews
