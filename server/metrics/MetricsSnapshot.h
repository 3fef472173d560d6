#pragma once

#include "server/ServerStats.h"
#include "server/metrics/TrafficMeter.h"

#include <array>
#include <cstdint>
#include <optional>

namespace triada::server {

class EnetServer;

// The server's figures at one moment, taken on its own thread and handed to the metrics
// endpoint, which reads nothing of the server itself.
struct MetricsSnapshot {
    int connections = 0;
    int players = 0;         // active members of rooms
    int rooms = 0;
    ServerStats stats;
    uint64_t messagesIn = 0, bytesIn = 0, messagesOut = 0, bytesOut = 0;
    std::array<uint64_t, TrafficMeter::kDelayBounds.size() + 1> delayBuckets{};
    double delaySum = 0;
    uint64_t kernelDrops = 0;   // datagrams the system dropped on the server's socket
    int receiveBuffer = 0;      // the socket's receive buffer as the system counts it
    // The fleet as the directory sees it; none when the server runs alone.
    struct Fleet {
        int servers = 0;
        long long players = 0;
        long long rooms = 0;
        bool directoryReachable = false;
    };
    std::optional<Fleet> fleet;

    static MetricsSnapshot of(const EnetServer& server);
};

} // namespace triada::server
