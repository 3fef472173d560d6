#pragma once

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace triada {

class Behaviour;

// Resumes waiting routines once per frame. A routine ends when it returns, when it is
// stopped, or when its behaviour is removed or its object deactivated.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineId start(Behaviour& owner, Routine routine, double now);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);
    void run(double now);
    size_t running() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Behaviour* owner;
        std::weak_ptr<Liveness> life;
        Routine::Handle handle;
        bool stopped = false; // destroyed at the next prune, never from inside its own resume
    };
    // Resumes one routine; false once it is finished.
    bool step(Entry& e, double now);
    void prune();
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId next_ = 1;
};

} // namespace triada
