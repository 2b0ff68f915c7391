/*
 * Runs statements through the service against a real SQLite file and checks both what the
 * callbacks deliver and what lies on disk. The tests go from table creation and the query sets to
 * remembered log-ins and volume, and then to files that are corrupt, damaged, locked, full or left
 * by a killed writer. They usually start the service, issue statements through run or
 * startStatement, and compare the result with a direct read through raw. Outcomes arrive while the
 * clock is pumped, so a direct call on the service needs settle or runUntil before its effect is
 * checked.
 */
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "StorageFixture.hpp"
#include "base/Report.hpp"
#include "platform/crypto/PasswordHash.hpp"
#include "support/SampleRecord.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/localDB/LocalDBPUser.hpp"

using platform::base::Value;

// Two starts share one file here. The first must create the tables with the expected file
// settings, and the second must find the row written in between.
TEST_F(StorageFixture, FirstStartCreatesTheSixTablesInOrderAndALaterStartKeepsRows) {
    // Set up before start, because the lines checked below are traced while the service
    // initialises and opens its file.
    platform::base::CapturingTraceSink sink;
    start();
    EXPECT_TRUE(sink.contains("[LocalStorageService] LocalStorageService::init :: " + storage().string()));
    EXPECT_TRUE(sink.contains("[LocalStorageService] LocalStorageService::onDbOpened"));
    ASSERT_TRUE(service->authQueries() && service->userQueries() && service->petQueries() &&
                service->arcadeQueries() && service->tutorialQueries() && service->soundQueries());
    settle();
    // Row ids in sqlite_master grow as tables are created, so this order is the order of creation.
    // The name filter drops SQLite's internal tables.
    auto tables = raw("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
    std::vector<std::string> names;
    for (auto& r : tables) names.push_back(r[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"AUTH_TABLE", "USER_INFO_TABLE", "PET_INFO_TABLE", "ARCADE_INFO_TABLE",
                                               "SECTION_STATS_TABLE", "VOLUME_TABLE"}));
    // Page size and vacuum mode are kept in the file itself, so a second connection sees what was
    // chosen when the file was created.
    EXPECT_EQ(rawValue("PRAGMA page_size"), "1024");
    EXPECT_EQ(rawValue("PRAGMA auto_vacuum"), "0");

    run(service->arcadeQueries()->insert(), Value::object({{"userId", 4}, {"unlockedGames", "a,b"}}));
    start();  // a later start: same file, rows kept, creates do nothing
    auto out = run(service->arcadeQueries()->select(), Value::object({{"userId", 4}}));
    ASSERT_TRUE(out->rows().isArray());
    EXPECT_EQ(out->rows().at(0)["unlockedGames"].asString(), "a,b");
}

// Repeats the steps of start by hand, because start returns only after settling, when the tables
// already exist. The insert has to be issued inside the ready callback itself to show that table
// creation is ahead of it in the queue.
TEST_F(StorageFixture, AStatementStartedAtTheReadySignalFindsItsTable) {
    std::shared_ptr<Outcome> early;
    service = std::make_shared<lss::LocalStorageService>();
    core->services["LocalStorageService"] = service;
    service->setBaseProperties(core.get(), "LocalStorageService", 2,
                               core::interfaces::ReadyCallback([&](const std::string&) {
                                   early = startStatement(service->tutorialQueries()->insert(),
                                                          Value::object({{"userId", 1}, {"sectionName", "lab"}}));
                               }));
    service->coreInit();
    service->init();
    // The pointer stays null until the ready callback has run, so it is tested before done.
    ASSERT_TRUE(clock.runUntil([&] { return early && early->done; }));
    EXPECT_FALSE(early->error) << early->error->message;
    // The first row of a new table gets row id 1, so the insert went into a freshly created table.
    EXPECT_EQ(early->result->lastInsertRowID(), 1);
}

// Takes each query set through its statements for user 12. Every run waits for its outcome, so
// each step sees the effect of the one before it.
TEST_F(StorageFixture, QuerySetsInsertSelectUpdateAndDelete) {
    start();
    auto* user = service->userQueries();
    auto* pet = service->petQueries();
    auto* arcade = service->arcadeQueries();
    auto* tut = service->tutorialQueries();
    auto* sound = service->soundQueries();
    auto* auth = service->authQueries();
    auto uid = Value::object({{"userId", 12}});

    // user
    EXPECT_TRUE(run(user->select(), uid)->rows().isNull());  // no row: null, not []
    // An update that matches no row is a success with a count of 0, not an error. Callers have to
    // look at rowsAffected to learn that nothing was stored.
    auto changed = run(user->updateOfflineEarnedZuzerodi(), Value::object({{"userId", 12}, {"zuzeRodi", 5}}));
    EXPECT_EQ(changed->result->rowsAffected(), 0);  // no user row: nothing changes
    run(user->insert(), Value::object({{"userId", 12}, {"zuzeRodi", 40}, {"currentPetId", 3}, {"tier", 1}}));
    // Two partial updates follow each other on one row: 40 becomes 75, then pet 3 becomes 9. The
    // tier stays 1, which shows that each statement leaves the other columns alone.
    run(user->updateOfflineEarnedZuzerodi(), Value::object({{"userId", 12}, {"zuzeRodi", 75}}));
    run(user->updateCurrentPet(), Value::object({{"userId", 12}, {"currentPetId", 9}}));
    auto u = run(user->select(), uid)->rows().at(0);
    EXPECT_EQ(u["zuzeRodi"].toNumber(), 75);
    EXPECT_EQ(u["currentPetId"].toNumber(), 9);
    EXPECT_EQ(u["tier"].toNumber(), 1);

    // pet: the update with a new petId turns the one row into the new pet's
    auto petRow = [](int petId, const char* name) {
        return Value::object({{"userId", 12}, {"petId", petId}, {"petClassId", 2}, {"skeletonId", 3},
                              {"petName", name}, {"happiness", 50}, {"health", 60}, {"hunger", 70}});
    };
    run(pet->insert(), petRow(100, "Mo"));
    // The row is found by its user, not by its pet: the parameters carry pet id 200 while the
    // stored row has 100, and the update still changes it. One row is left afterwards, now with id
    // 200.
    auto upd = run(pet->update(), petRow(200, "Zib"));
    ASSERT_FALSE(upd->error) << upd->error->message;
    auto pets = run(pet->select(), uid)->rows();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets.at(0)["petId"].toNumber(), 200);
    EXPECT_EQ(pets.at(0)["petName"].asString(), "Zib");
    run(pet->deleteRows(), uid);
    EXPECT_TRUE(run(pet->select(), uid)->rows().isNull());

    // arcade
    run(arcade->insert(), Value::object({{"userId", 12}, {"unlockedGames", "1025"}}));
    // The update replaces the whole text; it does not append. The new value therefore repeats the
    // game that was already unlocked.
    run(arcade->update(), Value::object({{"userId", 12}, {"unlockedGames", "1025,13"}}));
    EXPECT_EQ(run(arcade->select(), uid)->rows().at(0)["unlockedGames"].asString(), "1025,13");
    run(arcade->deleteRecord(), uid);
    EXPECT_TRUE(run(arcade->select(), uid)->rows().isNull());

    // tutorial: ids assigned in increasing order
    auto a = run(tut->insert(), Value::object({{"userId", 12}, {"sectionName", "lab"}}));
    auto b = run(tut->insert(), Value::object({{"userId", 12}, {"sectionName", "flask"}}));
    // Only the order of the ids is compared, so the test does not depend on where the numbering
    // starts.
    EXPECT_LT(a->result->lastInsertRowID(), b->result->lastInsertRowID());
    auto secs = run(tut->select(), uid)->rows();
    ASSERT_EQ(secs.size(), 2u);
    EXPECT_EQ(secs.at(1)["sectionName"].asString(), "flask");
    // One delete removes every section of the user, so the count is 2 for the two inserts above.
    EXPECT_EQ(run(tut->deleteRecords(), uid)->result->rowsAffected(), 2);

    // sound
    run(sound->insert(), Value::object({{"userId", 12}, {"volume", 0.5}}));
    run(sound->update(), Value::object({{"userId", 12}, {"volume", 0.25}}));
    // The volume is read as text. A quarter has an exact binary form, so no rounding can blur the
    // comparison.
    EXPECT_EQ(run(sound->select(), uid)->rows().at(0)["volume"].asString(), "0.25");
    EXPECT_EQ(run(sound->selectNotNullVolume())->rows().size(), 1u);
    run(sound->deleteAll());
    EXPECT_TRUE(run(sound->selectNotNullVolume())->rows().isNull());

    // auth: two named parameters; null parameters run without any
    run(auth->insert(), Value::object({{"userId", 12}, {"username", "bob"}, {"password", "h"}}));
    run(auth->update(), Value::object({{"userId", 12}, {"username", "bobby"}, {"password", "h2"}}));
    // The password column is compared as given: the plain text h2 matches because the update
    // stored exactly that. Hashing belongs to storeCredentials, not to the query set.
    auto byName = run(auth->selectByNamePassword(), Value::object({{"username", "bobby"}, {"password", "h2"}}));
    EXPECT_EQ(byName->rows().at(0)["userId"].toNumber(), 12);
    EXPECT_EQ(run(auth->select(), uid)->rows().size(), 1u);
    // An explicit null and the default argument used further down are the same parameter value,
    // and both run the statement without binding anything.
    EXPECT_EQ(run(auth->selectNotNullCredentials(), nullptr)->rows().size(), 1u);
    run(auth->deleteAll());
    EXPECT_TRUE(run(auth->selectNotNullCredentials())->rows().isNull());
}

// Covers the item factory, which supplies the record that a row's columns are copied into by name,
// and the check on parameter names.
TEST_F(StorageFixture, RowsMapOntoRecordsAndUnknownParametersFail) {
    start();
    run(service->userQueries()->insert(),
        Value::object({{"userId", 3}, {"zuzeRodi", nullptr}, {"currentPetId", 1}, {"tier", 0}}));
    // The alias makes a NULL column with the name of a text property, so one row shows how NULL
    // lands in an integer property and in an untyped one.
    auto out = run("SELECT userId, zuzeRodi, NULL AS petName FROM USER_INFO_TABLE", nullptr,
                   [] { return std::make_shared<testsupport::SampleRecord>(); });
    auto rec = out->rows().at(0).asRefOf<testsupport::SampleRecord>();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->userId, 3);
    EXPECT_EQ(rec->zuzeRodi, 0u);  // NULL gives 0 in an integer property
    EXPECT_TRUE(rec->petName.isNull());

    // The first parameter is valid and the second appears nowhere in the statement. One surplus
    // name fails the whole statement rather than being ignored.
    auto bad = run(service->userQueries()->select(), Value::object({{"userId", 3}, {"nope", 1}}));
    ASSERT_TRUE(bad->error);
    EXPECT_EQ(bad->error->message, "unknown parameter");
}

// Mixes failures into a run of successes to show that an error does not overtake or fall behind
// the results around it.
TEST_F(StorageFixture, OutcomesArriveInStartOrderAndNeverInsideTheCaller) {
    start();
    std::vector<int> order;
    for (int i = 0; i < 40; ++i) {
        // Every fourth statement names a table that does not exist, so numbers 0, 4 and so on up
        // to 36 fail: 10 errors among 40 outcomes. Both handlers record the same number, which
        // leaves order as the only thing measured.
        service->executeSQLStatement(
            i % 4 == 0 ? "SELECT * FROM NO_TABLE" : "SELECT 1", nullptr,
            [&order, i](const std::shared_ptr<lss::interfaces::ISQLResultProxy>&) { order.push_back(i); },
            [&order, i](const std::shared_ptr<platform::sql::SQLError>&) { order.push_back(i); });
    }
    // The clock has not been pumped since the loop, so an entry here would mean that a handler ran
    // inside executeSQLStatement.
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(clock.runUntil([&] { return order.size() == 40; }));
    for (int i = 0; i < 40; ++i) EXPECT_EQ(order[i], i);
}

// With no error handler the trace is the only place a failure shows, and a bound value may be a
// secret. The trace must therefore carry the statement with its placeholder, never the value.
TEST_F(StorageFixture, AFailureWithoutErrorHandlerIsTracedWithTheStatementTextOnly) {
    start();
    // Created after start, so it holds only lines traced from here on.
    platform::base::CapturingTraceSink sink;
    // The null is the result handler; the error handler is left to its default.
    service->executeSQLStatement("INSERT INTO NO_TABLE (a) VALUES (:a)", Value::object({{"a", "hunter2"}}), nullptr);
    settle();
    EXPECT_TRUE(sink.contains(
        "[LocalStorageService] LocalStorageService::executeSQLStatement :: statement failed: "
        "INSERT INTO NO_TABLE (a) VALUES (:a) :: no such table: NO_TABLE"));
    for (const auto& l : sink.lines()) EXPECT_EQ(l.find("hunter2"), std::string::npos);
}

// Hashing is handed to other threads, so the test looks at which store or forget wins when calls
// overlap, as well as at what is stored.
TEST_F(StorageFixture, RememberedLogInKeepsOnlyASaltedHashOfTheLastStore) {
    start();
    // The two stores are issued without pumping in between, so both hashes can be under way
    // together. The later call must win whichever hash is ready first.
    service->storeCredentials(7, "alice", "first-secret");
    service->storeCredentials(8, "bob", "second-secret");
    settle();  // both hashes made and both rows stored, in order
    auto rows = raw("SELECT userId, username, password FROM AUTH_TABLE");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "8");
    EXPECT_EQ(rows[0][1], "bob");
    EXPECT_EQ(rows[0][2].find("second-secret"), std::string::npos);
    // A salted hash differs each time it is made, so the stored text cannot be compared with a
    // fresh hash; it has to be verified against the password.
    EXPECT_TRUE(platform::crypto::verifyPassword("second-secret", rows[0][2]));

    // The remembered row's own name and hash find it.
    auto found = run(service->authQueries()->selectByNamePassword(),
                     Value::object({{"username", rows[0][1]}, {"password", rows[0][2]}}));
    EXPECT_EQ(found->rows().at(0)["userId"].toNumber(), 8);

    // No wait is needed after this call. Statements take effect in the order they are started, so
    // the select that follows already sees the empty table.
    service->forgetCredentials();
    EXPECT_TRUE(run(service->authQueries()->selectNotNullCredentials())->rows().isNull());

    // An empty password remembers nothing.
    service->storeCredentials(9, "carol", "");
    settle();
    EXPECT_EQ(rawValue("SELECT count(*) FROM AUTH_TABLE"), "0");

    // A log-out right after a store wins, even while the hash is still being made.
    service->storeCredentials(10, "dave", "pw");
    // Called before the clock is pumped, so the hash for the store above has not come back yet.
    // Its late arrival must not bring the row back.
    service->forgetCredentials();
    settle();  // dave's hash is made and thrown away
    EXPECT_EQ(rawValue("SELECT count(*) FROM AUTH_TABLE"), "0");
}

// User id 0 stores nothing, and a real user's volume must come back with the same digits that went
// in.
TEST_F(StorageFixture, RememberedVolumeKeepsItsFractionAndSkipsUserZero) {
    start();
    service->storeVolume(0, 0.8);
    settle();
    EXPECT_EQ(rawValue("SELECT count(*) FROM VOLUME_TABLE"), "0");
    // This value has no exact binary form, so comparing it as text below would show a change in
    // its digits.
    service->storeVolume(12, 0.35);
    settle();
    auto out = run(service->soundQueries()->select(), Value::object({{"userId", 12}}));
    ASSERT_TRUE(out->rows().isArray());
    EXPECT_EQ(out->rows().at(0)["volume"].kind(), Value::Kind::String);
    EXPECT_EQ(out->rows().at(0)["volume"].asString(), "0.35");
}

// With an unreadable file the service must still signal ready and then turn down every statement
// through the usual error path, so callers need no special case.
TEST_F(StorageFixture, ACorruptFileLeavesTheGamePlayableWithoutADatabase) {
    // SetUp only names the storage folder, so it has to exist before the test can put a file
    // there.
    std::filesystem::create_directories(storage());
    // These 3000 bytes do not begin with SQLite's file header, which is why opening ends with the
    // message about not being a database. The stream is closed by its own block, so the bytes are
    // on disk before the service starts.
    std::string junk(3000, 'x');
    { std::ofstream(dbFile(), std::ios::binary) << junk; }
    platform::base::CapturingTraceSink sink;
    start();  // the ready signal still comes
    EXPECT_TRUE(service->degraded());
    EXPECT_TRUE(sink.contains("[LocalStorageService] LocalStorageService::onOpenError :: local database could not be opened"));
    EXPECT_TRUE(sink.contains("[LocalStorageService] LocalStorageService::onOpenError :: file is not a database"));
    // The query sets are there; their statements end in the error path.
    ASSERT_NE(service->authQueries(), nullptr);
    auto viaQueries = startStatement(service->authQueries()->select());
    ASSERT_TRUE(clock.runUntil([&] { return viaQueries->done; }));
    ASSERT_TRUE(viaQueries->error);
    auto out = startStatement("SELECT 1");
    // Even though the outcome is already certain, the error comes later through the clock, just as
    // it does with an open database.
    EXPECT_FALSE(out->done);
    ASSERT_TRUE(clock.runUntil([&] { return out->done; }));
    ASSERT_TRUE(out->error);
    EXPECT_EQ(out->error->message, "database not open");
    service->forgetCredentials();  // no handler: traced, not lost
    settle();
    EXPECT_TRUE(sink.contains("statement failed: DELETE FROM AUTH_TABLE :: database not open"));
    // Compared byte for byte, because the service must not overwrite or empty a file that it could
    // not read.
    std::ifstream in(dbFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);  // the file is left as it was
}

// Builds a valid database, overwrites one inner page, and follows the service as it sets that file
// aside and starts a new one.
TEST_F(StorageFixture, ADamagedDatabaseIsKeptAsideReportedOnceAndReplacedByANewOne) {
    // A database of many pages whose middle page is zeroed opens normally
    // and fails only later: the quick check at open notices it.
    std::filesystem::create_directories(storage());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbFile().c_str(), &db), SQLITE_OK);
        // The page size is set before the first table is created, since that is when it takes
        // effect. The transaction turns the 300 inserts into a single commit.
        sqlite3_exec(db, "PRAGMA page_size=1024; CREATE TABLE T (a text); BEGIN;", nullptr, nullptr, nullptr);
        // Each row holds 200 digits, so 300 rows come to about 60,000 bytes, well above the 20 KiB
        // asked for below and well past the page that is zeroed.
        for (int i = 0; i < 300; ++i)
            sqlite3_exec(db, "INSERT INTO T VALUES (printf('%0200d', 7))", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    auto size = std::filesystem::file_size(dbFile());
    ASSERT_GT(size, 20u * 1024);
    {
        // Opened for reading as well as writing, because an output stream alone would truncate the
        // file.
        std::fstream f(dbFile(), std::ios::in | std::ios::out | std::ios::binary);
        // With 1024-byte pages this offset is the start of the eleventh page. The header on the
        // first page stays intact, so the file still opens as a database.
        f.seekp(10 * 1024);
        std::string zeros(1024, '\0');
        f.write(zeros.data(), zeros.size());
    }
    std::vector<std::string> reports;
    // Writes into a local vector, so the listener must be removed before the test ends. It is
    // removed right after start, which limits the count to reports made while opening.
    platform::events::Listener onReport([&](platform::events::Event& e) {
        reports.push_back(static_cast<base::ReportErrorEvent&>(e).errorMessage());
    });
    base::Report::addEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    start();
    base::Report::removeEventListener(base::ReportErrorEvent::TYPE_ERROR, onReport);
    EXPECT_FALSE(service->degraded());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("kept aside as VIRodudUD.db.damaged-"), std::string::npos) << reports[0];
    // The damaged file is still there, whole, under its new name.
    std::vector<std::filesystem::path> aside;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // What follows the prefix varies and is not checked.
    for (const auto& e : std::filesystem::directory_iterator(storage()))
        if (e.path().filename().string().rfind("VIRodudUD.db.damaged-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), size);
    // The new file has its tables: rows go in and come back.
    auto put = startStatement(service->arcadeQueries()->insert(),
                              platform::base::Value::object({{"userId", platform::base::Value(5)},
                                                             {"unlockedGames", platform::base::Value("1025")}}));
    // Started without waiting for the insert. Outcomes come in start order, so once this one is
    // done the insert is done too, and its error can be checked.
    auto get = startStatement(service->arcadeQueries()->select(),
                              platform::base::Value::object({{"userId", platform::base::Value(5)}}));
    ASSERT_TRUE(clock.runUntil([&] { return get->done; }));
    EXPECT_FALSE(put->error);
    ASSERT_FALSE(get->error);
    EXPECT_EQ(get->rows().at(0)["unlockedGames"].asString(), "1025");
}

// Puts three kinds of refusal on one open service, one after another. Each must give SQLite's own
// message, and the first three rows must survive them all.
TEST_F(StorageFixture, LockedReadOnlyAndFullDatabasesFailClearlyAndKeepCommittedRows) {
    start();
    for (int i = 1; i <= 3; ++i)
        run(service->arcadeQueries()->insert(), Value::object({{"userId", i}, {"unlockedGames", "g"}}));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection keeps the service's connection from writing,
    // so the insert below waits for the lock and then gives up.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto locked = run(service->arcadeQueries()->insert(), Value::object({{"userId", 4}, {"unlockedGames", "g"}}));
    ASSERT_TRUE(locked->error);
    EXPECT_EQ(locked->error->message, "database is locked");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    run("PRAGMA query_only = 1");  // the connection may read only
    auto ro = run(service->arcadeQueries()->deleteRecord(), Value::object({{"userId", 1}}));
    ASSERT_TRUE(ro->error);
    EXPECT_EQ(ro->error->message, "attempt to write a readonly database");
    run("PRAGMA query_only = 0");

    // Capping the file at its present size means that the next insert needing a new page fails,
    // with no need to fill a real disk.
    auto pages = run("PRAGMA page_count")->rows().at(0)["page_count"].toString();
    run("PRAGMA max_page_count = " + pages);
    std::shared_ptr<Outcome> full;
    // A row of 3000 bytes does not fit on one 1024-byte page, so the file soon has to grow. The
    // loop stops at the first error and tries at most 50 rows, 10 to 59.
    for (int i = 10; i < 60 && !(full && full->error); ++i)
        full = run(service->arcadeQueries()->insert(),
                   Value::object({{"userId", i}, {"unlockedGames", std::string(3000, 'z')}}));
    ASSERT_TRUE(full->error);
    EXPECT_EQ(full->error->message, "database or disk is full");
    // Three rows also means that the delete of user 1, refused above, removed nothing.
    EXPECT_EQ(rawValue("SELECT count(*) FROM ARCADE_INFO_TABLE WHERE userId <= 3"), "3");
    EXPECT_EQ(rawValue("PRAGMA integrity_check"), "ok");
}

// A child process writes a burst of rows and reports each committed one; it
// is killed mid-burst. Every reported row must be in the reopened file.
TEST_F(StorageFixture, KillingTheProcessMidBurstLosesNoCommittedRow) {
    // The child sends ids through the write end and the parent reads them. A broken pipe or a
    // child's exit therefore shows up in the parent's loop.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Forked before start, so no service and no SQLite connection is carried over into the child;
    // SQLite does not support using one across a fork.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        platform::base::setTraceSink({});
        start();
        int next = 0;
        std::function<void()> write;
        write = [&] {
            // Captured by value in the handler, because next moves on while this statement is
            // still in flight.
            int id = next++;
            service->executeSQLStatement(
                service->tutorialQueries()->insert(), Value::object({{"userId", id}, {"sectionName", "burst"}}),
                [&, id](const std::shared_ptr<lss::interfaces::ISQLResultProxy>&) {
                    // The id is sent only from the result handler, after the insert has succeeded,
                    // so a reported id stands for a committed row. Leaving through _exit skips the
                    // test framework's clean-up in the forked copy, and the codes 3 and 4 tell a
                    // pipe failure from a failed statement.
                    if (::write(fds[1], &id, sizeof id) != sizeof id) ::_exit(3);
                    write();
                },
                [](const std::shared_ptr<platform::sql::SQLError>&) { ::_exit(4); });
        };
        // Starts ids 0 to 7. Each success starts one more, so eight statements stay under way and
        // the kill is likely to land inside a write.
        for (int i = 0; i < 8; ++i) write();  // several in flight at once
        // Writes until it is killed; should the parent go away first, the
        // next write to the pipe ends it.
        for (;;) clock.runUntil([] { return false; }, platform::testing::ManualClock::GUARD_MS);
    }
    ::close(fds[1]);
    // However slow the machine, the child confirms rows until it is killed;
    // a child that stops confirming for a whole guard period has failed.
    int confirmed = 0, id = 0, maxId = -1;
    bool stalled = false;
    while (confirmed < 400) {
        pollfd ready{fds[0], POLLIN, 0};
        // Anything other than 1 is a timeout or a poll error, and both count as a stall.
        if (::poll(&ready, 1, int(platform::testing::ManualClock::GUARD_MS)) != 1) {
            stalled = true;
            break;
        }
        // A closed pipe makes poll return 1 and read return 0, which ends the loop. That works
        // only because the parent has closed its own copy of the write end.
        if (::read(fds[0], &id, sizeof id) != sizeof id) break;  // the child ended
        ++confirmed;
        // Sets the upper end of the range that is checked for gaps in the file.
        maxId = std::max(maxId, id);
    }
    ::kill(child, SIGKILL);
    // The child is reaped and the pipe closed before the assertions, so a failed one leaves no
    // process behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_FALSE(stalled) << "the child stopped confirming rows after " << confirmed;
    // A normal exit, with code 3 or 4 for instance, means that the child stopped before the kill
    // and the test proved nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
    ASSERT_EQ(confirmed, 400);

    // Killed inside a write, the child leaves its journal behind; the next
    // connection that may write rolls the unfinished write back (a
    // read-only one cannot, and refuses the file until then).
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(dbFile().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // SQLite opens files lazily, so it takes a real read to find the journal and roll it back.
        EXPECT_EQ(sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    EXPECT_EQ(rawValue("PRAGMA integrity_check"), "ok");
    // Counts the numbers from 0 to the highest reported id that have no row. With a highest id of
    // 399 that is 400 numbers to look up, and the answer must be 0.
    auto missing = raw("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                       std::to_string(maxId) +
                       ") SELECT count(*) FROM n WHERE i NOT IN (SELECT userId FROM SECTION_STATS_TABLE)");
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing[0][0], "0");
    // And the service opens the file again.
    start();
    EXPECT_FALSE(service->degraded());
    auto count = run("SELECT count(*) AS c FROM SECTION_STATS_TABLE");
    // At least, not exactly: rows may have been committed after the last id the parent read.
    EXPECT_GE(count->rows().at(0)["c"].toNumber(), 400);
}

// Loads user and pet rows into the library's own record types and reads them through their
// getters, whose names differ from the column names.
TEST_F(StorageFixture, UserAndPetRowsBecomeTheLibrarysRowRecords) {
    using utilities::pObjectLibrary::amf::object::model::localDB::LocalDBPPet;
    using utilities::pObjectLibrary::amf::object::model::localDB::LocalDBPUser;
    start();
    auto uid = Value::object({{"userId", 12}});
    run(service->userQueries()->insert(),
        Value::object({{"userId", 12}, {"zuzeRodi", 40}, {"currentPetId", 100}, {"tier", 2}}));
    auto users = run(service->userQueries()->select(), uid, [] { return std::make_shared<LocalDBPUser>(); });
    ASSERT_EQ(users->rows().size(), 1u);
    auto user = users->rows().at(0).asRefOf<LocalDBPUser>();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->getId(), 12);
    // The value comes from the zuzeRodi column, stored as 40 above.
    EXPECT_EQ(user->getMoney(), 40);  // the ZuzeRodi earned offline
    EXPECT_EQ(user->getCurrentPetId(), 100);

    // Three columns are NULL on purpose, so the checks below cover both filled and missing values
    // in one record.
    run(service->petQueries()->insert(),
        Value::object({{"userId", 12}, {"petId", 100}, {"petClassId", 7}, {"skeletonId", nullptr},
                       {"petName", nullptr}, {"happiness", 50}, {"health", 60}, {"hunger", nullptr}}));
    auto pets = run(service->petQueries()->select(), uid, [] { return std::make_shared<LocalDBPPet>(); });
    ASSERT_EQ(pets->rows().size(), 1u);
    auto pet = pets->rows().at(0).asRefOf<LocalDBPPet>();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->getId(), 100);
    // Filled from petClassId, the column stored as 7.
    EXPECT_EQ(pet->getDescriptorId(), 7);
    EXPECT_EQ(pet->getHappiness(), 50);
    EXPECT_EQ(pet->getHealth(), 60);
    EXPECT_EQ(pet->getSkeletonId(), 0);  // NULL gives 0 in an integer property
    EXPECT_EQ(pet->getHunger(), 0);
    EXPECT_FALSE(pet->getName().has_value());  // and null in a text property
}
