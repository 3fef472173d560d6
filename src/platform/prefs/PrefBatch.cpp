/*
 * Merges two consecutive batches so that applying the result once has the same effect as applying
 * both in order.
 */
#include "platform/prefs/PrefBatch.h"

#include <unordered_map>

namespace triada {

void PrefBatch::absorb(PrefBatch&& later) {
    const bool keepDurable = durable || later.durable;
    if (later.clearAll) {
        *this = std::move(later);
        durable = keepDurable;
        return;
    }
    durable = keepDurable;
    // Maps a key to its position in changes, so {a=1} followed by {a=2} leaves one entry, a=2.
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i)
        index.emplace(changes[i].first, i);
    for (auto& change : later.changes) {
        auto it = index.find(change.first);
        if (it != index.end())
            changes[it->second].second = std::move(change.second);
        else
            changes.push_back(std::move(change));
    }
}

} // namespace triada
