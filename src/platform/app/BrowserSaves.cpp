#ifdef __EMSCRIPTEN__
#include "platform/app/BrowserSaves.h"

#include "platform/prefs/SqlitePreferencesStore.h"

#include <emscripten.h>
#include <filesystem>
#include <functional>

namespace triada {

namespace fs = std::filesystem;

BrowserSaves::BrowserSaves(SqlitePreferencesStore& store)
    : store_(store), folder_(fs::path(store.path()).parent_path().string()) {
    synced_ = folderStamp();
}

// Names, sizes and write times of the folder's files folded into one number: any write shows.
std::uint64_t BrowserSaves::folderStamp() const {
    std::uint64_t stamp = 1469598103934665603ull;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_, ec)) {
        std::error_code ignored;
        auto size = e.is_regular_file(ignored) ? e.file_size(ignored) : 0;
        auto time = e.last_write_time(ignored).time_since_epoch().count();
        for (std::uint64_t part : {std::uint64_t(std::hash<std::string>{}(e.path().filename().string())),
                                   std::uint64_t(size), std::uint64_t(time)})
            stamp = (stamp ^ part) * 1099511628211ull;
    }
    return stamp;
}

void BrowserSaves::sync() {
    // The page's helper (web/saves.js) runs FS.syncfs and queues one more run if one is going.
    EM_ASM({ if (Module.triadaSyncSaves) Module.triadaSyncSaves(); });
}

void BrowserSaves::afterFrame(double now) {
    if (now < nextCheck_) return;
    nextCheck_ = now + kCheckInterval;
    std::uint64_t stamp = folderStamp();
    if (stamp == synced_) return;
    synced_ = stamp;
    sync();
}

void BrowserSaves::flushNow() {
    store_.commitNow();
    synced_ = folderStamp();
    sync();
}

} // namespace triada
#endif
