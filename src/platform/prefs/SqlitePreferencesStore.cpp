/*
 * Serves preferences from a table in memory and passes its changes in batches to a PrefsWriter.
 * open() takes the file lock, loads the database, falls back to the last good copy or a fresh
 * store if the file is unusable, and hands the connection to the writer. Edits touch only the
 * table; endFrame() and commitNow() submit what has gathered there. close() submits the rest,
 * stops the writer, renews the good copy in shared mode and then releases the lock.
 */
#include "platform/prefs/SqlitePreferencesStore.h"

#include "platform/prefs/AsideName.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsWriter.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace triada {

namespace fs = std::filesystem;

namespace {

// The stamp is local time, 8 date digits, a hyphen and 6 time digits, so its 15 characters fit the
// buffer. Two calls within one second build the same stamp.
std::string asideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return AsideName::unused(path + ".damaged-" + stamp);
}

// Renews the last good copy: written beside it first, so a failed copy leaves the old one whole.
void keepLastGood(PrefsDatabase& db, const std::string& path) {
    const std::string target = SqlitePreferencesStore::lastGoodPath(path);
    const std::string temp = target + ".tmp";
    // Failures are only logged, so neither opening nor closing the store fails because the copy
    // could not be renewed.
    try {
        db.copyTo(temp);
        // Both names are in the same folder, so the rename replaces the old copy in one step.
        fs::rename(temp, target);
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        std::cerr << "preferences store " << path << ": could not renew the last good copy: " << e.what() << "\n";
    }
}

// Keeps the unusable file (and its log) for inspection instead of deleting anything.
std::string moveAside(const std::string& path) {
    // The database must be closed before this runs. If the main file cannot be renamed, the
    // exception ends the recovery before anything is written in its place.
    const std::string aside = asideName(path);
    fs::rename(path, aside);
    std::error_code ignored;
    // SQLite finds a log by the name of its database, so the log moves under the matching new
    // name. The -shm file is only an index that can be rebuilt from the log, so it is deleted.
    if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal", ignored);
    fs::remove(path + "-shm", ignored);
    return aside;
}

} // namespace

// Minus infinity makes the elapsed time infinite on the first frame, so the first change is not
// held back by the interval.
SqlitePreferencesStore::SqlitePreferencesStore(std::string path, std::unique_ptr<StoreFileLock> lock)
    : path_(std::move(path)), lock_(std::move(lock)), lastCommitAt_(-std::numeric_limits<double>::infinity()),
      lastFrameAt_(0) {}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::open(const std::string& path,
                                                                     PrefsDatabase::Sharing sharing) {
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec)
            throw std::runtime_error("preferences store " + path + ": cannot create folder " +
                                     parent.string() + ": " + ec.message());
    }
    // Lock before looking at the file: a running instance's store must never be moved aside.
    auto lock = std::make_unique<StoreFileLock>(path);
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(path, std::move(lock)));
    store->sharing_ = sharing;

    std::unique_ptr<PrefsDatabase> db;
    std::vector<std::pair<std::string, PrefValue>> entries;
    // Only Unusable starts the recovery. A store that cannot be written or comes from a newer
    // version throws to the caller and stays where it is.
    try {
        db = PrefsDatabase::open(path, sharing);
        entries = db->loadAll();
        // Runs after loadAll, so a file with rows that do not decode never replaces the good copy.
        // Exclusive use leaves that copy alone.
        if (sharing == PrefsDatabase::Sharing::Shared) keepLastGood(*db, path);
    } catch (const PrefsDatabase::Unusable& e) {
        // When loadAll threw, the connection is still open and has to close before its file is
        // renamed.
        db.reset();
        const std::string aside = moveAside(path);
        store->openReport_ = std::string(e.what()) + "; moved it to " + aside;
        entries.clear();
        std::error_code ec;
        const std::string good = lastGoodPath(path);
        // The good copy is duplicated rather than moved, so it still exists if this store is
        // damaged again.
        if (fs::is_regular_file(good, ec) && fs::copy_file(good, path, ec)) {
            try {
                db = PrefsDatabase::open(path, sharing);
                entries = db->loadAll();
                store->opened_ = Opened::Restored;
                store->openReport_ += " and restored the last good copy " + good;
            } catch (const PrefsDatabase::Unusable&) {
                // The copy is unusable as well. It is removed from path so that the open below
                // finds no file and creates a new schema.
                db.reset();
                entries.clear();
                fs::remove(path, ec);
            }
        }
        if (!db) {
            store->opened_ = Opened::StartedOver;
            store->openReport_ += " and started a fresh store";
            db = PrefsDatabase::open(path, sharing);
        }
        std::cerr << store->openReport_ << "\n";
    }
    for (auto& [key, value] : entries)
        store->table_.load(std::move(key), std::move(value));
    // From here on the connection belongs to the writer, which may use it on its own thread, so
    // the store reaches the file only through writer_.
    store->writer_ = std::make_unique<PrefsWriter>(std::move(db));
    return store;
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    close();
}

void SqlitePreferencesStore::requireOpen(const std::string& key, const char* action) const {
    if (closed_)
        throw std::logic_error("preferences store " + path_ + " is closed; refused to " + action + " key '" +
                               key + "'");
}

// Changes only the table; the value reaches the disk with a later endFrame(), commitNow() or
// close().
void SqlitePreferencesStore::put(const std::string& key, PrefValue&& value) {
    requireOpen(key, "write");
    table_.put(key, std::move(value));
}

void SqlitePreferencesStore::deleteKey(const std::string& key) {
    requireOpen(key, "delete");
    table_.erase(key);
}

void SqlitePreferencesStore::deleteAll() {
    // The "*" only fills the key's place in the error message.
    requireOpen("*", "delete");
    table_.clear();
}

void SqlitePreferencesStore::submit(bool durable) {
    PrefBatch batch = table_.takeChanges();
    batch.durable = durable;
    writer_->submit(std::move(batch));
    // Uses the time of the last frame, as no clock is read here. A commitNow() therefore also
    // restarts the interval that endFrame() measures.
    lastCommitAt_ = lastFrameAt_;
}

// Times must come from one steadily rising clock. If the last commit was at 10.0, a change made
// before 10.0 + kCommitInterval stays in the table, and the first frame at or after that moment
// submits it with anything added since.
void SqlitePreferencesStore::endFrame(double realSeconds) {
    lastFrameAt_ = realSeconds;
    if (closed_ || !table_.hasChanges()) return;
    // An isolated change goes out at once; a stream of changes at most every kCommitInterval.
    if (realSeconds - lastCommitAt_ >= kCommitInterval) submit(false);
}

// Skips the interval and asks for a durable batch, which apply() writes with full synchronization.
void SqlitePreferencesStore::commitNow() {
    if (closed_ || !table_.hasChanges()) return;
    submit(true);
}

void SqlitePreferencesStore::close() {
    // writer_ is null when open() threw before creating it. Setting closed_ first makes the
    // destructor's later call a no-op, while submit() still works because it does not check the
    // flag.
    if (closed_ || !writer_) return;
    closed_ = true;
    if (table_.hasChanges()) submit(true);
    if (!writer_->stop(std::chrono::seconds(2))) {
        lostChanges_ = true;
        std::cerr << "preferences store " << path_
                  << ": closed with unsaved changes: " << writer_->lastError() << "\n";
    } else if (sharing_ == PrefsDatabase::Sharing::Shared) {
        // The file as this run left it, checked, becomes the copy a later damage falls back to.
        try {
            // stop() has closed the writer's connection, so the file is opened anew. That repeats
            // the integrity check, and a damaged file throws here before it can replace the good
            // copy.
            auto db = PrefsDatabase::open(path_);
            keepLastGood(*db, path_);
        } catch (const std::exception& e) {
            std::cerr << "preferences store " << path_ << ": could not renew the last good copy: " << e.what() << "\n";
        }
    }
    // Held until the copy is finished, so another instance cannot take the store while its files
    // are still in use.
    lock_->release();
}

// close() stops the writer but keeps the object, so these getters still answer afterwards.
std::uint64_t SqlitePreferencesStore::commitCount() const {
    return writer_->commitCount();
}
std::uint64_t SqlitePreferencesStore::checkpointCount() const {
    return writer_->checkpointCount();
}
std::string SqlitePreferencesStore::lastWriteError() const {
    return writer_->lastError();
}
bool SqlitePreferencesStore::writeFailing() const {
    return writer_->failing();
}
PrefsDatabase::Cause SqlitePreferencesStore::writeFailureCause() const {
    return writer_->lastCause();
}

// Covers submitted batches only; changes still in the table are not waited for.
bool SqlitePreferencesStore::waitUntilWritten(std::chrono::milliseconds timeout) {
    return writer_->waitUntilWritten(timeout);
}

} // namespace triada
