/*
 * Shows an award box whose look comes from a skin library loaded at run time. The constructor
 * takes the skin name from the record, loadSkin starts the file, and one of two handlers finishes
 * the job: onSkinLoaded builds the box from the clip, onSkinNotLoaded replaces it with a plain
 * box. Clicks lead through removeDialogueWindow to the service, which is asked to remove the box.
 * Since closing can happen in the middle of a file event or with a delayed call pending,
 * destructed_, inFileEvent_ and delayed_ record what is still under way.
 */
#include "services/systemDialogueService/dialogue/FullScreenDialogue.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/Tweening.hpp"
#include "platform/base/Trace.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/systemDialogueService/constants/MobileConstant.hpp"
#include "services/systemDialogueService/constants/SystemDialogueConstants.hpp"
#include "services/systemDialogueService/dialogue/Symbols.hpp"

namespace services::systemDialogueService::dialogue {

namespace display = platform::display;
using constants::MobileConstant;
using constants::SystemDialogueConstants;
using services::assetLoaderService::events::AssetLoaderEvent;

// The posted function owns the file, which keeps it alive until destroy runs on the later turn.
void releaseLater(services::assetLoaderService::interfaces::IFileLoaderObjectPtr file) {
    if (!file) return;
    platform::loop::EventLoop::instance().post([file] { file->destroy(); });
}

namespace {
// Marks the time inside the skin file's own event: a box closed then lets
// its file go on the next turn, once the file has finished sending.
struct InFileEvent {
    // The former value is restored rather than cleared, because the handlers nest: when
    // onSkinLoaded calls onSkinNotLoaded, the flag must stay true after the inner one returns.
    explicit InFileEvent(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~InFileEvent() { flag_ = was_; }
    bool& flag_;
    bool was_;
};
}  // namespace

// The popup type and icon URL are not used. Prompt and modality stay in message_ and
// askedModality_ for the fallback box and are not passed to the base, whose getters answer the
// defaults.
FullScreenDialogue::FullScreenDialogue(core::interfaces::ICore* core, SystemDialogueService* service,
                                       std::string prompt, uint32_t, uint32_t modalType, DialogueParamsPtr params,
                                       std::string, std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon)
    : DialogueBase(QUALIFIED_NAME, IconHandler::WindowKind::Award, core, std::move(icon)),
      service_(service),
      params_(std::move(params)),
      message_(std::move(prompt)),
      askedModality_(modalType) {
    if (params_) {
        platform::base::Value name = params_->get(SystemDialogueConstants::CUSTOM_SKIN_PARAM_NAME);
        if (name.isString()) skinName_ = name.asString();
    }
}

// Covers a box that goes away without destruct. After destruct these steps find nothing left to
// do.
FullScreenDialogue::~FullScreenDialogue() {
    killDelayedCalls();
    listenToFile(false);
    armClick(false);
    for (auto& button : buttons_)
        if (button) button->removeEventListener("click", clickListener_);
}

// Accepts 1 to 64 characters from a-z, 0-9 and "-". Dots and slashes are refused, so a name cannot
// lead out of the skin folder.
bool FullScreenDialogue::isValidSkinName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// An empty answer means there is nothing to load: no registry, no assets URL or an unacceptable
// name. The library extension is used twice, at the start of the folder path and as the file's
// suffix.
std::string FullScreenDialogue::skinUrl(const std::string& skinName) {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    auto assets = registry ? registry->setting().ASSETS_URL() : std::nullopt;
    if (!assets || assets->empty() || !isValidSkinName(skinName)) return "";
    const std::string ext = registryService::constant::SettingConstants::LIBRARY_EXTENSION;
    return *assets + "/" + ext + SKIN_FOLDER + skinName + "." + ext;
}

void FullScreenDialogue::loadSkin() {
    // A file already held means loading has begun, so a second call does nothing.
    if (destructed_ || file_) return;
    const std::string url = skinUrl(skinName_);
    auto* loader = ServiceUtilityAccessor::ASSET_LOADER_SERVICE;
    file_ = !url.empty() && loader ? loader->createFileLoaderObject(url) : nullptr;
    if (!file_) {
        platform::base::trace("[SystemDialogueService] (FullScreenDialogue) no skin library for \"" + skinName_ + "\"");
        // Takes the same route as a failed load, so the caller's message is still shown when no
        // file could even be requested.
        onSkinNotLoaded(*std::make_shared<platform::events::Event>(AssetLoaderEvent::ALS_FILE_NOT_LOADED));
        return;
    }
    // Listening comes before loading, so that an event sent from within loadFile is not missed.
    listenToFile(true);
    file_->loadFile(false);
}

void FullScreenDialogue::listenToFile(bool on) {
    if (!file_) return;
    if (on) {
        file_->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
        file_->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
    } else {
        file_->removeEventListener(AssetLoaderEvent::ALS_FILE_LOADED, loadedListener_);
        file_->removeEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, notLoadedListener_);
    }
}

void FullScreenDialogue::onSkinLoaded(platform::events::Event&) {
    // Declared before inEvent and so released after it: inEvent writes to a member of the box on
    // its way out, and the box must still exist then.
    auto self = shared_from_this();
    InFileEvent inEvent(inFileEvent_);
    listenToFile(false);
    if (destructed_) return;
    // Null when the file has no asset of that name or when the asset is not a movie clip; both
    // count as a failed load.
    auto skin = std::dynamic_pointer_cast<display::MovieClip>(file_ ? file_->getAssetByInstanceName("skin") : nullptr);
    if (!skin) {
        platform::base::trace("[SystemDialogueService] (FullScreenDialogue) the skin library \"" + skinName_ +
                              "\" has no clip \"skin\"");
        onSkinNotLoaded(*std::make_shared<platform::events::Event>(AssetLoaderEvent::ALS_FILE_NOT_LOADED));
        return;
    }

    // A click on the box closes it from one second on.
    auto id = std::make_shared<uint64_t>(0);
    // The call holds the box weakly, so a pending timer does not keep a closed box alive. The id
    // is shared because it is known only once delayedCall has returned.
    std::weak_ptr<platform::base::Object> weak = self;
    *id = platform::anim::Tweening::delayedCall(1.0, [this, weak, id] {
        if (!weak.lock()) return;
        // Its own id goes first, so that killDelayedCalls does not try to kill the call that is
        // running.
        delayed_.erase(*id);
        killDelayedCalls();
        armClick(true);
    });
    delayed_.insert(*id);

    skin_ = skin;
    skin_->removeFromParent();
    if (auto sound = childClip(skin_, "soundHolder")) {
        std::weak_ptr<display::MovieClip> clip = sound;
        // Frame scripts count from 0, so this is the last frame; stopping there makes the clip
        // play once instead of looping. The script is held by the clip itself, so a strong pointer
        // would be a cycle.
        sound->addFrameScript(sound->totalFrames() - 1, [clip] {
            if (auto c = clip.lock()) c->stop();
        });
    }
    // Scaling comes first because centring measures the scaled bounds.
    scaleAsset();
    centerWindow();

    if (auto field = childText(skin_, "message")) {
        formatText(*field);
        std::string text = message_;
        // Turns a typed backslash followed by "n" into a real line break. Two characters become
        // one, so the search can resume right after it.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setText(text);
    }
    addChild(skin_);

    if (auto holder = childClip(skin_, "okButtonHolder")) {
        // The holder's origin marks the button's centre. It is converted by way of global
        // coordinates because the button is added to the box, not to the skin, so skin_ must
        // already be a child here.
        const auto onStage = holder->localToGlobal({0, 0});
        const auto here = globalToLocal(onStage);
        auto button = std::make_shared<BasicButton>(skinName_ == MobileConstant::SKIN_GAME_BUNDLE_AWARD
                                                        ? MobileConstant::LABEL_COLLECT
                                                        : MobileConstant::OK);
        // Outside the skin the button does not inherit its scale, so it is copied before width and
        // height are read. With here.x 300 and a width of 120, the button starts at 240.
        button->setScaleX(skin_->scaleX());
        button->setScaleY(skin_->scaleY());
        button->setX(here.x - button->width() / 2);
        button->setY(here.y - button->height() / 2);
        // The button works at once; the one second wait applies to clicks on the box itself.
        button->addEventListener("click", clickListener_);
        addChild(button);
        buttons_.push_back(button);
    }

    if (auto holder = childClip(skin_, "iconHolder")) {
        holder->setVisible(false);
        iconHandler_->addIconToPopupWindow(holder, 1, skinName_);
    }
}

void FullScreenDialogue::onSkinNotLoaded(platform::events::Event&) {
    auto self = shared_from_this();
    InFileEvent inEvent(inFileEvent_);
    listenToFile(false);
    if (destructed_) return;
    // Copied out before the removal, since destruct sets service_ to null.
    auto* service = service_;
    const std::string message = message_;
    const uint32_t modality = askedModality_;
    if (service) service->removeDialogWindow(this);
    // The award's text still reaches the member, in a plain box.
    if (service && !message.empty())
        service->showPopupMessage(message, "", SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL, modality);
}

void FullScreenDialogue::scaleAsset() {
    if (!skin_) return;
    const bool device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE && ServiceUtilityAccessor::DEVICE_DATA_SERVICE->isDevice();
    const double factor = device ? 0.8 : 0.6;
    // Measuring at scale 1 keeps repeated calls from compounding. For factor 0.6, a 1000 by 800
    // screen and a 500 by 600 skin, the ratios are 1.2 and 0.8; the smaller wins, giving 400 by
    // 480.
    skin_->setScaleX(1);
    skin_->setScaleY(1);
    const double w = skin_->width(), h = skin_->height();
    // Avoids a division by zero for a skin with no extent, which stays at scale 1.
    if (w <= 0 || h <= 0) return;
    const double scale = std::min(screenWidth() * factor / w, screenHeight() * factor / h);
    skin_->setScaleX(scale);
    skin_->setScaleY(scale);
}

void FullScreenDialogue::centerWindow() {
    if (!skin_) return;
    const auto bounds = skin_->getBounds(this);
    // Subtracting bounds.x allows for art that does not start at the clip's origin. For a screen
    // of 1000, a width of 400 and bounds.x 50, the skin moves by 250 and its left edge lands on
    // 300.
    skin_->setX(skin_->x() + (screenWidth() - bounds.width) / 2 - bounds.x);
    skin_->setY(skin_->y() + (screenHeight() - bounds.height) / 2 - bounds.y);
}

void FullScreenDialogue::armClick(bool on) {
    // Keeps add and remove paired, so repeated calls with the same value change nothing.
    if (clickArmed_ == on) return;
    clickArmed_ = on;
    if (on) display::Sprite::addEventListener("click", clickListener_);
    else display::Sprite::removeEventListener("click", clickListener_);
}

void FullScreenDialogue::onClick(platform::events::Event& event) { removeDialogueWindow(&event); }

void FullScreenDialogue::removeDialogueWindow(platform::events::Event* event) {
    if (destructed_) return;
    auto self = shared_from_this();
    // A clicked button loses its listener here, so a second click on it cannot ask for removal
    // again; the box's own listener goes through armClick, which keeps the flag right.
    if (event)
        if (auto* clicked = dynamic_cast<display::DisplayObject*>(event->currentTarget()))
            if (clicked != this) clicked->removeEventListener("click", clickListener_);
    armClick(false);
    if (service_) service_->removeDialogWindow(this);
}

void FullScreenDialogue::killDelayedCalls() {
    for (auto id : delayed_) platform::anim::Tweening::killDelayedCall(id);
    delayed_.clear();
}

void FullScreenDialogue::destruct() {
    if (destructed_) return;
    // Set before the rest, so that a call coming back in during the teardown returns at once.
    destructed_ = true;
    killDelayedCalls();
    armClick(false);
    for (auto& button : buttons_) {
        button->removeEventListener("click", clickListener_);
        button->destruct();
    }
    buttons_.clear();
    // Has to come before file_ is given up, because listenToFile does nothing without a file.
    listenToFile(false);
    // Inside the file's own event the file is still sending, so destroying it has to wait for a
    // later turn; otherwise it goes now.
    if (inFileEvent_) {
        releaseLater(std::move(file_));
    } else if (file_) {
        file_->destroy();
        file_.reset();
    }
    if (skin_) skin_->removeChildren();
    service_ = nullptr;
    params_.reset();
}

}  // namespace services::systemDialogueService::dialogue
