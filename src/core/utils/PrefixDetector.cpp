/*
 * Decides which path prefix applies and reports it through a callback. Without a page bridge, or
 * with a page that is already ready, the answer comes at once; otherwise a timer polls the page
 * until it is ready. Every route ends in deliver.
 */
#include "core/utils/PrefixDetector.hpp"

#include "core/utils/CoreReport.hpp"
#include "platform/app/PageBridge.hpp"

namespace core::utils {

using platform::events::Listener;

// The callback can run before this constructor returns, also when the page is already ready, so it
// must not rely on the owner's pointer to the new detector.
PrefixDetector::PrefixDetector(std::function<void(const std::string&)> callback) : callback_(std::move(callback)) {
    if (!platform::app::pageBridge()) {
        deliver("");
        return;
    }
    if (pageReady()) {
        platform::app::pageBridge()->call("addCSSClassToObject");
        deliver("./");
        return;
    }
    timer_ = std::make_shared<platform::loop::Timer>(100, 0);
    timer_->addEventListener(platform::loop::TimerEvent::TIMER, Listener::bind(this, &PrefixDetector::onTimer));
    timer_->start();
}

PrefixDetector::~PrefixDetector() {
    if (timer_) {
        timer_->stop();
        // The listener is bound to this object, so it must be gone before the object is.
        timer_->removeEventListener(platform::loop::TimerEvent::TIMER, Listener::bind(this, &PrefixDetector::onTimer));
    }
}

bool PrefixDetector::pageReady() {
    auto* bridge = platform::app::pageBridge();
    return bridge && bridge->call("plGetJSReady").truthy();
}

void PrefixDetector::onTimer(platform::events::Event&) {
    if (!pageReady()) return;
    // Stopping and unhooking come before the delivery, so no later tick delivers a second time.
    timer_->stop();
    timer_->removeEventListener(platform::loop::TimerEvent::TIMER, Listener::bind(this, &PrefixDetector::onTimer));
    platform::app::pageBridge()->call("addCSSClassToObject");
    deliver("./");
}

void PrefixDetector::deliver(const std::string& prefix) {
    CoreReport::TRACE_INFO(QUALIFIED_NAME, "The path prefix detected is '" + prefix + "'");
    if (callback_) callback_(prefix);
}

}  // namespace core::utils
