/*
 * Answers device questions largely from state that events keep fresh, and tells the owning service
 * when that state changes. setReady starts the work: it takes the orientation found at start as
 * landscape, probes the configuration URL, measures the screen and derives the tablet flag from
 * it. The first answer of the probe marks the service initialized. A rotation request changes the
 * expected orientation at once and arms a timer; the orientation event confirms it, or the timer
 * takes it back. On Android the root view also moves up when the soft keyboard needs the room.
 */
#include "services/deviceDataService/MobileController.hpp"

#include <algorithm>

#include "Registry.hpp"
#include "platform/base/Text.hpp"
#include "platform/base/Trace.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"

namespace services::deviceDataService {

namespace device = platform::device;
namespace display = platform::display;
namespace draw = platform::draw;
using platform::base::text::toLower;

MobileController::MobileController(DeviceDataService* service, device::Device& dev,
                                   std::shared_ptr<platform::net::IHttpClient> http)
    : service_(service), device_(dev), http_(std::move(http)) {
    // The keyboard listeners go on here and not in setReady, so they work before the service is
    // started. isAndroid needs device_ alone, which is already set at this point.
    if (isAndroid()) {
        device_.addEventListener(device::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, keyboardOnListener_);
        device_.addEventListener(device::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, keyboardOffListener_);
        followingSoftKeyboard_ = true;
    }
}

// The timer and the listeners call back into this object, so they must go before its members do.
// The flags limit the removal to what was registered, as setReady may not have run.
MobileController::~MobileController() {
    stopRotationCheck();
    followResizes(false);
    if (followingOrientation_)
        device_.removeEventListener(device::StageOrientationEvent::ORIENTATION_CHANGE, orientationListener_);
    if (followingSoftKeyboard_) {
        device_.removeEventListener(device::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, keyboardOnListener_);
        device_.removeEventListener(device::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, keyboardOffListener_);
    }
    releaseField();
    if (monitor_) {
        monitor_->removeEventListener(platform::net::StatusEvent::STATUS, statusListener_);
        monitor_->stop();
    }
}

namespace {
// Whether the manufacturer text names word (lower case), in any case.
bool mentions(const std::string& manufacturer, std::string_view word) {
    // A plain substring test: "Android Linux" becomes "android linux" and matches "android", while
    // an empty text matches none of the three words.
    return toLower(manufacturer).find(word) != std::string::npos;
}
}  // namespace

bool MobileController::isAndroid() { return mentions(device_.manufacturer(), "android"); }
bool MobileController::isWindows() { return mentions(device_.manufacturer(), "windows"); }
bool MobileController::isIOS() { return mentions(device_.manufacturer(), "ios"); }

// Null while the service has no core, so callers test the result before they use it.
display::DisplayObjectContainer* MobileController::rootView() const {
    auto* core = service_->coreRef();
    return core ? core->parentLoader() : nullptr;
}

void MobileController::setReady() {
    if (monitor_) return;  // started once
    // 1. Orientation: the app starts in landscape.
    device_.addEventListener(device::StageOrientationEvent::ORIENTATION_CHANGE, orientationListener_);
    followingOrientation_ = true;
    landscapeOrientation_ = device_.orientation();
    currentOrientation_ = landscapeOrientation_;
    // Portrait is whatever the start was not: a start in ROTATED_LEFT or ROTATED_RIGHT makes
    // DEFAULT the portrait value, and a start in any other value makes ROTATED_LEFT the portrait
    // value.
    std::string natural = device::orientation::DEFAULT;
    portraitOrientation_ = (landscapeOrientation_ == device::orientation::ROTATED_LEFT ||
                            landscapeOrientation_ == device::orientation::ROTATED_RIGHT)
                               ? natural
                               : device::orientation::ROTATED_LEFT;

    // 2. Reachability of the configuration URL. A missing record leaves the
    // address empty: the probe fails, which is still an answer.
    std::string url;
    if (auto registry = Registry::lookUp()) url = registry->configurationURL();
    else platform::base::trace("[MobileController] (setReady) no build-time settings record: the network counts as unavailable");
    monitor_ = std::make_shared<platform::net::ReachabilityMonitor>(http_, platform::net::HttpRequest::head(url));
    monitor_->setPollInterval(0);
    // The listener is attached before start, so that no answer is missed however soon it comes.
    monitor_->addEventListener(platform::net::StatusEvent::STATUS, statusListener_);
    monitor_->start();

    // 3.-5.
    if (auto* root = rootView()) stage_ = root->stage();
    // The order matters: computeTablet reads the resolution that measureScreen stores, and
    // followResizes needs stage_ to be set to attach its listener.
    measureScreen();
    computeTablet();
    followResizes(true);
}

void MobileController::onStatus(platform::events::Event&) {
    // Reachable or not, the first answer completes the service's start. The flag is set before the
    // call, so the service is told once even if that call leads back here.
    if (!initialized_) {
        initialized_ = true;
        service_->serviceInitialized();
    }
    if (!monitor_) return;
    // A failed probe sets the interval to 10000 ms so that a returning network is noticed; a good
    // one sets it back to 0.
    monitor_->setPollInterval(monitor_->available() ? 0 : UNREACHABLE_POLL_MS);
    service_->networkStatusChanged();
}

void MobileController::measureScreen() {
    draw::Rectangle r = isWindows() ? device_.fullScreenBounds() : device_.visibleBounds();
    // The sides are sorted first, so the result does not depend on which way round the device
    // reports them: bounds of 1080 by 1920 give 1920 x 1080 in landscape and 1080 x 1920 in
    // portrait. Fractions are cut off.
    int a = static_cast<int>(std::max(r.width, r.height));
    int b = static_cast<int>(std::min(r.width, r.height));
    bool landscape = currentOrientation_ == landscapeOrientation_;
    platform::base::trace("Orientation " + currentOrientation_ + " _landscapeOrientation " + landscapeOrientation_ +
                          " _portraitOrientation " + portraitOrientation_);
    // With no known orientation the former resolution stays, but the service is still notified.
    if (!currentOrientation_.empty()) screenResolution_ = landscape ? ScreenPoint{a, b} : ScreenPoint{b, a};
    service_->screenSizeChanged();
}

void MobileController::computeTablet() {
    int dpi = screenDPI();
    // Without this test a dpi of 0 would divide to infinity and count as a tablet.
    if (!screenResolution_ || dpi <= 0) {
        tablet_ = false;
        return;
    }
    // The shorter side in inches decides: 1080 pixels at 160 dpi are 6.75 inches, a tablet; at 320
    // dpi they are 3.375, not a tablet.
    double shorter = std::min(screenResolution_->x, screenResolution_->y);
    tablet_ = shorter / dpi > TABLET_SIZE_CUTOFF;
}

void MobileController::followResizes(bool on) {
    // Keeps the listener from being added twice. The wanted state is recorded even when there is
    // no stage to attach to.
    if (on == followingResizes_) return;
    followingResizes_ = on;
    if (!stage_) return;
    if (on) stage_->addEventListener("resize", resizeListener_);
    else stage_->removeEventListener("resize", resizeListener_);
}

void MobileController::onResize(platform::events::Event&) { measureScreen(); }

void MobileController::stopRotationCheck() {
    if (rotationCheck_) platform::loop::EventLoop::instance().clearTimer(rotationCheck_);
    rotationCheck_ = 0;
}

void MobileController::rotateView(bool landscape) {
    platform::base::trace(std::string("REQUESTED ROTATION :") + (landscape ? "true" : "false"));
    std::string target = landscape ? landscapeOrientation_ : portraitOrientation_;
    // currentOrientation_ already holds the target of a pending request, so asking for the same
    // one again does not restart its timer.
    if (currentOrientation_ == target) return;
    stopRotationCheck();
    // A check counts only the changes that come after its own request.
    orientationChanged_ = false;
    rotationCheck_ = platform::loop::EventLoop::instance().setTimeout(ROTATION_CHECK_MS, [this] { onRotationCheck(); });
    // Resizes during the turn are not measured; the orientation event turns the listening on
    // again.
    followResizes(false);
    // Set before the device is asked, so that an orientation event raised within the call already
    // sees the new value.
    currentOrientation_ = target;
    device_.setOrientation(target);
}

void MobileController::onOrientationChange(platform::events::Event&) {
    // On Android measuring is left to the resize events, which are followed again below.
    if (!isAndroid()) measureScreen();
    device_.setAspectRatio(currentOrientation_ == landscapeOrientation_ ? device::aspectRatio::LANDSCAPE
                                                                        : device::aspectRatio::PORTRAIT);
    orientationChanged_ = true;
    stopRotationCheck();
    followResizes(true);
}

void MobileController::onRotationCheck() {
    rotationCheck_ = 0;
    // No orientation event came within the time, so the expected value flips back: after a failed
    // request for portrait it is landscape again.
    if (!orientationChanged_) {
        currentOrientation_ =
            currentOrientation_ == landscapeOrientation_ ? portraitOrientation_ : landscapeOrientation_;
        service_->rotationNotComplete();
    }
    orientationChanged_ = false;
}

// Soft keyboard (Android) -------------------------------------------------

void MobileController::onSoftKeyboardActivate(platform::events::Event& e) {
    auto* ke = dynamic_cast<device::SoftKeyboardEvent*>(&e);
    if (!ke || !ke->field) return;
    draw::Rectangle keyboard = device_.softKeyboardRect();
    device_.requestSoftKeyboard();
    // Lets go of the previous field first, so that focus-out is heard from one field at a time.
    releaseField();
    keyboardField_ = ke->field;
    ke->field->addEventListener(device::FOCUS_OUT, focusOutListener_);

    // The top of the field in stage coordinates.
    double py = ke->field->y();
    // Each step turns y into the next parent's coordinates: a field at 10 in a parent at 100 with
    // scale 2 is at 100 + 10 * 2 = 120.
    for (auto* p = ke->field->parent(); p && p != stage_; p = p->parent()) py = p->y() + py * p->scaleY();
    double h = ke->field->height();
    double H = screenResolution_ ? screenResolution_->y : 0;
    // The lowest top the field may have. With H 1000 and h 40 it is 500 - 40 - 38 = 422, so a
    // field at 600 moves the root to -178.
    double limit = H / 2 - h - 0.95 * h;
    if (limit - py < 0 && keyboard.y != 0 && keyboard.height > 0) {
        if (auto* root = rootView()) root->setY(limit - py);
    }
}

void MobileController::onSoftKeyboardDeactivate(platform::events::Event& e) {
    auto* ke = dynamic_cast<device::SoftKeyboardEvent*>(&e);
    if (!ke || !ke->field) return;
    ke->field->removeEventListener(device::FOCUS_OUT, focusOutListener_);
    // An event for an older field must not make the controller forget a newer one.
    if (keyboardField_.lock() == ke->field) keyboardField_.reset();
    if (auto* root = rootView()) root->setY(0);
}

void MobileController::onFieldFocusOut(platform::events::Event&) {
    releaseField();
    if (auto* root = rootView()) root->setY(0);
}

void MobileController::releaseField() {
    // The field is held weakly; if it is already gone there is no listener to remove.
    if (auto f = keyboardField_.lock()) f->removeEventListener(device::FOCUS_OUT, focusOutListener_);
    keyboardField_.reset();
}

}  // namespace services::deviceDataService
