/*
 * Holds a non-blocking exclusive flock on a file beside the store; the lock file itself stays on
 * disk after release.
 */
#include "platform/prefs/StoreFileLock.h"

#include "platform/prefs/StoreLockedError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace triada {

StoreFileLock::StoreFileLock(const std::string& storePath) {
    const std::string lockPath = storePath + ".lock";
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw std::runtime_error("preferences store " + storePath + ": cannot create lock file " + lockPath +
                                 ": " + std::strerror(errno));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here,
        // and errno is saved first because close() may change it.
        const int err = errno;
        ::close(fd_);
        fd_ = -1;
        if (err == EWOULDBLOCK) throw StoreLockedError(storePath);
        throw std::runtime_error("preferences store " + storePath + ": cannot lock " + lockPath + ": " +
                                 std::strerror(err));
    }
}

StoreFileLock::~StoreFileLock() {
    release();
}

void StoreFileLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    // Makes a second call do nothing, such as the destructor's after an explicit release.
    fd_ = -1;
}

} // namespace triada
