#pragma once

#include "server/Outbox.h"
#include "server/RateLimiter.h"
#include "server/Room.h"
#include "server/rules/HitLimits.h"

#include <map>

namespace triada::server {

// Whether a member's hit goes on to the victim's owner: no stronger than the strongest blow a
// hero has, no quicker than a hero attacks, and only at a victim in a scene where the attacker
// has an object of its own.
class HitPolicy {
public:
    enum class Verdict { Pass, Negative, TooStrong, TooQuick, OtherScene };

    explicit HitPolicy(HitLimits limits) : limits_(limits) {}

    Verdict judge(ClientId attacker, int attackerActor, const Room& room, const Room::Object& target, int damage,
                  double now);
    void forget(ClientId attacker) { rates_.erase(attacker); }
    const HitLimits& limits() const { return limits_; }

private:
    HitLimits limits_;
    std::map<ClientId, RateLimiter> rates_;
};

} // namespace triada::server
