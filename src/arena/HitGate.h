#pragma once

#include <map>

namespace triada {

// The owner's own check of the hits other players send to its hero: none stronger than the
// strongest blow an arena hero has, none quicker than one attacker can strike. The room server
// checks the same; a server that let one through does not get to kill with it.
class HitGate {
public:
    HitGate();

    // Whether a hit of `damage` from `fromActor` at `now` (seconds) is one a hero could deal.
    bool allows(int damage, int fromActor, double now);

private:
    struct Bucket {
        double tokens = 0;
        double last = 0;
    };
    int strongest_;
    double perSecond_;
    double burst_;
    std::map<int, Bucket> attackers_;
};

} // namespace triada
