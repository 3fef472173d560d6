/*
 * Judges an incoming hit first by its damage, then by a token bucket kept per sending actor, with
 * limits taken from ArenaBlows.
 */
#include "arena/HitGate.h"

#include "arena/ArenaBlows.h"
#include "arena/Lobby.h"

#include <algorithm>

namespace triada {

namespace {
constexpr int kOtherMembers = Lobby::kMaxPlayers - 1;
}

HitGate::HitGate()
    : strongest_(ArenaBlows::strongest()), perSecond_(ArenaBlows::perSecond(kOtherMembers)),
      burst_(ArenaBlows::burst(kOtherMembers)) {}

bool HitGate::allows(int damage, int fromActor, double now) {
    if (damage < 0 || damage > strongest_) return false;
    auto [it, fresh] = attackers_.try_emplace(fromActor, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) b.tokens = std::min(burst_, b.tokens + (now - b.last) * perSecond_);
    // Stamped on a refusal too: the refill up to now is already in tokens, and an old stamp would
    // add it again.
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

} // namespace triada
