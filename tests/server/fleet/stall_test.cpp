// A room's states keep their pace while what the server talks to on the side hangs: a Redis
// directory that answers nothing, an SDK sidecar that accepts and never answers.

#include "server/Loopback.h"
#include "server/ServerLog.h"
#include "server/directory/RedisLink.h"
#include "server/fleet/FleetServer.h"
#include "server/fleet/Processes.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <thread>

using namespace triada;
using namespace triada::test;

namespace {

// A TCP port whose connections the kernel completes but nobody ever reads or answers.
class SilentListener {
public:
    SilentListener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 64) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    uint16_t port() const { return port_; }

private:
    int fd_;
    uint16_t port_ = 0;
};

double clockNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Stall {
    const char* what;
    bool frozenRedis;
    bool silentSidecar;
};

class SideStall : public ::testing::TestWithParam<Stall> {};

// Two players in a room, the server's loop on a thread of its own; Art streams 20 Hz for 4 s
// while the side service hangs, and Kira's client times each state from send to arrival.
TEST_P(SideStall, RoomsKeepTheirPace) {
    const Stall& c = GetParam();
    server::ServerLog::setLevel(server::ServerLog::Level::Warning);
    RedisProcess redis;
    SilentListener sidecar;
    server::RedisLink probe("127.0.0.1", redis.port());
    ASSERT_TRUE(waitFor([&] { return probe.run({"PING"}).text == "PONG"; }, 5)) << "redis-server did not start";
    server::ServerOptions so;
    so.host = "127.0.0.1";
    so.port = 0;
    server::FleetOptions fo;
    if (c.frozenRedis) fo.directory = server::FleetOptions::Endpoint{"127.0.0.1", redis.port()};
    if (c.silentSidecar) fo.agonesPort = sidecar.port();
    server::FleetServer node(so, fo);
    std::atomic<bool> stop{false};
    std::thread loop([&] { node.run(stop); });

    Peer art, kira;
    for (Peer* p : {&art, &kira}) p->conn.connect("127.0.0.1", node.server().port(), "2", "игрок");
    auto service = [&](const std::function<bool()>& done, double seconds = 4) {
        return waitFor([&] {
            art.conn.service(0);
            kira.conn.service(0);
            return done();
        }, seconds);
    };
    ASSERT_TRUE(service([&] { return art.welcomed && kira.welcomed; }));
    art.conn.createRoom("Аркада", 5);
    ASSERT_TRUE(service([&] { return art.conn.inRoom(); }));
    kira.conn.joinRoom("Аркада");
    ASSERT_TRUE(service([&] { return kira.conn.inRoom(); }));
    const int view = art.conn.actor() * 1000 + 1;
    art.conn.instantiate({view, art.conn.actor(), "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    ASSERT_TRUE(service([&] { return !kira.instantiated.empty(); }));

    if (c.frozenRedis) redis.freeze(true);
    // By the state's position: its number is the room's tick, not the sender's.
    std::map<long, double> sentAt;
    std::vector<double> delays;
    kira.conn.events.state = [&](const NetState& s) {
        auto it = sentAt.find(std::lround(s.position.x * 10));
        if (it != sentAt.end()) delays.push_back(clockNow() - it->second);
    };
    const uint32_t states = 80;
    for (uint32_t seq = 1; seq <= states; ++seq) {
        NetState s;
        s.viewId = view;
        s.seq = seq;
        s.position = {seq * 0.1f, 0, 0};
        sentAt[static_cast<long>(seq)] = clockNow();
        art.conn.sendState(s);
        double next = clockNow() + 0.05;
        service([&] { return clockNow() >= next; }, 1);
    }
    service([&] { return delays.size() >= states; }, 1);
    if (c.frozenRedis) redis.freeze(false);
    stop = true;
    loop.join();

    ASSERT_GE(delays.size(), states * 9 / 10) << "states were lost on loopback";
    std::sort(delays.begin(), delays.end());
    double p99 = delays[delays.size() * 99 / 100], worst = delays.back();
    std::printf("%s: p99 %.2f ms, worst %.2f ms over %zu states\n", c.what, p99 * 1e3, worst * 1e3, delays.size());
    // A call waiting on the side service inside the loop holds states 200 ms and more; the
    // bound leaves room for a loaded machine.
    EXPECT_LT(worst, 0.1) << c.what << ": the room loop stalled";
}

INSTANTIATE_TEST_SUITE_P(Fleet, SideStall,
                         ::testing::Values(Stall{"a frozen Redis directory", true, false},
                                           Stall{"a sidecar that never answers", false, true}),
                         [](const auto& info) { return std::string(info.param.frozenRedis ? "FrozenRedis" : "SilentSidecar"); });

} // namespace
