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
    for (size_t i = 0; i < m.delayBuckets.size(); ++i) m.delayBuckets[i] = t.bucket(i);
    m.delaySum = t.delaySum();
    m.kernelDrops = server.kernelDrops();
    m.receiveBuffer = server.receiveBuffer();
    m.transports.push_back({"enet", m.connections, m.messagesIn, m.bytesIn, m.messagesOut, m.bytesOut, 0});
    return m;
}

void MetricsSnapshot::addTransport(const std::string& name, size_t count, const TrafficMeter& t, uint64_t leftOut) {
    Transport one{name, static_cast<int>(count), t.messagesIn(), t.bytesIn(), t.messagesOut(), t.bytesOut(), leftOut};
    connections += one.connections;
    messagesIn += one.messagesIn;
    bytesIn += one.bytesIn;
    messagesOut += one.messagesOut;
    bytesOut += one.bytesOut;
    transports.push_back(std::move(one));
}

} // namespace triada::server
