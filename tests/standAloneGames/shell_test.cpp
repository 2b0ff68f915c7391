#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Report.hpp"
#include "gameBase/config/GameFrameworkConfig.hpp"
#include "platform/base/Trace.hpp"
#include "platform/display/Events.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "platform/screen/Display.hpp"

#include <SDL.h>
#include "platform/base/Text.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/testing/ManualClock.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "standAloneGames/AppLoader.hpp"
#include "standAloneGames/Main.hpp"
#include "standAloneGames/ServiceListForBootstrap.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/fontService/FontService.hpp"
#include "support/FakeContent.hpp"
#include "support/FakeDeviceDataService.hpp"
#include "support/GameBaseArt.hpp"
#include "support/Golden.hpp"

using namespace standAloneGames;

namespace {

std::vector<std::string> namesOf(const ServiceListForBootstrap::ClassList& list) {
    std::vector<std::string> names;
    for (const auto& make : list) {
        auto object = make();
        std::string q = object->qualifiedClassName();
        names.push_back(q.substr(q.rfind(':') + 1));
        serviceBase::ServiceBase::resetConstructedForTests();
    }
    return names;
}

}  // namespace

TEST(ServiceListForBootstrap, TheStandAloneListsInTheirStages) {
    ServiceListForBootstrap lists;
    EXPECT_EQ(namesOf(lists.getUtilityClassList()),
              (std::vector<std::string>{"ParserUtility", "MobileLayoutUtility", "StringFormattingUtility",
                                        "PObjectLibrary"}));
    const auto& stages = lists.getServiceClassList();
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(namesOf(stages[0]),
              (std::vector<std::string>{"FontService", "EventDispatcherService", "LocalStorageService",
                                        "DeviceDataService", "AssetLoaderService", "TransportHTTPService"}));
    EXPECT_EQ(namesOf(stages[1]), (std::vector<std::string>{"RegistryService"}));
    EXPECT_TRUE(stages[2].empty());
    EXPECT_EQ(namesOf(stages[3]), (std::vector<std::string>{"StatisticsService"}));
    EXPECT_EQ(namesOf(stages[4]), (std::vector<std::string>{"StyleService", "SoundService"}));
    EXPECT_TRUE(lists.getPomarlyLibs().empty());
}

TEST(MainShell, IsStandAloneFromConstructionAndCoversTheScreenWithItsBackground) {
    platform::testing::ManualClock clock;
    platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
    auto entry = std::make_shared<Main>();
    EXPECT_TRUE(gameBase::config::GameFrameworkConfig::isStandalone());
    // A stage of an odd shape: the larger ratio wins, on both axes.
    auto stage = std::make_shared<platform::display::Stage>(1000, 2100);
    stage->addChild(entry);
    ASSERT_TRUE(clock.runUntil([&] { return entry->background() != nullptr; }));
    auto bg = entry->background();
    double w = bg->bitmapData()->width(), h = bg->bitmapData()->height();
    double want = std::max(1000 / w, 2100 / h);
    EXPECT_DOUBLE_EQ(bg->scaleX(), want);
    EXPECT_DOUBLE_EQ(bg->scaleY(), want);
    EXPECT_EQ(bg->x(), 0);
    EXPECT_EQ(bg->y(), 0);
    EXPECT_FALSE(entry->bootstrap());  // the framework waits for the first resize
    stage->removeChild(entry);
    platform::fs::setApplicationDirectory({});
}

TEST(AppLoader, WithoutAnAssetLoaderTheGameCodeIsMissing) {
    platform::testing::ManualClock clock;
    AppLoader loader(nullptr, "vozizid-oru", 1025, nullptr);
    std::vector<std::string> events;
    platform::events::Listener l([&](platform::events::Event& e) { events.push_back(e.type()); });
    for (const char* t : {AppLoader::ASSETS_LOADED, AppLoader::ASSETS_NOT_LOADED, AppLoader::GAME_CODE_MISSING,
                          AppLoader::GAME_BASE_ASSETS_LOADED})
        loader.addEventListener(t, l);
    loader.loadSubApplication();
    EXPECT_EQ(events, (std::vector<std::string>{"GAME_CODE_MISSING"}));
    EXPECT_EQ(loader.viewName(), "");
}

// --- the entry view with a framework of test services ----------------------

namespace {

// A game on the game base that does nothing of its own; made by the shell
// under the lab game's class name.
class QuietGame : public gameBase::GameBase {
public:
    QuietGame() : GameBase(Main::GAME_CLASS) { setSubApplicationVersion("9.9.9"); }
};

// The game's group as the real one fills it: "SubAppName" is the record's name.
class GameGroup : public testsupport::FakeAssetGroup {
public:
    using FakeAssetGroup::FakeAssetGroup;
    std::optional<std::string> getAssetMapProperty(const std::string& name) override {
        if (name == "SubAppName") return std::string("vozizid-oru");
        return std::nullopt;
    }
};

// The entry view with one start-up member that the test lets go when its
// fakes are in the core.
class TestMain : public Main {
protected:
    ServiceListForBootstrap getServiceList() override {
        ServiceListForBootstrap lists;
        lists.utilityClassDefinitions = {};
        lists.serviceClassDefinitions = {
            {core::coreBootstrap::classDefinition<services::fontService::FontService>(),
             core::coreBootstrap::classDefinition<services::eventDispatcherService::EventDispatcherService>(),
             core::coreBootstrap::classDefinition<testsupport::AsyncService<7>>()},
            {},
            {},
            {},
            {}};
        return lists;
    }
};

platform::screen::DisplayOptions displayOptions(platform::screen::Backend backend) {
    platform::screen::DisplayOptions o;
    o.backend = backend;
    o.accelerated = false;  // GL drivers leak on exit under the sanitizers
    o.resizable = true;
    // Frames only where a test runs them: the window's input phase.
    o.installFrameHooks = backend == platform::screen::Backend::Window;
    return o;
}

struct ShellWorld {
    explicit ShellWorld(platform::screen::Backend backend = platform::screen::Backend::Software)
        : display(displayOptions(backend)) {
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
        platform::reflect::ClassInfo game;
        game.qualifiedName = Main::GAME_CLASS;
        game.factory = [] { return std::static_pointer_cast<platform::base::Object>(std::make_shared<QuietGame>()); };
        game.ancestors = {gameBase::GameBase::QUALIFIED_NAME};
        platform::reflect::ClassRegistry::instance().registerClass(game);
        entry = std::make_shared<TestMain>();
        stage->addChild(entry);
        stage->resize(1280, 800);  // the first layout starts the framework
        auto& services = entry->core()->services;
        services["AssetLoaderService"] = assets;
        services["DeviceDataService"] = device;
        assets->setBaseProperties(entry->core().get(), "AssetLoaderService", 20);
        device->setBaseProperties(entry->core().get(), "DeviceDataService", 21);
        device->device = false;
        gameGroup = std::make_shared<GameGroup>(entry->core().get(), 1025);
        assets->nextGroup = gameGroup;
        gameGroup->failToLoad = true;
    }
    ~ShellWorld() {
        stage->removeChild(entry);
        entry.reset();
        platform::fs::setApplicationDirectory({});
    }
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink sink;
    testsupport::GameBaseArt art;
    platform::screen::Display display;
    std::shared_ptr<platform::display::Stage> stage = display.stage();
    std::shared_ptr<testsupport::FakeAssetLoaderService> assets = std::make_shared<testsupport::FakeAssetLoaderService>();
    std::shared_ptr<testsupport::FakeDeviceDataService> device = std::make_shared<testsupport::FakeDeviceDataService>();
    std::shared_ptr<GameGroup> gameGroup;
    std::shared_ptr<TestMain> entry;
};

}  // namespace

// A game whose asset map cannot be loaded shows why, over the background,
// with a retry that loads the game's assets again; once they load, the
// message goes and the game starts.
TEST(MainShell, AGameThatCannotLoadShowsAMessageWithARetryThatReloads) {
    ShellWorld world;
    auto& entry = world.entry;
    testsupport::AsyncService<7>::last()->signal();  // the framework runs: the game loads
    EXPECT_TRUE(world.device->standalone);
    ASSERT_TRUE(entry->game());
    world.clock.runPosted();
    EXPECT_TRUE(world.sink.contains("AssetMap Not Found for view or failed to reload png files while waking1025."));
    auto view = entry->loadFailedView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), entry.get());
    EXPECT_EQ(entry->getChildIndex(view.get()), entry->numChildren() - 1);  // above the game's empty view
    EXPECT_NE(view->message()->text().find("The game could not be loaded."), std::string::npos);
    ASSERT_TRUE(world.clock.runUntil([&] { return entry->background() != nullptr; }));
    auto frame = world.display.captureFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::matchesGolden(*frame, "standAloneGames/golden/load_failed.png"));
    auto bounds = view->getBounds(world.stage.get());
    EXPECT_NEAR(bounds.x + bounds.width / 2, 640, 1);
    EXPECT_NEAR(bounds.y + bounds.height / 2, 400, 1);

    // Still failing: the message comes back.
    auto click = [](LoadFailedView& v) {
        v.retryButton()->dispatchEvent(
            std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    };
    click(*view);
    world.clock.runPosted();
    ASSERT_TRUE(entry->loadFailedView());
    EXPECT_NE(entry->loadFailedView(), view);
    EXPECT_EQ(world.sink.count("AssetMap Not Found for view"), 2u);
    view = entry->loadFailedView();

    // The network is back: the button loads the same group again.
    world.gameGroup->failToLoad = false;
    click(*view);
    EXPECT_FALSE(entry->loadFailedView());
    EXPECT_FALSE(view->visible());
    world.clock.runPosted();
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_TRUE(world.sink.contains("vozizid-oru version=9.9.9"));
    ASSERT_TRUE(world.clock.runUntil([&] { return entry->background() && !entry->background()->visible(); }));
    ASSERT_EQ(world.assets->requests.size(), 2u);  // the game's group once, then the game base's own
    EXPECT_EQ(world.assets->requests[0].viewId, 1025u);
    EXPECT_EQ(world.assets->requests[1].viewId, 4289u);
}

// Every error report that the world client would act on (severities 1 to 3)
// reaches the trace with its severity, source and message; the logged-only
// severities 4 and 5 do not.
TEST(MainShell, TracesEveryErrorReportThatActs) {
    platform::base::CapturingTraceSink sink;
    auto entry = std::make_shared<Main>();
    base::Report::ERROR("com.pomarly.tests::Somewhere", base::Report::SEV_3_ERROR(), "it went wrong",
                        platform::base::Error("details", 42));
    EXPECT_TRUE(sink.contains("error report SEV_3_ERROR from com.pomarly.tests::Somewhere: it went wrong (error 42: "
                              "details)"));
    base::Report::ERROR(entry, base::Report::SEV_1_ERROR(), "fatal");
    EXPECT_TRUE(sink.contains("error report SEV_1_ERROR from com.pomarly::Main: fatal"));
    base::Report::ERROR(entry, base::Report::SEV_4_ERROR(), "logged");
    base::Report::ERROR(entry, base::Report::SEV_5_ERROR(), "quietly");
    EXPECT_FALSE(sink.contains("logged"));
    EXPECT_FALSE(sink.contains("quietly"));
    entry.reset();
    sink.clear();
    base::Report::ERROR("x", base::Report::SEV_5_ERROR(), "after the shell");
    EXPECT_FALSE(sink.contains("after the shell"));
}

// The window's own size changes reach the stage: the background covers the
// new window, the game is shown whole at one scale and centred, where the
// display fits the game's GPU layers too.
TEST(MainShell, TheWindowsResizeEventsLayTheEntryViewOutAgain) {
    ShellWorld world(platform::screen::Backend::Window);
    if (!world.display.ok()) GTEST_SKIP() << "no video driver here: " << SDL_GetError();
    auto& entry = world.entry;
    world.gameGroup->failToLoad = false;
    world.gameGroup->libraries["assets"] = world.art.assets;
    testsupport::AsyncService<7>::last()->signal();
    // The game base's own group, with its art: the start menu opens.
    auto gameBaseGroup = std::make_shared<testsupport::FakeAssetGroup>(entry->core().get(), 4289);
    gameBaseGroup->libraries["gameAsset"] = world.art.gameAsset;
    world.assets->nextGroup = gameBaseGroup;
    ASSERT_TRUE(world.clock.runUntil([&] { return entry->background() && !entry->background()->visible(); }));
    auto game = entry->game();
    ASSERT_TRUE(game);
    EXPECT_DOUBLE_EQ(game->scaleX(), 1);
    int resizes = 0;
    world.stage->addEventListener(platform::events::Event::RESIZE,
                                  platform::events::Listener([&](platform::events::Event&) { ++resizes; }));

    SDL_SetWindowSize(world.display.window(), 1600, 600);
    world.clock.runFrames(1);  // the frame's input phase takes the window's event
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(world.display.width(), 1600);
    EXPECT_EQ(world.stage->stageWidth(), 1600);
    EXPECT_EQ(world.stage->stageHeight(), 600);
    auto bg = entry->background();
    double w = bg->bitmapData()->width(), h = bg->bitmapData()->height();
    EXPECT_DOUBLE_EQ(bg->scaleX(), std::max(1600 / w, 600 / h));
    EXPECT_DOUBLE_EQ(game->scaleX(), 0.75);
    EXPECT_DOUBLE_EQ(game->scaleY(), 0.75);
    EXPECT_DOUBLE_EQ(game->x(), (1600 - 1280 * 0.75) / 2);
    EXPECT_DOUBLE_EQ(game->y(), 0);
    // A GPU layer of the game's size lands on the same rectangle.
    platform::display::Stage layer(1280, 800);
    auto m = world.display.layerTransform(layer);
    EXPECT_DOUBLE_EQ(m.a, 0.75);
    EXPECT_DOUBLE_EQ(m.d, 0.75);
    EXPECT_DOUBLE_EQ(m.tx, game->x());
    EXPECT_DOUBLE_EQ(m.ty, game->y());

    // And the next size.
    SDL_SetWindowSize(world.display.window(), 1000, 900);
    world.clock.runFrames(1);
    EXPECT_EQ(resizes, 2);
    EXPECT_DOUBLE_EQ(game->scaleX(), 1000.0 / 1280);
    EXPECT_DOUBLE_EQ(game->x(), 0);
    EXPECT_DOUBLE_EQ(game->y(), (900 - 800 * (1000.0 / 1280)) / 2);
    world.clock.runFrames(1);
    EXPECT_EQ(resizes, 2);  // no change, no event
}
