// The game base's sound manager over a started sound service.
#include "gameBase/sound/SoundManager.hpp"

#include "services/soundService/SoundFixture.hpp"

using gameBase::sound::SoundManager;

namespace {
// The manager keeps working on the fixture's sound service through a raw pointer. It is therefore
// made after the base set-up and released before the base tear-down.
struct Manager : soundtest::SoundFixture {
    std::unique_ptr<SoundManager> manager;
    void SetUp() override {
        SoundFixture::SetUp();
        manager = std::make_unique<SoundManager>(service.get());
    }
    void TearDown() override {
        manager.reset();
        SoundFixture::TearDown();
    }
};
}  // namespace

TEST_F(Manager, BackgroundMusicPlaysMutesAndUnmutes) {
    // Before any music: muting changes nothing, so unmuting starts nothing.
    manager->muteBackgroundMusic();
    EXPECT_FALSE(manager->isBackgroundMusicMuted());
    manager->unmuteBackgroundMusic();
    EXPECT_TRUE(channels().empty());

    // The true registers the sound as background music, which also makes its name the sound track
    // name.
    manager->addSound(audio->createSound(5000, "music"), "backgroundMusic", true);
    EXPECT_EQ(manager->getSoundTrackName(), "backgroundMusic");
    manager->playBackgroundMusic();
    ASSERT_EQ(channels().size(), 1u);
    EXPECT_EQ(channels()[0]->plays(), 999999);
    manager->playBackgroundMusic();  // already playing
    EXPECT_EQ(channels().size(), 1u);
    manager->muteBackgroundMusic();
    EXPECT_TRUE(manager->isBackgroundMusicMuted());
    // Muting turns the volume to zero and leaves the channel running, so unmuting restores the
    // volume on the same channel.
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 0);
    EXPECT_TRUE(channels()[0]->isActive());  // runs on silently
    manager->toggleBackgroundMusic();
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 1);

    manager->stopAllSounds();
    EXPECT_FALSE(channels()[0]->isActive());
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());
    // Stopping has ended the old channel, so unmuting has nothing to turn up and opens a second
    // one.
    manager->unmuteBackgroundMusic();  // not playing: starts it
    EXPECT_EQ(channels().size(), 2u);
}

TEST_F(Manager, EffectsKeepTheirFirstRegistrationAndCallBackAtTheirEnd) {
    auto first = audio->createSound(300, "first");
    manager->addSound(first, "pop");
    // The name is already taken, so this sound is dropped. The null sound after it leaves no entry
    // at all.
    manager->addSound(audio->createSound(900, "second"), "pop");
    manager->addSound(nullptr, "none");
    EXPECT_TRUE(manager->hasSound("pop"));
    EXPECT_FALSE(manager->hasSound("none"));
    int ended = 0;
    manager->playSoundWithCallback("pop", [&] { ++ended; });
    ASSERT_EQ(channels().size(), 1u);
    EXPECT_EQ(channels()[0]->sound()->name(), "first");
    clock.advance(300);
    // The 300 ms are the length of the first sound; the posted work is run as well before the
    // callback is counted.
    clock.runPosted();
    EXPECT_EQ(ended, 1);

    // An unknown name is no error: it leaves a trace line and the game goes on.
    manager->playSound("missing");
    EXPECT_TRUE(traces.contains("[GameBass.SoundManager.playSound(): wearning there is no sound with name missing"));
    manager->playSound("pop", 0.5);
    EXPECT_DOUBLE_EQ(channels().back()->volume(), 0.5);
}

TEST_F(Manager, ASecondMusicNameTakesOverAndCleanupReleasesTheGroups) {
    manager->addSound(audio->createSound(1000, "a"), "music1", true);
    manager->addSound(audio->createSound(1000, "b"), "music2", true);
    EXPECT_EQ(manager->getSoundTrackName(), "music2");
    // The later music takes over the track name, but the earlier one stays registered and can
    // still be found.
    EXPECT_TRUE(manager->hasSound("music1"));
    size_t groups = service->groups().size();
    manager->cleanup();
    // Counted as a difference because the service may hold groups of its own; the two that go
    // belong to the two pieces of music.
    EXPECT_EQ(service->groups().size(), groups - 2);
    EXPECT_FALSE(manager->hasSound("music1"));
    EXPECT_FALSE(manager->getSoundTrackName());
}
