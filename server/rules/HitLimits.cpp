/*
 * Builds the arena's hit limits from the blow tables, counting as possible victims everyone in a
 * full room but the attacker.
 */
#include "server/rules/HitLimits.h"

#include "arena/ArenaBlows.h"
#include "platform/net/protocol/Wire.h"

namespace triada::server {

HitLimits HitLimits::arena() {
    constexpr int others = wire::kMaxPlayers - 1;
    return {ArenaBlows::strongest(), ArenaBlows::perSecond(others), ArenaBlows::burst(others)};
}

} // namespace triada::server
