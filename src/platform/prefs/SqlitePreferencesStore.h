#pragma once

#include "platform/prefs/PrefTable.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/StoreFileLock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace triada {

class PrefsWriter;

// The durable store: reads and writes hit an in-memory table; changes reach the SQLite
// file from endFrame in one transaction per commit, written by a background thread.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // Opens or creates the store, creating parent folders. A damaged or foreign file is moved
    // aside (see openReport()). Throws StoreLockedError when another instance has it open,
    // std::runtime_error when the file cannot be used at all.
    static std::unique_ptr<SqlitePreferencesStore> open(
        const std::string& path, PrefsDatabase::Sharing sharing = PrefsDatabase::Sharing::Shared);
    ~SqlitePreferencesStore() override;

    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    bool hasKey(const std::string& key) const override { return table_.contains(key); }
    std::vector<std::string> keys() const override { return table_.keys(); }

    void endFrame(double realSeconds) override;
    void commitNow() override;
    void close() override;

    const std::string& path() const { return path_; }
    // Empty after a clean open; otherwise what happened to the old file, for the app's log.
    const std::string& openReport() const { return openReport_; }
    // What the open found: a good file, or a damaged one moved aside and replaced by the last
    // good copy (kept beside the store, renewed at every clean open) or by a fresh store.
    enum class Opened { Clean, Restored, StartedOver };
    Opened opened() const { return opened_; }
    static std::string lastGoodPath(const std::string& path) { return path + ".last-good"; }
    // Completed disk transactions and checkpoints.
    std::uint64_t commitCount() const;
    std::uint64_t checkpointCount() const;
    // The latest write or checkpoint failure; empty if there never was one.
    std::string lastWriteError() const;
    // True while the latest changes could not be written and are waiting for a retry.
    bool writeFailing() const;
    PrefsDatabase::Cause writeFailureCause() const;
    // After close(): changes were given up on (the disk stayed full, the file unwritable).
    bool lostChanges() const { return lostChanges_; }
    // Blocks until everything handed to the writer is on disk; false on timeout or failure.
    bool waitUntilWritten(std::chrono::milliseconds timeout);

    // Real seconds between two commits while values keep changing.
    static constexpr double kCommitInterval = 0.25;

protected:
    const PrefValue* find(const std::string& key) const override { return table_.find(key); }
    void put(const std::string& key, PrefValue&& value) override;

private:
    SqlitePreferencesStore(std::string path, std::unique_ptr<StoreFileLock> lock);
    void submit(bool durable);
    void requireOpen(const std::string& key, const char* action) const;

    std::string path_;
    std::unique_ptr<StoreFileLock> lock_;
    PrefTable table_{true};
    std::unique_ptr<PrefsWriter> writer_;
    std::string openReport_;
    Opened opened_ = Opened::Clean;
    bool lostChanges_ = false;
    PrefsDatabase::Sharing sharing_ = PrefsDatabase::Sharing::Shared;
    double lastCommitAt_;
    double lastFrameAt_;
    bool closed_ = false;
};

} // namespace triada
