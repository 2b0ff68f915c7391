/*
 * Checks the calls that fan out, from the service to its groups and from a group to its assets.
 * Mute is the one to watch, because it toggles by the group's own flag and not by the state of
 * each asset. Destruction runs the other way too: a destroyed group leaves the service's list.
 */
#include "SoundFixture.hpp"

using namespace soundtest;

TEST_F(SoundFixture, GroupMuteTogglesByItsOwnFlag) {
    auto g = group(service->addSoundGroup());
    auto a = g->addSoundAsset(audio->createSound(1000));
    auto b = g->addSoundAsset(audio->createSound(1000));
    b->muteSound();
    // The group's flag is still clear, so this call mutes both assets; b stays muted instead of
    // being flipped back to audible.
    g->muteGroup();
    EXPECT_TRUE(a->muted());
    EXPECT_TRUE(b->muted());
    g->muteGroup();
    EXPECT_FALSE(a->muted());
    EXPECT_FALSE(b->muted());  // muted on its own before, unmuted by the group
}

TEST_F(SoundFixture, DestroyingAGroupDestroysEveryAssetThenItself) {
    auto g = group(service->addSoundGroup());
    EventLog groupLog, assetLog;
    groupLog.listen(*g);
    std::vector<ISoundAssetPtr> assets;
    for (int i = 0; i < 4; ++i) {
        assets.push_back(g->addSoundAsset(audio->createSound(1000)));
        assetLog.listen(*assets.back());
    }
    ASSERT_EQ(service->groups().size(), 1u);
    g->destroy();
    EXPECT_EQ(assetLog.count("soundDestroyed"), 4);
    EXPECT_EQ(groupLog.events, std::vector<std::string>{"soundDestroyed"});
    // The test's own pointers keep the assets alive, so their destroyed flag can still be read.
    for (auto& a : assets) EXPECT_TRUE(asset(a)->destroyed());
    EXPECT_TRUE(service->groups().empty());
    // A destroyed group answers with a trace here, and with null when asked for a new asset.
    g->stopGroup();
    EXPECT_TRUE(traces.contains("couldn't stop sound group its likely unloaded already"));
    EXPECT_EQ(g->addSoundAsset(audio->createSound(10)), nullptr);
}

TEST_F(SoundFixture, StopAllEndsEveryChannelAlsoThoseOutsideGroupsWithoutCompletion) {
    auto g = service->addSoundGroup();
    auto a = g->addSoundAsset(audio->createSound(1000));
    EventLog log;
    log.listen(*a);
    a->playSound();
    // No asset or group knows this channel, so only a stop at the device itself can end it.
    auto loose = audio->createSound(1000)->play();  // played directly on the device
    service->stopAllSounds();
    EXPECT_FALSE(loose->isActive());
    EXPECT_EQ(audio->activeChannels(), 0);
    // Runs past the 1000 ms length, so a completion from a stopped channel would show up in the
    // log.
    clock.advance(2000);
    EXPECT_EQ(log.events, (std::vector<std::string>{"soundPlaying", "soundStopped"}));
}

TEST_F(SoundFixture, GlobalVolumeReachesOnlyTheGroupsThatExist) {
    auto first = service->addSoundGroup();
    auto a = first->addSoundAsset(audio->createSound(1000), 0.8);
    // The volume is written to the assets that exist now and is not kept as a default: a drops
    // from 0.8 to 0, while b, added later, keeps its 0.8.
    service->setGlobalVolume(0);
    auto later = service->addSoundGroup();
    auto b = later->addSoundAsset(audio->createSound(1000), 0.8);
    EXPECT_DOUBLE_EQ(a->volume(), 0);
    EXPECT_DOUBLE_EQ(b->volume(), 0.8);
}

TEST_F(SoundFixture, MuteAllFollowsEachGroupsFlag) {
    auto g1 = service->addSoundGroup();
    auto g2 = service->addSoundGroup();
    auto g3 = service->addSoundGroup();
    auto a1 = g1->addSoundAsset(audio->createSound(1000));
    auto a2 = g2->addSoundAsset(audio->createSound(1000));
    auto a3 = g3->addSoundAsset(audio->createSound(1000));
    g2->muteGroup();
    // Each group flips its own flag, so the group muted beforehand becomes audible while the other
    // two fall silent. A second call turns all three around again.
    service->muteAllSounds();
    EXPECT_EQ((std::vector<bool>{a1->muted(), a2->muted(), a3->muted()}), (std::vector<bool>{true, false, true}));
    service->muteAllSounds();
    EXPECT_EQ((std::vector<bool>{a1->muted(), a2->muted(), a3->muted()}), (std::vector<bool>{false, true, false}));
}

TEST_F(SoundFixture, PlayAllAndPauseAllReachEveryAsset) {
    auto g1 = service->addSoundGroup();
    auto g2 = service->addSoundGroup();
    auto a = g1->addSoundAsset(audio->createSound(1000));
    auto b = g2->addSoundAsset(audio->createSound(1000));
    service->playAllSounds();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    service->pauseAllSounds();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(audio->activeChannels(), 0);
}
