#include "core/Core.hpp"

#include "core/utils/CoreReport.hpp"
#include "platform/base/Trace.hpp"

namespace core {

Core::Core() {
    platform::base::trace("[Core] (constructor)");
    utils::CoreReport::TRACE_INFO(QUALIFIED_NAME, std::string("Core version : ") + CORE_VERSION_TEXT);
}

Core::~Core() = default;

void Core::continueLoadingTheFramework() {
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
    auto snapshot = services;
    for (auto& [name, service] : snapshot) {
        if (service) service->unload();
    }
}

}  // namespace core
