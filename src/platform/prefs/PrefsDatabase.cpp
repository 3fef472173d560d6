/*
 * Stores preference entries in one SQLite file and turns SQLite's result codes into typed
 * exceptions. open() connects, checks or creates the schema, picks the journal mode and prepares
 * three statements, which apply() then reuses for each batch inside a single transaction. Failing
 * calls go through fail(), which throws Unusable for a damaged file and WriteFailed for the rest.
 * The connection is opened without SQLite's own mutex, so two threads must not use one object at
 * the same time.
 */
#include "platform/prefs/PrefsDatabase.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace triada {

namespace {

// "TRDA" in the SQLite header marks the file as ours before any table is read.
constexpr int kApplicationId = 0x54524441;
// The version row in kSchema spells this number out as text, and checkOrCreateSchema refuses
// anything higher, so the two have to change together.
constexpr int kFormatVersion = 1;
constexpr const char* kFormatName = "triada-prefs";

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, and loadAll relies on that to check rows. Only type 1 may hold NULL, because a NaN
// float is stored that way. The application id is set in the same script, so it commits or rolls
// back together with the tables.
const char* const kSchema =
    "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type IN (0, 1, 2)),"
    " value CHECK(value IS NOT NULL OR type = 1)) WITHOUT ROWID;"
    "INSERT INTO meta(name, value) VALUES('format', 'triada-prefs'), ('version', '1');"
    "PRAGMA application_id = 1414677569;";
static_assert(kApplicationId == 1414677569, "the schema text carries the same id");

// The low byte of an extended result code is the primary code. For example, 267 is a special form
// of SQLITE_CORRUPT: 267 & 0xff gives 11, so it counts as damage.
bool isDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefsDatabase::PrefsDatabase(std::string path) : path_(std::move(path)) {}

// The statements must be finalized before the connection closes. Left to the member destructors
// they would go after this body, and sqlite3_close_v2 would keep the file open until then. db_ is
// null if SQLite could not even allocate a connection.
PrefsDatabase::~PrefsDatabase() {
    upsert_.reset();
    erase_.reset();
    clear_.reset();
    if (db_) sqlite3_close_v2(db_);
}

// Reads the message and errno of the connection's latest error, so it has to run before another
// call replaces them. The system errno adds what the primary code hides: 1034 is a failed fsync
// with primary code 10, which matches no case here, but with errno EDQUOT it still becomes
// DiskFull.
void PrefsDatabase::fail(int rc, const std::string& doing) const {
    const int primary = rc & 0xff;
    const int err = db_ ? sqlite3_system_errno(db_) : 0;
    Cause cause = Cause::Other;
    std::string said;
    // SQLite's own words for these ("disk I/O error") do not tell a player what to do.
    if (primary == SQLITE_FULL || err == ENOSPC || err == EDQUOT) {
        cause = Cause::DiskFull;
        said = "the disk is full";
    } else if (primary == SQLITE_READONLY || primary == SQLITE_PERM || err == EACCES || err == EPERM ||
               err == EROFS) {
        cause = Cause::NoPermission;
        said = "the file or its folder cannot be written (read-only or no permission)";
    }
    std::string detail = std::string(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + ", code " + std::to_string(rc);
    if (err != 0) detail += ", " + std::string(std::strerror(err));
    std::string msg = "preferences store " + path_ + ": " + doing + " failed: " +
                      (said.empty() ? detail : said + " (" + detail + ")");
    // Damage wins over any cause found above, since callers react to Unusable by replacing the
    // file rather than by retrying.
    if (isDamageCode(rc)) throw Unusable(msg);
    throw WriteFailed(msg, cause);
}

// sql may hold several statements; SQLite runs them in order and stops at the first that fails,
// leaving the earlier ones in effect unless a transaction surrounds them.
void PrefsDatabase::exec(const char* sql, const std::string& doing) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc, doing);
}

PrefsDatabase::Statement PrefsDatabase::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc, std::string("preparing \"") + sql + "\"");
    return Statement(stmt);
}

// Collects the first column of each row, with NULL read as an empty string. A query without rows
// gives an empty vector and no error, so callers check the size before they trust the first
// element.
std::vector<std::string> PrefsDatabase::column(const char* sql, const std::string& doing) {
    Statement stmt = prepare(sql);
    std::vector<std::string> out;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
        out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) fail(rc, doing);
    return out;
}

void PrefsDatabase::step(sqlite3_stmt* stmt, const std::string& doing) {
    const int rc = sqlite3_step(stmt);
    // The statement is reset before the result is judged, so a failed step leaves it ready for the
    // next batch. Clearing the bindings drops the pointers into the batch that applyChanges bound
    // without copying.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) fail(rc, doing);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::open(const std::string& path, Sharing sharing) {
    // The object owns the connection from the start, so a throw from any later step closes it.
    // SQLite usually returns a handle even when opening fails, and that one needs closing too.
    std::unique_ptr<PrefsDatabase> self(new PrefsDatabase(path));
    const int rc = sqlite3_open_v2(path.c_str(), &self->db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) self->fail(rc, "opening");
    sqlite3_extended_result_codes(self->db_, 1);
    // SQLite opens a file it may not write read-only without a word; every later save would fail.
    if (sqlite3_db_readonly(self->db_, "main") == 1)
        throw WriteFailed("preferences store " + path + ": opening failed: the file is read-only, progress could not be saved",
                          Cause::NoPermission);
    // This has to come before the first read of the file: SQLite keeps the WAL index in memory
    // only if exclusive locking is already set when it first touches a WAL database.
    if (sharing == Sharing::Exclusive) self->exec("PRAGMA locking_mode = EXCLUSIVE", "taking the file for itself");
    // Runs before the journal mode is chosen, because WAL mode is recorded in the file itself and
    // a foreign or newer database must be refused unchanged.
    self->checkOrCreateSchema();
    // WAL: a commit appends to the log and never rewrites pages in place, so a crash at any
    // moment leaves the last committed frame readable. NORMAL skips the fsync per commit
    // (still atomic; a power cut may only roll back to an earlier frame); durable batches
    // switch to FULL for the moments the game may be killed (pause, focus loss, quit).
#ifdef __EMSCRIPTEN__
    // A browser page keeps the file in memory and copies the folder to its storage after
    // writes: a rollback journal leaves the whole store in the one file after each commit,
    // so every copy holds a complete, committed store.
    const std::string journal = "delete";
#else
    const std::string journal = "wal";
#endif
    // SQLite reports a mode it cannot switch to by returning the one still in force, not by an
    // error, so the answer is compared with the request.
    const std::vector<std::string> mode = self->column(("PRAGMA journal_mode = " + journal).c_str(), "choosing the journal");
    if (mode.empty() || mode.front() != journal)
        throw std::runtime_error("preferences store " + path + ": the file system refused " + journal + " journaling");
    // Automatic checkpoints are off, so commits never pause to copy the log back; checkpoint() has
    // to be called or the log keeps growing. The size limit trims a log file left larger than 1
    // MiB when it is reset. NORMAL matches the initial false of synchronousFull_.
    self->exec("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
               "PRAGMA journal_size_limit = 1048576;",
               "configuring the journal");
    // Preparing needs the tables to exist, so this follows the schema step.
    self->upsert_ = self->prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
    self->erase_ = self->prepare("DELETE FROM prefs WHERE key = ?1");
    self->clear_ = self->prepare("DELETE FROM prefs");
    return self;
}

// Goes from general to specific: integrity, application id, table names, format, version. Only a
// file with no tables and id 0, such as a new or empty one, gets a schema. A newer version throws
// a plain runtime_error instead of Unusable, which keeps the store's recovery from moving that
// file aside.
void PrefsDatabase::checkOrCreateSchema() {
    // quick_check walks every page: random bytes, truncation and torn pages all show up here.
    const std::vector<std::string> check = column("PRAGMA quick_check", "checking the file");
    if (check.empty() || check.front() != "ok")
        throw Unusable("preferences store " + path_ +
                       " is damaged: " + (check.empty() ? std::string("no check result") : check.front()));

    const int appId = std::stoi(column("PRAGMA application_id", "reading the application id").at(0));
    // The underscore is a LIKE wildcard, hence the escape. Sorting by name lets the result be
    // compared directly with the fixed list {"meta", "prefs"} below.
    const std::vector<std::string> tables = column(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY name",
        "listing tables");
    if (tables.empty() && appId == 0) {
        createSchema();
        return;
    }
    auto joined = [&] {
        std::string s;
        for (const std::string& t : tables)
            s += (s.empty() ? "" : ", ") + t;
        return s.empty() ? std::string("none") : s;
    };
    if (appId != kApplicationId)
        throw Unusable("preferences store " + path_ +
                       " is not a preferences store: it is a SQLite database " +
                       "of another application (application id " + std::to_string(appId) +
                       ", tables: " + joined() + ")");
    // The match is exact, so an additional table is refused just like a missing one.
    if (tables != std::vector<std::string>{"meta", "prefs"})
        throw Unusable("preferences store " + path_ + " is not a preferences store: unexpected tables (" +
                       joined() + ")");
    const std::vector<std::string> format =
        column("SELECT value FROM meta WHERE name = 'format'", "reading the format row");
    if (format.size() != 1 || format.front() != kFormatName)
        throw Unusable("preferences store " + path_ + " is not a preferences store: meta row 'format' is " +
                       (format.empty() ? std::string("missing") : "'" + format.front() + "'"));
    const std::vector<std::string> version =
        column("SELECT value FROM meta WHERE name = 'version'", "reading the version row");
    // Zero stands for a missing or non-numeric row. "abc" makes stoi throw and ends as 0, reported
    // as damage; "1" passes; "2" exceeds kFormatVersion and is reported as newer.
    int v = 0;
    try {
        v = version.size() == 1 ? std::stoi(version.front()) : 0;
    } catch (const std::exception&) {
        v = 0;
    }
    if (v <= 0)
        throw Unusable("preferences store " + path_ + " is damaged: meta row 'version' is unreadable");
    if (v > kFormatVersion)
        throw std::runtime_error("preferences store " + path_ +
                                 " was written by a newer version of the game " + "(format " +
                                 std::to_string(v) + ", this build reads up to " +
                                 std::to_string(kFormatVersion) + "); it was left untouched");
}

// One transaction covers tables, meta rows and application id, so an interrupted creation leaves
// the file empty and the next open simply creates the schema again.
void PrefsDatabase::createSchema() {
    exec("BEGIN IMMEDIATE", "starting the schema transaction");
    try {
        exec(kSchema, "creating the schema");
        exec("COMMIT", "committing the schema");
    } catch (...) {
        // After some errors SQLite has already rolled back by itself, and autocommit is on again.
        // The rollback bypasses exec() so that its own failure cannot replace the exception being
        // rethrown.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A row is accepted only if its type column and the storage class of its value agree. One bad row
// rejects the whole load, so callers never receive a partial list.
std::vector<std::pair<std::string, PrefValue>> PrefsDatabase::loadAll() {
    Statement stmt = prepare("SELECT key, type, value FROM prefs");
    std::vector<std::pair<std::string, PrefValue>> out;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = stmt.get();
        // The length comes from column_bytes, so a key with an embedded zero byte is kept whole.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
        const int type = sqlite3_column_int(s, 1);
        const int storage = sqlite3_column_type(s, 2);
        if (type == static_cast<int>(PrefType::Int) && storage == SQLITE_INTEGER) {
            const sqlite3_int64 i = sqlite3_column_int64(s, 2);
            // An integer outside 32 bits, such as 2147483648, is not truncated: it falls through
            // to the throw below.
            if (i >= std::numeric_limits<std::int32_t>::min() &&
                i <= std::numeric_limits<std::int32_t>::max()) {
                out.emplace_back(std::move(key), PrefValue(static_cast<std::int32_t>(i)));
                continue;
            }
        } else if (type == static_cast<int>(PrefType::Float) &&
                   (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
            // SQLite cannot hold a NaN and stores NULL instead.
            const float f = storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(sqlite3_column_double(s, 2));
            out.emplace_back(std::move(key), PrefValue(f));
            continue;
        } else if (type == static_cast<int>(PrefType::String) && storage == SQLITE_TEXT) {
            std::string text(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                             sqlite3_column_bytes(s, 2));
            out.emplace_back(std::move(key), PrefValue(std::move(text)));
            continue;
        }
        // Each branch that moves key away continues the loop, so key is still intact for this
        // message.
        throw Unusable("preferences store " + path_ + " is damaged: key '" + key + "' has type " +
                       std::to_string(type) + " with a value of SQLite storage class " +
                       std::to_string(storage));
    }
    if (rc != SQLITE_DONE) fail(rc, "reading the stored keys");
    return out;
}

// Must run inside the transaction opened by apply(). The clear goes first, so keys set in the same
// batch survive it. An empty optional means the key is deleted.
void PrefsDatabase::applyChanges(const PrefBatch& batch) {
    if (batch.clearAll) step(clear_.get(), "deleting every key");
    for (const auto& [key, value] : batch.changes) {
        sqlite3_stmt* s = value ? upsert_.get() : erase_.get();
        // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because the
        // batch outlives step(), which clears the bindings.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(s, 2, static_cast<int>(typeOf(*value)));
            if (const auto* i = std::get_if<std::int32_t>(&*value)) {
                sqlite3_bind_int(s, 3, *i);
            } else if (const auto* f = std::get_if<float>(&*value)) {
                // NULL is the form loadAll turns back into NaN. Other floats widen to double
                // exactly and narrow back to the same value.
                if (std::isnan(*f))
                    sqlite3_bind_null(s, 3);
                else
                    sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        step(s, (value ? "writing key '" : "deleting key '") + key + "'");
    }
}

void PrefsDatabase::apply(const PrefBatch& batch) {
    if (batch.durable != synchronousFull_) {
        exec(batch.durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL",
             "setting durability");
        synchronousFull_ = batch.durable;
    }
    // IMMEDIATE takes the write lock now, so a competing writer shows up here before any change is
    // made.
    exec("BEGIN IMMEDIATE", "starting a commit");
    try {
        applyChanges(batch);
        exec("COMMIT", "committing");
    } catch (...) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
        // batch is const and stays whole, so the caller can submit it again.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// VACUUM INTO reads one consistent snapshot, including commits still in the log. It cannot run
// inside an open transaction.
void PrefsDatabase::copyTo(const std::string& target) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) fail(rc, "preparing the copy");
    // The old target is gone even if the copy then fails, so a caller who needs the previous file
    // should pass a temporary name. A failed removal is not checked here.
    std::remove(target.c_str()); // VACUUM INTO will not overwrite
    sqlite3_bind_text(raw, 1, target.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(raw);
    if (rc != SQLITE_DONE) fail(rc, "copying the store to " + target);
}

// The passive mode copies what it can without waiting for readers. The truncating mode needs
// readers out of the way and can fail as busy. Without a WAL the call succeeds and does nothing.
void PrefsDatabase::checkpoint(bool truncate) {
    const int rc = sqlite3_wal_checkpoint_v2(
        db_, nullptr, truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc, "checkpointing the journal");
}

} // namespace triada
