#pragma once

#include <cstdint>

namespace triada::server {

// Counters of what the server refused or dropped, for the log and the tests.
struct ServerStats {
    uint64_t received = 0;
    uint64_t relayedStates = 0;
    uint64_t bundles = 0;         // state bundles flushed, each to every other member
    uint64_t malformed = 0;       // failed the verifier
    uint64_t oversized = 0;       // over the message size, or refused by the transport for its size
    uint64_t rateLimited = 0;
    uint64_t foreignStates = 0;   // a state for an object the sender does not own
    uint64_t outOfRoom = 0;       // room traffic from a client in no room
    uint64_t refusedVersions = 0;
    uint64_t refusedOperations = 0;
    uint64_t noBaseline = 0;      // a state written against a frame the server no longer holds
    uint64_t statesLeftOut = 0;   // did not fit in a member's bundle (the next state replaces it)
    uint64_t refusedHits = 0;     // stronger, quicker or farther than a hero can strike
    uint64_t silentClosed = 0;    // said no Hello in time
    uint64_t floodClosed = 0;
};

} // namespace triada::server
