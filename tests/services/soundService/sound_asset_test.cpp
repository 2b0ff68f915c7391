/*
 * Pins down how one asset plays: it keeps five slots, each play takes the slot at the current
 * index, and the index then moves on and wraps. Volume, mute, pause and stop act on the channels
 * held in the slots, so a channel pushed out of its slot is beyond their reach. The tests compare
 * the asset's slots and events with the channels recorded by the backend. Lengths and positions
 * are in milliseconds of the manual clock.
 */
#include "SoundFixture.hpp"

using namespace soundtest;
using platform::base::Value;

// SetUp has run the start calls but not the clock, so the service has to report ready within them,
// and just once.
TEST_F(SoundFixture, ServiceIsReadyAtOnceWithItsVersion) {
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(service->serviceVersion(), SoundService::VERSION);
    EXPECT_EQ(core->getInstanceByInterface<ISoundService>().get(), static_cast<ISoundService*>(service.get()));
}

TEST_F(SoundFixture, SixPlaysRotateFiveSlotsAndTheDisplacedChannelPlaysOnToItsEnd) {
    auto group = service->addSoundGroup();
    auto tone = audio->createSound(10000);
    auto a = asset(group->addSoundAsset(tone, 1, "tone"));
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(a->duration(), 10000u);
    EXPECT_EQ(a->name(), "soundAsset_tone");
    EventLog log;
    log.listen(*a);

    // Six plays over five slots leave the index at 1: plays 0 to 4 fill slots 0 to 4, and play 5
    // goes back to slot 0.
    for (int i = 0; i < 6; ++i) {
        a->playSound();
        clock.advance(100);
    }
    ASSERT_EQ(channels().size(), 6u);
    EXPECT_EQ(log.count("soundPlaying"), 6);
    EXPECT_EQ(a->currentIndex(), 1);
    EXPECT_EQ(a->slots()[0].channel, channels()[5]);  // slot 0 reused
    EXPECT_TRUE(channels()[0]->isActive());            // not stopped when displaced

    a->stopSound();
    EXPECT_TRUE(channels()[0]->isActive());
    // Channels 1 to 5 are the ones still held in slots. Channel 0 lost its slot to channel 5, so
    // stopSound does not touch it.
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(channels()[i]->isActive()) << i;
    EXPECT_EQ(a->currentIndex(), 0);
    EXPECT_EQ(log.count("soundStopped"), 1);
    EXPECT_FALSE(a->isPlaying());

    // Channel 0 started at 0 and lasts 10000 ms; the clock goes from 600 to 10600 here and passes
    // its end. The stopped channels send no completion.
    clock.advance(10000);
    EXPECT_EQ(log.count("soundComplete"), 1);  // the displaced channel, once
    clock.advance(20000);
    EXPECT_EQ(log.count("soundComplete"), 1);
}

TEST_F(SoundFixture, EveryNewChannelStartsAtFullVolumeAndMuteTogglesTheSlots) {
    auto group = service->addSoundGroup();
    auto a = group->addSoundAsset(audio->createSound(5000), 0.5);
    a->playSound();
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 1);  // the asset's volume is not applied
    a->setVolume(0.5);
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 0.5);

    a->muteSound();
    EXPECT_TRUE(a->muted());
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 0);
    a->playSound();  // started later: not muted
    EXPECT_DOUBLE_EQ(channels()[1]->volume(), 1);
    a->setVolume(0.3);  // audible again, still marked muted
    EXPECT_TRUE(a->muted());
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 0.3);
    // This second call clears the flag and writes the asset's volume to both channels, so channel
    // 1, which was never silenced, drops from 1 to 0.3 as well.
    a->muteSound();
    EXPECT_FALSE(a->muted());
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 0.3);
    EXPECT_DOUBLE_EQ(channels()[1]->volume(), 0.3);
}

TEST_F(SoundFixture, StartAndLoopsReachThePlayerOnlyTogether) {
    auto group = service->addSoundGroup();
    auto a = group->addSoundAsset(audio->createSound(1000));
    a->playSound(250.0);
    a->playSound(100.0, 3);
    // A group takes start and loops as an array in that order. With one entry the sound plays
    // once, and with no argument it plays once from 0.
    group->playGroup(Value(std::make_shared<platform::base::Array>(platform::base::Array{Value(300), Value(2)})));
    group->playGroup(Value(std::make_shared<platform::base::Array>(platform::base::Array{Value(400)})));
    group->playGroup();
    ASSERT_EQ(channels().size(), 5u);
    std::vector<std::pair<double, int>> got;
    for (auto& c : channels()) got.emplace_back(c->startPosition(), c->plays());
    EXPECT_EQ(got, (std::vector<std::pair<double, int>>{{250, 1}, {100, 3}, {300, 2}, {400, 1}, {0, 1}}));
}

TEST_F(SoundFixture, PositionIsTheFirstPlayingSlotsAndPeaksTheLastChannels) {
    auto group = service->addSoundGroup();
    auto tone = audio->createSound(10000);
    tone->setPeaks(0.6, 0.2);
    auto a = asset(group->addSoundAsset(tone));
    EXPECT_DOUBLE_EQ(a->position(), 0);
    EXPECT_DOUBLE_EQ(a->leftPeak(), 0);
    // The starts at 9990 leave 10 ms to play, so after 20.4 ms slots 0 and 2 are done while slots
    // 1 and 3 go on.
    for (double start : {9990.0, 1000.0, 9990.0, 3000.0}) a->playSound(start);
    clock.advance(20.4);  // slots 0 and 2 have ended; 1 and 3 play
    EXPECT_FALSE(a->slots()[0].playing);
    // Slot 1 is the first still playing: 1000 plus 20.4 reads as 1020, in whole milliseconds.
    EXPECT_DOUBLE_EQ(a->position(), 1020);
    EXPECT_DOUBLE_EQ(a->leftPeak(), 0.6);
    EXPECT_DOUBLE_EQ(a->rightPeak(), 0.2);
}

TEST_F(SoundFixture, NoFreeChannelSendsNoPlayingButAdvancesTheIndex) {
    audio->setChannelLimit(1);
    auto group = service->addSoundGroup();
    auto a = asset(group->addSoundAsset(audio->createSound(1000)));
    EventLog log;
    log.listen(*a);
    a->playSound();
    // The first play holds the only channel, so this one gets none. Its slot stays empty, yet the
    // index still moves from 1 to 2.
    a->playSound();
    EXPECT_EQ(log.count("soundPlaying"), 1);
    EXPECT_EQ(a->currentIndex(), 2);
    EXPECT_FALSE(a->slots()[1].playing);
    EXPECT_EQ(a->slots()[1].channel, nullptr);
    EXPECT_TRUE(traces.contains("no channel"));

    audio->setAvailable(false);  // a machine without a device
    a->playSound();
    EXPECT_EQ(log.count("soundPlaying"), 1);
}

TEST_F(SoundFixture, PauseKeepsPositionsAndTheNextPlayStartsTheNextSlotAfresh) {
    auto group = service->addSoundGroup();
    auto a = asset(group->addSoundAsset(audio->createSound(4000)));
    EventLog log;
    log.listen(*a);
    a->playSound();
    clock.advance(1500);
    a->pauseSound();
    a->pauseSound();  // already paused: nothing
    EXPECT_EQ(log.count("soundPaused"), 1);
    EXPECT_DOUBLE_EQ(a->slots()[0].position, 1500);
    EXPECT_FALSE(channels()[0]->isActive());
    EXPECT_FALSE(a->isPlaying());

    // After a pause the start and loop arguments are not used: the new channel begins at 0 and
    // plays once, in slot 1. Slot 0 keeps its stored position of 1500.
    a->playSound(700.0, 4);
    ASSERT_EQ(channels().size(), 2u);
    EXPECT_DOUBLE_EQ(channels()[1]->startPosition(), 0);
    EXPECT_EQ(channels()[1]->plays(), 1);
    EXPECT_EQ(a->slots()[1].channel, channels()[1]);
    clock.advance(5000);
    EXPECT_EQ(log.count("soundComplete"), 1);  // the paused channel never ends
}

TEST_F(SoundFixture, AnAssetStillLoadingOrWithoutSoundIsUnavailable) {
    auto group = service->addSoundGroup();
    auto a = asset(group->addSoundAsset(nullptr, 1, "nothing"));
    EventLog log;
    log.listen(*a);
    // The requested start is still written to slot 0, but the index does not advance, unlike a
    // play that finds no free channel.
    a->playSound(20.0);
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(log.events, std::vector<std::string>{"soundUnavailable"});
    EXPECT_DOUBLE_EQ(a->slots()[0].position, 20);
    EXPECT_EQ(a->currentIndex(), 0);
    EXPECT_TRUE(channels().empty());
}

TEST_F(SoundFixture, DestroyStopsForgetsAndSilencesTheAsset) {
    auto group = this->group(service->addSoundGroup());
    auto a = asset(group->addSoundAsset(audio->createSound(1000)));
    EventLog log;
    log.listen(*a);
    a->playSound();
    a->destroy();
    // The order matters to listeners: the asset stops its channels first and announces its end
    // last.
    EXPECT_EQ(log.events, (std::vector<std::string>{"soundPlaying", "soundStopped", "soundDestroyed"}));
    EXPECT_EQ(a->sound(), nullptr);
    EXPECT_TRUE(group->assets().empty());  // the group heard it go
    // Calls on a destroyed asset are ignored, so no second channel appears.
    a->playSound();
    a->setVolume(0.2);
    a->destroy();
    EXPECT_EQ(channels().size(), 1u);
    // Well past the sound's 1000 ms, to show that no late completion comes from the stopped
    // channel.
    clock.advance(2000);
    EXPECT_EQ(log.count("soundComplete"), 0);
}
