// The style and sound services in the last stage of a bootstrap, after the
// font service and the event bus of the first, as the stand-alone list has it.
#include "StyleFixture.hpp"

#include "core/coreBootstrap/Bootstrap.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "services/soundService/SoundService.hpp"

using namespace styletest;
using core::coreBootstrap::Bootstrap;
using core::coreBootstrap::classDefinition;
using core::coreBootstrap::ClassDefinition;

TEST(StyleAndSoundStartUp, BothJoinTheLastStageAndAreReadyAtOnce) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    platform::sound::RecordingAudio::install();
    services::fontService::FontService::registerPackage();
    StyleService::registerPackage();
    services::soundService::SoundService::registerPackage();
    auto boot = std::make_shared<Bootstrap>(
        nullptr, nullptr, "1.0.1", "app.id",
        std::vector<std::vector<ClassDefinition>>{
            {classDefinition<services::fontService::FontService>(),
             classDefinition<services::eventDispatcherService::EventDispatcherService>()},
            {},
            {},
            {},
            {classDefinition<StyleService>(), classDefinition<services::soundService::SoundService>()}},
        std::vector<ClassDefinition>{}, std::vector<ClassDefinition>{});
    // Every member is ready at once, so every stage ended inside the constructor.
    EXPECT_EQ(boot->progressCount(), 7);
    auto style = boot->core->getInstanceByInterface<IStyleService>();
    auto sound = boot->core->getInstanceByInterface<services::soundService::ISoundService>();
    ASSERT_TRUE(style && sound);
    EXPECT_EQ(style->serviceName(), "StyleService");
    EXPECT_EQ(sound->serviceName(), "SoundService");
    EXPECT_NE(style->textStyler(), nullptr);
    EXPECT_EQ(ServiceUtilityAccessor::STYLE_SERVICE, style.get());
    EXPECT_NE(ServiceUtilityAccessor::FONT_SERVICE, nullptr);
    EXPECT_EQ(style->textStyler()->newTextField()->defaultTextFormat().font, "Pomarly Med");
    EXPECT_NE(sound->addSoundGroup(), nullptr);
    platform::sound::setAudio(nullptr);
}
