#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ICore.hpp"
#include "core/interfaces/IServiceBase.hpp"
#include "core/utils/PrefixDetector.hpp"
#include "platform/display/DisplayObject.hpp"

namespace core {

// The one object every part can reach: it holds the services and utilities
// by content name for the life of the application.
class Core : public platform::display::Sprite, public virtual interfaces::ICore {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core::Core";
    static constexpr const char* CORE_VERSION_TEXT =
        "3.6.0 - Fixed dtaSandbox checking to load some files from sandbox during local debugging";

    Core();
    ~Core() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // ICore
    std::shared_ptr<interfaces::IBase> getInstanceByInterfaceName(const std::string& qualifiedInterfaceName) override;
    std::shared_ptr<interfaces::IBase> getInstanceByContentName(const std::string& contentName) const override;
    void addEventListener(const std::string& type, const platform::events::Listener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override;
    void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                             bool useCapture = false) override;
    bool dispatchEvent(const platform::events::EventPtr& event) override;
    const interfaces::LoaderContext* context() const override { return context_.get(); }
    platform::display::DisplayObjectContainer* parentLoader() const override { return parentLoader_; }
    void setParentLoader(platform::display::DisplayObjectContainer* root) { parentLoader_ = root; }
    void setVersionNumber(const std::string& version) override { versionNumber_ = version; }
    std::string versionNumber() const override { return versionNumber_; }
    std::string applicationIdentifier() const override { return applicationIdentifier_; }
    void setApplicationIdentifier(const std::string& id) override { applicationIdentifier_ = id; }
    std::string CORE_VERSION() const override { return CORE_VERSION_TEXT; }
    std::string PATH_PREFIX() const override { return pathPrefix; }
    std::string SUBAPPS_PATH() const override { return pathPrefix + "subApplications/"; }
    std::string ALL_CORE_CONTENT_LOADED_EVENT() const override { return "ALL_CORE_CONTENT_LOADED_EVENT"; }
    // Every service's unload, the last started first.
    void unloadServices() override;
    platform::base::Value pageParameters() const override { return pageParameters_; }
    void setPageParameters(platform::base::Value parameters) { pageParameters_ = std::move(parameters); }
    // Files a content object under its content name and remembers the
    // order: the core lets its services and utilities go in the reverse
    // order, so none outlives what it was started on.
    void addContent(const std::string& contentName, const std::shared_ptr<interfaces::IBase>& content);

    // Finds the path prefix, then makes the shared loading context.
    void continueLoadingTheFramework();

    std::string pathPrefix;
    std::map<std::string, std::shared_ptr<interfaces::IServiceBase>> services;
    std::map<std::string, std::shared_ptr<interfaces::IUtilityBase>> utilities;

private:
    platform::display::DisplayObjectContainer* parentLoader_ = nullptr;
    std::unique_ptr<interfaces::LoaderContext> context_;
    platform::base::Value pageParameters_;
    std::vector<std::string> contentOrder_;
    std::string versionNumber_;
    std::string applicationIdentifier_;
    std::shared_ptr<utils::PrefixDetector> prefixDetector_;
};

}  // namespace core
