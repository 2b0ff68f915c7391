/*
 * Gives a game view the side that its host talks to. The host hands in parameters, assets, a view
 * type and an unload callback, and the view answers with its identity and sizes, or asks for a
 * screen blocker by dispatching an event. The cleanup hooks are empty here, so a subclass that
 * adds listeners or GPU resources has to release them in its own overrides.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "base/Base.hpp"
#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "core/interfaces/ISubApplicationBase.hpp"
#include "platform/events/Event.hpp"

namespace subApplicationBase {

// Asks whoever hosts the view to show or hide a blocker over the screen.
class ScreenBlockerEvent : public platform::events::ClonedEvent<ScreenBlockerEvent, platform::events::Event> {
public:
    static constexpr const char* SCREEN_BLOCKER_SHOW = "SCREEN_BLOCKER_SHOW";
    static constexpr const char* SCREEN_BLOCKER_HIDE = "SCREEN_BLOCKER_HIDE";
    explicit ScreenBlockerEvent(std::string type) : ClonedEvent(std::move(type)) {}
    std::string qualifiedClassName() const override {
        return "com.pomarly.subApplicationBase::ScreenBlockerEvent";
    }
};

// Base of every sub-application (a game). Keeps the sprite's own native
// events; nothing goes through the event bus.
class SubApplicationBase : public base::Base, public virtual core::interfaces::ISubApplicationBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplicationBase::SubApplicationBase";

    explicit SubApplicationBase(std::string qualifiedClassName) : Base(std::move(qualifiedClassName)) {}

    void showScreenBlocker() override;
    void hideScreenBlocker() override;
    void dragAndDropHandler(const platform::base::Value&) override {}
    // Name, id and version are read through the inherited accessors rather than copied, so there
    // is no second value here to keep in step.
    std::string subApplicationName() const override { return apiName(); }
    int subApplicationId() const override { return id(); }
    std::string subApplicationVersion() const override { return version(); }
    void setSubApplicationVersion(const std::string& v) { setVersion(v); }
    std::string viewType() const override { return viewType_; }
    void setViewType(const std::string& t) override { viewType_ = t; }
    void setSubApplicationParamObject(const platform::base::Value& params) override { paramObject = params; }
    std::shared_ptr<core::interfaces::IServiceObjectBase> subApplicationAssets() const override { return assets; }
    // Takes a share of the asset object, which therefore lives at least as long as this pointer
    // holds it.
    void setSubApplicationAssets(std::shared_ptr<core::interfaces::IServiceObjectBase> a) override {
        assets = std::move(a);
    }
    int visualHeight() const override;
    int visualWidth() const override;
    int layoutHeight() const override { return layoutHeight_; }
    // Replaces any earlier callback, so unload() runs just the last one given; an empty function
    // turns unload() into a no-op.
    void provideUnloadCallback(std::function<void()> callback) override { unloadedCallbackFunction_ = std::move(callback); }
    void unload() override;
    void cleanupGpuLayer() override {}
    void cleanup() override {}
    std::string statsPrefix() const override;

    platform::base::Value paramObject = nullptr;
    std::shared_ptr<core::interfaces::IServiceObjectBase> assets;

protected:
    std::string viewType_;  // null in the original: empty here
    // 0 means "not set": visualHeight() and visualWidth() then report the sprite's own size, cut
    // to a whole number. layoutHeight() has no such fallback and returns the 0 itself.
    int visualHeight_ = 0;
    int visualWidth_ = 0;
    int layoutHeight_ = 0;
    std::function<void()> unloadedCallbackFunction_;
};

}  // namespace subApplicationBase
