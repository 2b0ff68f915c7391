/*
 * Drives the asynchronous SQL classes against real SQLite files in a temporary directory. The
 * fixture opens a connection and starts statements, whose listeners store a result or an error in
 * a shared Outcome. Outcomes are delivered only when the manual clock pumps posted work, so a test
 * either waits through run() or starts several statements and pumps once for them together. The
 * helpers go through the fixture's conn and file members, so a test that needs another database or
 * mode replaces those before calling open() again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sql/SQLConnection.hpp"
#include "platform/sql/SQLStatement.hpp"
#include "platform/testing/ManualClock.hpp"
#include "support/SampleRecord.hpp"
#include "support/TempDir.hpp"

using namespace platform;
using platform::base::Value;

namespace {

// Runs on across tests and is not reset, so only differences between arrival numbers mean
// something.
int arrivals = 0;

// A finished statement fills either result or error and leaves the other null. An arrival of -1
// means nothing has been delivered yet.
struct Outcome {
    bool done = false;
    int arrival = -1;
    std::shared_ptr<sql::SQLResult> result;
    std::shared_ptr<sql::SQLError> error;
};

// Member order matters: file is built from dir, so dir comes first. Destruction runs in reverse,
// so the connection goes before the directory that holds its file and before the clock.
class SqlTest : public ::testing::Test {
protected:
    platform::testing::ManualClock clock;
    testsupport::TempDir dir;
    std::string file = (dir.path() / "t.db").string();
    std::shared_ptr<sql::SQLConnection> conn = sql::SQLConnection::create();

    // Turns the asynchronous open into a blocking call. The state goes from 0 to 1 on OPEN or 2 on
    // ERROR, and the clock is pumped until it leaves 0. The error text is written only on failure
    // and only if the caller passed a string.
    bool open(sql::SQLMode mode = sql::SQLMode::Create, std::string* error = nullptr) {
        int state = 0;
        conn->addEventListener(sql::SQLEvent::OPEN, [&](events::Event&) { state = 1; });
        conn->addEventListener(sql::SQLErrorEvent::ERROR, [&](events::Event& e) {
            state = 2;
            if (error) *error = static_cast<sql::SQLErrorEvent&>(e).error->message;
        });
        conn->openAsync(file, mode);
        EXPECT_TRUE(clock.runUntil([&] { return state != 0; }));
        // The listeners capture this call's locals by reference. Left in place, a later event on
        // the same connection would write into a dead stack frame.
        conn->removeAllEventListeners();
        return state == 1;
    }

    // Starts a statement without waiting, so the returned Outcome is still unfinished. Callers may
    // queue several this way and pump the clock afterwards. The Outcome is shared with the
    // listeners because they can run long after this function has returned.
    std::shared_ptr<Outcome> start(const std::string& text, std::vector<std::pair<std::string, Value>> params = {},
                                   reflect::Factory item = nullptr) {
        auto out = std::make_shared<Outcome>();
        auto st = std::make_shared<sql::SQLStatement>();
        st->sqlConnection = conn;
        st->text = text;
        for (auto& [k, v] : params) st->parameters[k] = v;
        st->itemClass = item;
        // Captured as a plain pointer because a shared one, stored in the statement's own
        // listener, would make the statement keep itself alive for good. The pointer is valid
        // inside the listener, since the statement is the one dispatching.
        sql::SQLStatement* raw = st.get();
        st->addEventListener(sql::SQLEvent::RESULT, [out, raw](events::Event&) {
            out->done = true;
            out->arrival = arrivals++;
            out->result = raw->getResult();
        });
        st->addEventListener(sql::SQLErrorEvent::ERROR, [out](events::Event& e) {
            out->done = true;
            out->arrival = arrivals++;
            out->error = static_cast<sql::SQLErrorEvent&>(e).error;
        });
        st->execute();  // the connection keeps it alive while it runs
        return out;
    }

    // Blocking form of start(). It pumps the clock until this statement's Outcome is done, which
    // also delivers whatever was queued before it.
    std::shared_ptr<Outcome> run(const std::string& text, std::vector<std::pair<std::string, Value>> params = {},
                                 reflect::Factory item = nullptr) {
        auto out = start(text, std::move(params), std::move(item));
        EXPECT_TRUE(clock.runUntil([&] { return out->done; }));
        return out;
    }
};

}  // namespace

TEST_F(SqlTest, NamedParametersRoundTripWithTypesAndRowCounts) {
    ASSERT_TRUE(open());
    EXPECT_FALSE(run("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, n int, name varchar(50), r real, b blob)")
                     ->error);
    auto ins = run("INSERT INTO t (n, name, r, b) VALUES (:n, :name, :r, :b)",
                   {{":n", 42}, {":name", "Zib"}, {":r", 0.35}, {":b", Value::bytes({1, 2, 3})}});
    ASSERT_FALSE(ins->error);
    EXPECT_EQ(ins->result->lastInsertRowID, 1);
    EXPECT_EQ(ins->result->rowsAffected, 1);
    // A statement that yields no rows has null data, so callers must test for null before they
    // index.
    EXPECT_TRUE(ins->result->data.isNull());
    // A nullptr parameter is bound as SQL NULL. The columns r and b are left out altogether.
    run("INSERT INTO t (n, name) VALUES (:n, :name)", {{":n", nullptr}, {":name", nullptr}});

    auto sel = run("SELECT * FROM t ORDER BY id");
    ASSERT_FALSE(sel->error);
    const Value& rows = sel->result->data;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0)["n"].toNumber(), 42);
    EXPECT_EQ(rows.at(0)["name"].asString(), "Zib");
    EXPECT_DOUBLE_EQ(rows.at(0)["r"].toNumber(), 0.35);
    ASSERT_TRUE(rows.at(0)["b"].isBytes());
    EXPECT_EQ(*rows.at(0)["b"].asBytes(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(rows.at(1)["n"].isNull());
    EXPECT_TRUE(rows.at(1)["name"].isNull());
    EXPECT_EQ(sel->result->rowsAffected, 0);

    auto upd = run("UPDATE t SET n = 1");
    EXPECT_EQ(upd->result->rowsAffected, 2);
    // The earlier inserts on this connection do not leak through: a statement that inserts nothing
    // reports row id 0.
    EXPECT_EQ(upd->result->lastInsertRowID, 0);
    auto none = run("SELECT * FROM t WHERE n = :n", {{":n", 99}});
    ASSERT_TRUE(none->result);
    EXPECT_TRUE(none->result->data.isNull());  // no rows: null, not an empty array
}

TEST_F(SqlTest, BadStatementsEndInErrorsWithTheDatabaseText) {
    ASSERT_TRUE(open());
    run("CREATE TABLE t (a int)");
    struct Case {
        std::string sql;
        std::vector<std::pair<std::string, Value>> params;
        std::string message;
    } cases[] = {
        {"INSERT INTO t (a) VALUES (:a)", {{":a", 1}, {":b", 2}}, "unknown parameter"},
        {"INSERT INTO t (a) VALUES (:a)", {{":a", Value::object()}}, "parameter value cannot be stored"},
        {"SELEKT 1", {}, "syntax error"},
        {"SELECT * FROM missing", {}, "no such table: missing"},
        {"", {}, "no statement"},
        {"SELECT 1; SELECT 2", {}, "more than one statement"},
    };
    for (auto& c : cases) {
        auto out = run(c.sql, c.params);
        ASSERT_TRUE(out->error) << c.sql;
        EXPECT_NE(out->error->message.find(c.message), std::string::npos) << out->error->message;
        EXPECT_EQ(out->error->operation, "execute");
    }
    // A bad value names the parameter, never the value.
    auto out = run("INSERT INTO t (a) VALUES (:a)", {{":a", Value::array({Value("secret")})}});
    EXPECT_EQ(out->error->details.find("secret"), std::string::npos);
    EXPECT_NE(out->error->details.find(":a"), std::string::npos);
}

TEST_F(SqlTest, OutcomesArriveInStartOrderAndNeverInsideTheCaller) {
    ASSERT_TRUE(open());
    std::vector<std::shared_ptr<Outcome>> all;
    // The table does not exist until the first statement has run.
    all.push_back(start("CREATE TABLE t (a int)"));
    for (int i = 0; i < 50; ++i) all.push_back(start("INSERT INTO t (a) VALUES (:a)", {{":a", i}}));
    all.push_back(start("SELECT count(*) AS c FROM t"));
    // Nothing has pumped the clock since the statements were started, so a finished Outcome here
    // would mean that execute() called a listener directly.
    for (auto& o : all) EXPECT_FALSE(o->done);
    // Waiting for the last one is enough: outcomes come in start order, so the 51 before it are
    // done as well.
    ASSERT_TRUE(clock.runUntil([&] { return all.back()->done; }));
    for (auto& o : all) EXPECT_TRUE(o->done && !o->error);
    EXPECT_EQ(all.back()->result->data.at(0)["c"].toNumber(), 50);

    // Errors and results interleaved keep the start order too.
    std::vector<std::shared_ptr<Outcome>> seq;
    // Indexes 0, 3, 6 and so on fail on an unknown column, while the others succeed. An error that
    // overtook a result, or lagged behind it, would break the run of consecutive arrival numbers
    // below.
    for (int i = 0; i < 20; ++i) seq.push_back(start(i % 3 == 0 ? "SELECT nope" : "SELECT 1"));
    ASSERT_TRUE(clock.runUntil([&] { return seq.back()->done; }));
    for (size_t i = 1; i < seq.size(); ++i) EXPECT_EQ(seq[i]->arrival, seq[i - 1]->arrival + 1);
    EXPECT_TRUE(seq[0]->error && seq[1]->result);
}

TEST_F(SqlTest, RowsBecomeRecordsThroughTheirSetters) {
    ASSERT_TRUE(open());
    run("CREATE TABLE u (userId int, zuzeRodi int unsigned, ratio real, petName varchar(50), extra text)");
    run("INSERT INTO u VALUES (5, 300, 0.5, 'Mo', 'x')");
    run("INSERT INTO u VALUES (NULL, NULL, NULL, NULL, NULL)");
    // The factory makes one fresh record per row, and columns are matched to its properties by
    // name.
    auto out = run("SELECT * FROM u", {}, [] { return std::make_shared<testsupport::SampleRecord>(); });
    ASSERT_FALSE(out->error);
    ASSERT_EQ(out->result->data.size(), 2u);
    auto a = out->result->data.at(0).asRefOf<testsupport::SampleRecord>();
    auto b = out->result->data.at(1).asRefOf<testsupport::SampleRecord>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->userId, 5);
    EXPECT_EQ(a->zuzeRodi, 300u);
    EXPECT_EQ(a->ratio, 0.5);
    EXPECT_EQ(a->petName.asString(), "Mo");
    EXPECT_EQ(a->setterCalls, 4);  // the column without a property is skipped
    EXPECT_EQ(b->userId, 0);       // NULL gives 0 in numeric properties
    EXPECT_EQ(b->zuzeRodi, 0u);
    EXPECT_EQ(b->ratio, 0);
    EXPECT_TRUE(b->petName.isNull());  // and null in text properties

    // A plain Object can be made by the factory but has no record properties to fill, so the
    // statement ends in an error instead of returning empty objects.
    auto bad = run("SELECT * FROM u", {}, [] { return std::make_shared<base::Object>(); });
    ASSERT_TRUE(bad->error);
    EXPECT_EQ(bad->error->message, "item class is not a record");
}

TEST_F(SqlTest, OpenFailuresAreReportedAndStatementsWithoutDatabaseFail) {
    std::string error;
    // Update mode needs an existing file.
    EXPECT_FALSE(open(sql::SQLMode::Update, &error));
    EXPECT_NE(error.find("unable to open"), std::string::npos) << error;
    // The failed open leaves the connection object usable: the statement is accepted, and the
    // failure arrives as an ordinary error event.
    auto out = run("SELECT 1");
    ASSERT_TRUE(out->error);
    EXPECT_EQ(out->error->message, "database not open");

    // A file that is not a database fails at open, and is left as it was.
    {
        FILE* f = std::fopen(file.c_str(), "wb");
        std::fputs("this is not a database file, only some text that is long enough to fill a header......", f);
        std::fclose(f);
    }
    auto conn2 = sql::SQLConnection::create();
    // open() and run() work on the member, so a fresh connection has to be put there before they
    // can test it.
    conn = conn2;
    EXPECT_FALSE(open(sql::SQLMode::Create, &error));
    EXPECT_EQ(error, "file is not a database");
    EXPECT_FALSE(conn->connected());
}

TEST_F(SqlTest, ReadOnlyLockedAndFullDatabasesFailClearlyAndKeepCommittedRows) {
    ASSERT_TRUE(open());
    run("CREATE TABLE t (a int, s text)");
    for (int i = 0; i < 3; ++i) run("INSERT INTO t VALUES (:a, 'x')", {{":a", i}});

    // Locked by another process's connection holding a write lock.
    sqlite3* other = nullptr;
    // A raw SQLite handle stands in for the other process. Its exclusive transaction must be
    // rolled back and the handle closed before the next step, or the later writes would meet the
    // lock too.
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto locked = run("INSERT INTO t VALUES (99, 'x')");
    ASSERT_TRUE(locked->error);
    EXPECT_EQ(locked->error->message, "database is locked");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Full: the file may not grow past its current pages.
    run("PRAGMA max_page_count = 1");  // refused below the current size: stays at the file's size
    auto pages = run("PRAGMA page_count");
    run("PRAGMA max_page_count = " + pages->result->data.at(0)["page_count"].toString());
    std::string big(4000, 'z');
    std::shared_ptr<Outcome> full;
    // Free space in the existing pages may still take some of the 4000-character rows, so the loop
    // inserts until one is refused. The bound of 20 ends the test if the limit has no effect.
    for (int i = 0; i < 20 && !(full && full->error); ++i) full = run("INSERT INTO t VALUES (7, :s)", {{":s", big}});
    ASSERT_TRUE(full->error);
    EXPECT_EQ(full->error->message, "database or disk is full");

    // Read only: writes fail, reads work.
    auto ro = sql::SQLConnection::create();
    conn = ro;
    ASSERT_TRUE(open(sql::SQLMode::Read));
    auto w = run("DELETE FROM t");
    ASSERT_TRUE(w->error);
    EXPECT_EQ(w->error->message, "attempt to write a readonly database");
    // The filter leaves out any rows of 7 that fitted before the file was full. What remains are
    // the committed rows 0, 1 and 2, and neither the refused 99 nor the refused DELETE changed
    // them.
    auto count = run("SELECT count(*) AS c FROM t WHERE a < 3");
    EXPECT_EQ(count->result->data.at(0)["c"].toNumber(), 3);
}

TEST_F(SqlTest, AStatementWithoutConnectionOrDroppedConnectionIsSafe) {
    auto out = std::make_shared<Outcome>();
    {
        auto st = std::make_shared<sql::SQLStatement>();
        st->text = "SELECT 1";
        st->addEventListener(sql::SQLErrorEvent::ERROR, [out](events::Event& e) {
            out->done = true;
            out->error = static_cast<sql::SQLErrorEvent&>(e).error;
        });
        // A true return means only that the run was accepted. The missing connection is reported
        // later as an event, which is why the Outcome is still open at the end of this block.
        EXPECT_TRUE(st->execute());
        EXPECT_FALSE(st->execute());  // already running
        EXPECT_FALSE(out->done);
    }
    // The test's own handle to the statement is gone by now, yet the error must still be
    // delivered.
    clock.runPosted();
    ASSERT_TRUE(out->done);
    EXPECT_EQ(out->error->message, "no connection");

    ASSERT_TRUE(open());
    // No pumping takes place between the start and the reset, so the outcome cannot have been
    // delivered before the connection is dropped.
    auto late = start("SELECT 1");
    conn.reset();  // waits for the worker; the outcome finds nobody
    clock.runPosted();
    EXPECT_FALSE(late->done);
}

TEST_F(SqlTest, AStatementRunAgainFollowsTheSchemaAndTheDatabaseItRunsOn) {
    ASSERT_TRUE(open());
    run("CREATE TABLE t (a int)");
    run("INSERT INTO t VALUES (1)");
    // The same string is run again and again below, so anything kept from an earlier run of this
    // text has to follow each change of schema or file.
    const std::string all = "SELECT * FROM t";
    EXPECT_EQ(run(all)->result->data.at(0).asObject()->size(), 1u);

    // A column added after the text first ran shows in its rows.
    run("ALTER TABLE t ADD COLUMN b text DEFAULT 'x'");
    auto wider = run(all);
    ASSERT_FALSE(wider->error);
    EXPECT_EQ(wider->result->data.at(0)["b"].asString(), "x");

    // A table gone is the database's error; made again, the text finds it.
    run("DROP TABLE t");
    auto gone = run(all);
    ASSERT_TRUE(gone->error);
    // Nothing prepared while the table existed may be used now: the rows have to come from the
    // table as it stands.
    EXPECT_EQ(gone->error->message, "no such table: t");
    run("CREATE TABLE t (c int)");
    run("INSERT INTO t VALUES (7)");
    auto again = run(all);
    ASSERT_FALSE(again->error);
    EXPECT_EQ(again->result->data.at(0)["c"].toNumber(), 7);

    // A failed run (a refused row) leaves the text usable; parameters left
    // out of a later run are NULL, not the earlier run's values.
    run("CREATE TABLE k (id int PRIMARY KEY, s text)");
    const std::string insert = "INSERT INTO k VALUES (:id, :s)";
    EXPECT_FALSE(run(insert, {{":id", 1}, {":s", "one"}})->error);
    auto twice = run(insert, {{":id", 1}, {":s", "dup"}});
    ASSERT_TRUE(twice->error);
    EXPECT_NE(twice->error->message.find("UNIQUE"), std::string::npos) << twice->error->message;
    // The value for :s is left out. If bindings survived from the failed run, row 2 would hold
    // "dup" instead of NULL.
    EXPECT_FALSE(run(insert, {{":id", 2}})->error);
    auto rows = run("SELECT * FROM k ORDER BY id");
    ASSERT_EQ(rows->result->data.size(), 2u);
    EXPECT_EQ(rows->result->data.at(0)["s"].asString(), "one");
    EXPECT_TRUE(rows->result->data.at(1)["s"].isNull());

    // More texts than are kept: each still runs, the first one again too.
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(run("SELECT " + std::to_string(i) + " AS n")->error);
    EXPECT_EQ(run(insert, {{":id", 3}, {":s", "three"}})->result->rowsAffected, 1);

    // Closed and opened on another file, the same text reads the new file.
    bool closed = false;
    conn->addEventListener(sql::SQLEvent::CLOSE, [&](events::Event&) { closed = true; });
    // Closing is asynchronous as well. The new file may only be opened once CLOSE has arrived.
    conn->close();
    ASSERT_TRUE(clock.runUntil([&] { return closed; }));
    // The listener refers to a local flag, so it is removed before the connection is used further.
    conn->removeAllEventListeners();
    // open() reads this member at the call, so it must change first. The old file still has its
    // own table t with column c, which makes a stale read show up as a missing d.
    file = (dir.path() / "other.db").string();
    ASSERT_TRUE(open());
    run("CREATE TABLE t (d text)");
    run("INSERT INTO t VALUES ('other')");
    auto other = run(all);
    ASSERT_FALSE(other->error);
    EXPECT_EQ(other->result->data.at(0)["d"].asString(), "other");
}
