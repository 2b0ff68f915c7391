/*
 * Checks the file functions on real temporary folders: where the application's storage lies, which
 * names may be resolved below a root, how files are written and read, and which leftovers are
 * cleaned away. The asynchronous calls, the save dialog and the camera roll report through
 * callbacks or events, so those tests run a manual clock and check that nothing arrives before the
 * loop turns. Most failures are expected as an empty or false result, in places with an error
 * text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/fs/CameraRoll.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/fs/SaveDialog.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/TempDir.hpp"

using namespace platform;
namespace stdfs = std::filesystem;

TEST(FileSystem, StorageFolderFollowsXdgAndCanBeReplaced) {
    testsupport::TempDir dir;
    ::setenv("XDG_DATA_HOME", dir.str().c_str(), 1);
    auto p = fs::applicationStorageDirectory();
    EXPECT_EQ(p, dir.path() / TUMLET_APPLICATION_ID);
    EXPECT_TRUE(stdfs::is_directory(p));  // made on first use
    fs::setApplicationStorageDirectory(dir.path() / "other");
    EXPECT_EQ(fs::applicationStorageDirectory(), dir.path() / "other");
    // An empty path withdraws the replacement, and the folder below XDG_DATA_HOME applies again.
    fs::setApplicationStorageDirectory({});
    EXPECT_EQ(fs::applicationStorageDirectory(), dir.path() / TUMLET_APPLICATION_ID);
    EXPECT_FALSE(fs::applicationDirectory().empty());
    EXPECT_FALSE(fs::setExcludedFromBackup(p, true));
}

TEST(FileSystem, ResolveInsideRefusesEverythingOutsideTheRoot) {
    testsupport::TempDir dir;
    stdfs::create_directories(dir.path() / "inside");
    // The link lets a name without any ".." lead out of the root, so looking at the name alone is
    // not enough to refuse it.
    stdfs::create_directory_symlink("/", dir.path() / "inside" / "escape");
    // The name is a std::string so that it can contain a zero byte; the entry for that gives its
    // length of 3, as it would otherwise end after "a". The name "a/../b" would stay inside the
    // root and is refused all the same.
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"a.txt", true},
        {"sub/dir/file.png", true},
        {"./subApplications/x.json", true},
        {"inside/escape/etc/passwd", false},  // a link leading out
        {"../x", false},
        {"a/../../x", false},
        {"a/../b", false},  // no ".." at all
        {"/etc/passwd", false},
        {std::string("a\0b", 3), false},
        {"", false},
        {".", false},
    };
    for (const auto& c : cases) {
        auto r = fs::resolveInside(dir.path(), c.name);
        EXPECT_EQ(r.has_value(), c.ok) << c.name;
        if (r) {
            // The root is brought into canonical form first, as the temporary folder may itself be
            // reached through a link. Searching backwards from position 0 can only match at the
            // start, which makes this a test for a prefix.
            EXPECT_EQ(r->string().rfind(stdfs::weakly_canonical(dir.path()).string(), 0), 0u);
        }
    }
}

TEST(FileSystem, WritesReplaceWholeFilesAndReportDatesAndSpace) {
    testsupport::TempDir dir;
    // Neither "a" nor "b" exists yet, so the write further down has to create both folders.
    auto p = dir.path() / "a" / "b" / "c.bin";
    EXPECT_FALSE(fs::modificationDate(p));
    std::string err;
    EXPECT_FALSE(fs::readFile(p, &err));
    EXPECT_NE(err.find("cannot open"), std::string::npos);
    auto wallMs = [] {
        return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    const double before = wallMs();
    ASSERT_TRUE(fs::writeFile(p, fs::Bytes{1, 2, 3}));
    // The second write must leave its six bytes alone in the file, with nothing of the three bytes
    // before it.
    ASSERT_TRUE(fs::writeFile(p, std::string_view("second")));
    const double after = wallMs();
    EXPECT_EQ(*fs::readFile(p), (fs::Bytes{'s', 'e', 'c', 'o', 'n', 'd'}));
    auto date = fs::modificationDate(p);
    ASSERT_TRUE(date);
    // Between the readings round the writes, however long they took (the
    // file system's clock may run a little behind).
    EXPECT_GE(*date, before - 1000);
    EXPECT_LE(*date, after + 1000);
    // Exactly one entry in the folder means that the two writes left no partial file beside the
    // finished one.
    EXPECT_EQ(std::distance(stdfs::directory_iterator(p.parent_path()), stdfs::directory_iterator()), 1);
    // The folder does not exist, yet the free space is still reported.
    EXPECT_GT(*fs::freeSpace(dir.path() / "not" / "yet"), 0u);
    EXPECT_FALSE(fs::readFile(dir.path(), &err));  // a folder is no file
    // A file where a folder should be.
    EXPECT_FALSE(fs::writeFile(p / "x", fs::Bytes{1}, &err));
    EXPECT_FALSE(err.empty());
}

TEST(FileSystem, AsyncReadAndWriteCompleteOnTheLoopLater) {
    platform::testing::ManualClock clock;
    testsupport::TempDir dir;
    auto p = dir.path() / "x" / "y.txt";
    bool wrote = false;
    std::optional<fs::Bytes> got;
    bool read = false;
    // The write and the read are started one after the other without waiting. The read must find
    // the file the write makes, so the two have to be carried out in the order they were asked
    // for.
    fs::writeFileAsync(p, fs::Bytes{'h', 'i'}, [&](bool ok, std::string) { wrote = ok; });
    fs::readFileAsync(p, [&](std::optional<fs::Bytes> b, std::string) {
        read = true;
        got = std::move(b);
    });
    // Neither callback may run inside the call that started the work.
    EXPECT_FALSE(wrote || read);
    ASSERT_TRUE(clock.runUntil([&] { return read; }));
    EXPECT_TRUE(wrote);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, (fs::Bytes{'h', 'i'}));
    std::string error;
    // The flag is still set from the first read; without this reset the wait below would end at
    // once.
    read = false;
    fs::readFileAsync(dir.path() / "none", [&](std::optional<fs::Bytes> b, std::string e) {
        read = true;
        got = std::move(b);
        error = e;
    });
    ASSERT_TRUE(clock.runUntil([&] { return read; }));
    EXPECT_FALSE(got);
    EXPECT_FALSE(error.empty());
}

TEST(SaveDialogAndCameraRoll, HeadlessDefaultsCancelAndRefuseLater) {
    platform::testing::ManualClock clock;
    auto d = fs::SaveDialog::create();
    int cancels = 0;
    d->addEventListener(fs::SaveDialog::CANCEL, [&](events::Event&) { ++cancels; });
    // With no dialog to show, the answer is a cancel event. It comes on the next turn of the loop,
    // so a caller can still add listeners after save() returns.
    d->save({1, 2}, "x.png");
    EXPECT_EQ(cancels, 0);
    clock.runPosted();
    EXPECT_EQ(cancels, 1);

    EXPECT_FALSE(fs::CameraRoll::supportsAddBitmapData());
    auto roll = fs::CameraRoll::create();
    int errors = 0;
    roll->addEventListener(fs::CameraRoll::ERROR, [&](events::Event&) { ++errors; });
    roll->addBitmapData(image::Picture{1, 1, {0xff000000}});
    clock.runPosted();
    EXPECT_EQ(errors, 1);
}

TEST(FileSystem, StalePartsOfKilledWritesAreRemovedAndNothingElse) {
    testsupport::TempDir dir;
    // Each file is dated an hour back, so the ones that stay are not kept merely for being new.
    // The stream is a temporary and closes at the end of its line, before the date is set.
    auto make = [&](const std::string& rel) {
        auto p = dir.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        std::filesystem::last_write_time(p, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        return p;
    };
    auto stale = make("atlas.png.part-2938475");
    auto nested = make("cache/game/UI.xml.part-17");
    // Names close to the pattern that must survive: no suffix at all, a suffix that is no number,
    // no digits after the dash, and nothing in front of ".part-".
    auto kept = {make("atlas.png"), make("notes.part-x"), make("a.part-"), make("cache/.part-12")};
    EXPECT_EQ(platform::fs::removeStaleParts(dir.path()), 2u);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(nested));
    for (const auto& p : kept) EXPECT_TRUE(std::filesystem::exists(p)) << p;
    EXPECT_EQ(platform::fs::removeStaleParts(dir.path() / "missing"), 0u);
}
