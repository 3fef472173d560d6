/*
 * Copies the figures of the ENet server, its room logic and its traffic meter into a plain struct,
 * which another thread can then read without touching the server.
 */
#include "server/metrics/MetricsSnapshot.h"

#include "server/EnetServer.h"

namespace triada::server {

MetricsSnapshot MetricsSnapshot::of(const EnetServer& server) {
    MetricsSnapshot m;
    const RoomLogic& logic = server.logic();
    m.connections = static_cast<int>(server.connectionCount());
    m.rooms = static_cast<int>(logic.rooms().size());
    for (const auto& [name, room] : logic.rooms()) m.players += room.activeCount();
    m.stats = logic.stats();
    const TrafficMeter& t = server.meter();
    m.messagesIn = t.messagesIn();
    m.bytesIn = t.bytesIn();
    m.messagesOut = t.messagesOut();
    m.bytesOut = t.bytesOut();
    // There is one bucket more than there are bounds; the last one holds the delays above the
    // greatest bound.
    for (size_t i = 0; i < m.delayBuckets.size(); ++i) m.delayBuckets[i] = t.bucket(i);
    m.delaySum = t.delaySum();
    m.kernelDrops = server.kernelDrops();
    m.receiveBuffer = server.receiveBuffer();
    return m;
}

} // namespace triada::server
