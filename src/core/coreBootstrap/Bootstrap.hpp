#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "core/coreBootstrap/ContentCreator.hpp"
#include "core/coreBootstrap/ContentStageInitializer.hpp"
#include "platform/base/Value.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace core::coreBootstrap {

// Turns the entry view's class lists into running content objects: creates
// the core and every content object at once, then starts them in stages
// (utilities, five service stages, libraries). Sends "progress" after every
// stage, then "ALL_CORE_CONTENT_LOADED_EVENT" on the core and "complete".
class Bootstrap : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.core.coreBootstrap::Bootstrap";
    static constexpr const char* SERVICE = "SERVICE";
    static constexpr const char* UTILITY = "UTILITY";
    static constexpr const char* POMARLY_LIB = "POMARLY_LIB";
    static constexpr int SERVICE_STAGE_COUNT = 5;

    Bootstrap(platform::display::DisplayObjectContainer* rootSprite, const platform::base::Value& pageParameters,
              const std::string& versionNumber, const std::string& applicationIdentifier,
              const std::vector<std::vector<ClassDefinition>>& serviceClassDefinitions,
              const std::vector<ClassDefinition>& utilityClassDefinitions,
              const std::vector<ClassDefinition>& pomarlyLibsClassDefenitions);
    ~Bootstrap() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::shared_ptr<Core> core;
    std::vector<std::shared_ptr<interfaces::IBase>> utilities;
    std::vector<std::vector<std::shared_ptr<interfaces::IBase>>> services;
    std::vector<std::shared_ptr<interfaces::IBase>> pomarlyLibs;

    int progressCount() const { return progress_; }

protected:
    ContentCreator contentCreator;
    std::shared_ptr<ContentStageInitializer> contentStageInitializer;

private:
    void onStageInitialized(platform::events::Event& event);
    int progress_ = 0;
};

}  // namespace core::coreBootstrap
