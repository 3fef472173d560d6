#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace triada {

class Component;

// Named timers: calls due at a scaled time, once or repeating. A call whose owner has been
// removed (or is being removed this frame) is dropped.
class TimerQueue {
public:
    void schedule(Component& owner, double due, double period, std::function<void()> call);
    // Runs every call due at or before `now`, in due order, then arming order.
    void run(double now);
    void cancel(const Component& owner);
    size_t pending() const { return heap_.size(); }
    void clear();

private:
    struct Entry {
        double due;
        uint64_t seq;
        double period;
        Component* owner;
        std::weak_ptr<Liveness> life;
        std::shared_ptr<std::function<void()>> call;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, Later> heap_;
    uint64_t seq_ = 0;
};

} // namespace triada
