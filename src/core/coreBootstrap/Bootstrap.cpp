/*
 * Creates the core and all content up front, then starts the content set by set, each finished set
 * triggering the next. The constructor starts only the utilities; from there onStageInitialized
 * reads the stage type and index from each event and picks what follows. Because objects are filed
 * in the core before the first set starts, a starting object can already look up content of later
 * stages.
 */
#include "core/coreBootstrap/Bootstrap.hpp"

#include "core/events/AllCoreContentLoadedEvent.hpp"
#include "core/utils/CoreReport.hpp"

namespace core::coreBootstrap {

using platform::events::Listener;

Bootstrap::Bootstrap(platform::display::DisplayObjectContainer* rootSprite, const platform::base::Value& pageParameters,
                     const std::string& versionNumber, const std::string& applicationIdentifier,
                     const std::vector<std::vector<ClassDefinition>>& serviceClassDefinitions,
                     const std::vector<ClassDefinition>& utilityClassDefinitions,
                     const std::vector<ClassDefinition>& pomarlyLibsClassDefenitions) {
    core = std::make_shared<Core>();
    // These values are set before any content is created, because the content is handed this core
    // and can read them from it.
    core->setParentLoader(rootSprite);
    core->setVersionNumber(versionNumber);
    core->setApplicationIdentifier(applicationIdentifier);
    core->setPageParameters(pageParameters);
    core->continueLoadingTheFramework();

    // A wrong count is traced but does not stop the start: three lists leave stages 3 and 4 empty,
    // and of seven lists the last two are ignored.
    if (serviceClassDefinitions.size() != SERVICE_STAGE_COUNT) {
        utils::CoreReport::TRACE_INFO(this, "expected " + std::to_string(SERVICE_STAGE_COUNT) +
                                                " service stage lists, got " +
                                                std::to_string(serviceClassDefinitions.size()));
    }
    // Creation order is also filing order in the core, so at teardown the libraries filed there go
    // first and the utilities last.
    utilities = contentCreator.createAndSetBasePropertiesForSet(core.get(), utilityClassDefinitions);
    // Sized to five whatever was passed in, so the stage handler can index services[0] to
    // services[4] without checking.
    services.resize(SERVICE_STAGE_COUNT);
    for (int i = 0; i < SERVICE_STAGE_COUNT; ++i) {
        if (static_cast<size_t>(i) < serviceClassDefinitions.size())
            services[static_cast<size_t>(i)] =
                contentCreator.createAndSetBasePropertiesForSet(core.get(), serviceClassDefinitions[static_cast<size_t>(i)]);
    }
    pomarlyLibs = contentCreator.createAndSetBasePropertiesForSet(core.get(), pomarlyLibsClassDefenitions);

    contentStageInitializer = std::make_shared<ContentStageInitializer>();
    // Attached before the first set starts, so a set that finishes within the call below is still
    // heard.
    contentStageInitializer->addEventListener(ContentStageEvent::STAGE_INITIALIZED,
                                              Listener::bind(this, &Bootstrap::onStageInitialized));
    contentStageInitializer->initContentForSet(core.get(), utilities, 0, UTILITY);
}

// The initializer is shared and can outlive this object, while its listener points back here, so
// the listener has to come off. Removal relies on a fresh bind of the same object and method
// matching the one added.
Bootstrap::~Bootstrap() {
    if (contentStageInitializer)
        contentStageInitializer->removeEventListener(ContentStageEvent::STAGE_INITIALIZED,
                                                     Listener::bind(this, &Bootstrap::onStageInitialized));
}

void Bootstrap::onStageInitialized(platform::events::Event& event) {
    // Unchecked cast: it relies on this handler being attached to STAGE_INITIALIZED alone.
    auto& stage = static_cast<ContentStageEvent&>(event);
    // Reaches 1 after the utilities, 2 to 6 after the services and 7 after the libraries, out of 2
    // + 5 = 7.
    ++progress_;
    dispatchEvent(std::make_shared<platform::events::ProgressEvent>(platform::events::ProgressEvent::PROGRESS, false,
                                                                     false, progress_, 2 + SERVICE_STAGE_COUNT));
    if (stage.stageType() == UTILITY) {
        contentStageInitializer->initContentForSet(core.get(), services[0], 0, SERVICE);
    } else if (stage.stageType() == SERVICE && stage.stageIndex() < SERVICE_STAGE_COUNT - 1) {
        int next = stage.stageIndex() + 1;
        contentStageInitializer->initContentForSet(core.get(), services[static_cast<size_t>(next)], next, SERVICE);
    } else if (stage.stageType() == SERVICE) {
        contentStageInitializer->initContentForSet(core.get(), pomarlyLibs, 0, POMARLY_LIB);
    } else if (stage.stageType() == POMARLY_LIB) {
        // The end of the chain. Listeners on the core hear that everything is loaded before this
        // object's own listeners get COMPLETE.
        contentStageInitializer->removeEventListener(ContentStageEvent::STAGE_INITIALIZED,
                                                     Listener::bind(this, &Bootstrap::onStageInitialized));
        core->dispatchEvent(std::make_shared<events::AllCoreContentLoadedEvent>(
            events::AllCoreContentLoadedEvent::ALL_CORE_CONTENT_LOADED_EVENT));
        dispatchEvent(std::make_shared<platform::events::Event>(platform::events::Event::COMPLETE));
    }
}

}  // namespace core::coreBootstrap
