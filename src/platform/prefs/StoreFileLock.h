#pragma once

#include <string>

namespace triada {

// Exclusive advisory lock on "<store>.lock", held for as long as the object lives. The
// kernel drops it when the process dies, so a crashed game never leaves the store locked.
class StoreFileLock {
public:
    // Throws StoreLockedError when another open file holds the lock.
    explicit StoreFileLock(const std::string& storePath);
    ~StoreFileLock();
    StoreFileLock(const StoreFileLock&) = delete;
    StoreFileLock& operator=(const StoreFileLock&) = delete;

    void release();

private:
    int fd_ = -1;
};

} // namespace triada
