/*
 * Builds the message for a store whose lock is taken, naming the store and its lock file, and
 * keeps the path for callers.
 */
#include "platform/prefs/StoreLockedError.h"

namespace triada {

StoreLockedError::StoreLockedError(const std::string& storePath)
    : std::runtime_error("preferences store " + storePath +
                         " is already open in another running instance (lock " + storePath +
                         ".lock is held); close the other instance first"),
      storePath_(storePath) {}

} // namespace triada
