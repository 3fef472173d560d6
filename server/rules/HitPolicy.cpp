/*
 * Judges a hit by its damage, then by shared scene, then by the attacker's rate, and returns the
 * first failure. The rate comes last, so a hit turned down earlier never reaches the attacker's
 * limiter.
 */
#include "server/rules/HitPolicy.h"

#include <algorithm>

namespace triada::server {

HitPolicy::Verdict HitPolicy::judge(ClientId attacker, int attackerActor, const Room& room, const Room::Object& target,
                                    int damage, double now) {
    if (damage < 0) return Verdict::Negative;
    if (damage > limits_.strongest) return Verdict::TooStrong;
    bool sameScene = std::any_of(room.objects.begin(), room.objects.end(), [&](const auto& kv) {
        return kv.second.owner == attackerActor && kv.second.scene == target.scene;
    });
    if (!sameScene) return Verdict::OtherScene;
    // The limiter is made at the attacker's first hit to get this far and kept until forget.
    auto it = rates_.try_emplace(attacker, limits_.perSecond, limits_.burst).first;
    return it->second.allow(now) ? Verdict::Pass : Verdict::TooQuick;
}

} // namespace triada::server
