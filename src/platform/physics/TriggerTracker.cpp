/*
 * Compares each step's overlaps with the remembered pairs and reports the differences as events.
 * pairs_ orders pairs by serial and serialOf_ finds them by creation orders, so both must change
 * together. Stored colliders are dereferenced later, so drop() must run while its collider still
 * exists.
 */
#include "platform/physics/TriggerTracker.h"

#include "platform/physics/Collider2D.h"

#include <set>

namespace triada {

TriggerTracker::Key TriggerTracker::keyOf(const Collider2D& a, const Collider2D& b) {
    return {a.creationOrder(), b.creationOrder()};
}

// Carries both liveness handles along with the raw collider pointers.
TriggerEvent TriggerTracker::event(TriggerEvent::Kind kind, uint64_t serial, const Pair& p) {
    return {kind, serial, p.a, p.b, p.a->liveness(), p.b->liveness()};
}

std::vector<TriggerEvent> TriggerTracker::update(const std::vector<Overlap>& touching) {
    std::set<Key> now;
    for (const Overlap& o : touching)
        now.insert(keyOf(*o.first, *o.second));

    // Known pairs come first, in serial order. New ones get higher serials, so the whole list
    // stays sorted by first meeting.
    std::vector<TriggerEvent> out;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Key k = keyOf(*it->second.a, *it->second.b);
        if (now.count(k)) {
            out.push_back(event(TriggerEvent::Kind::Stay, it->first, it->second));
            ++it;
        } else {
            out.push_back(event(TriggerEvent::Kind::Exit, it->first, it->second));
            serialOf_.erase(k);
            it = pairs_.erase(it);
        }
    }
    for (const Overlap& o : touching) {
        Key k = keyOf(*o.first, *o.second);
        // Skips pairs reported as Stay above and repeats within `touching`. A pair that parted and
        // meets again gets a new serial.
        if (serialOf_.count(k)) continue;
        uint64_t serial = nextSerial_++;
        Pair p{o.first, o.second};
        pairs_.emplace(serial, p);
        serialOf_.emplace(k, serial);
        out.push_back(event(TriggerEvent::Kind::Enter, serial, p));
    }
    return out;
}

std::vector<TriggerEvent> TriggerTracker::drop(const Collider2D& collider) {
    std::vector<TriggerEvent> out;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &collider || it->second.b == &collider) {
            out.push_back(event(TriggerEvent::Kind::Exit, it->first, it->second));
            // The key is built before the erase below invalidates the iterator.
            serialOf_.erase(keyOf(*it->second.a, *it->second.b));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

std::vector<TriggerTracker::Overlap> TriggerTracker::current() const {
    std::vector<Overlap> out;
    out.reserve(pairs_.size());
    for (auto& [serial, p] : pairs_)
        out.emplace_back(p.a, p.b);
    return out;
}

void TriggerTracker::clear() {
    pairs_.clear();
    serialOf_.clear();
}

} // namespace triada
