#pragma once
#include <memory>
#include <string>

#include "core/interfaces/IBase.hpp"
#include "platform/base/Value.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform::display {
class DisplayObjectContainer;
}

namespace core::interfaces {

// The shared setting under which asset libraries are loaded: their classes
// become visible to look-up by qualified name like the program's own.
struct LoaderContext {
    bool applicationDomain = true;
};

// The content name of an interface: its unqualified name less its first
// letter ("com.pomarly.services.fontService::IFontService" gives "FontService").
inline std::string contentNameOfInterface(const std::string& qualifiedInterfaceName) {
    std::string name = platform::base::unqualifiedName(qualifiedInterfaceName);
    return name.empty() ? name : name.substr(1);
}

// The framework core: services and utilities by content name, look-up by
// interface, the application's identity and paths.
class ICore : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::ICore";

    // Looks up contentNameOfInterface(qualifiedInterfaceName).
    virtual std::shared_ptr<IBase> getInstanceByInterfaceName(const std::string& qualifiedInterfaceName) = 0;
    virtual std::shared_ptr<IBase> getInstanceByContentName(const std::string& contentName) const = 0;

    template <class I>
    std::shared_ptr<I> getInstanceByInterface() {
        return std::dynamic_pointer_cast<I>(getInstanceByInterfaceName(I::QUALIFIED_NAME));
    }

    virtual void addEventListener(const std::string& type, const platform::events::Listener& listener,
                                  bool useCapture = false, int priority = 0, bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                                     bool useCapture = false) = 0;
    virtual bool dispatchEvent(const platform::events::EventPtr& event) = 0;

    virtual const LoaderContext* context() const = 0;
    virtual platform::display::DisplayObjectContainer* parentLoader() const = 0;
    virtual void setVersionNumber(const std::string& version) = 0;
    virtual std::string versionNumber() const = 0;
    virtual std::string applicationIdentifier() const = 0;
    virtual void setApplicationIdentifier(const std::string& id) = 0;
    virtual std::string CORE_VERSION() const = 0;
    virtual std::string PATH_PREFIX() const = 0;
    virtual std::string SUBAPPS_PATH() const = 0;
    virtual std::string ALL_CORE_CONTENT_LOADED_EVENT() const = 0;
    virtual void unloadServices() = 0;
    // The host page's parameters the application was started with (a plain
    // object of texts; undefined when there are none).
    virtual platform::base::Value pageParameters() const { return {}; }
};

}  // namespace core::interfaces
