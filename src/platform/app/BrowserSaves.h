#pragma once

#include <cstdint>
#include <string>

namespace triada {

class SqlitePreferencesStore;

// Keeps the page's persistent storage in step with the save folder (the store and the settings
// file beside it live in an IndexedDB-backed folder the page mounted): after anything in the
// folder changed, the folder is synced out; the page's sync runs in the background and folds
// overlapping requests into one.
class BrowserSaves {
public:
    explicit BrowserSaves(SqlitePreferencesStore& store);
    // Called every frame; looks at the folder at most every kCheckInterval real seconds.
    void afterFrame(double now);
    // The page is being hidden or closed: the store writes what it holds, then the folder syncs.
    void flushNow();

    static constexpr double kCheckInterval = 0.1;

private:
    std::uint64_t folderStamp() const;
    void sync();

    SqlitePreferencesStore& store_;
    std::string folder_;
    std::uint64_t synced_ = 0;
    double nextCheck_ = 0;
};

} // namespace triada
