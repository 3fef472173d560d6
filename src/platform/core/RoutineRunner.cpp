/*
 * Drives coroutines from wait to wait: start runs a new one to its first suspension, run resumes
 * those that are due, and prune frees the ended ones. Stopping only raises a flag, so a routine
 * may stop itself while being resumed; its frame stays intact until run reaches prune.
 */
#include "platform/core/RoutineRunner.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace triada {

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

bool RoutineRunner::step(Entry& e, double now) {
    auto& p = e.handle.promise();
    // With seconds(0.5) awaited at now = 2.0, waitUntil becomes 2.5 and the first run at about
    // 2.499999 or later resumes it.
    if (now + 1e-6 < p.waitUntil) return true;
    e.owner->engine().world().guarded(*e.owner, "routine", [&] {
        e.handle.resume();
        // Rethrown inside guarded so the error is reported under the owner; the coroutine is then
        // done and step returns false.
        if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    });
    if (e.stopped || e.handle.done()) return false;
    if (p.waitSeconds) {
        p.waitUntil = now + p.secondsToWait;
        p.waitSeconds = false;
    }
    return true;
}

RoutineId RoutineRunner::start(Behaviour& owner, Routine routine, double now) {
    auto e = std::make_unique<Entry>(Entry{next_++, &owner, owner.liveness(), routine.release()});
    RoutineId id = e->id;
    if (!e->handle) return 0;
    // The entry lives on the heap, so this reference survives entries_ growing when the routine
    // starts others.
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    // The routine runs at once up to its first wait, as a caller expects.
    if (!step(ref, now)) ref.stopped = true;
    return id;
}

void RoutineRunner::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
}

void RoutineRunner::stopAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner) e->stopped = true;
}

void RoutineRunner::run(double now) {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        // Checked before owner is dereferenced, since a dead owner may already be freed.
        auto life = e.life.lock();
        bool gone = !life || !life->alive || e.owner->gameObject().pendingRemoval() ||
                    !e.owner->gameObject().activeInHierarchy();
        if (gone || !step(e, now)) e.stopped = true;
    }
    prune();
}

void RoutineRunner::prune() {
    for (auto& e : entries_)
        if (e->stopped && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->stopped; }),
                   entries_.end());
}

} // namespace triada
