/*
 * Plays short sounds on the recording audio device and checks their channels against a clock that
 * moves by hand. Each test creates the clock first, then installs the device, and nothing ends
 * until the test advances time or runs posted work. Channels report their end through
 * SOUND_COMPLETE, so most checks compare a listener's count before and after an exact number of
 * milliseconds.
 */
#include <gtest/gtest.h>

#include "platform/sound/RecordingAudio.hpp"
#include "platform/testing/ManualClock.hpp"

namespace sound = platform::sound;
using platform::events::Event;
using platform::events::Listener;

namespace {

struct Completions {
    int count = 0;
    // The lambda holds this object's address, so the object must outlive any dispatch, and a
    // copy's listener would still count into the original.
    Listener listener = [this](Event&) { ++count; };
};

}  // namespace

TEST(RecordingAudio, ChannelsCompleteOnceAfterTheirLastPlayOnTheLoopClock) {
    platform::testing::ManualClock clock;
    auto audio = sound::RecordingAudio::install();
    auto tone = audio->createSound(1000, "tone");
    Completions once, thrice;
    auto a = tone->play();
    auto b = tone->play(250, 3);  // three plays of 750 ms
    a->addEventListener(sound::SoundEvents::SOUND_COMPLETE, once.listener);
    b->addEventListener(sound::SoundEvents::SOUND_COMPLETE, thrice.listener);

    clock.advance(400);
    EXPECT_DOUBLE_EQ(a->position(), 400);
    EXPECT_DOUBLE_EQ(b->position(), 650);
    clock.advance(600);
    EXPECT_EQ(once.count, 1);
    EXPECT_FALSE(a->isActive());
    // At 1000 ms b has used one 750 ms play and 250 ms of the next, and each play starts at offset
    // 250.
    EXPECT_DOUBLE_EQ(b->position(), 250 + 250);  // second play, 250 ms in
    // Stops at 2249 ms, one short of 3 * 750 = 2250, so a completion that comes early is caught.
    clock.advance(1249);
    EXPECT_EQ(thrice.count, 0);
    clock.advance(1);
    EXPECT_EQ(thrice.count, 1);
    clock.advance(10000);
    EXPECT_EQ(once.count, 1);
    EXPECT_EQ(thrice.count, 1);
}

TEST(RecordingAudio, StopEndsWithoutCompletionAndStopAllReachesEveryChannel) {
    platform::testing::ManualClock clock;
    auto audio = sound::RecordingAudio::install();
    auto tone = audio->createSound(500);
    Completions heard;
    auto a = tone->play();
    auto b = tone->play();
    auto c = tone->play();
    for (auto& ch : {a, b, c}) ch->addEventListener(sound::SoundEvents::SOUND_COMPLETE, heard.listener);
    a->stop();
    // A repeated stop must not lower the active count again: 3 - 1 stays 2.
    a->stop();
    EXPECT_EQ(audio->activeChannels(), 2);
    sound::stopAllSounds();
    EXPECT_EQ(audio->activeChannels(), 0);
    clock.advance(1000);
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(audio->stopAllCount(), 1);
}

TEST(RecordingAudio, ChannelLimitAndNoDeviceGiveNoChannel) {
    platform::testing::ManualClock clock;
    auto audio = sound::RecordingAudio::install();
    audio->setChannelLimit(2);
    auto tone = audio->createSound(100);
    EXPECT_TRUE(tone->play());
    EXPECT_TRUE(tone->play());
    EXPECT_FALSE(tone->play());
    EXPECT_EQ(audio->refusedPlays(), 1);
    clock.advance(100);  // both ended: channels free again
    EXPECT_TRUE(tone->play());

    audio->setAvailable(false);
    EXPECT_FALSE(tone->play());
    // Refusals for the limit and for the missing device share one counter.
    EXPECT_EQ(audio->refusedPlays(), 2);
}

TEST(RecordingAudio, PeaksFollowTheVolumeOfALiveChannel) {
    platform::testing::ManualClock clock;
    auto audio = sound::RecordingAudio::install();
    auto tone = audio->createSound(100);
    tone->setPeaks(0.8, 0.4);
    auto ch = tone->play();
    EXPECT_DOUBLE_EQ(ch->volume(), 1);
    ch->setVolume(0.5);
    // Peaks are scaled by volume: 0.8 * 0.5 = 0.4 on the left, 0.4 * 0.5 = 0.2 on the right.
    EXPECT_DOUBLE_EQ(ch->leftPeak(), 0.4);
    EXPECT_DOUBLE_EQ(ch->rightPeak(), 0.2);
    clock.advance(100);
    EXPECT_DOUBLE_EQ(ch->leftPeak(), 0);
}

TEST(RecordingAudio, EmptySoundEndsOnTheNextTurn) {
    platform::testing::ManualClock clock;
    sound::RecordingAudio::install();
    auto empty = sound::Sound::empty();
    EXPECT_DOUBLE_EQ(empty->length(), 0);
    Completions heard;
    auto ch = empty->play();
    ch->addEventListener(sound::SoundEvents::SOUND_COMPLETE, heard.listener);
    // Even at zero length the completion is posted, not sent from play(), so a listener added
    // afterwards still hears it.
    EXPECT_EQ(heard.count, 0);
    clock.runPosted();
    EXPECT_EQ(heard.count, 1);
    clock.runPosted();
    EXPECT_EQ(heard.count, 1);
}
