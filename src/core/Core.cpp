/*
 * Files content objects by name in a service map and a utility map, answers lookups from them and
 * takes content down in reverse order. addContent records each name in contentOrder_, which
 * unloadServices and the destructor both walk backwards. Unloading calls the services but leaves
 * them filed; the destructor lets them go. Listener and event calls are passed on to Sprite.
 */
#include "core/Core.hpp"

#include "core/utils/CoreReport.hpp"
#include "platform/base/Trace.hpp"

namespace core {

Core::Core() {
    platform::base::trace("[Core] (constructor)");
    utils::CoreReport::TRACE_INFO(QUALIFIED_NAME, std::string("Core version : ") + CORE_VERSION_TEXT);
}

Core::~Core() {
    // The last made goes first; what a test filed by hand goes after, by name.
    for (auto it = contentOrder_.rbegin(); it != contentOrder_.rend(); ++it) {
        auto service = services.find(*it);
        if (service != services.end()) {
            // Taken out of the map before release, so a lookup made while the object is being
            // destroyed does not find it.
            auto keep = std::move(service->second);
            services.erase(service);
            keep.reset();
        }
        // Checked even after a service was found, because one name can sit in both maps if it was
        // filed once as each kind.
        auto utility = utilities.find(*it);
        if (utility != utilities.end()) {
            auto keep = std::move(utility->second);
            utilities.erase(utility);
            keep.reset();
        }
    }
}

void Core::addContent(const std::string& contentName, const std::shared_ptr<interfaces::IBase>& content) {
    if (!content) return;
    // An object that is both kinds is filed as a service; one that is neither is dropped without a
    // trace.
    if (auto service = std::dynamic_pointer_cast<interfaces::IServiceBase>(content)) {
        services[contentName] = service;
    } else if (auto utility = std::dynamic_pointer_cast<interfaces::IUtilityBase>(content)) {
        utilities[contentName] = utility;
    } else {
        return;
    }
    // Filing a name again moves it to the end: A, B, then A leaves B, A, so the new A is released
    // before B.
    std::erase(contentOrder_, contentName);
    contentOrder_.push_back(contentName);
}

void Core::continueLoadingTheFramework() {
    // Until this callback runs, context() returns null. The callback captures this core, and the
    // detector is kept as a member.
    prefixDetector_ = std::make_shared<utils::PrefixDetector>([this](const std::string& prefix) {
        pathPrefix = prefix;
        context_ = std::make_unique<interfaces::LoaderContext>();
    });
}

std::shared_ptr<interfaces::IBase> Core::getInstanceByInterfaceName(const std::string& qualifiedInterfaceName) {
    std::string contentName = interfaces::contentNameOfInterface(qualifiedInterfaceName);
    if (auto found = getInstanceByContentName(contentName)) return found;
    platform::base::trace(" - - - Core.getInstanceByInterface() FAILED, requested contentName = " + contentName);
    return nullptr;
}

std::shared_ptr<interfaces::IBase> Core::getInstanceByContentName(const std::string& contentName) const {
    // A service hides a utility of the same name. A miss is silent here; the lookup by interface
    // name traces it.
    if (auto it = services.find(contentName); it != services.end()) return it->second;
    if (auto it = utilities.find(contentName); it != utilities.end()) return it->second;
    return nullptr;
}

void Core::addEventListener(const std::string& type, const platform::events::Listener& listener, bool useCapture,
                            int priority, bool useWeakReference) {
    Sprite::addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void Core::removeEventListener(const std::string& type, const platform::events::Listener& listener,
                               bool useCapture) {
    Sprite::removeEventListener(type, listener, useCapture);
}

bool Core::dispatchEvent(const platform::events::EventPtr& event) { return Sprite::dispatchEvent(event); }

void Core::unloadServices() {
    // Works on copies, so an unload that changes the services map does not disturb the loop, and
    // the copied pointers keep each service alive until the end.
    auto snapshot = services;
    std::vector<std::shared_ptr<interfaces::IServiceBase>> ordered;
    for (auto it = contentOrder_.rbegin(); it != contentOrder_.rend(); ++it) {
        auto found = snapshot.find(*it);
        // The order list holds utility names too, and those have no entry among the services.
        if (found == snapshot.end()) continue;
        ordered.push_back(found->second);
        snapshot.erase(found);
    }
    // What is left was put into the public map directly and goes last, by name. With A, B, C filed
    // and X placed by hand, the order is C, B, A, X.
    for (auto& [name, service] : snapshot) ordered.push_back(service);
    for (auto& service : ordered)
        if (service) service->unload();
}

}  // namespace core
