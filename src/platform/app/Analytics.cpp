/*
 * Holds the process's one extension; callers get a plain pointer that does not keep it alive.
 */
#include "platform/app/Analytics.hpp"

namespace platform::app {

namespace {
std::shared_ptr<IAnalyticsExtension>& slot() {
    static std::shared_ptr<IAnalyticsExtension> e;
    return e;
}
}  // namespace

IAnalyticsExtension* analyticsExtension() { return slot().get(); }
void setAnalyticsExtension(std::shared_ptr<IAnalyticsExtension> extension) { slot() = std::move(extension); }

std::shared_ptr<IAnalyticsInstance> RecordingAnalyticsExtension::createInstance(const std::string& propertyIdentifier) {
    propertyIdentifiers.push_back(propertyIdentifier);
    // Shares this object's reference count, so an instance keeps the extension alive; the
    // extension must already be owned by a shared_ptr.
    return std::shared_ptr<IAnalyticsInstance>(shared_from_this(), static_cast<IAnalyticsInstance*>(this));
}

}  // namespace platform::app
