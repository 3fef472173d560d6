// The server's calls to the fleet manager's SDK sidecar, heard by a sidecar of the test's own.

#include "server/Loopback.h"
#include "server/ServerLog.h"
#include "server/fleet/FleetServer.h"
#include "server/fleet/Processes.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

using namespace triada;
using namespace triada::test;

namespace {

// The SDK sidecar's REST calls, answered and written down in order.
class Sidecar {
public:
    // The port is bound on the caller's thread, so a taken one throws inside the test. The serving
    // thread starts only after that, and a throwing constructor leaves no thread behind to join.
    explicit Sidecar(int port) {
        for (const char* path : {"/ready", "/health", "/allocate", "/shutdown"})
            http_.Post(path, [this, path](const httplib::Request& req, httplib::Response& res) {
                // Handlers run on the HTTP server's threads while the test thread reads the list.
                std::lock_guard<std::mutex> lock(m_);
                // An empty JSON object leaves the bare path; another body shows up in the entry,
                // so `/ready` sent with `x` is kept as `/ready with x` and fails the comparison
                // with the expected list.
                calls_.push_back(path + (req.body == "{}" ? std::string() : " with " + req.body));
                res.set_content("{}", "application/json");
            });
        if (!http_.bind_to_port("127.0.0.1", port)) throw std::runtime_error("the sidecar's port is taken");
        serving_ = std::thread([this] { http_.listen_after_bind(); });
    }
    ~Sidecar() {
        // Stopping makes `listen_after_bind` return; joining first would wait forever.
        http_.stop();
        serving_.join();
    }
    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> lock(m_);
        // A copy made under the lock, so the caller can walk it while handlers go on appending.
        return calls_;
    }
    // The calls other than health pings.
    std::vector<std::string> changes() {
        std::vector<std::string> out = calls();
        out.erase(std::remove(out.begin(), out.end(), "/health"), out.end());
        return out;
    }

private:
    httplib::Server http_;
    std::mutex m_;
    std::vector<std::string> calls_;
    std::thread serving_;
};

// A server with the SDK on `port`, its loop on a thread of its own.
class AgonesNode {
public:
    // Members are built in the order of their declaration, so `stop_` is set before the thread
    // that reads it starts. `loop_` must stay the last one.
    explicit AgonesNode(int port) : node_(options(), fleet(port)), loop_([this] { node_.run(stop_); }) {}
    ~AgonesNode() { stop(); }
    // May be called twice: after the first join the thread is no longer joinable, so the
    // destructor's call changes nothing.
    void stop() {
        stop_ = true;
        if (loop_.joinable()) loop_.join();
    }
    uint16_t udpPort() { return node_.server().port(); }

private:
    static server::ServerOptions options() {
        server::ServerLog::setLevel(server::ServerLog::Level::Warning);
        server::ServerOptions so;
        so.host = "127.0.0.1";
        // Port 0 lets the system choose; `udpPort()` tells clients which one it was.
        so.port = 0;
        return so;
    }
    static server::FleetOptions fleet(int port) {
        server::FleetOptions fo;
        fo.agonesPort = static_cast<uint16_t>(port);
        return fo;
    }
    server::FleetServer node_;
    std::atomic<bool> stop_{false};
    std::thread loop_;
};

TEST(AgonesSdk, TheServerSaysReadyThenHealthyAndShutsDownWhenStopped) {
    int port = freeTcpPort();
    Sidecar sidecar(port);
    {
        // The inner scope destroys the node before the list is compared, so that `/shutdown` is
        // already in it.
        AgonesNode node(port);
        // Long enough for the first health ping and too short for a second: the expected list
        // holds exactly one.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::vector<std::string> expected = {"/ready", "/health", "/shutdown"};
    EXPECT_EQ(sidecar.calls(), expected);
}

TEST(AgonesSdk, ASidecarThatStartsLateStillHearsReady) {
    int port = freeTcpPort();
    AgonesNode node(port);
    // Until now nothing has listened on the port, so a server that tried `/ready` once at its
    // start and gave up would fail here.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    Sidecar sidecar(port);
    ASSERT_TRUE(waitFor([&] { return !sidecar.changes().empty(); }, 3)) << "the late sidecar never heard /ready";
    EXPECT_EQ(sidecar.changes()[0], "/ready");
}

TEST(AgonesSdk, AServerHostingPlayersIsAllocatedAndReadyAgainOnceEmpty) {
    int port = freeTcpPort();
    Sidecar sidecar(port);
    AgonesNode node(port);
    // The first `/ready` has to be in before a player connects, or the counts of 2 and 3 below
    // would stand for other calls.
    ASSERT_TRUE(waitFor([&] { return sidecar.changes().size() == 1; }, 3));
    Peer p;
    p.conn.connect("127.0.0.1", node.udpPort(), "2", "Арт");
    // The server turns on its own thread but the client has none: unless it is serviced between
    // checks, it neither sends nor hears anything.
    auto service = [&](const std::function<bool()>& done) {
        return waitFor([&] {
            p.conn.service(0);
            return done();
        }, 4);
    };
    ASSERT_TRUE(service([&] { return p.welcomed; }));
    p.conn.createRoom("Аркада", 5);
    ASSERT_TRUE(service([&] { return p.conn.inRoom(); }));
    ASSERT_TRUE(service([&] { return sidecar.changes().size() == 2; })) << "a server with a player was not allocated";
    p.conn.leaveRoom(false);
    ASSERT_TRUE(service([&] { return sidecar.changes().size() == 3; })) << "an empty server did not go back to ready";
    // Stopped by hand, because the node would otherwise outlive the comparison and `/shutdown`
    // would be absent.
    node.stop();
    std::vector<std::string> expected = {"/ready", "/allocate", "/ready", "/shutdown"};
    EXPECT_EQ(sidecar.changes(), expected);
}

} // namespace
