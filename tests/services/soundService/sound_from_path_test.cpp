// Sound assets that load their sound from a path through the real asset
// loader, against a loopback asset host.
#include "SoundFixture.hpp"
#include "services/assetLoaderService/AssetFixture.hpp"
#include "support/AssetFiles.hpp"
#include "support/LoopbackHttpServer.hpp"

namespace {

struct SoundsFromPaths : assettest::AssetFixture {
    testsupport::LoopbackHttpServer host;
    std::shared_ptr<services::soundService::SoundService> sounds =
        std::make_shared<services::soundService::SoundService>();

    void SetUp() override {
        AssetFixture::SetUp();
        auto wav = testsupport::wavBytes(250);
        // The handler keeps its own copy of the bytes, because the local goes out of scope when
        // SetUp returns.
        host.get("/snd/beep.wav", [wav](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(wav.begin(), wav.end()), "audio/wav");
        });
        host.get("/t/words.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("no sound here", "text/plain");
        });
        // Routes are in place before the host starts, and tests take their addresses from
        // host.url().
        host.start(0);
        core->services["SoundService"] = sounds;
        sounds->setBaseProperties(core.get(), "SoundService", 20, core::interfaces::ReadyCallback());
        sounds->coreInit();
        sounds->init();
    }
};

}  // namespace

TEST_F(SoundsFromPaths, AnAssetLoadsItsSoundThenPlaysIt) {
    auto group = sounds->addSoundGroup();
    auto asset = group->newSoundAsset("beep", host.url("/snd/beep.wav"), 0.5);
    soundtest::EventLog log;
    log.listen(*asset);
    // A play during loading is refused, not kept for later: once the load is done the log gains
    // soundLoaded but no soundPlaying.
    asset->playSound();  // still loading
    EXPECT_EQ(log.events, std::vector<std::string>{"soundUnavailable"});
    // The load passes through a real HTTP exchange, so the test waits for the state instead of
    // advancing by a fixed time.
    ASSERT_TRUE(clock.runUntil([&] { return asset->isLoaded(); }));
    EXPECT_EQ(asset->duration(), 250u);
    EXPECT_EQ(log.events, (std::vector<std::string>{"soundUnavailable", "soundLoaded"}));
    asset->playSound();
    EXPECT_TRUE(asset->isPlaying());
    EXPECT_DOUBLE_EQ(asset->volume(), 0.5);
}

TEST_F(SoundsFromPaths, AMissingSoundIsAnEmptyOneAndAnotherFileAnError) {
    auto group = sounds->addSoundGroup();
    // No route serves this path. The asset still ends up loaded, with a sound of length 0, and so
    // differs from a file that arrives but is not a sound.
    auto missing = group->newSoundAsset("gone", host.url("/snd/gone.wav"));
    auto words = group->newSoundAsset("words", host.url("/t/words.txt"));
    soundtest::EventLog missingLog, wordsLog;
    missingLog.listen(*missing);
    wordsLog.listen(*words);
    // The two loads can end in either order, so the wait covers both: one by its loaded state, the
    // other by its first event.
    ASSERT_TRUE(clock.runUntil([&] { return missing->isLoaded() && !wordsLog.events.empty(); }));
    EXPECT_EQ(missing->duration(), 0u);  // the loader's empty sound
    EXPECT_EQ(wordsLog.events, std::vector<std::string>{"soundLoadError"});
    EXPECT_FALSE(words->isLoaded());
    // A failed load leaves the asset without a sound, so playing it answers as it would during
    // loading.
    words->playSound();
    EXPECT_EQ(wordsLog.events.back(), "soundUnavailable");
}
