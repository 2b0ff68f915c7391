#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/base/Trace.hpp"
#include "platform/sound/MixerAudio.hpp"
#include "platform/sound/RecordingAudio.hpp"
#include "platform/sound/SoundDecoder.hpp"
#include "platform/testing/ManualClock.hpp"

namespace sound = platform::sound;

namespace {

std::vector<uint8_t> readData(const std::string& name) {
    std::ifstream in(std::string(TUMLET_TEST_DIR) + "/platform/sound/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// SDL's dummy audio driver consumes the mix in real time, so channels end.
TEST(MixerAudio, RealWavAndOggDecodePlayReportTheirLengthAndComplete) {
    platform::testing::ManualClock clock;
    auto audio = std::make_shared<sound::MixerAudio>();
    ASSERT_TRUE(audio->available()) << audio->unavailableReason();
    sound::setAudio(audio);

    struct Case {
        const char* file;
        double lengthMs;
    };
    for (const Case& c : {Case{"tone300ms.wav", 300}, Case{"tone400ms.ogg", 400}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto s = sound::decodeSound(readData(c.file), &error);
        ASSERT_TRUE(s) << error;
        EXPECT_NEAR(s->length(), c.lengthMs, 1.0);

        auto channel = s->play();  // starts once the samples are decoded, off the loop
        ASSERT_TRUE(channel);
        int completions = 0;
        channel->addEventListener(sound::SoundEvents::SOUND_COMPLETE,
                                  [&](platform::events::Event&) { ++completions; });
        ASSERT_TRUE(clock.runUntil([&] { return audio->activeChannels() == 1; }));
        ASSERT_TRUE(clock.runUntil([&] { return completions > 0; }));
        EXPECT_FALSE(channel->isActive());
        EXPECT_EQ(audio->activeChannels(), 0);
        clock.runUntil([] { return false; }, 100);
        EXPECT_EQ(completions, 1);
    }
    sound::setAudio(nullptr);
}

TEST(MixerAudio, StoppedAndStopAllChannelsSendNoCompletionAndLimitRefuses) {
    platform::testing::ManualClock clock;
    auto audio = std::make_shared<sound::MixerAudio>();
    ASSERT_TRUE(audio->available()) << audio->unavailableReason();
    auto s = audio->decodeWhole(readData("tone300ms.wav"));
    ASSERT_TRUE(s);
    audio->setChannelLimit(2);
    int completions = 0;
    auto count = [&](platform::events::Event&) { ++completions; };
    auto a = s->play(100);
    auto b = s->play();
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(s->play());
    a->addEventListener(sound::SoundEvents::SOUND_COMPLETE, count);
    b->addEventListener(sound::SoundEvents::SOUND_COMPLETE, count);
    EXPECT_GE(a->position(), 100);
    a->stop();
    audio->stopAll();
    EXPECT_EQ(audio->activeChannels(), 0);
    clock.runUntil([] { return false; }, 500);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(s->play());
}

TEST(Sound, ProbeReadsHeadersAndRefusesOtherBytes) {
    sound::SoundFileInfo info;
    ASSERT_TRUE(sound::probeSoundFile(readData("tone300ms.wav"), info));
    EXPECT_EQ(info.kind, sound::SoundFileInfo::Kind::Wav);
    EXPECT_DOUBLE_EQ(info.lengthMs, 300);
    ASSERT_TRUE(sound::probeSoundFile(readData("tone400ms.ogg"), info));
    EXPECT_EQ(info.kind, sound::SoundFileInfo::Kind::OggVorbis);
    EXPECT_NEAR(info.lengthMs, 400, 1);

    std::string error;
    auto wav = readData("tone300ms.wav");
    for (auto bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{'R', 'I', 'F', 'F'},
                       std::vector<uint8_t>(wav.begin(), wav.begin() + 20), std::vector<uint8_t>(100, 0x4F)}) {
        EXPECT_FALSE(sound::probeSoundFile(bytes, info, &error));
        EXPECT_FALSE(error.empty());
    }
}

// A machine without an audio device: sounds still decode their lengths and
// every play gives no channel; one trace says why.
TEST(MixerAudio, WithoutADeviceSoundsDecodeButNeverPlay) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = std::make_shared<sound::MixerAudio>();
    EXPECT_FALSE(audio->available());
    EXPECT_FALSE(audio->unavailableReason().empty());
    EXPECT_TRUE(traces.contains("[MixerAudio] sound is off"));
    for (const char* file : {"tone300ms.wav", "tone400ms.ogg"}) {
        auto s = audio->decode(readData(file));
        ASSERT_TRUE(s) << file;
        EXPECT_GT(s->length(), 250);
        EXPECT_FALSE(s->play());
    }
    EXPECT_FALSE(audio->decode({1, 2, 3}));
    audio->stopAll();
    audio->setChannelLimit(4);
    EXPECT_EQ(audio->activeChannels(), 0);
}

TEST(MixerAudio, LoopsPlayInFullBeforeTheOneCompletionAndPeaksFollowTheVolume) {
    platform::testing::ManualClock clock;
    auto audio = std::make_shared<sound::MixerAudio>();
    ASSERT_TRUE(audio->available()) << audio->unavailableReason();
    auto s = audio->decodeWhole(readData("tone300ms.wav"));
    ASSERT_TRUE(s);
    auto started = std::chrono::steady_clock::now();
    auto channel = s->play(0, 2);  // two plays of 300 ms
    ASSERT_TRUE(channel);
    int completions = 0;
    channel->addEventListener(sound::SoundEvents::SOUND_COMPLETE, [&](platform::events::Event&) { ++completions; });
    // The tone's amplitude is 12000 of 32768.
    ASSERT_TRUE(clock.runUntil([&] { return channel->leftPeak() > 0.3; }));
    EXPECT_LT(channel->leftPeak(), 0.4);
    channel->setVolume(0.5);
    EXPECT_LT(channel->leftPeak(), 0.2);
    ASSERT_TRUE(clock.runUntil([&] { return completions > 0; }));
    auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(took, 550);  // never before both plays have sounded
    EXPECT_DOUBLE_EQ(channel->leftPeak(), 0);
    clock.runUntil([] { return false; }, 100);
    EXPECT_EQ(completions, 1);
}

// Samples are decoded on the first play, not when the file is read, and off
// the loop: until then the length is the header's and the play waits. A
// file whose header reads but whose samples do not decode ends that play
// with its completion, plays no channel again, and a trace says why.
TEST(MixerAudio, SoundsDecodeOnTheirFirstPlayAndABrokenBodyPlaysNothing) {
    platform::testing::ManualClock clock;
    platform::base::CapturingTraceSink traces;
    auto audio = std::make_shared<sound::MixerAudio>();
    ASSERT_TRUE(audio->available()) << audio->unavailableReason();
    auto good = std::dynamic_pointer_cast<sound::MixerSound>(audio->decode(readData("tone400ms.ogg")));
    ASSERT_TRUE(good);
    EXPECT_FALSE(good->decoded());
    EXPECT_NEAR(good->length(), 400, 1.0);
    auto channel = good->play();
    ASSERT_TRUE(channel);
    EXPECT_FALSE(good->decoded());  // the loop goes on meanwhile
    EXPECT_TRUE(channel->isActive());
    ASSERT_TRUE(clock.runUntil([&] { return good->decoded() && audio->activeChannels() == 1; }));
    EXPECT_NEAR(good->length(), 400, 1.0);
    channel->stop();
    EXPECT_EQ(audio->activeChannels(), 0);

    // The second page (the codec's set-up) damaged: the first page and the
    // last, which the header check reads, are whole.
    auto bytes = readData("tone400ms.ogg");
    std::string text(bytes.begin(), bytes.end());
    size_t second = text.find("OggS", 4);
    ASSERT_NE(second, std::string::npos);
    for (size_t i = second + 40; i < second + 80 && i < bytes.size(); ++i) bytes[i] ^= 0x5A;
    std::string error;
    auto broken = audio->decode(bytes, &error);
    ASSERT_TRUE(broken) << error;
    auto waiting = broken->play();
    ASSERT_TRUE(waiting);
    int completions = 0;
    waiting->addEventListener(sound::SoundEvents::SOUND_COMPLETE, [&](platform::events::Event&) { ++completions; });
    ASSERT_TRUE(clock.runUntil([&] { return completions > 0; }));
    EXPECT_FALSE(broken->play());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(traces.count("[MixerAudio] the sound could not be decoded"), 1u);
    EXPECT_EQ(audio->activeChannels(), 0);
}

namespace {
// The CRC of an Ogg page (polynomial 0x04C11DB7, not reflected), its own
// checksum field counted as zero.
void resumOggPage(std::vector<uint8_t>& b, size_t page) {
    size_t segments = b[page + 26], length = 27 + segments;
    for (size_t k = 0; k < segments; ++k) length += b[page + 27 + k];
    for (int i = 0; i < 4; ++i) b[page + 22 + i] = 0;
    uint32_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc ^= uint32_t(b[page + i]) << 24;
        for (int k = 0; k < 8; ++k) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) b[page + 22 + i] = uint8_t(crc >> (8 * i));
}
void putLe32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
size_t lastOggPage(const std::vector<uint8_t>& b) {
    std::string text(b.begin(), b.end());
    return text.rfind("OggS");
}
}  // namespace

// A sound may decode to ten minutes and 128 MB at most: a header that claims
// more is refused when the file is read, and the decoder counts what it
// makes, so a header that claims less does not get past the limit either.
// Only plain PCM or float WAV is read, and every WAV chunk but the samples
// must lie inside the file.
TEST(SoundDecoder, HeadersAndSamplesBeyondTheLimitsAreRefused) {
    const auto wav = readData("tone300ms.wav");
    const auto ogg = readData("tone400ms.ogg");
    std::string error;
    auto pcm = sound::decodePcm(wav, &error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_NEAR(pcm->lengthMs(), 300, 1);
    pcm = sound::decodePcm(ogg, &error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_NEAR(pcm->lengthMs(), 400, 1);

    // Find the WAV's chunks.
    auto chunk = [&](const std::vector<uint8_t>& b, const char* id) {
        std::string text(b.begin(), b.end());
        return text.find(id, 12);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    auto spoiled = [](std::vector<uint8_t> b, auto change) {
        change(b);
        return b;
    };
    const size_t data = chunk(wav, "data"), fmt = chunk(wav, "fmt ");
    // An hour of silence in a header: the data chunk claims it.
    std::vector<uint8_t> hour = spoiled(wav, [&](auto& b) { putLe32(b, data + 4, 0xFFFFFFF0u); });
    std::vector<Case> cases = {
        {"a WAV data chunk of 4 GB", hour, "longer than"},
        {"a compressed WAV (MS ADPCM)", spoiled(wav, [&](auto& b) { b[fmt + 8] = 2; }), "plain PCM or float"},
        {"a WAV format chunk longer than the file", spoiled(wav, [&](auto& b) { putLe32(b, fmt + 4, 1u << 30); }),
         "past the end"},
        {"an Ogg cut to its first page", std::vector<uint8_t>(ogg.begin(), ogg.begin() + long(chunk(ogg, "OggS"))),
         "cut short"},
        {"an Ogg cut at 60 %", std::vector<uint8_t>(ogg.begin(), ogg.begin() + long(ogg.size() * 6 / 10)), "cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(sound::decodePcm(c.bytes, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The header check refuses the hour when the file is read, without a device too.
    sound::RecordingAudio recording;
    EXPECT_FALSE(recording.decode(hour, &error));
    EXPECT_NE(error.find("10 minutes"), std::string::npos) << error;

    // Limits below the sound: refused from the headers...
    EXPECT_FALSE(sound::decodePcm(wav, &error, 100));
    EXPECT_FALSE(sound::decodePcm(ogg, &error, 100));
    // ...and from the samples made, when the Ogg's last page claims only
    // 50 ms (its checksum made right again).
    auto lying = ogg;
    size_t last = lastOggPage(lying);
    putLe32(lying, last + 6, 2205);
    putLe32(lying, last + 10, 0);
    resumOggPage(lying, last);
    EXPECT_FALSE(sound::decodePcm(lying, &error, 200));
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
}

// Files shorter than one Ogg page header: no page is read past their end,
// and none of them decodes or passes the header probe.
TEST(SoundDecoder, FilesShorterThanAPageHeaderHaveNoLastPageToReadPast) {
    const auto ogg = readData("tone400ms.ogg");
    struct Case {
        std::vector<uint8_t> bytes;
        std::optional<size_t> lastPage;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{'O', 'g', 'g'}, std::nullopt},
        {{'O', 'g', 'g', 'S'}, 0},
        {std::vector<uint8_t>(ogg.begin(), ogg.begin() + 26), 0},  // the first page header, cut
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sound::lastOggPage(c.bytes), c.lastPage) << c.bytes.size() << " bytes";
        std::string error;
        EXPECT_FALSE(sound::decodePcm(c.bytes, &error)) << c.bytes.size() << " bytes";
        sound::SoundFileInfo info;
        EXPECT_FALSE(sound::probeSoundFile(c.bytes, info, &error)) << c.bytes.size() << " bytes";
    }
}
