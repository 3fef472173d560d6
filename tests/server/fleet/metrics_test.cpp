// The HTTP endpoint of a server: health, readiness and the Prometheus figures, checked against
// what real clients did.

#include "server/Loopback.h"
#include "server/ServerLog.h"
#include "server/fleet/FleetServer.h"
#include "server/fleet/Processes.h"
#include "server/metrics/MetricsParse.h"
#include "server/metrics/MetricsText.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>

using namespace triada;
using namespace triada::test;

namespace {

// A server of a fleet in this process, pumped on the test's thread with its clients.
class Node {
public:
    // `server_` has to be declared before `http_`, whose initializer asks it for the port that the
    // system chose.
    explicit Node(server::FleetOptions fleet, server::ServerOptions so = options())
        : server_(so, with(std::move(fleet))), http_("127.0.0.1", server_.httpPort()) {}

    Peer& connect(const std::string& nickname, const std::string& version = "2") {
        // Returns without waiting for a welcome, so a test can also follow a client that is going
        // to be refused. The pointer keeps the returned reference valid as more clients are added.
        peers_.push_back(std::make_unique<Peer>());
        peers_.back()->conn.connect("127.0.0.1", server_.server().port(), version, nickname);
        return *peers_.back();
    }
    // The server has no thread here: it moves only inside this loop, one turn of the server and
    // then one of each client. Between calls everything stands still, which the receive buffer
    // test relies on.
    bool until(const std::function<bool()>& done, double seconds = 3) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            server_.pump(0);
            for (auto& p : peers_) p->conn.service(0);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // Pumps long enough for the next snapshot to be published.
    void settle() {
        // The condition never holds, so this pumps for the full 0.6 s; the false result is
        // expected and ignored.
        until([] { return false; }, 0.6);
    }
    // The request blocks the thread that pumps the server, so it has to be answered without the
    // loop turning. -1 means there was no HTTP answer at all, as opposed to an error status.
    int status(const char* path) {
        auto res = http_.Get(path);
        return res ? res->status : -1;
    }
    // Every sample of /metrics by its name and labels, e.g. `triada_refused_total{reason="version"}`.
    std::map<std::string, double> metrics() {
        auto res = http_.Get("/metrics");
        // Empty on failure. Looking up an absent name with `[]` then yields 0, so a test expecting
        // zeros should check `empty()` or `count()` too.
        if (!res || res->status != 200) return {};
        EXPECT_NE(res->get_header_value("Content-Type").find("text/plain"), std::string::npos);
        return server::parseMetrics(res->body);
    }

    uint16_t udpPort() { return server_.server().port(); }

    static server::ServerOptions options() {
        server::ServerOptions o;
        o.host = "127.0.0.1";
        o.port = 0;
        return o;
    }
private:
    static server::FleetOptions with(server::FleetOptions f) {
        // Overrides whatever the test passed, so that the endpoint stays on loopback and parallel
        // runs don't fight over a port.
        f.httpHost = "127.0.0.1";
        f.httpPort = 0;
        return f;
    }
    server::FleetServer server_;
    httplib::Client http_;
    std::vector<std::unique_ptr<Peer>> peers_;
};

TEST(Metrics, CountWhatClientsDidAndWhatWasRefused) {
    server::ServerLog::setLevel(server::ServerLog::Level::Warning);
    Node node({});
    Peer& a = node.connect("Арт");
    Peer& b = node.connect("Кира");
    // The other two speak version 2; this one is refused and ends with a disconnect reason instead
    // of a welcome.
    Peer& old = node.connect("Старый", "1");
    ASSERT_TRUE(node.until([&] { return a.welcomed && b.welcomed && !old.disconnectReason.empty(); }));
    a.conn.createRoom("Счёт", 5);
    ASSERT_TRUE(node.until([&] { return a.conn.inRoom(); }));
    b.conn.joinRandomRoom();
    ASSERT_TRUE(node.until([&] { return b.conn.inRoom(); }));
    a.conn.instantiate({a.conn.actor() * 1000 + 1, a.conn.actor(), "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    // The other client must know the object before states for it are sent.
    ASSERT_TRUE(node.until([&] { return !b.instantiated.empty(); }));
    const int states = 20;
    for (int i = 1; i <= states; ++i) {
        NetState s;
        s.viewId = a.conn.actor() * 1000 + 1;
        s.seq = static_cast<uint32_t>(i);
        a.conn.sendState(s);
        // One state at a time: the next is sent once this one has arrived, or after a second, so
        // none is overtaken by a newer one and the count of 20 can be exact.
        node.until([&] { return b.states.size() == static_cast<size_t>(i); }, 1);
    }
    // Five bytes that form no valid message. They still count as a message received, besides
    // counting as malformed.
    a.conn.sendRaw({1, 2, 3, 4, 5}, true);
    // A state for an object b does not own.
    NetState foreign;
    foreign.viewId = a.conn.actor() * 1000 + 1;
    b.conn.sendState(foreign);
    // A blow no hero can deal.
    b.conn.sendHit(a.conn.actor() * 1000 + 1, 1000000);
    ASSERT_TRUE(node.until([&] { return b.states.size() == states; }));
    // Also carries the last three messages, all of them to be rejected, through the server before
    // the figures are published.
    node.settle();

    // Fetched once, so the figures below belong to one reading. The messages received come to 3
    // hellos, 3 room and object calls, 20 states and 3 rejects, 29 in all.
    std::map<std::string, double> m = node.metrics();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m["triada_players"], 2);
    EXPECT_EQ(m["triada_rooms"], 1);
    // Three clients connected, but the one with the old version is gone again.
    EXPECT_EQ(m["triada_connections"], 2);
    // Two players in the room means one receiver for each state, so 20 sent are 20 relayed; the
    // foreign one is not among them.
    EXPECT_EQ(m["triada_states_relayed_total"], states);
    EXPECT_EQ(m["triada_dropped_messages_total{reason=\"malformed\"}"], 1);
    EXPECT_EQ(m["triada_dropped_messages_total{reason=\"foreign_state\"}"], 1);
    EXPECT_EQ(m["triada_refused_total{reason=\"version\"}"], 1);
    EXPECT_EQ(m["triada_refused_total{reason=\"hit\"}"], 1);
    // Nothing was closed for this reason, so the test asks whether the series is there at all;
    // `[]` would give 0 either way.
    EXPECT_EQ(m.count("triada_closed_connections_total{reason=\"no_hello\"}"), 1u);
    // Hello x3, create, join, instantiate, the states, the malformed, the foreign one and the hit.
    EXPECT_EQ(m["triada_messages_received_total"], 3 + 3 + states + 3);
    EXPECT_GT(m["triada_received_bytes_total"], 0);
    EXPECT_GT(m["triada_sent_bytes_total"], 0);
    EXPECT_GE(m["triada_messages_sent_total"], states);
    // One histogram entry per relayed state, buckets growing to the total.
    EXPECT_EQ(m["triada_relay_delay_seconds_count"], states);
    EXPECT_EQ(m["triada_relay_delay_seconds_bucket{le=\"+Inf\"}"], states);
    // Prometheus buckets are cumulative: a wider one includes the narrower ones, and `+Inf` equals
    // the count.
    EXPECT_LE(m["triada_relay_delay_seconds_bucket{le=\"0.0001\"}"], m["triada_relay_delay_seconds_bucket{le=\"0.1\"}"]);
    EXPECT_GT(m["process_resident_memory_bytes"], 0);
    EXPECT_EQ(m.count("triada_fleet_servers"), 0u) << "a server alone has no fleet figures";

    EXPECT_EQ(node.status("/health"), 200);
    EXPECT_EQ(node.status("/ready"), 200);
    EXPECT_EQ(node.status("/nothing"), 404);
}

TEST(Metrics, AServerWhoseDirectoryIsGoneIsNotReadyAndRefusesNewRooms) {
    server::ServerLog::setLevel(server::ServerLog::Level::Warning);
    server::FleetOptions fleet;
    // A port nothing listens on.
    fleet.directory = server::FleetOptions::Endpoint{"127.0.0.1", static_cast<uint16_t>(freeTcpPort())};
    Node node(fleet);
    Peer& a = node.connect("Арт");
    // A missing directory doesn't keep clients out; only the new room is refused.
    ASSERT_TRUE(node.until([&] { return a.welcomed; }));
    a.conn.createRoom("Без каталога", 5);
    ASSERT_TRUE(node.until([&] { return !a.failures.empty(); }));
    EXPECT_NE(a.failures[0].second.find("directory"), std::string::npos) << a.failures[0].second;
    node.settle();
    // The two probes part here: the process is alive, so health stays 200, but it can't host new
    // rooms, so readiness is 503.
    EXPECT_EQ(node.status("/ready"), 503);
    EXPECT_EQ(node.status("/health"), 200);
    EXPECT_EQ(node.metrics()["triada_directory_up"], 0);
}

TEST(Metrics, DoublesKeepEveryDigit) {
    server::MetricsSnapshot m;
    // Fourteen significant digits, where a stream's default of six would print 12.7764.
    m.delaySum = 12.776412345678;
    std::map<std::string, double> parsed = server::parseMetrics(server::MetricsText::render(m));
    // Compared exactly and not with a tolerance: the text has to carry enough digits to give back
    // the same double.
    EXPECT_EQ(parsed["triada_relay_delay_seconds_sum"], 12.776412345678);
}

TEST(Metrics, TheSocketsReceiveBufferIsAFlagAndItsDropsAreCounted) {
    server::ServerLog::setLevel(server::ServerLog::Level::Warning);
    server::ServerOptions small = Node::options();
    small.receiveBuffer = 16384;
    Node tight({}, small);
    Node roomy({});
    tight.settle();
    roomy.settle();
    double tightBuffer = tight.metrics()["triada_socket_receive_buffer_bytes"];
    // A lower bound, because Linux books twice the size asked for, so a request for 16384 can read
    // as 32768.
    EXPECT_GE(tightBuffer, 16384);
    EXPECT_LT(tightBuffer, roomy.metrics()["triada_socket_receive_buffer_bytes"]) << "the default is larger";
    // Zero before the burst, so what is counted afterwards comes from the burst.
    EXPECT_EQ(tight.metrics()["triada_socket_receive_drops_total"], 0);

    // While the loop does not turn, a burst overflows the small buffer.
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(tight.udpPort());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<char> junk(1000, 'x');
    // 400 datagrams of 1000 bytes are 400,000 bytes, far beyond even a doubled buffer of 32768. No
    // pump runs during the loop, so nothing is read out in the meantime.
    for (int i = 0; i < 400; ++i)
        sendto(sock, junk.data(), junk.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    ::close(sock);
    // Lets the loop read what did fit and publish the new count.
    tight.settle();
    double drops = tight.metrics()["triada_socket_receive_drops_total"];
    // How many fit depends on how the kernel accounts for a datagram, so the test asks for a
    // range: some were dropped, but not all 400.
    EXPECT_GT(drops, 0);
    EXPECT_LT(drops, 400);
}

} // namespace
