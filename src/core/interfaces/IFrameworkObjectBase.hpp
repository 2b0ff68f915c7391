/*
 * Declares the contracts of objects that belong to a service or a utility: a common base with
 * event listening, identity, a parent and a cleanup call, and two branches that add a typed
 * parent. Inheritance is virtual throughout, so a class implementing both branches still has a
 * single common base.
 */
#pragma once
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/events/Event.hpp"

namespace core::interfaces {

class IFrameworkObjectBase : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::IFrameworkObjectBase";

    virtual void addEventListener(const std::string& type, const platform::events::Listener& listener,
                                  bool useCapture = false, int priority = 0, bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                                     bool useCapture = false) = 0;
    virtual std::string contentName() const = 0;
    virtual std::string statsPrefix() const = 0;
    virtual int viewID() const = 0;
    virtual std::string uniqueIdentifier() const = 0;
    // A raw pointer gives its holder no share in the parent's lifetime, so it may be used only
    // while the parent lives.
    virtual IBase* parentContent() const = 0;
    virtual void setParentContent(IBase* parent) = 0;
    virtual void cleanup() = 0;
};

// The parent service has its own setter beside the inherited setParentContent; nothing in the
// interface keeps the two in step.
class IServiceObjectBase : public virtual IFrameworkObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::IServiceObjectBase";
    virtual std::string serviceName() const = 0;
    virtual IServiceBase* parentService() const = 0;
    virtual void setParentService(IServiceBase* parent) = 0;
};

class IUtilityObjectBase : public virtual IFrameworkObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::IUtilityObjectBase";
    virtual std::string utilityName() const = 0;
    virtual IUtilityBase* parentUtility() const = 0;
    virtual void setParentUtility(IUtilityBase* parent) = 0;
};

}  // namespace core::interfaces
