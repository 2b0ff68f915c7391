#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameBase/config/GameFrameworkConfig.hpp"
#include "platform/base/Text.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/testing/ManualClock.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "standAloneGames/AppLoader.hpp"
#include "standAloneGames/Main.hpp"
#include "standAloneGames/ServiceListForBootstrap.hpp"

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
