/*
 * Builds message boxes through a factory, orders them by modality and swaps them on and off the
 * stage. A request runs from showPopupMessage into place; a closing box runs through
 * removeDialogWindow, which brings up the entry below it. popupArray_, currentDialogueWindow_ and
 * isPopupDisplayed_ describe one state and have to change together, with the current box equal to
 * the last entry. init must come first for a box to be seen, since it finds the stage and makes
 * the curtain. Events are sent after the stack has changed, so a listener reads the new state.
 */
#include "services/systemDialogueService/SystemDialogueService.hpp"

#include <algorithm>

#include "base/FrameworkEventBase.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/dialogue/BasicButton.hpp"
#include "services/systemDialogueService/dialogue/DialogueFactory.hpp"
#include "services/systemDialogueService/dialogue/FullScreenDialogue.hpp"
#include "services/systemDialogueService/dialogue/PHPDialogues.hpp"
#include "services/systemDialogueService/dialogue/StageBlocker.hpp"
#include "services/systemDialogueService/dialogue/Symbols.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "services/systemDialogueService/events/DialogueEvent.hpp"

namespace services::systemDialogueService {

namespace reflect = platform::reflect;
namespace display = platform::display;
using constants::SystemDialogueConstants;
using events::DialogueEvent;
using interfaces::IDialogueWindow;
using interfaces::IDialogueWindowPtr;

// Each slot pairs a name with the address of the static pointer, which lets the registry fill it
// from outside. A new service pointer needs both the member and an entry here, or it stays null
// until some code sets it by hand.
void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<assetLoaderService::interfaces::IAssetLoaderService>("ASSET_LOADER_SERVICE",
                                                                              &ASSET_LOADER_SERVICE),
          reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE),
          reflect::slot<registryService::interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE),
          reflect::slot<soundService::ISoundService>("SOUND_SERVICE", &SOUND_SERVICE),
          reflect::slot<styleService::IStyleService>("STYLE_SERVICE", &STYLE_SERVICE),
          reflect::slot<SystemDialogueService>("SYSTEM_DIALOGUE_SERVICE", &SYSTEM_DIALOGUE_SERVICE),
          reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE),
          reflect::slot<utilities::pObjectLibrary::interfaces::IPObjectLibrary>("P_OBJECT_LIBRARY", &P_OBJECT_LIBRARY),
          reflect::slot<utilities::stringFormattingUtility::IStringFormattingUtility>("STRING_FORMATTING_UTILITY",
                                                                                      &STRING_FORMATTING_UTILITY),
          reflect::slot<utilities::iconLoaderUtility::IIconLoaderUtility>("ICON_LOADER", &ICON_LOADER)}});
}

void SystemDialogueService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<SystemDialogueService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::ISystemDialogueService::QUALIFIED_NAME}));
}

SystemDialogueService::SystemDialogueService() : ServiceBase(QUALIFIED_NAME) { setVersion(VERSION); }

// Inside a destructor the call resolves to this class's own unload. It also works after an earlier
// unload, because each pointer is tested before use and cleared afterwards.
SystemDialogueService::~SystemDialogueService() { unload(); }

void SystemDialogueService::init() {
    // Set before anything else is made, so code that runs during the rest of init can already
    // reach the service through the accessor.
    ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE = this;
    auto* root = coreRef() ? coreRef()->parentLoader() : nullptr;
    surface_ = root ? root->stage() : nullptr;
    // A missing stage is reported but does not stop init: boxes are still stacked, and showOnTop
    // then skips adding them.
    if (!surface_) traceOut("[SystemDialogueService] (init) the root view is not on a stage: no box can be shown");
    blocker_ = std::make_unique<dialogue::StageBlocker>(surface_);
    dialogues_ = std::make_shared<dialogue::PHPDialogues>(coreRef(), serviceName());
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE) {
        // The device service is remembered here so that unload takes the listener off the same
        // object, even if the accessor's pointer has changed by then.
        screenSource_ = device;
        device->addEventListener(deviceDataService::DeviceDataServiceEvent::SCREEN_SIZE_CHANGE, screenSizeListener_);
    }
    ServiceBase::init();
}

void SystemDialogueService::unload() {
    if (screenSource_) {
        screenSource_->removeEventListener(deviceDataService::DeviceDataServiceEvent::SCREEN_SIZE_CHANGE,
                                           screenSizeListener_);
        screenSource_ = nullptr;
    }
    if (dialogues_) {
        dialogues_->cleanup();
        dialogues_.reset();
    }
    if (blocker_) {
        blocker_->removeEventListener(dialogue::StageBlocker::BLOCKER_CLICK_EVENT, blockerClickListener_);
        blocker_->cleanup();
        blocker_.reset();
    }
    if (clickGroup_) {
        clickGroup_->destroy();
        clickGroup_.reset();
    }
    // The stack is moved to a local first, so the service already counts as empty while the boxes
    // leave the stage, and the local keeps them alive until that is done.
    auto boxes = std::move(popupArray_);
    popupArray_.clear();
    currentDialogueWindow_.reset();
    isPopupDisplayed_ = false;
    for (auto& box : boxes)
        if (auto shown = std::dynamic_pointer_cast<display::DisplayObject>(box)) shown->removeFromParent();
    // The pointer is cleared only if it still names this instance; another service that has put
    // itself there since keeps its place.
    if (ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE == this) ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE = nullptr;
    surface_ = nullptr;
}

namespace {

// An empty string counts as blank, because all_of is true for an empty range.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    });
}

// The window interface is not itself a display object, so this is a cross-cast. It gives null for
// a null window or for one that cannot be displayed, and callers test for that.
display::DisplayObjectPtr shownObject(const IDialogueWindowPtr& window) {
    return std::dynamic_pointer_cast<display::DisplayObject>(window);
}

bool isAwardBox(const IDialogueWindow* window) {
    return dynamic_cast<const dialogue::FullScreenDialogue*>(window) != nullptr;
}

}  // namespace

IDialogueWindowPtr SystemDialogueService::showPopupMessage(
    const std::optional<std::string>& prompt, const std::string&, uint32_t popupType, uint32_t modalType,
    const dialogue::DialogueParamsPtr& params, bool isUnique, const std::string& iconUrl,
    const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon,
    const display::DisplayObjectPtr& content) {
    // A missing or whitespace-only prompt becomes the empty string, so the comparison for unique
    // boxes below sees one form of "no text".
    const std::string text = !prompt || isBlank(*prompt) ? std::string() : *prompt;
    // A type outside 1 to 4 falls back to 1: both 0 and 7 give the plain box with one OK button.
    const uint32_t type = popupType >= SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL &&
                                  popupType <= SystemDialogueConstants::POPUP_TYPE_CUSTOM_SKIN
                              ? popupType
                              : SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL;
    // Only 1 and 2 are accepted from a caller. A request for 0, the rank of award boxes, is turned
    // into 2 here.
    const uint32_t modality = modalType == SystemDialogueConstants::MODAL_SYSTEM ||
                                      modalType == SystemDialogueConstants::MODAL_APPLICATION
                                  ? modalType
                                  : SystemDialogueConstants::MODAL_APPLICATION;
    // While popups are not allowed the request ends here: nothing is removed, stacked or
    // announced.
    if (!canPopupsBeDisplayed_) return nullptr;

    if (isUnique) {
        // Works on a copy because removeDialogWindow erases from popupArray_, which would
        // invalidate the iterators of this loop. Each box with the same text goes separately, with
        // its own removal event.
        auto snapshot = popupArray_;
        for (const auto& box : snapshot)
            if (box && box->prompt() == text) removeDialogWindow(box.get());
    }

    auto window = dialogue::DialogueFactory::createDialogue(coreRef(), this, text, type, modality, params, iconUrl,
                                                             icon, content);
    if (!window) return nullptr;

    if (isAwardBox(window.get()) && blocker_) {
        // One second after an award box was asked for, a click on the curtain
        // closes it (and any award box on screen later, until the curtain goes).
        auto* blocker = blocker_.get();
        // The closure needs the number of its own timer, which is known only once delayedCall has
        // returned. The shared cell lets it read the value that is filled in afterwards.
        std::shared_ptr<uint64_t> id = std::make_shared<uint64_t>(0);
        *id = blocker->delayedCall(1.0, [this, blocker, id] {
            blocker->killDelayedCalls(*id);
            if (!curtainClickArmed_) {
                curtainClickArmed_ = true;
                blocker->addEventListener(dialogue::StageBlocker::BLOCKER_CLICK_EVENT, blockerClickListener_);
            }
        });
    }

    place(window);
    // Sent for a box that has to wait as well as for one that is shown at once.
    sendEvent(DialogueEvent::POPUP_CREATED);
    // The skin is fetched once the box stands in the stack, so that a load
    // that fails at once removes a box that is there.
    if (auto award = std::dynamic_pointer_cast<dialogue::FullScreenDialogue>(window)) award->loadSkin();
    return window;
}

// Keeps the stack ordered so that the last entry has the smallest modality. With 2, 2 stacked, a
// new 1 replaces the box on screen and gives 2, 2, 1. A further 2 must wait: it goes in before the
// first smaller entry, giving 2, 2, 2, 1, and is therefore the next one shown when the 1 closes.
void SystemDialogueService::place(const IDialogueWindowPtr& window) {
    if (!currentDialogueWindow_ || window->modalType() <= currentDialogueWindow_->modalType()) {
        // The curtain is put up before the box is added, so that the box ends up above it.
        if (blocker_) blocker_->createBlocker();
        if (currentDialogueWindow_)
            if (auto shown = shownObject(currentDialogueWindow_)) shown->removeFromParent();
        showOnTop(window);
        popupArray_.push_back(window);
        currentDialogueWindow_ = window;
        isPopupDisplayed_ = true;
        return;
    }
    // The search always finds an entry in this branch, since the box on screen has a smaller
    // modality than the new one.
    auto at = std::find_if(popupArray_.begin(), popupArray_.end(),
                           [&](const IDialogueWindowPtr& box) { return box->modalType() < window->modalType(); });
    popupArray_.insert(at, window);
}

void SystemDialogueService::showOnTop(const IDialogueWindowPtr& window) {
    auto shown = shownObject(window);
    if (surface_ && shown) surface_->addChild(shown);
}

void SystemDialogueService::removeDialogWindow(const IDialogueWindow* window) {
    // Noted before the stack changes, because the answer decides whether another box has to come
    // up.
    const bool wasOnScreen = window && currentDialogueWindow_.get() == window;
    IDialogueWindowPtr removed;
    for (auto it = popupArray_.begin(); it != popupArray_.end();) {
        if (it->get() == window) {
            // This reference keeps the box alive through destruct and its removal from the stage,
            // even when the stack held the last other one.
            removed = *it;
            it = popupArray_.erase(it);
        } else {
            ++it;
        }
    }
    if (removed) removed->destruct();
    if (wasOnScreen) {
        if (auto shown = shownObject(removed)) shown->removeFromParent();
        if (popupArray_.empty()) {
            isPopupDisplayed_ = false;
            removeCurtain();
            currentDialogueWindow_.reset();
        } else {
            // The order of the stack makes its last entry the most urgent of those waiting. The
            // curtain stays up between the two boxes.
            currentDialogueWindow_ = popupArray_.back();
            showOnTop(currentDialogueWindow_);
            isPopupDisplayed_ = true;
        }
    }
    sendEvent(DialogueEvent::POPUP_REMOVED);
}

void SystemDialogueService::removeDialogWindowByReference(const IDialogueWindowPtr& window) {
    // A system-modal box is refused here without an event; it can close only through
    // removeDialogWindow or with the whole stack.
    if (!window || window->modalType() == SystemDialogueConstants::MODAL_SYSTEM) return;
    removeDialogWindow(window.get());
}

void SystemDialogueService::closeAllDisplayedPopups() {
    // Remembered because the flag is cleared below. The whole stack gives one removal event, and
    // none when no box was shown.
    const bool wasShown = isPopupDisplayed_;
    if (wasShown) {
        if (auto shown = shownObject(currentDialogueWindow_)) shown->removeFromParent();
        removeCurtain();
    }
    popupArray_.clear();
    isPopupDisplayed_ = false;
    currentDialogueWindow_.reset();
    if (wasShown) sendEvent(DialogueEvent::POPUP_REMOVED);
}

void SystemDialogueService::removeCurtain() {
    if (!blocker_) return;
    // Pending timers go first, so a late one cannot arm the click after the curtain has gone.
    blocker_->killDelayedCalls();
    if (curtainClickArmed_) {
        curtainClickArmed_ = false;
        blocker_->removeEventListener(dialogue::StageBlocker::BLOCKER_CLICK_EVENT, blockerClickListener_);
    }
    blocker_->removeBlocker();
}

// The listener stays armed for as long as the curtain does, so an ordinary box may be on screen by
// now; the test leaves that one open.
void SystemDialogueService::onBlockerClick(platform::events::Event&) {
    if (currentDialogueWindow_ && isAwardBox(currentDialogueWindow_.get()))
        removeDialogWindow(currentDialogueWindow_.get());
}

void SystemDialogueService::onScreenSizeChange(platform::events::Event&) {
    if (popupArray_.empty()) return;
    auto snapshot = popupArray_;
    // Waiting boxes are adjusted too, so they already fit the new screen when they come up.
    for (const auto& box : snapshot) {
        auto* device = dynamic_cast<dialogue::mobile::MobileDialogue*>(box.get());
        if (!device || !device->isInitialized()) continue;
        device->scaleWindow();
        device->centerWindow();
    }
    if (blocker_) blocker_->resizeBlocker();
}

void SystemDialogueService::playClickSound() {
    if (!clickGroup_) {
        auto* sounds = ServiceUtilityAccessor::SOUND_SERVICE;
        if (!sounds) return;
        // The symbol is fetched before a group is made. If it or the sound service is missing,
        // clickGroup_ stays null and the next click tries again.
        auto clip = dialogue::newSymbol(dialogue::BasicButton::CLICK_SOUND_SYMBOL);
        if (!clip) return;
        clickGroup_ = sounds->addSoundGroup();
        clickGroup_->addSoundAsset(clip, 1, dialogue::BasicButton::CLICK_SOUND_SYMBOL);
    }
    clickGroup_->playGroup();
}

void SystemDialogueService::sendEvent(const char* identifier) {
    dispatchEvent(std::make_shared<DialogueEvent>(coreRef(), serviceName(), identifier, base::refTo(this)));
}

}  // namespace services::systemDialogueService
