#pragma once

// Private to the physics library.

#include "platform/core/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace triada {

class Collider2D;

struct TriggerEvent {
    enum class Kind { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    uint64_t pair = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    std::shared_ptr<Liveness> aLife, bLife;
};

// Remembers which trigger pairs touched on the last step and turns each step's overlaps into
// enter, stay and exit events, ordered by when each pair first met.
class TriggerTracker {
public:
    using Overlap = std::pair<Collider2D*, Collider2D*>;

    // `touching`: this step's overlapping pairs, each with the earlier-created collider first.
    std::vector<TriggerEvent> update(const std::vector<Overlap>& touching);
    // The collider goes away: exits for every pair it was part of.
    std::vector<TriggerEvent> drop(const Collider2D& collider);
    // Pairs are dropped silently (the whole world is going away).
    void clear();

    bool touching(uint64_t pair) const { return pairs_.count(pair) != 0; }
    // The pairs touching now, earlier-created collider first.
    std::vector<Overlap> current() const;
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        Collider2D* a;
        Collider2D* b;
    };
    using Key = std::pair<uint64_t, uint64_t>;
    static Key keyOf(const Collider2D& a, const Collider2D& b);
    static TriggerEvent event(TriggerEvent::Kind kind, uint64_t serial, const Pair& p);

    std::map<uint64_t, Pair> pairs_; // by the serial of the pair's first meeting
    std::map<Key, uint64_t> serialOf_;
    uint64_t nextSerial_ = 1;
};

} // namespace triada
