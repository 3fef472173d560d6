#pragma once

#include "platform/prefs/PrefBatch.h"
#include "platform/prefs/PrefValue.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace triada {

// The store's SQLite file. Opened and checked on the main thread, then owned and used only
// by the writer thread.
class PrefsDatabase {
public:
    // The file exists but is damaged or is not a preferences store.
    class Unusable : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Why a write failed, for what the player is told.
    enum class Cause { Other, DiskFull, NoPermission };
    class WriteFailed : public std::runtime_error {
    public:
        WriteFailed(const std::string& what, Cause cause) : std::runtime_error(what), cause(cause) {}
        Cause cause;
    };

    // Who else may read the file while it is open. Shared keeps SQLite's shared-memory index
    // beside the file (the game: other programs may read along). Exclusive keeps the index in
    // memory, so a one-shot tool can read a store even where that file cannot be made (a full
    // disk, a leftover one of a crashed game).
    enum class Sharing { Shared, Exclusive };

    // Opens the store at path, creating the schema in a new or empty file. Throws Unusable
    // for a file that cannot be a store; WriteFailed (NoPermission) for a store that cannot be
    // written; std::runtime_error for anything else (a file written by a newer version).
    static std::unique_ptr<PrefsDatabase> open(const std::string& path, Sharing sharing = Sharing::Shared);
    // Writes a consistent copy of the whole store to `target` (replaced when it exists).
    void copyTo(const std::string& target);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    const std::string& path() const { return path_; }

    // Every stored entry; throws Unusable when a row does not decode.
    std::vector<std::pair<std::string, PrefValue>> loadAll();
    // One transaction; on failure it is rolled back and the error is thrown.
    void apply(const PrefBatch& batch);
    // Copies the write-ahead log into the main file; truncate also empties the log.
    void checkpoint(bool truncate);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(std::string path);
    [[noreturn]] void fail(int rc, const std::string& doing) const;
    void exec(const char* sql, const std::string& doing);
    Statement prepare(const char* sql);
    std::vector<std::string> column(const char* sql, const std::string& doing);
    void checkOrCreateSchema();
    void createSchema();
    void applyChanges(const PrefBatch& batch);
    void step(sqlite3_stmt* stmt, const std::string& doing);

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement upsert_, erase_, clear_;
    bool synchronousFull_ = false;
};

} // namespace triada
