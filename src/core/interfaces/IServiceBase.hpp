/*
 * Declares the parallel contracts of services and utilities: both offer event listening, a name, a
 * numeric id and a settable version, while the service side adds a service object and an unload
 * call. Virtual inheritance keeps one IBase in a class that reaches it by several routes.
 */
#pragma once
#include <memory>

#include "core/interfaces/IBase.hpp"
#include "platform/events/Event.hpp"

namespace core::interfaces {

// A forward declaration is enough for the shared_ptr below, and it avoids a cycle, since the
// header that defines this type includes this one.
class IServiceObjectBase;

class IServiceBase : public virtual IBase {
public:
    // A derived interface must declare its own QUALIFIED_NAME; otherwise
    // ICore::getInstanceByInterface would pick up this inherited one and look for "ServiceBase".
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::IServiceBase";

    virtual void addEventListener(const std::string& type, const platform::events::Listener& listener,
                                  bool useCapture = false, int priority = 0, bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                                     bool useCapture = false) = 0;
    virtual std::string serviceName() const = 0;
    virtual int serviceId() const = 0;
    virtual std::string serviceVersion() const = 0;
    virtual void setServiceVersion(const std::string& v) = 0;
    // The service's own service object, owned by the caller: a new one on
    // every read where the service makes them; null where it has none.
    virtual std::shared_ptr<IServiceObjectBase> serviceObject() = 0;
    virtual void unload() = 0;
};

class IUtilityBase : public virtual IBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::IUtilityBase";

    virtual std::string utilityName() const = 0;
    virtual int utilityId() const = 0;
    virtual std::string utilityVersion() const = 0;
    virtual void setUtilityVersion(const std::string& v) = 0;
    virtual void addEventListener(const std::string& type, const platform::events::Listener& listener,
                                  bool useCapture = false, int priority = 0, bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                                     bool useCapture = false) = 0;
};

}  // namespace core::interfaces
