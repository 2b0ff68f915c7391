/*
 * Builds the web box around a ready-made symbol: the message or supplied content is sized first,
 * then the icon frame, the buttons below and the stretchable frame are fitted to it. The order
 * matters, as layoutFrame() reads rowWidth_ and contentHeight_ left by layoutButtons(), and both
 * measure the finished message in the coordinates of box_. An icon given by address arrives later
 * through loader events, while one without an address goes straight to the icon handler. Closing
 * runs from the callback handler through onClose() to the service; destruct() detaches and empties
 * the box.
 */
#include "services/systemDialogueService/dialogue/web/WebDialogue.hpp"

#include <algorithm>
#include <cmath>

#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/systemDialogueService/dialogue/ButtonSet.hpp"
#include "services/systemDialogueService/dialogue/Symbols.hpp"

namespace services::systemDialogueService::dialogue::web {

namespace display = platform::display;
using services::assetLoaderService::events::AssetLoaderEvent;

WebDialogue::WebDialogue(core::interfaces::ICore* core, SystemDialogueService* service, std::string prompt,
                         uint32_t popupType, uint32_t modalType, DialogueParamsPtr params, std::string iconUrl,
                         std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon,
                         display::DisplayObjectPtr content)
    : DialogueBase(QUALIFIED_NAME, IconHandler::WindowKind::Web, core, std::move(icon), std::move(content),
                   std::move(prompt), popupType, modalType),
      service_(service),
      params_(std::move(params)),
      callbackHandler_(std::make_shared<CallbackHandlerClass>()),
      iconUrl_(std::move(iconUrl)) {
    callbackHandler_->init(params_);
    callbackHandler_->addEventListener(CallbackHandlerClass::CLOSE, closeListener_);

    // 1. The root clip and in it the box symbol.
    root_ = std::make_shared<display::MovieClip>();
    addChild(root_);
    box_ = newClip(BOX_SYMBOL);
    if (!box_) box_ = std::make_shared<display::MovieClip>();
    root_->addChild(box_);
    windowParts_ = childClip(box_, "windowParts");
    msg_ = childText(box_, "msg");
    // A missing field is replaced by an empty one because the layout code uses msg_ without
    // checking it. windowParts_ may stay null: then both icon frame and frame layout are skipped.
    if (!msg_) {
        msg_ = std::make_shared<display::TextField>();
        msg_->setName("msg");
        box_->addChild(msg_);
    }

    // 2. The message, or the content in its place.
    layoutMessage();
    // 3. The icon frame and its icon.
    addIcon();
    // 4. The buttons under the message.
    layoutButtons();
    // 5. The frame around it all.
    layoutFrame();
    // 6. In its place on the screen.
    centerWindow();
}

WebDialogue::~WebDialogue() {
    listenToIconFile(false);
    if (callbackHandler_) callbackHandler_->release(closeListener_, popupType_, buttons_);
}

// Leaves either the content or the message as the reference that buttons and frame are measured
// against. Content takes the message field's position and is only ever shrunk: 700 wide against a
// limit of 350 gives a factor of 0.5 on both axes.
void WebDialogue::layoutMessage() {
    if (content_) {
        content_->setX(msg_->x());
        content_->setY(msg_->y());
        box_->addChild(content_);
        if (content_->width() > maxMsgWidth_) {
            const double s = maxMsgWidth_ / content_->width();
            content_->setScaleX(content_->scaleX() * s);
            content_->setScaleY(content_->scaleY() * s);
        }
        msg_->setText("");
        return;
    }
    msg_->setAutoSize(display::TextFieldAutoSize::LEFT);
    msg_->setText(prompt_);
    // The field follows its text from the left; a text as wide as the
    // largest width wraps within it, a narrower one than the smallest is
    // widened to it.
    auto wrapAt = [&](double width) {
        // Self-sizing is switched off so that the width set here holds, and on again last so that
        // the height can follow the wrapped lines.
        msg_->setAutoSize(display::TextFieldAutoSize::NONE);
        msg_->setWordWrap(true);
        msg_->setMultiline(true);
        msg_->setWidth(width);
        msg_->setAutoSize(display::TextFieldAutoSize::CENTER);
    };
    // With the default limits of 300 and 350, a text measuring 500 wraps at 350, a single line of
    // 120 gets a fixed width of 300, and one of 320 keeps its own width.
    if (msg_->width() >= maxMsgWidth_) {
        wrapAt(maxMsgWidth_);
    } else if (msg_->width() < minMsgWidth_) {
        if (msg_->numLines() == 1) {
            msg_->setAutoSize(display::TextFieldAutoSize::NONE);
            msg_->setWidth(minMsgWidth_);
        } else {
            wrapAt(minMsgWidth_);
        }
    }
    display::TextFormat centred;
    // Only the alignment is set in this format, so merging it leaves the font, size and colour
    // taken from the field as they were.
    centred.align = "center";
    display::TextFormat format = msg_->getTextFormat();
    format.merge(centred);
    // The default format covers text set later, the second call the text already in the field.
    msg_->setDefaultTextFormat(format);
    msg_->setTextFormat(format);
    formatText(*msg_);
}

// Can be called again: the icon frame is made only the first time, and the icon is then loaded or
// placed anew. The x and y arguments are ignored, and scale counts only when no address is stored.
void WebDialogue::addIcon(const std::string& url, double, double, double scale) {
    if (!url.empty()) iconUrl_ = url;
    if (!iconFrame_ && windowParts_) {
        const double before = box_->width();
        iconFrame_ = newClip(ICON_FRAME_SYMBOL);
        if (iconFrame_) {
            iconFrame_->setName("iconHolder_mc");
            windowParts_->addChild(iconFrame_);
            // Moves the box right by the width the icon frame added. If the box grows from 400 to
            // 460, it shifts by 60.
            box_->setX(box_->x() + (box_->width() - before));
            centerWindow();
        }
    }
    auto holder = iconFrame_ ? childClip(iconFrame_, "iconHolder") : nullptr;
    if (!holder) return;
    if (!iconUrl_.empty()) {
        // The previous loader is detached before it is destroyed, so an earlier request can no
        // longer deliver its icon into the frame.
        listenToIconFile(false);
        if (iconFile_) iconFile_->destroy();
        iconFile_.reset();
        if (auto* loader = ServiceUtilityAccessor::ASSET_LOADER_SERVICE) {
            iconFile_ = loader->createFileLoaderObject(iconUrl_);
            if (iconFile_) {
                // Listeners go on before loading starts, so a result reported during loadFile()
                // itself is not missed.
                listenToIconFile(true);
                iconFile_->loadFile();
            }
        }
    } else {
        iconHandler_->addIconToPopupWindow(holder, scale);
    }
}

void WebDialogue::listenToIconFile(bool on) {
    if (!iconFile_) return;
    if (on) {
        iconFile_->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, iconLoadedListener_);
        iconFile_->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, iconFailedListener_);
    } else {
        iconFile_->removeEventListener(AssetLoaderEvent::ALS_FILE_LOADED, iconLoadedListener_);
        iconFile_->removeEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, iconFailedListener_);
    }
}

void WebDialogue::onIconFileLoaded(platform::events::Event&) {
    // Keeps the box alive while its own handler runs.
    auto self = shared_from_this();
    listenToIconFile(false);
    if (!iconFile_ || !iconFrame_) return;
    const auto& loaded = iconFile_->loadedFile();
    auto picture = loaded.isRef() ? std::dynamic_pointer_cast<display::DisplayObject>(loaded.asRef()) : nullptr;
    // A loaded file that is not a display object is passed over, leaving the frame as it is.
    if (picture) iconHandler_->placeAndPositionIcon(picture, childClip(iconFrame_, "iconHolder"));
}

void WebDialogue::onIconFileFailed(platform::events::Event&) {
    // The frame keeps its drawn picture.
    listenToIconFile(false);
}

// Centres the row under the message or content, 14 below it, with gaps of 10. For a reference at x
// 0 and 350 wide, and buttons of 80 and 100, the row is 190 wide, the centre 175, and the buttons
// stand at 80 and 170.
void WebDialogue::layoutButtons() {
    display::DisplayObjectPtr reference = content_ ? content_ : std::static_pointer_cast<display::DisplayObject>(msg_);
    std::vector<std::shared_ptr<BasicButton>> made;
    for (const auto& spec : buttonSet(popupType_, params_)) {
        auto button = std::make_shared<BasicButtonStates>(spec.label);
        button->setName(spec.kind);
        callbackHandler_->addButtonListener(popupType_, spec.kind, button);
        made.push_back(button);
    }
    // All widths are needed before the first button can be placed, hence the separate loop. The
    // gap count tests for an empty list because size() - 1 is unsigned and would wrap around.
    rowWidth_ = 0;
    for (const auto& b : made) rowWidth_ += b->width();
    rowWidth_ += 10.0 * (made.empty() ? 0 : made.size() - 1);
    const auto ref = reference->getBounds(box_.get());
    const double centre = std::trunc(ref.x + ref.width / 2);
    double left = std::trunc(centre - rowWidth_ / 2);
    const double top = std::trunc(ref.y + ref.height + 14);
    for (const auto& b : made) {
        b->setX(left);
        b->setY(top);
        box_->addChild(b);
        left = b->x() + b->width() + 10;
        buttons_.push_back(b);
    }
    // The frame height follows the middle of the last button, so the row overlaps the lower edge.
    // With top 200 and a height of 40 this gives 200 + 20 - 18 = 202; without buttons it is just
    // top.
    contentHeight_ = made.empty() ? top : std::trunc(top + made.back()->height() / 2 - 18);
}

// Sizes the centre piece "F" and lines up the other pieces along its edges. A row of 190 and a
// message ending at 350 give max(190, 392, 350) = 392, so "F" becomes 392 - 160 = 232 wide.
// Without "F" nothing is moved; any other missing piece is skipped.
void WebDialogue::layoutFrame() {
    if (!windowParts_) return;
    display::DisplayObjectPtr reference = content_ ? content_ : std::static_pointer_cast<display::DisplayObject>(msg_);
    const auto ref = reference->getBounds(box_.get());
    const double frameWidth =
        std::max({rowWidth_, std::floor(ref.x + ref.width + 0.5) + 42, static_cast<double>(maxMsgWidth_)});
    auto piece = [&](const char* name) { return windowParts_->getChildByName(name); };
    auto f = piece("F");
    if (!f) return;
    f->setX(80);
    f->setY(80);
    f->setWidth(frameWidth - 160);
    f->setHeight(contentHeight_ - 80);
    // Read back in the space of windowParts_, the parent of all pieces, so the edges can be used
    // directly as their positions.
    const auto fb = f->getBounds(windowParts_.get());
    const double right = fb.x + fb.width, bottom = fb.y + fb.height;
    // The corner pieces are only moved, while the edge pieces are also stretched along the side
    // they cover. "BR" appears in both position lists as it needs the right and the bottom edge.
    for (const char* name : {"TR", "R", "BR"})
        if (auto p = piece(name)) p->setX(right);
    for (const char* name : {"BL", "B", "BR"})
        if (auto p = piece(name)) p->setY(bottom);
    for (const char* name : {"T", "B"})
        if (auto p = piece(name)) p->setWidth(fb.width);
    for (const char* name : {"L", "R"})
        if (auto p = piece(name)) p->setHeight(fb.height);
}

// Uses the current size, so the constructor calls it again after the frame has its final size. A
// box 400 wide on a screen of 1000 gets x = 500 - 120 = 380.
void WebDialogue::centerWindow() {
    setX(screenWidth() / 2 - 0.3 * width());
    setY(screenHeight() / 2 - 0.3 * height());
}

std::optional<display::Point> WebDialogue::iconScreenPosition() const { return localToGlobal({-96, 24}); }

void WebDialogue::onClose(platform::events::Event&) {
    // The service may let go of the box during removal; this reference defers its destruction
    // until the handler returns.
    auto self = shared_from_this();
    if (service_) service_->removeDialogWindow(this);
}

void WebDialogue::destruct() {
    if (destructed_) return;
    destructed_ = true;
    prompt_.clear();
    popupType_ = 0;
    modalType_ = 0;
    if (callbackHandler_) callbackHandler_->release(closeListener_, popupType_, buttons_);
    buttons_.clear();
    // Takes out what was added to the holder but keeps its first child. Removing from the end
    // leaves the remaining indices valid.
    if (iconFrame_)
        if (auto holder = childClip(iconFrame_, "iconHolder"))
            while (holder->numChildren() > 1) holder->removeChildAt(holder->numChildren() - 1);
    box_.reset();
    // Must come before the loader is dropped, since listenToIconFile() does nothing once iconFile_
    // is null. The same check makes the destructor's later call harmless.
    listenToIconFile(false);
    if (iconFile_) iconFile_->destroy();
    iconFile_.reset();
    if (root_) root_->removeFromParent();
    emptyDialogueParams(params_);
    service_ = nullptr;
    removeChildren();
}

}  // namespace services::systemDialogueService::dialogue::web
