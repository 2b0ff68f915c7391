/*
 * Declares what a host can ask of a sub-application: it passes in the view type, parameters,
 * assets and an unload callback, reads back identity and sizes, and drives screen blocking,
 * unloading and cleanup by separate calls.
 */
#pragma once
#include <functional>

#include "core/interfaces/IBase.hpp"
#include "platform/base/Value.hpp"

namespace core::interfaces {

class IServiceObjectBase;

class ISubApplicationBase : public virtual IBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.interfaces::ISubApplicationBase";

    virtual void showScreenBlocker() = 0;
    virtual void hideScreenBlocker() = 0;
    virtual void dragAndDropHandler(const platform::base::Value& object) = 0;
    virtual std::string subApplicationName() const = 0;
    virtual int subApplicationId() const = 0;
    virtual std::string subApplicationVersion() const = 0;
    virtual std::string viewType() const = 0;
    virtual void setViewType(const std::string& t) = 0;
    virtual void setSubApplicationParamObject(const platform::base::Value& params) = 0;
    virtual std::shared_ptr<IServiceObjectBase> subApplicationAssets() const = 0;
    virtual void setSubApplicationAssets(std::shared_ptr<IServiceObjectBase> assets) = 0;
    virtual int visualHeight() const = 0;
    virtual int visualWidth() const = 0;
    virtual int layoutHeight() const = 0;
    // The callback is taken by value, so an implementer can keep it beyond this call; whatever it
    // captures by reference or raw pointer must live as long.
    virtual void provideUnloadCallback(std::function<void()> callback) = 0;
    virtual void unload() = 0;
    virtual void cleanupGpuLayer() = 0;
    virtual void cleanup() = 0;
};

}  // namespace core::interfaces
