/*
 * Sets the contract through which start-up code handles content objects without knowing their
 * concrete classes. ContentLoader gives an object its base properties when it is made;
 * ContentStageInitializer later sets the ready callback and calls coreInit, then init.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/base/Callback.hpp"
#include "platform/base/Object.hpp"

namespace core::interfaces {

class ICore;

// The ready callback a starter hands to a content object; it receives the
// content name.
using ReadyCallback = platform::base::Callback<void(const std::string&)>;

// Every service, utility and sub-application.
class IBase : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::IBase";

    virtual void setBaseProperties(ICore* core, const std::string& apiName, int id,
                                   ReadyCallback readyCallback = nullptr) = 0;
    // Replaces the callback given with the base properties, so a stage can direct the ready signal
    // to itself.
    virtual void setReadyCallBack(ReadyCallback readyCallback) = 0;
    virtual void coreInit() = 0;
    virtual void init() = 0;
    virtual std::string toString() const = 0;
    virtual void traceOut(const std::string& message) const = 0;
    virtual std::string apiName() const = 0;
    virtual int id() const = 0;
    virtual std::string statsPrefix() const = 0;
    virtual std::string version() const = 0;
    virtual std::vector<std::string> getDependencyList() const = 0;
    virtual ICore* coreRef() const = 0;
};

}  // namespace core::interfaces
