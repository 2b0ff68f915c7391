// File loads against a loopback asset host: the device cache with its
// conditional requests, answers that must never be decoded or kept, the
// decode timer and the one re-fetch, sounds, texts and unknown types.
#include <zlib.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "AssetFixture.hpp"
#include "platform/display/Shape.hpp"
#include "platform/sound/Sound.hpp"
#include "platform/thread/WorkQueue.hpp"
#include "services/assetLoaderService/FileLoaderObject.hpp"
#include "services/assetLoaderService/loaders/BaseLoader.hpp"
#include "support/AssetFiles.hpp"
#include "support/LoopbackHttpServer.hpp"

namespace assettest {
namespace {

using als::FileLoaderObject;
namespace display = platform::display;

// The same moment as the millisecond value in the FileType test, which checks the date writer
// against this text.
constexpr const char* LAST_MODIFIED = "Tue, 15 Nov 1994 08:12:31 GMT";

// An asset host: each path answers as the test says; a request whose
// If-Modified-Since is present gets 304 while `notModified` is set.
struct AssetHost {
    // A test sets status and body; the type keeps its default, so even an HTML page goes out as
    // octet-stream and has to be recognised by its content.
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "application/octet-stream";
    };
    testsupport::LoopbackHttpServer server;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    // While this is set, a conditional request for a known path gets 304 whatever its stored
    // status or body. A test that wants the stored answer to reach a client with a copy has to
    // clear it.
    bool notModified = true;

    AssetHost() {
        server.get("/.*", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on the server's threads while the test changes the answers, so both
            // sides take the lock.
            std::lock_guard<std::mutex> lock(mutex);
            auto it = answers.find(req.path);
            // Looked up before the condition is considered, so an unknown path is a 404 even for a
            // client that holds a copy.
            if (it == answers.end()) {
                res.status = 404;
                res.set_content("<html><body>404 Not Found</body></html>", "text/html");
                return;
            }
            res.set_header("Last-Modified", LAST_MODIFIED);
            // Checked before the stored status is used, so a stored 404 or 500 stays hidden from a
            // conditional request.
            if (notModified && req.has_header("If-Modified-Since")) {
                res.status = 304;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.type);
        });
        server.start(0);
    }
    void answer(const std::string& path, int status, std::string body) {
        std::lock_guard<std::mutex> lock(mutex);
        answers[path] = Answer{status, std::move(body)};
    }
    std::string url(const std::string& path) { return server.url(path); }
};

std::string text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

struct FileLoads : AssetFixture {
    AssetHost host;
    std::string cachedCopy(const std::string& url) {
        // A local file comes back as bytes, text or an XML document, and each is turned into a
        // string so that tests can compare it. An XML copy appears as its root's markup; a missing
        // copy gives an empty string.
        auto copy = localStorage->readLocalFile(url);
        auto* bytes = std::get_if<std::shared_ptr<platform::base::ByteArray>>(&copy);
        if (bytes && *bytes) return text(**bytes);
        if (auto* t = std::get_if<std::string>(&copy)) return *t;
        if (auto* d = std::get_if<std::shared_ptr<platform::xml::XmlDocument>>(&copy); d && *d)
            return (*d)->root().markup();
        return "";
    }
    static std::shared_ptr<display::Bitmap> bitmapOf(const als::interfaces::IFileLoaderObject& f) {
        // Gives null when the loaded file is not a Bitmap or is missing, so tests assert the
        // result before they use it.
        return f.loadedFile().asRefOf<display::Bitmap>();
    }
};

// The type is the upper-cased ending of the last path part. Dots in a host, a folder or a query do
// not count, but an ampersand without a question mark starts no query, so "beep.mp3&v=1" keeps it
// in the type.
TEST(FileType, ComesFromThePathBeforeTheQuery) {
    struct Case {
        const char* location;
        const char* type;
    } cases[] = {
        {"a/b/UI.png", "PNG"},
        {"http://host.com/x/lib.alib?v=1.0.7", "ALIB"},
        {"./subApplications/game.xml?v=1.2.3", "XML"},
        {"beep.mp3&v=1", "MP3&V=1"},
        {"http://host.com/file", ""},
        {"folder.d/file", ""},
        {"Sound.OgG", "OGG"},
    };
    for (auto& c : cases) EXPECT_EQ(FileLoaderObject::fileTypeOf(c.location), c.type) << c.location;
    EXPECT_EQ(als::loaders::BaseLoader::httpDate(784887151000.0), LAST_MODIFIED);
}

TEST_F(FileLoads, OffTheDeviceTheVersionIsAddedAndADottedVersionChangesNoType) {
    device->device = false;
    registry->set(Keys::VERSION, "2.1.3");
    // The version is joined with a question mark, or with an ampersand when the location already
    // has a query.
    EXPECT_EQ(service->createFileLoaderObject("a/b.xml")->fullFileName(), "a/b.xml?v=2.1.3");
    EXPECT_EQ(service->createFileLoaderObject("a/b.php?x=1")->fullFileName(), "a/b.php?x=1&v=2.1.3");
    host.answer("/t/notes.xml", 200, "<notes/>");
    EventLog log;
    // The address asked for ends in ".xml?v=2.1.3"; were the type taken from the last dot of the
    // whole text, it would be "3" and the load would fail as unknown.
    auto file = load(host.url("/t/notes.xml"), log);
    EXPECT_EQ(file->loadedFile().toString(), "<notes/>");
    EXPECT_EQ(host.server.requests().at(0).path, "/t/notes.xml");
    log.forget(*file);
}

TEST_F(FileLoads, TheDeviceCacheServesNotModifiedErrorsTheHostGoneAndOffline) {
    host.answer("/sub/UI.png", 200, text(testsupport::pngBytes(3, 2, 0xFF112233)));
    const std::string url = host.url("/sub/UI.png");

    EventLog first;
    auto f1 = load(url, first);
    // The start comes with the size; the body's bytes follow.
    EXPECT_EQ(first.ids, (std::vector<std::string>{AssetLoaderEvent::ALS_FILE_LOADING_START,
                                                   AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS,
                                                   AssetLoaderEvent::ALS_FILE_LOADED}));
    ASSERT_TRUE(bitmapOf(*f1));
    EXPECT_EQ(bitmapOf(*f1)->bitmapData()->width(), 3);
    EXPECT_TRUE(localStorage->checkLocalFile(url));
    // There was no copy yet, so the first request must carry no condition.
    EXPECT_TRUE(host.server.requests().at(0).header("If-Modified-Since").empty());

    // Each later load asks conditionally; not modified, an error status, the
    // host gone and no network all end with the copy.
    struct Step {
        const char* what;
        std::function<void()> arrange;
        // The total since the host started, including the first load. It therefore begins at 2 and
        // stays at 5 once requests can no longer reach the host.
        size_t requestsAfter;
    };
    std::vector<Step> steps = {
        {"not modified", [] {}, 2},
        {"server error", [&] { host.notModified = false; host.answer("/sub/UI.png", 500, "oops"); }, 3},
        {"error page", [&] { host.answer("/sub/UI.png", 200, "<!DOCTYPE html><html>gone</html>"); }, 4},
        {"empty body", [&] { host.answer("/sub/UI.png", 200, ""); }, 5},
        {"host gone", [&] { host.server.stop(); }, 5},
        {"offline", [&] { device->network = false; }, 5},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.arrange();
        EventLog log;
        auto f = load(url, log);
        EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_LOADED), 1);
        EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 0);
        ASSERT_TRUE(bitmapOf(*f));
        // The colour of the picture from the first load; the later answers contain no picture, so
        // it can only come from the copy.
        EXPECT_EQ(bitmapOf(*f)->bitmapData()->getPixel32(1, 1), 0xFF112233u);
        EXPECT_EQ(host.server.requestCount(), step.requestsAfter);
        log.forget(*f);
        // The copy is still the picture: no answer that is not the file replaced it.
        EXPECT_EQ(cachedCopy(url), text(testsupport::pngBytes(3, 2, 0xFF112233)));
    }
    // Request 0 was the first load, so request 1 is the first one sent with a copy in place.
    auto conditional = host.server.requests().at(1).header("If-Modified-Since");
    // "Www, dd Mmm yyyy hh:mm:ss GMT"
    const std::string shape = "Aaa, 00 Aaa 0000 00:00:00 GMT";
    // The lengths must agree first, because the loop below indexes both strings by the same
    // position.
    ASSERT_EQ(conditional.size(), shape.size()) << conditional;
    for (size_t i = 0; i < shape.size(); ++i) {
        char c = conditional[i], want = shape[i];
        // In the pattern A stands for a capital, a for a small letter and 0 for a digit; other
        // characters stand for themselves. The casts are needed because these functions are
        // undefined for negative char values.
        bool ok = want == 'A' ? std::isupper((unsigned char)c) : want == 'a' ? std::islower((unsigned char)c)
                : want == '0' ? std::isdigit((unsigned char)c) : c == want;
        // Positions 26 to 28 are the zone, which has to be literally GMT.
        if (i > 25) ok = c == want;
        EXPECT_TRUE(ok) << conditional << " at " << i;
    }
    first.forget(*f1);
}

TEST_F(FileLoads, WithoutACopyEveryPoisonedAnswerIsNotLoadedAndNothingIsKept) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    // None of these may pass: the upper-case HTML tests that letter case does not hide an error
    // page, and the 503 carries a sound PNG, so its status alone must rule it out.
    std::vector<Case> cases = {
        {"not found", 404, "<html>404 Not Found</html>"},
        {"error page with 200", 200, "<HTML><head><title>Proxy error</title></head></HTML>"},
        {"empty body", 200, ""},
        {"server error", 503, text(testsupport::pngBytes(2, 2, 0xFF000000))},
        {"not a picture", 200, "just some bytes"},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own path, so no copy or answer from an earlier case can affect it.
        std::string path = "/bad/" + std::to_string(n++) + ".png";
        host.answer(path, c.status, c.body);
        EventLog log;
        auto f = load(host.url(path), log);
        EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 1);
        EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_LOADED), 0);
        EXPECT_TRUE(f->loadedFile().isNullish());
        EXPECT_FALSE(localStorage->checkLocalFile(host.url(path)));
        EXPECT_TRUE(hasPage("/AssetLoaderService/failed-to-load:" + host.url(path)));
        EXPECT_TRUE(traces.contains("Failed to load: " + host.url(path)));
        log.forget(*f);
    }
    // The 404 is never fetched twice.
    EXPECT_EQ(host.server.requestCount(), cases.size());
}

TEST_F(FileLoads, ABrokenCopyIsFetchedOnceMoreWithoutTheConditionalHeader) {
    const std::string url = host.url("/sub/game.png");
    // These four bytes are no picture, but the cache holds them as one, so the load will ask
    // conditionally.
    localStorage->saveLocalFile(url, Value::bytes({'n', 'o', 'p', 'e'}));
    host.answer("/sub/game.png", 200, text(testsupport::pngBytes(4, 4, 0xFF00FF00)));
    EventLog log;
    auto f = load(url, log);
    // The first request is conditional and gets 304, the copy then fails to decode, and the second
    // request without the condition brings the real picture.
    ASSERT_EQ(host.server.requestCount(), 2u);
    EXPECT_FALSE(host.server.requests()[0].header("If-Modified-Since").empty());
    EXPECT_TRUE(host.server.requests()[1].header("If-Modified-Since").empty());
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_LOADED), 1);
    ASSERT_TRUE(bitmapOf(*f));
    EXPECT_EQ(bitmapOf(*f)->bitmapData()->width(), 4);
    EXPECT_EQ(cachedCopy(url), text(testsupport::pngBytes(4, 4, 0xFF00FF00)));
    log.forget(*f);

    // A second broken copy whose re-fetch fails too: not loaded, and no third request.
    localStorage->saveLocalFile(url, Value::bytes({'b', 'a', 'd'}));
    // The host still answers the conditional request with 304, so this 404 is met only by the
    // re-fetch. That makes two more requests, four in total.
    host.answer("/sub/game.png", 404, "");
    EventLog again;
    auto g = load(url, again);
    EXPECT_EQ(again.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 1);
    EXPECT_EQ(host.server.requestCount(), 4u);
    again.forget(*g);
}

namespace {
// A PNG whose structure and checksums are whole but whose pixels do not
// inflate.
std::string uninflatablePng() {
    // Starts from a valid picture and spoils only its compressed data, so that checks of the
    // file's structure pass and the failure shows when the pixels are unpacked.
    auto b = testsupport::pngBytes(4, 3, 0xFF336699);
    // PNG stores its numbers with the highest byte first.
    auto be32 = [&](size_t at) { return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]; };
    // Chunks start after the 8-byte signature. Each has 4 bytes of length, 4 of type, the data and
    // 4 of checksum, so the next one is 12 plus the length further on; the 13-byte header chunk at
    // 8 leads to 33.
    size_t at = 8;
    while (std::memcmp(&b[at + 4], "IDAT", 4) != 0) at += 12 + be32(at);
    uint32_t length = be32(at);
    // A zlib stream names its method in the low four bits of its first byte. Here they are 11
    // instead of 8 for deflate, so unpacking fails at the start.
    std::memset(&b[at + 8], 0xAB, length);
    // The checksum covers the type and the data but not the length field, hence the start at at +
    // 4 and the length plus 4.
    uint32_t crc = uint32_t(crc32(0L, &b[at + 4], uInt(length + 4)));
    // Written highest byte first: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) b[at + 8 + length + i] = uint8_t(crc >> (24 - 8 * i));
    return text(b);
}
std::string oggTone() {
    // A file that cannot be opened gives an empty string, which the size check at the start of the
    // test catches.
    std::ifstream in(std::string(TUMLET_TEST_DIR) + "/platform/sound/data/tone400ms.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// Only a file that decodes whole (checked off the loop) is used or kept as
// the device copy; a copy that does not is removed and the file fetched
// again without the condition, even while the host answers "not modified".
TEST_F(FileLoads, FilesThatDoNotDecodeWholeAreNeitherUsedNorKept) {
    const std::string ogg = oggTone();
    ASSERT_GT(ogg.size(), 1000u);
    // The first page begins at 0 with the same four letters, so the search starts behind them and
    // finds where the second page begins.
    const size_t secondPage = ogg.find("OggS", 4);
    ASSERT_NE(secondPage, std::string::npos);
    struct Case {
        const char* what;
        const char* path;
        std::string broken, good;
        bool sound;
    };
    std::vector<Case> cases = {
        {"a PNG whose pixels do not inflate", "/x/a.png", uninflatablePng(), text(testsupport::pngBytes(4, 3, 0xFF336699)),
         false},
        {"an Ogg cut to its first page", "/x/b.ogg", ogg.substr(0, secondPage), ogg, true},
        {"an Ogg cut at 60 %", "/x/c.ogg", ogg.substr(0, ogg.size() * 6 / 10), ogg, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = host.url(c.path);
        // No copy exists at this point, so the broken file comes straight from the host and must
        // not become one.
        host.answer(c.path, 200, c.broken);
        EventLog log;
        auto f = load(url, log);
        if (c.sound) {
            // A sound never fails: it becomes the empty sound.
            EXPECT_EQ(f->loadedFile().asRefOf<platform::sound::Sound>()->length(), 0);
        } else {
            EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 1);
        }
        EXPECT_FALSE(localStorage->checkLocalFile(url));
        log.forget(*f);

        // The broken file kept as the copy from an earlier version: removed,
        // and the file fetched once more, unconditionally.
        localStorage->saveLocalFile(url, Value::bytes(std::vector<uint8_t>(c.broken.begin(), c.broken.end())));
        // notModified is still set, so the good file is not offered to the conditional request; it
        // arrives only when the loader asks without the condition.
        host.answer(c.path, 200, c.good);
        size_t before = host.server.requestCount();
        EventLog again;
        auto g = load(url, again);
        // Request number before is the conditional one that gets 304, and before + 1 is the
        // re-fetch after the stored copy failed to decode.
        ASSERT_EQ(host.server.requestCount(), before + 2);
        EXPECT_FALSE(host.server.requests()[before].header("If-Modified-Since").empty());
        EXPECT_TRUE(host.server.requests()[before + 1].header("If-Modified-Since").empty());
        EXPECT_EQ(again.count(AssetLoaderEvent::ALS_FILE_LOADED), 1);
        // The tone lasts 400 ms; the margin of 2 allows for rounding, while a cut file would fall
        // outside it.
        if (c.sound) EXPECT_NEAR(g->loadedFile().asRefOf<platform::sound::Sound>()->length(), 400, 2);
        else EXPECT_TRUE(bitmapOf(*g));
        EXPECT_EQ(cachedCopy(url), c.good);
        again.forget(*g);
    }
}

// Holds the shared worker, so decodes wait behind it. The state outlives
// the holder: the worker may wake after the holder is gone.
struct BlockedWorker {
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool released = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    BlockedWorker() {
        // The lambda keeps its own reference to the state, so the mutex and the condition variable
        // exist for as long as the worker waits on them.
        platform::thread::WorkQueue::shared().push([s = state] {
            std::unique_lock<std::mutex> lock(s->m);
            // The flag is tested before waiting, so a release that comes before the worker gets
            // here is not missed.
            s->cv.wait(lock, [&] { return s->released; });
        });
    }
    void release() {
        {
            // The flag changes under the lock the waiter uses; otherwise the change and the notice
            // could fall between its test and its sleep, and it would not wake.
            std::lock_guard<std::mutex> lock(state->m);
            state->released = true;
        }
        state->cv.notify_all();
    }
    // Also releases the worker when a failed ASSERT leaves the scope early; a worker left blocked
    // would hold up later decodes. Releasing twice does no harm.
    ~BlockedWorker() { release(); }
};

TEST_F(FileLoads, ContentNotReadyWithinTheDecodeTimeIsNotLoaded) {
    host.answer("/sub/slow.png", 200, text(testsupport::pngBytes(2, 2, 0xFF0000FF)));
    // load() is not used because it would run the clock on to the ending, and this test has to
    // stop in between.
    auto file = service->createFileLoaderObject(host.url("/sub/slow.png"));
    EventLog log;
    log.listen(*file, {FILE_EVENTS[0], FILE_EVENTS[1], FILE_EVENTS[2], FILE_EVENTS[3]});
    {
        BlockedWorker worker;
        file->loadFile();
        // Stops once the file's loader reports that it is loading; the time limit is measured from
        // here.
        ASSERT_TRUE(clock.runUntil([&] { return file->loadedFileLoader()->loading(); }));
        // One millisecond short of the limit nothing has failed; the next one reaches it exactly
        // and ends the load. The clock is manual, so no real time is spent.
        clock.advance(als::loaders::BinaryLoader::LOAD_BYTES_TIMEOUT - 1);
        EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 0);
        clock.advance(1);
        EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 1);
    }
    // The late decode changes nothing; the download was no copy, so no re-fetch.
    ASSERT_TRUE(clock.settle(true)) << "work handed to other threads never came back";
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_LOADED), 0);
    EXPECT_EQ(host.server.requestCount(), 1u);
    EXPECT_FALSE(localStorage->checkLocalFile(host.url("/sub/slow.png")));
    log.forget(*file);
}

TEST_F(FileLoads, SoundsAreDecodedBeforeTheyAreKeptAndNeverFail) {
    // The body is WAV data under an .mp3 name, so it has to be decoded by what it contains.
    host.answer("/snd/beep.mp3", 200, text(testsupport::wavBytes(250)));
    host.answer("/snd/noise.mp3", 200, "not a sound at all");
    EventLog good, noise, missing;
    auto a = load(host.url("/snd/beep.mp3"), good);
    auto b = load(host.url("/snd/noise.mp3"), noise);
    auto c = load(host.url("/snd/gone.mp3"), missing);
    // A sound sends just its ending, without the start and progress events that a picture sends.
    EXPECT_EQ(good.ids, std::vector<std::string>{AssetLoaderEvent::ALS_FILE_LOADED});
    EXPECT_NEAR(a->loadedFile().asRefOf<platform::sound::Sound>()->length(), 250, 1);
    EXPECT_TRUE(localStorage->checkLocalFile(host.url("/snd/beep.mp3")));
    // Goes over pointers because a copied EventLog would carry a listener that still writes into
    // the first one.
    for (auto* log : {&noise, &missing}) EXPECT_EQ(log->ids, std::vector<std::string>{AssetLoaderEvent::ALS_FILE_LOADED});
    EXPECT_EQ(b->loadedFile().asRefOf<platform::sound::Sound>()->length(), 0);
    EXPECT_EQ(c->loadedFile().asRefOf<platform::sound::Sound>()->length(), 0);
    // The empty sound is handed out in place of the noise, but the bytes that did not decode are
    // not saved.
    EXPECT_FALSE(localStorage->checkLocalFile(host.url("/snd/noise.mp3")));
    EXPECT_TRUE(traces.contains("[MediaLoader](onLoadFailed) File failed to load. creating default empty sound object."));
    good.forget(*a);
    noise.forget(*b);
    missing.forget(*c);
}

TEST_F(FileLoads, TextsAreKeptButErrorPagesNeverAre) {
    host.answer("/t/game.xml", 200, "<TextureAtlas/>");
    EventLog first;
    auto f = load(host.url("/t/game.xml"), first);
    EXPECT_EQ(f->loadedFile().toString(), "<TextureAtlas/>");
    EXPECT_EQ(first.count(AssetLoaderEvent::ALS_FILE_LOADING_START), 1);
    // The body, the single tag TextureAtlas with its brackets and slash, is 15 characters long.
    EXPECT_EQ(f->bytesTotal(), 15);

    // Lets the host answer the conditional request with the maintenance page and status 200, which
    // the loader has to turn down by its content and replace with the copy.
    host.notModified = false;
    host.answer("/t/game.xml", 200, "<html><body>maintenance</body></html>");
    EventLog second;
    auto g = load(host.url("/t/game.xml"), second);
    EXPECT_EQ(g->loadedFile().toString(), "<TextureAtlas/>");
    EXPECT_EQ(cachedCopy(host.url("/t/game.xml")), "<TextureAtlas/>");

    // The same kind of page for a path without a copy: there is nothing to fall back on, so the
    // load fails.
    host.answer("/t/other.xml", 200, "<html>404 Not Found</html>");
    EventLog third;
    auto h = load(host.url("/t/other.xml"), third);
    EXPECT_EQ(third.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 1);
    EXPECT_TRUE(h->loadedFile().isNullish());
    EXPECT_FALSE(localStorage->checkLocalFile(host.url("/t/other.xml")));
    first.forget(*f);
    second.forget(*g);
    third.forget(*h);
}

TEST_F(FileLoads, UnknownTypesAndLocationsOutsideTheApplicationFailAtOnceOrSoon) {
    auto unknown = service->createFileLoaderObject(host.url("/x/data.bin"));
    EventLog log;
    // Listening for the failure is enough here, and it must start before loadFile, which sends it
    // before returning.
    log.listen(*unknown, {AssetLoaderEvent::ALS_FILE_NOT_LOADED});
    unknown->loadFile();
    EXPECT_EQ(log.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 1);  // inside loadFile
    // The type is judged before a connection is made.
    EXPECT_EQ(host.server.requestCount(), 0u);
    log.forget(*unknown);

    // Three ways out of the folder: climbing with "..", an absolute path and a file address. Each
    // has an ending the loader would otherwise know, so the location and not the type is what
    // refuses it.
    for (auto* location : {"./../../etc/passwd.png", "/etc/hosts.txt", "file:///etc/hosts.xml"}) {
        SCOPED_TRACE(location);
        EventLog l;
        auto f = load(location, l);
        EXPECT_EQ(l.count(AssetLoaderEvent::ALS_FILE_NOT_LOADED), 1);
        EXPECT_TRUE(f->loadedFile().isNullish());
        l.forget(*f);
    }
    EXPECT_TRUE(traces.contains("refused a location outside the application folder"));
}

TEST_F(FileLoads, AListenerMayLetGoOfTheLoadInsideItsEnding) {
    // The ending's listener drops the last reference to the load, as a box
    // that closes on a failed picture does; the load must not be used after.
    for (auto* location : {"/x/data.bin", "/missing/picture.png"}) {
        SCOPED_TRACE(location);
        host.answer("/missing/picture.png", 404, "");
        auto load = service->createFileLoaderObject(host.url(location));
        int endings = 0;
        // Captures the local pointer by reference, so the reset inside the event gives up the
        // test's own hold on the load while its code is still running.
        platform::events::Listener drop{[&](platform::events::Event&) {
            ++endings;
            load.reset();
        }};
        load->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, drop);
        // The unknown type ends inside loadFile, so load may already be empty when the call
        // returns. The raw pointer is for this one call and must not be used after it.
        auto* raw = load.get();
        raw->loadFile();
        // For the unknown type the condition already holds; the missing picture still needs its
        // answer from the host.
        clock.runUntil([&] { return endings > 0; });
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(load, nullptr);
    }
}

TEST_F(FileLoads, LibrariesHandOutClassesAndChildrenAndStopTheirClips) {
    // Panel has frames of its own and also holds a Spin, so the test can tell whether stopping
    // reaches nested clips as well as the panel.
    const char* description = R"({"root": "Main", "symbols": [
        {"name": "Main", "type": "clip", "children": [
            {"name": "panel", "symbol": "Panel"}, {"name": "audio", "symbol": "Audio"}]},
        {"name": "Panel", "type": "clip", "frames": 5, "children": [{"name": "inner", "symbol": "Spin"}]},
        {"name": "Spin", "type": "clip", "frames": 3},
        {"name": "Audio", "type": "clip", "children": [{"name": "loop", "symbol": "Spin"}]},
        {"name": "Logo", "type": "bitmap", "blob": "logo.png"}]})";
    host.answer("/lib/screens.alib", 200,
                text(testsupport::alibBytes(description, {{"logo.png", testsupport::pngBytes(6, 5, 0xFFFFFFFF)}})));
    EventLog log;
    auto f = load(host.url("/lib/screens.alib"), log);
    ASSERT_EQ(log.count(AssetLoaderEvent::ALS_FILE_LOADED), 1);
    auto root = f->loadedFile().asRefOf<display::MovieClip>();
    ASSERT_TRUE(root);
    // The loaded file and the loader's content are one object, not two copies.
    EXPECT_EQ(f->loadedFileLoader()->content(), root);
    EXPECT_TRUE(root->isPlaying());
    auto panel = std::dynamic_pointer_cast<display::MovieClip>(f->getAssetByInstanceName("panel"));
    ASSERT_TRUE(panel);
    // The root is still playing, but a child handed out by instance name is stopped, together with
    // the clips inside it.
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_FALSE(std::dynamic_pointer_cast<display::MovieClip>(panel->getChildByName("inner"))->isPlaying());
    EXPECT_EQ(f->getAsset("Logo").asRefOf<display::BitmapData>()->width(), 6);
    EXPECT_TRUE(f->getAssetClass("Panel"));
    // An unknown class gives a null value and an unknown instance an empty pointer; neither ends
    // the load or throws.
    EXPECT_TRUE(f->getAsset("Nothing").isNull());
    EXPECT_FALSE(f->getAssetByInstanceName("nothing"));
    // The library's symbols are also visible in the shared application domain, so they can be
    // found without going through the file.
    EXPECT_TRUE(platform::library::ApplicationDomain::instance().getDefinition("Panel"));
    log.forget(*f);

    // Destroying the file drops its loader and takes its symbols out of the shared domain, so a
    // later lookup of Panel finds nothing.
    f->destroy();
    EXPECT_FALSE(f->loadedFileLoader());
    EXPECT_FALSE(platform::library::ApplicationDomain::instance().getDefinition("Panel"));
}

}  // namespace
}  // namespace assettest
