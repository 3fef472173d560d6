// The server's calls to the fleet manager's SDK sidecar, heard by a sidecar of the test's own.

#include "server/ServerLog.h"
#include "server/fleet/FleetServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <thread>
#include <vector>

using namespace triada;

namespace {

TEST(AgonesSdk, TheServerSaysReadyThenHealthyAndShutsDownWhenStopped) {
    server::ServerLog::setLevel(server::ServerLog::Level::Warning);
    httplib::Server sidecar;
    std::mutex m;
    std::vector<std::string> calls;
    for (const char* path : {"/ready", "/health", "/shutdown"})
        sidecar.Post(path, [&, path](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(m);
            // An empty JSON object is recorded as the bare path; any other body is appended, which
            // makes the final comparison fail and shows what was sent.
            calls.push_back(path + (req.body == "{}" ? std::string() : " with " + req.body));
            res.set_content("{}", "application/json");
        });
    // Binding before the thread starts gives the port number early and lets connections queue
    // until the sidecar serves them.
    int port = sidecar.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { sidecar.listen_after_bind(); });

    server::ServerOptions so;
    so.host = "127.0.0.1";
    so.port = 0;
    server::FleetOptions fo;
    fo.agonesPort = static_cast<uint16_t>(port);
    {
        server::FleetServer node(so, fo);
        std::atomic<bool> stop{false};
        std::thread loop([&] { node.run(stop); });
        // Long enough for the ready call and the first health call, yet short enough that a second
        // health call is not expected: the list must match exactly.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
        loop.join();
    }
    // Stopped only after the node is destroyed, so its shutdown call still finds a listener. Once
    // the thread is joined, `calls` can be read without the lock.
    sidecar.stop();
    serving.join();
    std::vector<std::string> expected = {"/ready", "/health", "/shutdown"};
    EXPECT_EQ(calls, expected);
}

} // namespace
