/*
 * Turns one metrics snapshot into Prometheus text. `render` passes each figure to a local
 * `Writer`, which puts the help and type lines ahead of a metric's samples and gathers everything
 * in one string. The histogram's separate bucket counts are summed up on the way, since the format
 * wants running totals. CPU time and memory are not part of the snapshot: they are read from the
 * system while the text is being made.
 */
#include "server/metrics/MetricsText.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace triada::server {

namespace {
// Builds the text in call order, so `family` has to come before the samples that belong to it.
// `single` does both for a metric with one unlabelled sample; a labelled metric calls `family`
// once and then `sample` for each label value.
class Writer {
public:
    // Counters such as the CPU seconds grow past six digits: every double keeps all of its own.
    Writer() { out_.precision(std::numeric_limits<double>::max_digits10); }
    void family(const char* name, const char* type, const char* help) {
        out_ << "# HELP " << name << ' ' << help << "\n# TYPE " << name << ' ' << type << '\n';
    }
    // `labels` goes between the braces as it stands, so the caller supplies the quotes and any
    // escaping. Empty labels leave the braces out.
    template <class V> void sample(const std::string& name, V value, const std::string& labels = {}) {
        out_ << name;
        if (!labels.empty()) out_ << '{' << labels << '}';
        out_ << ' ' << value << '\n';
    }
    template <class V> void single(const char* name, const char* type, const char* help, V value) {
        family(name, type, help);
        sample(name, value);
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Seconds and nanoseconds are joined into one figure: 2 s and 500000000 ns give 2.5. The clock
// covers all threads of the process.
double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// The second number in statm is the resident size in pages, so the first is read only to get past
// it. With 4096-byte pages, 2560 of them make 10485760 bytes. If the file cannot be read, both
// stay 0 and so does the result.
long long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
} // namespace

std::string MetricsText::render(const MetricsSnapshot& m) {
    Writer w;
    w.single("triada_connections", "gauge", "Connected clients.", m.connections);
    w.single("triada_players", "gauge", "Active players in rooms.", m.players);
    w.single("triada_rooms", "gauge", "Open rooms on this server.", m.rooms);
    w.single("triada_messages_received_total", "counter", "Messages received.", m.messagesIn);
    w.single("triada_messages_sent_total", "counter", "Messages sent.", m.messagesOut);
    w.single("triada_received_bytes_total", "counter", "Message bytes received (ENet headers not counted).", m.bytesIn);
    w.single("triada_sent_bytes_total", "counter", "Message bytes sent (ENet headers not counted).", m.bytesOut);
    w.single("triada_socket_receive_drops_total", "counter",
             "Datagrams the system dropped on the server's UDP socket, its receive buffer full.", m.kernelDrops);
    w.single("triada_socket_receive_buffer_bytes", "gauge",
             "The UDP socket's receive buffer as the system counts it (with its own overhead).", m.receiveBuffer);
    w.single("triada_states_relayed_total", "counter", "States relayed to the other members of a room.",
             m.stats.relayedStates);

    // One family for all reasons, told apart by label, so a query can sum them or pick one out.
    w.family("triada_dropped_messages_total", "counter", "Messages dropped unread, by reason.");
    w.sample("triada_dropped_messages_total", m.stats.malformed, "reason=\"malformed\"");
    w.sample("triada_dropped_messages_total", m.stats.oversized, "reason=\"oversized\"");
    w.sample("triada_dropped_messages_total", m.stats.rateLimited, "reason=\"rate_limited\"");
    w.sample("triada_dropped_messages_total", m.stats.foreignStates, "reason=\"foreign_state\"");
    w.sample("triada_dropped_messages_total", m.stats.outOfRoom, "reason=\"out_of_room\"");
    w.sample("triada_dropped_messages_total", m.stats.statesLeftOut, "reason=\"bundle_full\"");
    w.sample("triada_dropped_messages_total", m.stats.noBaseline, "reason=\"no_baseline\"");
    w.family("triada_refused_total", "counter", "Requests refused, by reason.");
    w.sample("triada_refused_total", m.stats.refusedVersions, "reason=\"version\"");
    w.sample("triada_refused_total", m.stats.refusedOperations, "reason=\"operation\"");
    w.sample("triada_refused_total", m.stats.refusedHits, "reason=\"hit\"");
    w.family("triada_closed_connections_total", "counter", "Connections the server let go, by reason.");
    w.sample("triada_closed_connections_total", m.stats.floodClosed, "reason=\"flood\"");
    w.sample("triada_closed_connections_total", m.stats.silentClosed, "reason=\"no_hello\"");

    w.family("triada_relay_delay_seconds", "histogram", "From a state's arrival to the flush that sends it on.");
    // Each Prometheus bucket also counts everything below it, while the snapshot counts each range
    // by itself. Separate counts of 3, 2 and 1 come out as 3, 5 and 6, the last under +Inf.
    uint64_t cumulative = 0;
    for (size_t i = 0; i < TrafficMeter::kDelayBounds.size(); ++i) {
        cumulative += m.delayBuckets[i];
        char le[32];
        // %g keeps the bound short, as in 0.005; the writer's full precision would spell out the
        // rounding error of the double and put it into the label.
        std::snprintf(le, sizeof le, "le=\"%g\"", TrafficMeter::kDelayBounds[i]);
        w.sample("triada_relay_delay_seconds_bucket", cumulative, le);
    }
    // The extra last bucket has no bound in the table, so it is added after the loop.
    cumulative += m.delayBuckets.back();
    w.sample("triada_relay_delay_seconds_bucket", cumulative, "le=\"+Inf\"");
    w.sample("triada_relay_delay_seconds_sum", m.delaySum);
    // The count has to equal the +Inf bucket, so the same running total is used for both.
    w.sample("triada_relay_delay_seconds_count", cumulative);

    // A server running alone leaves these metrics out altogether, so it does not report a fleet of
    // 0 servers or a directory that is down.
    if (m.fleet) {
        w.single("triada_fleet_servers", "gauge", "Servers with a current heartbeat in the room directory.",
                 m.fleet->servers);
        w.single("triada_fleet_players", "gauge", "Players on every live server of the fleet.", m.fleet->players);
        w.single("triada_fleet_rooms", "gauge", "Rooms on every live server of the fleet.", m.fleet->rooms);
        w.single("triada_directory_up", "gauge", "1 while the room directory answers.",
                 m.fleet->directoryReachable ? 1 : 0);
    }
    // Taken at the moment of rendering, so these two can be slightly newer than the snapshot's
    // figures.
    w.single("process_cpu_seconds_total", "counter", "CPU time of this process.", processCpuSeconds());
    w.single("process_resident_memory_bytes", "gauge", "Resident memory of this process.", residentBytes());
    return w.text();
}

} // namespace triada::server
