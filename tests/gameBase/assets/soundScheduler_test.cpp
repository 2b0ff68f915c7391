/*
 * Checks the game's static sound scheduler for one-shot sounds, keyed loops and music. Two
 * separate times drive it: the manual clock moves playback along and ends channels, while
 * SoundScheduler::update carries the fades, so a test must advance the one it means. Sounds come
 * from the media store in the fixture, and the recording audio keeps every opened channel for
 * inspection. The scheduler's state is static and is therefore reset before and after each test.
 */
#include "gameBase/assets/SoundScheduler.hpp"

#include <gtest/gtest.h>

#include "MediaFixture.hpp"
#include "platform/base/Error.hpp"
#include "platform/base/Trace.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"

using gameBase::assets::SoundScheduler;
using platform::sound::RecordedChannel;

namespace {
struct Scheduler : ::testing::Test {
    platform::testing::ManualClock clock;
    std::shared_ptr<platform::sound::RecordingAudio> audio = platform::sound::RecordingAudio::install();
    mediafixture::TestStore store;
    void SetUp() override {
        SoundScheduler::resetForTests();
        // The numbers are lengths in milliseconds, which the tests below count against: 200 for
        // pop1, 1000 for music.
        for (auto [name, ms] : {std::pair{"pop1", 200.0}, {"music", 1000.0}, {"loop", 500.0}}) {
            store.sounds[name] = audio->createSound(ms, name);
            store.addSoundtoMap(name);
        }
        // Registered like the others, so the look-up succeeds and the separate check for zero
        // length is reached.
        store.sounds["empty"] = platform::sound::Sound::empty();
        store.addSoundtoMap("empty");
    }
    void TearDown() override {
        SoundScheduler::resetForTests();
        platform::sound::setAudio(nullptr);
    }
    // The newest channel opened, or null when there is none yet. Tests use it to get hold of the
    // channel behind a loop or the music.
    std::shared_ptr<RecordedChannel> last() { return audio->channels().empty() ? nullptr : audio->channels().back(); }
};
}  // namespace

TEST_F(Scheduler, RefusesConstruction) { EXPECT_THROW(SoundScheduler(), platform::base::Error); }

TEST_F(Scheduler, OneShotsWithEndCallbacks) {
    int ended = 0;
    auto ch = SoundScheduler::playSound("pop1", [&] { ++ended; });
    ASSERT_TRUE(ch);
    // pop1 lasts 200 ms: the callback is still pending at 199, comes at 200, and does not come
    // again later.
    clock.advance(199);
    EXPECT_EQ(ended, 0);
    clock.advance(1);
    EXPECT_EQ(ended, 1);
    clock.advance(1000);
    EXPECT_EQ(ended, 1);

    platform::base::CapturingTraceSink traces;
    // With a missing or empty sound no channel is returned and the callback is not called either:
    // ended is still 1 below.
    EXPECT_FALSE(SoundScheduler::playSound("nothing", [&] { ++ended; }));
    EXPECT_TRUE(traces.contains(
        "WARNING: [SoundSheduler.playSound()][Resource.instance.getSound(id)] sound asset with id: nothing wasn't loaded"));
    EXPECT_FALSE(SoundScheduler::playSound("empty"));
    EXPECT_TRUE(traces.contains("sound asset with id: empty sound.length=0"));
    EXPECT_EQ(ended, 1);

    SoundScheduler::setSoundEnable(false);
    size_t channels = audio->channels().size();
    // With effects off the callback runs immediately and no channel is opened, so code waiting for
    // the end of a sound still goes on.
    EXPECT_FALSE(SoundScheduler::playSound("pop1", [&] { ++ended; }));
    EXPECT_EQ(ended, 2);  // at once
    EXPECT_EQ(audio->channels().size(), channels);
}

TEST_F(Scheduler, LoopsByKey) {
    SoundScheduler::toggleSound("loop", true);
    auto loop = last();
    ASSERT_TRUE(loop);
    // The largest 32-bit signed integer serves as the play count, which amounts to looping without
    // end.
    EXPECT_EQ(loop->plays(), 2147483647);
    SoundScheduler::toggleSound("loop", true);
    // Starting a key that already loops opens no second channel.
    EXPECT_EQ(last(), loop);
    // With effects off a loop can be neither started nor stopped.
    SoundScheduler::setSoundEnable(false);
    SoundScheduler::toggleSound("loop", false);
    EXPECT_TRUE(loop->isActive());
    // Switching voices off does end the loop, although switching effects off left it running.
    SoundScheduler::setVoiceEnable(false);
    EXPECT_FALSE(loop->isActive());
}

TEST_F(Scheduler, MusicFadesInOnlyThroughUpdate) {
    SoundScheduler::playMusic("music");
    auto music = last();
    ASSERT_TRUE(music);
    EXPECT_DOUBLE_EQ(music->volume(), 0);
    clock.advance(100);
    EXPECT_DOUBLE_EQ(music->volume(), 0);
    // Seven steps of 0.05 s make 0.35 s, the length of the fade. The clock advance before them
    // left the volume at 0.
    for (int i = 0; i < 7; ++i) SoundScheduler::update(0.05);
    EXPECT_NEAR(music->volume(), 1, 1e-9);

    // Without a fade: full at the first update of 0.01 s.
    SoundScheduler::stopMusic(false);
    EXPECT_FALSE(music->isActive());
    SoundScheduler::playMusic("music", false);
    SoundScheduler::update(0.01);
    EXPECT_NEAR(last()->volume(), 1, 1e-9);
}

TEST_F(Scheduler, AFadingStopStepsDownAndEndsTheChannel) {
    SoundScheduler::playMusic("music", false);
    SoundScheduler::update(0.01);
    auto music = last();
    SoundScheduler::stopMusic(true);
    std::vector<double> volumes;
    for (int i = 0; i < 3; ++i) {
        SoundScheduler::update(0.1);
        volumes.push_back(music->volume());
    }
    // The fade lasts 0.35 s, so after steps of 0.1 s the time left is 0.25, 0.15 and 0.05 s, and
    // the volume is that share of 0.35. The fourth step passes zero, which ends the channel and
    // releases it.
    EXPECT_NEAR(volumes[0], 0.25 / 0.35, 1e-9);
    EXPECT_NEAR(volumes[1], 0.15 / 0.35, 1e-9);
    EXPECT_NEAR(volumes[2], 0.05 / 0.35, 1e-9);
    EXPECT_TRUE(music->isActive());
    SoundScheduler::update(0.1);
    EXPECT_FALSE(music->isActive());
    EXPECT_FALSE(SoundScheduler::hasMusicChannel());
}

TEST_F(Scheduler, PausingKeepsThePositionAndTheTrackLoops) {
    int passes = 0;
    SoundScheduler::setEndMusicCallback([&] { ++passes; });
    SoundScheduler::playMusic("music", false);
    SoundScheduler::update(0.01);
    clock.advance(400);
    // Pausing gives up the channel but remembers its position, 400 ms. Resuming opens a new
    // channel there, and the remaining 600 ms complete the 1000 ms pass.
    SoundScheduler::setMusicPaused(true);
    EXPECT_FALSE(SoundScheduler::hasMusicChannel());
    SoundScheduler::setMusicPaused(false);
    auto resumed = last();
    EXPECT_DOUBLE_EQ(resumed->startPosition(), 400);
    clock.advance(600);
    EXPECT_EQ(passes, 1);
    EXPECT_DOUBLE_EQ(last()->startPosition(), 0);  // the next pass from the start
    EXPECT_TRUE(last()->isActive());

    SoundScheduler::stopMusic(false);
    // Switching music off and on again after a stop does not bring the stopped track back.
    SoundScheduler::setMusicEnable(false);
    SoundScheduler::setMusicEnable(true);
    EXPECT_FALSE(SoundScheduler::hasMusicChannel());
}
