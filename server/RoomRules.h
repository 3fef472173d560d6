#pragma once

#include "server/ArenaCatalog.h"
#include "server/rules/HitLimits.h"

#include <string>

namespace triada::server {

// What a room server allows; the command line sets them.
struct RoomRules {
    std::string version = "2";
    double playerTtl = 30;       // seconds an inactive member keeps its place
    double messageRate = 60;     // messages a second per connection, on average
    double messageBurst = 120;
    int maxObjectsPerActor = 16;
    int malformedBeforeClose = 20;
    // The longest a room's states wait for a member that has not sent its state of the tick.
    double bundleWait = 0.004;
    // A connection that has not said Hello by then is let go.
    double helloWithin = 2.0;
    // Seconds in a row a connection may go over its message rate before it is closed.
    int floodSecondsBeforeClose = 3;
    // The connection table, and how many of its places one address may hold (0: no limit).
    int maxConnections = 4000;
    int connectionsPerAddress = 32;
    ArenaCatalog catalog = ArenaCatalog::builtIn();
    HitLimits hits = HitLimits::arena();
};

} // namespace triada::server
