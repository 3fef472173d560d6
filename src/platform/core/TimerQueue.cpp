#include "platform/core/TimerQueue.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace triada {

namespace {
// Frame times are sums of floats; a call due within this margin counts as due.
constexpr double kDueSlack = 1e-6;

bool ownerGone(const std::weak_ptr<Liveness>& life, Component* owner) {
    auto l = life.lock();
    return !l || !l->alive || owner->gameObject().pendingRemoval();
}
} // namespace

void TimerQueue::schedule(Component& owner, double due, double period, std::function<void()> call) {
    heap_.push(Entry{due, seq_++, period, &owner, owner.liveness(),
                     std::make_shared<std::function<void()>>(std::move(call))});
}

void TimerQueue::run(double now) {
    // A repeating call with a tiny period could otherwise catch up forever.
    int budget = 100000;
    while (!heap_.empty() && heap_.top().due <= now + kDueSlack && budget-- > 0) {
        Entry e = heap_.top();
        heap_.pop();
        if (ownerGone(e.life, e.owner)) continue;
        (*e.call)();
        if (e.period > 0 && !ownerGone(e.life, e.owner)) {
            e.due += e.period;
            e.seq = seq_++;
            heap_.push(std::move(e));
        }
    }
}

void TimerQueue::cancel(const Component& owner) {
    std::vector<Entry> keep;
    while (!heap_.empty()) {
        if (heap_.top().owner != &owner) keep.push_back(heap_.top());
        heap_.pop();
    }
    for (auto& e : keep) heap_.push(std::move(e));
}

void TimerQueue::clear() { heap_ = {}; }

} // namespace triada
