#pragma once
#include <memory>
#include <string>

#include "core/interfaces/ISubApplicationBase.hpp"
#include "platform/base/Object.hpp"

namespace services::viewService::interfaces {

// One sub-application hosted by the view service under a view id.
class IView : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.viewService.interfaces::IView";

    virtual int id() const = 0;
    // The running sub-application; null while the view loads or when it
    // never found one.
    virtual std::shared_ptr<core::interfaces::ISubApplicationBase> subAppRef() const = 0;
    // The asset map's "SubAppName"; empty before the asset group exists.
    virtual std::string viewName() const = 0;
    // The view group ("VIEW_GROUP_MAIN_VIEW", …).
    virtual std::string type() const = 0;
    virtual bool positionGiven() const = 0;
    virtual std::string layoutPosition() const = 0;
    virtual void init() = 0;
    virtual void destroy() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void removeRequiredSubApps() = 0;
    virtual bool isRequiredSubApp(int viewId) const = 0;
};

using IViewPtr = std::shared_ptr<IView>;

}  // namespace services::viewService::interfaces
