/*
 * Checks assets whose sound is a movie clip, where playing means running frames and the clip's
 * frame and volume show its state. The test fixture defines small clips that stand in the symbol
 * library, and a class domain hands them out by name, which is how the system sounds find theirs.
 * The last test takes the same path with a library file read from disk and loaded through the real
 * loader.
 */
#include "SoundFixture.hpp"

#include "platform/display/MovieClip.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/library/ClassDomain.hpp"
#include "platform/library/Loader.hpp"

using namespace soundtest;
using platform::display::MovieClip;
using platform::display::SymbolDefinition;
using platform::display::SymbolLibrary;

namespace {

// A loaded library's classes, as far as system sounds ask for them.
struct ClipDomain : platform::library::ClassDomain {
    // An unknown symbol gives null; a known one gives a definition that builds a new clip when it
    // is asked to. The name is copied into a string first, because the factory may run after the
    // view it came from is gone.
    platform::library::ClassPtr getDefinition(std::string_view name) const override {
        std::string symbol(name);
        if (!SymbolLibrary::instance().has(symbol)) return nullptr;
        return std::make_shared<platform::library::ClassDefinition>(
            symbol, platform::library::ClassDefinition::Kind::Clip,
            [symbol] { return platform::base::Value(SymbolLibrary::instance().create(symbol)); });
    }
};

// A clip of five frames whose sound starts on frame 2.
struct Clips : SoundFixture {
    std::shared_ptr<sound::RecordedSound> click = audio->createSound(100, "click");
    std::shared_ptr<ClipDomain> library = std::make_shared<ClipDomain>();
    void SetUp() override {
        platform::library::ApplicationDomain::instance().add(library);
        SoundFixture::SetUp();
        // Drops whatever an earlier test defined, since the library is one shared instance. The
        // domain looks symbols up at call time, so it can be added before they exist.
        SymbolLibrary::instance().clear();
        for (const char* name : {"AudioGeneralClick", "AudioSuccess", "Clip"}) {
            SymbolDefinition clip;
            clip.name = name;
            clip.totalFrames = 5;
            // The key is the frame that starts the sound. All three symbols share one sound, so
            // tests count channels instead of telling them apart by name.
            clip.sounds[2] = click;
            SymbolLibrary::instance().define(std::move(clip));
        }
    }
    std::shared_ptr<MovieClip> newClip() {
        return std::dynamic_pointer_cast<MovieClip>(SymbolLibrary::instance().create("Clip"));
    }
};

}  // namespace

TEST_F(Clips, AClipRestsOnItsSecondToLastFrameAndPlaysOnceFromFrameTwo) {
    auto clip = newClip();
    // Adding the clip is enough to put it at rest: frame 4 of 5, silent and not running.
    auto a = service->addSoundGroup()->addSoundAsset(clip);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_DOUBLE_EQ(clip->soundVolume(), 0);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(a->duration(), 0u);
    EXPECT_EQ(a->sound(), clip);
    EventLog log;
    log.listen(*a);

    a->playSound(500.0, 0);
    EXPECT_EQ(clip->currentFrame(), 2);
    ASSERT_EQ(channels().size(), 1u);  // the frame's sound, at the clip's volume
    // Frame 2 starts its sound while the clip is still at the resting volume of 0, and the asset
    // then raises the volume to 1, so the channel records both values.
    EXPECT_EQ(channels()[0]->volumeHistory(), (std::vector<double>{0, 1}));  // started resting, then raised
    EXPECT_DOUBLE_EQ(clip->soundVolume(), 1);
    EXPECT_FALSE(a->isPlaying());
    // One pass from frame 2 takes three frame steps; at its end the clip goes back to frame 4 and
    // to volume 0.
    clock.runFrames(3);
    EXPECT_EQ(log.events, std::vector<std::string>{"soundComplete"});
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_DOUBLE_EQ(clip->soundVolume(), 0);
    // Ten frames would be room for three more passes, so a count that stays at 1 shows the clip
    // does not start over.
    clock.runFrames(10);
    EXPECT_EQ(log.count("soundComplete"), 1);
}

TEST_F(Clips, ALoopingClipRepeatsUntilStoppedWithACompletionEveryPass) {
    auto clip = newClip();
    auto a = service->addSoundGroup()->addSoundAsset(clip);
    EventLog log;
    log.listen(*a);
    a->playSound(0.0, 3);
    // Fifteen frames at three a pass make five completions, although the loop argument was 3. The
    // channels number six: one from the first start and one from each of the five restarts.
    clock.runFrames(3 * 5);
    EXPECT_EQ(log.count("soundComplete"), 5);  // the count itself is not counted down
    EXPECT_EQ(channels().size(), 6u);
    a->stopSound();
    EXPECT_EQ(clip->currentFrame(), 4);
    // Long enough for two more passes, had stopSound left the clip running.
    clock.runFrames(6);
    EXPECT_EQ(log.count("soundComplete"), 5);
}

TEST_F(Clips, ClipMuteTogglesAndPauseHoldsTheFrame) {
    auto clip = newClip();
    auto a = service->addSoundGroup()->addSoundAsset(clip, 0.6);
    a->playSound();
    a->muteSound();
    EXPECT_DOUBLE_EQ(clip->soundVolume(), 0);
    a->muteSound();
    // Unmuting returns to the asset's own 0.6, not to full volume.
    EXPECT_DOUBLE_EQ(clip->soundVolume(), 0.6);
    clock.runFrames(1);
    a->pauseSound();
    // Play began on frame 2 and one step led to 3. A pause leaves the clip there with its volume,
    // where the end of a pass would send it to frame 4 and silence.
    EXPECT_EQ(clip->currentFrame(), 3);
    clock.runFrames(4);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(clip->soundVolume(), 0.6);
}

TEST_F(Clips, SystemSoundsKeepOneGroupPerTypeUntilDestroyed) {
    auto* sys = service->systemSounds();
    EXPECT_EQ(service->systemSounds(), sys);
    sys->playGeneralClick();
    clock.runFrames(1);
    // The clip has moved on by a frame when the second click comes. The same asset is reused, so
    // there are two channels but still one group with one asset.
    sys->playGeneralClick();
    auto& table = static_cast<SystemSounds*>(sys)->groups();
    ASSERT_EQ(table.size(), 1u);
    auto clickGroup = group(table.at("GENERAL_CLICK"));
    ASSERT_EQ(clickGroup->assets().size(), 1u);
    auto clip = std::dynamic_pointer_cast<MovieClip>(clickGroup->assets()[0]->sound());
    EXPECT_EQ(clip->currentFrame(), 2);  // sent back and played again
    EXPECT_EQ(channels().size(), 2u);

    sys->playSuccessAudio();
    EXPECT_EQ(service->groups().size(), 2u);
    sys->stopAllSounds();
    EXPECT_EQ(clip->currentFrame(), 4);
    sys->destroyAllSounds();
    EXPECT_TRUE(service->groups().empty());
    // Destroying emptied the service's groups, so this play has to build a new group with a fresh
    // clip.
    sys->playSuccessAudio();
    EXPECT_EQ(service->groups().size(), 1u);
    auto again = group(static_cast<SystemSounds*>(sys)->groups().at("SUCCESS_AUDIO"));
    EXPECT_NE(again->assets()[0]->sound(), nullptr);
    EXPECT_EQ(SystemSounds::createAudioClip("OTHER"), nullptr);
    SymbolLibrary::instance().clear();  // no library holds the symbols
    // The type is known but its symbol is gone: the result is null, and the trace names the
    // symbol, AudioGeneralClick, not the type.
    EXPECT_EQ(SystemSounds::createAudioClip("GENERAL_CLICK"), nullptr);
    EXPECT_TRUE(traces.contains("AudioGeneralClick"));
}

// The shipped game-base library carries both system sounds.
TEST_F(SoundFixture, SystemSoundsPlayTheShippedLibrarysClips) {
    auto bytes = platform::fs::readFile(std::string(TUMLET_DATA_DIR) +
                                        "/subApplications/game-base/device-assets/game-base-assets.alib");
    ASSERT_TRUE(bytes);
    auto loader = std::make_shared<platform::library::Loader>();
    bool done = false;
    loader->addEventListener(platform::library::Loader::COMPLETE, [&](platform::events::Event&) { done = true; });
    loader->loadBytes(std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)));
    ASSERT_TRUE(clock.runUntil([&] { return done; }));

    auto* sys = service->systemSounds();
    sys->playGeneralClick();
    sys->playSuccessAudio();
    ASSERT_EQ(channels().size(), 2u);
    for (auto& c : channels()) EXPECT_GT(c->sound()->length(), 0);
    auto& table = static_cast<SystemSounds*>(sys)->groups();
    EventLog log;
    // The loop variable hides the fixture's group() helper, hence the explicit this.
    for (auto& [type, group] : table) log.listen(*this->group(group)->assets()[0]);
    auto clip = std::dynamic_pointer_cast<MovieClip>(this->group(table.at("SUCCESS_AUDIO"))->assets()[0]->sound());
    ASSERT_TRUE(clip);
    // The success clip's frame count is enough for both clips to finish; the expected 2 stands for
    // one completion from each.
    clock.runFrames(clip->totalFrames());
    EXPECT_EQ(log.count("soundComplete"), 2);
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames() - 1);
    loader->unloadAndStop();
}
