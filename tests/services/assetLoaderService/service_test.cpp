/*
 * Checks the asset loader service apart from loading assets through it: its state straight after
 * set-up, its creation by name, class lookups by name, and the stopping of clips in a loaded
 * library. Two tests run on AssetFixture, which supplies the service, its neighbours and the
 * clock. The other two have no fixture and call registerPackage themselves before looking up the
 * service's own class.
 */
#include "AssetFixture.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/assetLoaderService/ModuleInstanceCreator.hpp"
#include "services/assetLoaderService/Statistics.hpp"
#include "support/AssetFiles.hpp"

namespace assettest {
namespace {

using als::AssetLoaderService;
using als::ModuleInstanceCreator;

// Set-up has already brought the service to readiness, so ready must be exactly 1; a 2 would mean
// it announced itself twice. The accessor's fields are static, so comparing them with this test's
// own objects also catches a pointer left by an earlier test.
TEST_F(AssetFixture, TheServiceIsReadyAtOnceAndFillsItsAccessor) {
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(service->serviceVersion(), AssetLoaderService::VERSION);
    EXPECT_EQ(service->assetDeliveryBaseURL(), "");
    EXPECT_EQ(als::Statistics::statsPrefix(), "/AssetLoaderService/");
    EXPECT_EQ(als::ServiceUtilityAccessor::DEVICE_DATA_SERVICE, device.get());
    EXPECT_EQ(als::ServiceUtilityAccessor::REGISTRY_SERVICE, registry.get());
    EXPECT_EQ(als::ServiceUtilityAccessor::LOCAL_STORAGE_SERVICE, localStorage.get());
    EXPECT_EQ(als::ServiceUtilityAccessor::ASSET_LOADER_SERVICE, service.get());
    EXPECT_EQ(core->getInstanceByInterface<als::interfaces::IAssetLoaderService>(), service);
    // The page is the prefix followed by the argument: "/AssetLoaderService/" and "x" give
    // "/AssetLoaderService/x".
    als::Statistics::trackPomarlyPageClick("x");
    EXPECT_TRUE(hasPage("/AssetLoaderService/x"));
}

TEST(AssetLoaderServiceClass, TheStartUpListMakesItByName) {
    AssetLoaderService::registerPackage();
    auto& registry = platform::reflect::ClassRegistry::instance();
    EXPECT_TRUE(registry.isOfType(AssetLoaderService::QUALIFIED_NAME, als::interfaces::IAssetLoaderService::QUALIFIED_NAME));
    auto made = registry.create("com.pomarly.services.assetLoaderService.AssetLoaderService");
    ASSERT_TRUE(made);
    EXPECT_TRUE(platform::base::objectCast<als::interfaces::IAssetLoaderService>(made.get()));
    EXPECT_TRUE(registry.findAccessor(als::ServiceUtilityAccessor::QUALIFIED_NAME));
}

// An absent or empty name counts as no class, and an unknown name gives a null value, so a caller
// has to test isNull before using the result.
TEST(ModuleInstances, OnlyCompiledInClassesByDefault) {
    EXPECT_FALSE(ModuleInstanceCreator::hasClassDefinition(std::nullopt));
    EXPECT_FALSE(ModuleInstanceCreator::hasClassDefinition(std::string()));
    EXPECT_TRUE(ModuleInstanceCreator::getClassInstance(std::string("no.such.Class")).isNull());
    AssetLoaderService::registerPackage();
    EXPECT_TRUE(ModuleInstanceCreator::hasClassDefinition(std::string(AssetLoaderService::QUALIFIED_NAME)));
    EXPECT_TRUE(ModuleInstanceCreator::getClass(std::string("com.pomarly.services.assetLoaderService.AssetLoaderService")));
}

TEST_F(AssetFixture, StopSoundAssetsNeedsAnAudioChildWithClips) {
    platform::library::Loader none;
    EXPECT_FALSE(AssetLoaderService::stopSoundAssets(nullptr, "audio"));
    EXPECT_FALSE(AssetLoaderService::stopSoundAssets(&none, "audio"));
    // "audio" holds a playing child, while "quiet" exists but has no children, so the two ways to
    // fail, no such child and nothing in it, are tested apart.
    const char* description = R"({"root": "Root", "symbols": [
        {"name": "Root", "type": "clip", "children": [{"name": "audio", "symbol": "Audio"}, {"name": "quiet", "symbol": "Empty"}]},
        {"name": "Audio", "type": "clip", "children": [{"name": "tune", "symbol": "Tune"}]},
        {"name": "Empty", "type": "clip"},
        {"name": "Tune", "type": "clip", "frames": 5}]})";
    auto loader = std::make_shared<platform::library::Loader>();
    loader->loadBytes(std::make_shared<std::vector<uint8_t>>(testsupport::alibBytes(description, {})));
    ASSERT_TRUE(clock.runUntil([&] { return loader->content() != nullptr; }));
    auto root = std::dynamic_pointer_cast<platform::display::MovieClip>(loader->content());
    auto audio = std::dynamic_pointer_cast<platform::display::MovieClip>(root->getChildByName("audio"));
    auto tune = std::dynamic_pointer_cast<platform::display::MovieClip>(audio->getChildByName("tune"));
    // Starting at frame 3 makes both effects visible: a stopped clip must also be back at frame 1.
    tune->gotoAndPlay(3);
    EXPECT_FALSE(AssetLoaderService::stopSoundAssets(loader.get(), "quiet"));
    EXPECT_FALSE(AssetLoaderService::stopSoundAssets(loader.get(), "missing"));
    EXPECT_TRUE(tune->isPlaying());
    EXPECT_TRUE(AssetLoaderService::stopSoundAssets(loader.get(), "audio"));
    EXPECT_FALSE(tune->isPlaying());
    EXPECT_EQ(tune->currentFrame(), 1);
}

}  // namespace
}  // namespace assettest
