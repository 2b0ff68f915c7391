/*
 * Checks the parts of the service that deal with files: the cache of downloaded files, pictures
 * saved to the user folder, the PNG save dialog and the camera roll. Cache tests save and read
 * through the service and compare with the file system. For the dialog and the camera roll,
 * scripted doubles are installed through process-wide hooks and answer when the test says so. The
 * service reports those saves as events, which the fixture collects in order of arrival; listen
 * has to come after start, because it registers on the service object.
 */
#include <chrono>
#include <filesystem>
#include <fstream>

#include "StorageFixture.hpp"
#include "platform/fs/CameraRoll.hpp"
#include "platform/fs/SaveDialog.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/localStorageService/ServiceUtilityAccessor.hpp"
#include "services/localStorageService/events/LocalStorageServiceEvent.hpp"

using platform::base::Value;
using lss::events::LocalStorageServiceEvent;
namespace stdfs = std::filesystem;

namespace {

// The width is widened before multiplying, so the pixel count is worked out as size_t. The
// defaults give 48 equal pixels.
lss::interfaces::Picture picture(int w = 8, int h = 6) {
    return lss::interfaces::Picture{w, h, std::vector<uint32_t>(size_t(w) * h, 0xff336699u)};
}

// Gives a marker instead of throwing when another alternative is held, so a failed comparison
// prints something readable.
std::string text(const lss::interfaces::LocalFileContent& c) {
    auto* s = std::get_if<std::string>(&c);
    return s ? *s : "<not text>";
}

}  // namespace

// Adds a log of save events to the storage fixture. Each entry is the event's id, so a test can
// compare outcomes and their order in one vector.
class FileCacheTest : public StorageFixture {
protected:
    std::vector<std::string> events;
    void listen() {
        for (const char* id : {LocalStorageServiceEvent::SAVED_SUCCESSFULLY, LocalStorageServiceEvent::NOT_SAVED_SUCCESSFULLY})
            service->addEventListener(id, platform::events::Listener([this, id](platform::events::Event& e) {
                auto* ev = dynamic_cast<LocalStorageServiceEvent*>(&e);
                // A fatal failure here leaves only the listener, so an event of the wrong type is
                // reported and not added to the log.
                ASSERT_TRUE(ev);
                // The cast brings the service to the same base type as the target, so the two
                // addresses can be compared.
                EXPECT_EQ(ev->vornTarget().asRef().get(), static_cast<platform::base::Object*>(service.get()));
                events.push_back(id);
            }));
    }
};

// Maps URLs and relative paths to files and checks that nothing resolves outside the storage
// folder. For example, dropping everything up to the first ".com/" can leave "/etc/passwd", which
// is absolute and therefore refused.
TEST_F(FileCacheTest, CacheNamesFollowTheUrlPathInsideTheStorageFolder) {
    start();
    // The case with a zero byte passes its length of 7 explicitly, because a plain literal would
    // end at that byte and become a harmless one-letter name.
    struct Case {
        std::string path;
        std::string cached;  // relative to the storage folder; "" when refused
    } cases[] = {
        {"https://assets.pomarly.com/subApplications/vozizid-oru/assetmap.json", "subApplications/vozizid-oru/assetmap.json"},
        {"../x/y.png", "x/y.png"},
        {"https://a.pomarly.com/mobile-assets/b.com/c.png", "mobile-assets/b.com/c.png"},  // only the first ".com/"
        {"./subApplications/z.txt", "subApplications/z.txt"},
        {"../../etc/passwd", ""},
        {"https://evil.com/../../outside.txt", ""},
        {"/etc/passwd", ""},
        {"https://x.com//etc/passwd", ""},
        {std::string("a\0b.txt", 7), ""},
    };
    for (const auto& c : cases) {
        auto file = service->cacheFileOf(c.path);
        if (c.cached.empty()) {
            EXPECT_FALSE(file) << c.path;
            service->saveLocalFile(c.path, "x");  // refused: no copy
            EXPECT_FALSE(service->checkLocalFile(c.path));
            continue;
        }
        ASSERT_TRUE(file) << c.path;
        // The temporary folder may be reached through a symbolic link, so the expected path is
        // resolved first. The weak form also accepts parts that do not exist yet.
        EXPECT_EQ(*file, (stdfs::weakly_canonical(storage()) / c.cached).lexically_normal()) << c.path;
    }
    // One level above the storage folder, where a path that climbs out could have left its copy.
    EXPECT_FALSE(stdfs::exists(dir.path() / "outside.txt"));
    EXPECT_EQ(service->applicationStorageDirectory(), storage().string());
    EXPECT_FALSE(service->applicationDirectory().empty());
}

// The extension decides what reading returns: text for .txt, raw bytes for .json and .png, a
// parsed document for .xml. A missing file and a malformed document both give the empty
// alternative, and the malformed one is also traced.
TEST_F(FileCacheTest, SavedFilesReadBackByExtensionWithTheirDates) {
    start();
    const std::string base = "https://assets.pomarly.com/subApplications/vozizid-oru/";
    EXPECT_FALSE(service->checkLocalFile(base + "a.txt"));
    EXPECT_TRUE(service->geFileModificationDateIfFileExists(base + "a.txt").isNull());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(service->readLocalFile(base + "a.txt")));

    auto wallMs = [] {
        return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    // Taken on both sides of the save, so the file's date can be checked against a range instead
    // of a guessed duration.
    const double before = wallMs();
    service->saveLocalFile(base + "a.txt", "Zuzerodi sent! äö");
    const double after = wallMs();
    service->saveLocalFile(base + "map.json", "{\"AssetMap\":{}}");
    // The last byte is zero, so a copy that treated the data as a C string would come back one
    // byte short.
    service->saveLocalFile(base + "pic.png", Value::bytes({0x89, 'P', 'N', 'G', 0}));
    service->saveLocalFile(base + "layout.xml", "<bar><item name=\"score\"/></bar>");
    service->saveLocalFile(base + "broken.xml", "<bar><item></bar>");

    EXPECT_TRUE(service->checkLocalFile(base + "a.txt"));
    EXPECT_EQ(text(service->readLocalFile(base + "a.txt")), "Zuzerodi sent! äö");
    auto json = service->readLocalFile(base + "map.json");
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<platform::base::ByteArray>>(json));
    auto bytes = std::get<std::shared_ptr<platform::base::ByteArray>>(json);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "{\"AssetMap\":{}}");
    auto png = std::get<std::shared_ptr<platform::base::ByteArray>>(service->readLocalFile(base + "pic.png"));
    EXPECT_EQ(*png, (platform::base::ByteArray{0x89, 'P', 'N', 'G', 0}));
    auto xml = service->readLocalFile(base + "layout.xml");
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<platform::xml::XmlDocument>>(xml));
    auto root = std::get<std::shared_ptr<platform::xml::XmlDocument>>(xml)->root();
    EXPECT_EQ(root.name(), "bar");
    EXPECT_EQ(*root.firstElement("item").attribute("name"), "score");

    // Created just before the malformed read, so the line found in it comes from that read.
    platform::base::CapturingTraceSink sink;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(service->readLocalFile(base + "broken.xml")));
    EXPECT_TRUE(sink.contains("LocalStorageService::readLocalFile :: the cached XML is not well-formed"));

    Value date = service->geFileModificationDateIfFileExists(base + "a.txt");
    ASSERT_TRUE(date.isDate());
    // Between the clock's readings round the save (the file system's clock
    // may run a little behind), however long the save took.
    EXPECT_GE(date.asDate(), before - 1000);
    EXPECT_LE(date.asDate(), after + 1000);

    // A later save replaces the copy.
    service->saveLocalFile(base + "a.txt", "second");
    EXPECT_EQ(text(service->readLocalFile(base + "a.txt")), "second");
}

namespace {
// Stands for a machine that is not a device. It is enough to override this one answer, as the rest
// comes from the fake.
class DesktopDevice : public testsupport::FakeDeviceDataService {
public:
    bool isDevice() override { return false; }
};
}  // namespace

// SetUp calls makeDevice virtually, so this override is in place before the service is built.
class OffDeviceTest : public FileCacheTest {
protected:
    std::shared_ptr<testsupport::FakeDeviceDataService> makeDevice() override {
        return std::make_shared<DesktopDevice>();
    }
};

TEST_F(OffDeviceTest, OffADeviceTheCacheIsNeitherCheckedNorWritten) {
    start();
    EXPECT_EQ(lss::ServiceUtilityAccessor::DEVICE_DATA_SERVICE, device.get());
    const std::string path = "https://assets.pomarly.com/subApplications/a.txt";
    service->saveLocalFile(path, "text");
    EXPECT_FALSE(stdfs::exists(storage() / "subApplications" / "a.txt"));
    // Written behind the service's back. The checks below then say no because of the device type,
    // not because the file is missing.
    platform::fs::writeFile(storage() / "subApplications" / "a.txt", std::string_view("put there"));
    EXPECT_FALSE(service->checkLocalFile(path));
    EXPECT_TRUE(service->geFileModificationDateIfFileExists(path).isNull());
    EXPECT_EQ(text(service->readLocalFile(path)), "put there");  // reading works anywhere
}

// Three saves in quick succession usually share a time stamp, so the names need a suffix to stay
// apart.
TEST_F(FileCacheTest, JpegsGoToTheUserFolderAndNeverReplaceEachOther) {
    start();
    service->saveJPGtoUserDirectory(picture());
    service->saveJPGtoUserDirectory(picture());
    service->saveJPGtoUserDirectory(picture());
    std::vector<std::string> names;
    for (auto& e : stdfs::directory_iterator(dir.path() / "home" / "Pomarly")) names.push_back(e.path().filename());
    // Directory order is unspecified. In a sorted list '-' comes before '.', so the plain name
    // lands after the ones with a suffix.
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 3u);
    for (auto& n : names) {
        EXPECT_EQ(n.rfind("pomarly", 0), 0u) << n;
        // The prefix has 7 letters and the stamp 14 digits, so the suffix and extension begin at
        // 21.
        std::string stamp = n.substr(7, 14);
        EXPECT_TRUE(std::all_of(stamp.begin(), stamp.end(), ::isdigit)) << n;
        std::string rest = n.substr(21);
        EXPECT_TRUE(rest == ".jpg" || rest == "-2.jpg" || rest == "-3.jpg") << n;
    }
    std::ifstream in(dir.path() / "home" / "Pomarly" / names[0], std::ios::binary);
    // These two bytes are the marker that starts a JPEG file.
    EXPECT_EQ(in.get(), 0xff);
    EXPECT_EQ(in.get(), 0xd8);
    // Within one second the later ones get "-2" and "-3".
    std::string first = names[0].substr(0, 21);
    // The saves may cross into the next second, so the exact names are checked only when the first
    // and last sorted names share a stamp; the middle one then shares it too.
    if (names[2].substr(0, 21) == first) {
        EXPECT_EQ(names, (std::vector<std::string>{first + "-2.jpg", first + "-3.jpg", first + ".jpg"}));
    }
}

namespace {

// A dialog that answers as told.
class ScriptedDialog : public platform::fs::SaveDialog {
public:
    // Static, because the dialog is created by the factory inside the service and the test never
    // holds it. The values last from one save to the next until they are set again.
    static inline std::string answer = platform::fs::SaveDialog::COMPLETE;
    static inline std::string lastName;
    static inline std::vector<uint8_t> lastData;
    void save(std::vector<uint8_t> data, std::string proposedName) override {
        lastData = std::move(data);
        lastName = std::move(proposedName);
        // Held weakly, so the posted answer does not keep the dialog alive. If the dialog has gone
        // by then, the answer is dropped.
        auto self = weakAs<ScriptedDialog>();
        platform::loop::EventLoop::instance().post([self] {
            if (auto s = self.lock()) {
                if (answer == IO_ERROR) s->dispatchEvent(std::make_shared<platform::events::ErrorEvent>(IO_ERROR, "disk"));
                else s->dispatchEvent(std::make_shared<platform::events::Event>(answer));
            }
        });
    }
};

// A camera roll that asks for permission and answers when told.
class ScriptedCameraRoll : public platform::fs::CameraRoll {
public:
    static inline std::string status = "unknown";
    // Set by the constructor, so a test can reach the roll the service made and also notice if a
    // second one is made. It does not own the object.
    static inline ScriptedCameraRoll* last = nullptr;
    int added = 0;
    ScriptedCameraRoll() { last = this; }
    std::string permissionStatus() const override { return status; }
    // Only counts the request; the answer comes when the test calls answerPermission, which leaves
    // time to try another save in between.
    void requestPermission() override { ++asked; }
    void addBitmapData(const platform::image::Picture&) override { ++added; }
    void answerPermission(const std::string& s) { dispatchEvent(std::make_shared<platform::fs::PermissionEvent>(s)); }
    void finish(bool ok) {
        dispatchEvent(ok ? std::make_shared<platform::events::Event>(COMPLETE)
                         : std::make_shared<platform::events::ErrorEvent>(ERROR, "full"));
    }
    int asked = 0;
};

}  // namespace

// Goes through the possible outcomes of the dialog: complete, error, cancel, and a picture that
// cannot be encoded. Cancelling is the user's choice and gives no event.
TEST_F(FileCacheTest, PngsGoThroughTheSaveDialogAndReportTheOutcome) {
    start();
    listen();
    service->savePNGToDesktop(picture(), "lab");  // headless: cancelled, no event
    clock.runPosted();
    EXPECT_TRUE(events.empty());

    platform::fs::SaveDialog::setFactory([] { return std::make_shared<ScriptedDialog>(); });
    service->savePNGToDesktop(picture(5, 4), "lab");
    EXPECT_TRUE(events.empty());  // later, not inside the call
    clock.runPosted();
    EXPECT_EQ(events, (std::vector<std::string>{"SAVED_SUCCESSFULLY"}));
    EXPECT_EQ(ScriptedDialog::lastName, "lab.png");
    // A PNG opens with an 8-byte signature whose second byte is 'P', so real data has to be longer
    // than that.
    ASSERT_GT(ScriptedDialog::lastData.size(), 8u);
    EXPECT_EQ(ScriptedDialog::lastData[1], 'P');
    ScriptedDialog::answer = platform::fs::SaveDialog::IO_ERROR;
    service->savePNGToDesktop(picture(), "lab");
    clock.runPosted();
    ScriptedDialog::answer = platform::fs::SaveDialog::CANCEL;
    service->savePNGToDesktop(picture(), "lab");
    clock.runPosted();
    // Three scripted saves give two entries, because the cancelled one adds none.
    EXPECT_EQ(events, (std::vector<std::string>{"SAVED_SUCCESSFULLY", "NOT_SAVED_SUCCESSFULLY"}));
    // Fails before a dialog is involved, so the event is there at once, without pumping.
    service->savePNGToDesktop(lss::interfaces::Picture{}, "empty");  // nothing to encode
    EXPECT_EQ(events.back(), "NOT_SAVED_SUCCESSFULLY");
    // The factory is process-wide, so it is put back for the tests that follow.
    platform::fs::SaveDialog::setFactory(nullptr);
}

// Follows the permission steps: while one picture waits for the answer, another save is turned
// away at once, and the waiting picture is kept.
TEST_F(FileCacheTest, CameraRollIsUnsupportedHereAndOneSaveWaitsAtATime) {
    start();
    listen();
    service->saveImageToCameraRoll(picture());  // no camera roll on this platform: at once
    EXPECT_EQ(events, (std::vector<std::string>{"NOT_SAVED_SUCCESSFULLY"}));
    events.clear();

    platform::fs::CameraRoll::setBackend({true, [] { return std::make_shared<ScriptedCameraRoll>(); }});
    service->saveImageToCameraRoll(picture());
    auto* roll = ScriptedCameraRoll::last;
    ASSERT_TRUE(roll);
    // The status starts as "unknown", so the service has to ask before it adds anything.
    EXPECT_EQ(roll->asked, 1);
    service->saveImageToCameraRoll(picture());  // the first still waits for permission
    EXPECT_EQ(events, (std::vector<std::string>{"NOT_SAVED_SUCCESSFULLY"}));
    // Granting makes the service add the picture it was holding, with no new call from the test.
    // Success is reported only when the roll finishes.
    roll->answerPermission("granted");
    EXPECT_EQ(roll->added, 1);
    roll->finish(true);
    EXPECT_EQ(events, (std::vector<std::string>{"NOT_SAVED_SUCCESSFULLY", "SAVED_SUCCESSFULLY"}));

    // Refused permission, then an already granted one that fails to save.
    service->saveImageToCameraRoll(picture());
    roll->answerPermission("denied");
    EXPECT_EQ(events.back(), "NOT_SAVED_SUCCESSFULLY");
    ScriptedCameraRoll::status = "granted";
    // With permission already granted the picture is added inside the call, which takes the count
    // from 1 to 2 without another answer.
    service->saveImageToCameraRoll(picture());
    EXPECT_EQ(ScriptedCameraRoll::last, roll);  // made once and kept
    EXPECT_EQ(roll->added, 2);
    roll->finish(false);
    // The four entries are the turned-away second save, the finished first one, the denied one and
    // this failure.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back(), "NOT_SAVED_SUCCESSFULLY");
    platform::fs::CameraRoll::setBackend({});
}
