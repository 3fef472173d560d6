/*
 * Runs SQL on a store file directly through the sqlite3 C API, without going through a preferences
 * store. Each call opens its own connection and closes it before returning, so no handle or lock
 * outlives a call. Failures are thrown as std::runtime_error.
 */
#include "RawStoreFile.h"

#include <sqlite3.h>
#include <stdexcept>

namespace raw_store {

namespace {

struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path + ": " + sqlite3_errmsg(db));
        // Waits up to two seconds for a lock held by another connection instead of failing at
        // once.
        sqlite3_busy_timeout(db, 2000);
    }
    ~Connection() { sqlite3_close(db); }
};

} // namespace

void exec(const std::string& path, const std::string& sql) {
    Connection c(path);
    char* err = nullptr;
    if (sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = "on " + path + ": " + sql + ": " + (err ? err : "?");
        sqlite3_free(err);
        throw std::runtime_error(msg);
    }
}

// Columns are joined with '|' and SQL NULL becomes the text NULL, so a row of 1 and NULL reads
// "1|NULL".
std::vector<std::string> query(const std::string& path, const std::string& sql) {
    Connection c(path);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(c.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error("on " + path + ": " + sql + ": " + sqlite3_errmsg(c.db));
    std::vector<std::string> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            if (i) row += '|';
            row += text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        rows.push_back(row);
    }
    // Finalized before the throw below, because sqlite3_close refuses to close a connection with
    // an open statement.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) throw std::runtime_error("on " + path + ": " + sql + ": step failed");
    return rows;
}

std::optional<std::string> value(const std::string& path, const std::string& key) {
    // Quotes are doubled for the SQL literal: it's becomes it''s.
    const std::string escaped = [&] {
        std::string s;
        for (char ch : key)
            s += ch == '\'' ? std::string("''") : std::string(1, ch);
        return s;
    }();
    std::vector<std::string> rows = query(path, "SELECT value FROM prefs WHERE key = '" + escaped + "'");
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

} // namespace raw_store
