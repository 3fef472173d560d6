#pragma once

#include "platform/prefs/PrefValue.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace triada {

// The changes of one commit: what the store looked like at the end of a frame, relative
// to the previous commit. Applied as one transaction so the file never holds half a frame.
struct PrefBatch {
    // Wipe every stored key before applying the changes.
    bool clearAll = false;
    // Flush to stable storage (pause, focus loss, quit), not just to the OS.
    bool durable = false;
    // One entry per key; an empty value deletes the key.
    std::vector<std::pair<std::string, std::optional<PrefValue>>> changes;

    bool empty() const { return !clearAll && changes.empty(); }

    // Folds a later batch into this one; the result takes the store to the later batch's end state.
    void absorb(PrefBatch&& later);
};

} // namespace triada
