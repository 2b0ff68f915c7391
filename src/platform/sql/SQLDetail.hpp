#pragma once
// Shared by the connection and its statements; not for other users.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform::sql::detail {

// A value as the worker thread sees it: copied out of the loop's values
// before the job starts, so no data is shared between the two threads.
using Cell = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;

// The open database handle; touched on the worker thread only.
struct Database {
    sqlite3* handle = nullptr;
    ~Database();
    void closeHandle();
};

struct RawOutcome {
    bool ok = true;
    std::string message;
    std::string details;
    int errorID = 0;
    std::string operation;

    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;
    int64_t lastInsertRowID = 0;
    int64_t rowsAffected = 0;
    std::string keptAside;  // open: where a damaged file was moved

    void setError(std::string msg, std::string where, int code, std::string op) {
        ok = false;
        message = std::move(msg);
        details = std::move(where);
        errorID = code;
        operation = std::move(op);
    }
};

struct Job {
    std::string sql;
    std::vector<std::pair<std::string, Cell>> parameters;
    std::string refusedParameter;  // a parameter whose value cannot be stored
};

// Runs one statement on the worker thread.
void runStatement(Database& db, const Job& job, RawOutcome& out);

}  // namespace platform::sql::detail
