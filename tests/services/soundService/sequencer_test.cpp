/*
 * Checks how a sequencer walks a list of assets: the end of one sound starts the next, and the
 * list wraps around. The fixture fills one group with numbered sounds of 1000 ms each, so the
 * clock tells which one is due and the names of the started channels give the order played.
 */
#include "SoundFixture.hpp"

using namespace soundtest;

namespace {

struct Sequence : SoundFixture {
    ISoundGroupPtr g;
    std::vector<ISoundAssetPtr> list;
    void make(int n) {
        g = service->addSoundGroup();
        for (int i = 0; i < n; ++i)
            list.push_back(g->addSoundAsset(audio->createSound(1000, "s" + std::to_string(i)), 1, std::to_string(i)));
    }
    // Lists each start, not each sound: a sound started twice appears twice.
    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (auto& c : channels()) names.push_back(c->sound()->name());
        return names;
    }
};

}  // namespace

TEST_F(Sequence, PlaysInOrderWithoutEndAndTheVolumeAppliesFromTheSecondSound) {
    make(3);
    auto seq = g->addSoundSequencer(list);
    seq->setVolume(0.4);
    seq->playSequence();
    EXPECT_TRUE(seq->isPlaying());
    EXPECT_DOUBLE_EQ(channels()[0]->volume(), 1);
    // Three sounds of 1000 ms end at 1000, 2000 and 3000, and the last end starts s0 again, so
    // there are four channels and the position is 0.
    clock.advance(3000);
    EXPECT_EQ(started(), (std::vector<std::string>{"s0", "s1", "s2", "s0"}));
    EXPECT_DOUBLE_EQ(channels()[1]->volume(), 0.4);
    EXPECT_DOUBLE_EQ(channels()[3]->volume(), 0.4);
    EXPECT_DOUBLE_EQ(seq->position(), 0);
}

TEST_F(Sequence, StopKeepsTheIndexSoPlayStartsThatSoundAgain) {
    make(3);
    auto seq = g->addSoundSequencer(list);
    seq->playSequence();
    clock.advance(1500);  // the second has started
    seq->stopSequence();
    EXPECT_FALSE(seq->isPlaying());
    EXPECT_FALSE(channels()[1]->isActive());
    seq->playSequence();
    EXPECT_EQ(started(), (std::vector<std::string>{"s0", "s1", "s1"}));
    EXPECT_DOUBLE_EQ(channels()[2]->startPosition(), 0);
    // A paused sequence still reports that it is playing, though no channel is active;
    // stopSequence above is what clears that state.
    seq->pauseSequence();
    EXPECT_TRUE(seq->isPlaying());
    EXPECT_EQ(audio->activeChannels(), 0);
}

TEST_F(Sequence, OneSoundRepeatsAndAnEmptyListPlaysNothing) {
    make(1);
    auto seq = g->addSoundSequencer(list);
    seq->playSequence();
    clock.advance(2000);
    EXPECT_EQ(started(), (std::vector<std::string>{"s0", "s0", "s0"}));
    // With an empty list there is no current sound, so each call has to cope without one, and the
    // channel count stays at the three from before.
    auto empty = g->addSoundSequencer({});
    empty->playSequence();
    empty->setVolume(0.1);
    empty->stopSequence();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_EQ(channels().size(), 3u);
}

TEST_F(Sequence, DestroyTakesTheWholeGroupAlong) {
    make(2);
    auto outside = g->addSoundAsset(audio->createSound(1000), 1, "outside");
    auto seq = g->addSoundSequencer(list);
    seq->playSequence();
    seq->destroy();
    for (auto& a : list) EXPECT_TRUE(asset(a)->destroyed());
    EXPECT_TRUE(asset(outside)->destroyed());
    EXPECT_TRUE(group(g)->destroyed());
    EXPECT_TRUE(service->groups().empty());
    // Enough time for several more sounds; the single channel shows that no end event moves the
    // destroyed sequence on.
    clock.advance(5000);
    EXPECT_EQ(channels().size(), 1u);
}
