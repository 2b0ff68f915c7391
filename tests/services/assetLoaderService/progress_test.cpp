// Download progress on a device: a file sent in pieces by the loopback asset
// host starts with its size and rises step by step; a group reports its
// share of the bytes, truncated, and sounds add none.
#include <set>

#include "AssetFixture.hpp"
#include "platform/display/Shape.hpp"
#include "services/assetLoaderService/AssetLoaderObject.hpp"
#include "support/AssetFiles.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/PiecedBody.hpp"

namespace assettest {
namespace {

// Three pieces of a picture: cut just past a third and two thirds.
std::vector<std::string> thirds(const std::vector<uint8_t>& bytes) {
    std::string all(bytes.begin(), bytes.end());
    size_t a = all.size() / 3 + 1, b = 2 * all.size() / 3 + 1;
    return {all.substr(0, a), all.substr(a, b - a), all.substr(b)};
}

struct Progress : AssetFixture {
    testsupport::LoopbackHttpServer host;
    std::vector<uint8_t> picture = testsupport::pngBytes(400, 300, 0xFF3366CC);
    testsupport::PiecedBody pictureBody{thirds(picture)};
    std::vector<uint8_t> wav = testsupport::wavBytes(300);
    testsupport::PiecedBody soundBody{{std::string(wav.begin(), wav.begin() + 100), std::string(wav.begin() + 100, wav.end())}};
    std::string map;

    void SetUp() override {
        AssetFixture::SetUp();
        host.tcpNoDelay();
        host.get("/lab/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            pictureBody.serve(res, "image/png");
        });
        host.get("/lab/beep.wav", [this](const httplib::Request&, httplib::Response& res) {
            soundBody.serve(res, "audio/wav");
        });
        host.get("/lab/assetmap.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(map, "application/json");
        });
        host.start(0);
        device->standalone = true;
        registry->set(Keys::STANDALONE_GAME_ASSETS, host.url("/"));
    }
    void TearDown() override {
        pictureBody.allowAll();
        soundBody.allowAll();
        host.stop();
        AssetFixture::TearDown();
    }
    // Frames of the manual clock go by while the host sends.
    bool framesUntil(const std::function<bool()>& done) {
        return clock.runUntil([&] {
            if (done()) return true;
            clock.runFrames(1);
            return done();
        });
    }
};

TEST_F(Progress, AFileStartsWithItsSizeAndRisesPieceByPieceButASoundSaysNothing) {
    auto file = service->createFileLoaderObject(host.url("/lab/pic.png"));
    std::vector<std::pair<std::string, std::pair<double, double>>> heard;
    platform::events::Listener record([&](platform::events::Event& e) {
        heard.push_back({static_cast<AssetLoaderEvent&>(e).eventIdentifier(), {file->bytesLoaded(), file->bytesTotal()}});
    });
    for (auto* type : FILE_EVENTS) file->addEventListener(type, record);
    file->loadFile();
    const double total = double(picture.size());
    ASSERT_TRUE(framesUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0].first, AssetLoaderEvent::ALS_FILE_LOADING_START);
    EXPECT_EQ(heard[0].second.second, total);
    for (size_t k = 1; k <= 2; ++k) {
        pictureBody.allow(k);
        double want = double(pictureBody.pieces()[0].size() + (k == 2 ? pictureBody.pieces()[1].size() : 0));
        ASSERT_TRUE(framesUntil([&] { return file->bytesLoaded() >= want; })) << "piece " << k;
        EXPECT_EQ(heard.back().first, AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS);
    }
    pictureBody.allow(3);
    auto ended = [&] { return !heard.empty() && heard.back().first == AssetLoaderEvent::ALS_FILE_LOADED; };
    ASSERT_TRUE(framesUntil(ended));
    EXPECT_EQ(file->loadedFile().asRefOf<platform::display::Bitmap>()->width(), 400);

    int starts = 0;
    double last = -1;
    for (auto& [id, bytes] : heard) {
        if (id == AssetLoaderEvent::ALS_FILE_LOADING_START) ++starts;
        if (id != AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS) continue;
        EXPECT_GT(bytes.first, last) << "progress must rise";
        EXPECT_EQ(bytes.second, total);
        last = bytes.first;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(file->bytesLoaded(), total);
    for (auto* type : FILE_EVENTS) file->removeEventListener(type, record);

    EventLog sound;
    soundBody.allowAll();
    auto beep = load(host.url("/lab/beep.wav"), sound);
    EXPECT_EQ(sound.ids, std::vector<std::string>{AssetLoaderEvent::ALS_FILE_LOADED});
    EXPECT_EQ(beep->bytesTotal(), 0);
    EXPECT_EQ(beep->bytesLoaded(), 0);
    sound.forget(*beep);
}

TEST_F(Progress, AGroupReportsItsShareOfTheBytesTruncatedAndSoundsAddNone) {
    map = R"({"AssetMap": {"Skin": [{"AssetName": "pic", "Source": "[remote]lab/pic.png"}],
                           "Sound": [{"AssetName": "beep", "Source": "[remote]lab/beep.wav"}]}})";
    auto group = service->createAssetLoaderObject(1025, {});
    std::vector<int32_t> percents;
    bool loaded = false;
    platform::events::Listener onProgress([&](platform::events::Event&) { percents.push_back(group->percentLoaded()); });
    platform::events::Listener onLoaded([&](platform::events::Event&) { loaded = true; });
    group->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADING_PROGRESS, onProgress);
    group->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, onLoaded);
    group->loadAssets(host.url("/lab/assetmap.json"));
    // The sound is held until the picture has started, so that the group's
    // first report is the picture's start, made from its headers alone: a
    // first step that already carried bytes would start the file without
    // them, and a share would wait for the next piece.
    ASSERT_TRUE(framesUntil([&] { return !percents.empty(); }));  // the picture's start
    EXPECT_EQ(percents.back(), 0);
    EXPECT_EQ(group->assetFilesLoaded(), 0);
    soundBody.allowAll();
    const double total = double(picture.size());
    size_t sent = 0;
    for (size_t k = 1; k <= 2; ++k) {
        pictureBody.allow(k);
        sent += pictureBody.pieces()[k - 1].size();
        const int32_t share = int32_t(double(sent) / total * 100);
        ASSERT_TRUE(framesUntil([&] { return percents.back() == share; })) << "piece " << k << ": " << share;
    }
    pictureBody.allow(3);
    ASSERT_TRUE(framesUntil([&] { return loaded; }));
    EXPECT_EQ(group->percentLoaded(), 100);
    EXPECT_EQ(group->assetFilesLoaded(), 2);

    // Once each, in order: the thirds truncate (a share of 33.3 % is 33),
    // and the sound's answer changes nothing.
    std::vector<int32_t> distinct;
    for (int32_t p : percents)
        if (distinct.empty() || distinct.back() != p) distinct.push_back(p);
    const int32_t third = int32_t(double(pictureBody.pieces()[0].size()) / total * 100);
    const int32_t twoThirds =
        int32_t(double(pictureBody.pieces()[0].size() + pictureBody.pieces()[1].size()) / total * 100);
    EXPECT_EQ(distinct, (std::vector<int32_t>{0, third, twoThirds, 100}));
    ASSERT_GT(total, 300);  // so that the shares lie within 1 % above the thirds
    EXPECT_EQ(third, 33);
    EXPECT_EQ(twoThirds, 66);
    group->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADING_PROGRESS, onProgress);
    group->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, onLoaded);
    group->destroy();
}

}  // namespace
}  // namespace assettest
