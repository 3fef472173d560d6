// The real triada-server's log under a churn of rooms: it stays a few hundred lines a second
// however fast its clients make and leave rooms, and says how much it left out.

#include "platform/net/RoomConnection.h"
#include "server/fleet/Processes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

using namespace triada;
using namespace triada::test;

namespace {

TEST(ServerLogFlood, AChurnOfRoomsDoesNotGrowTheLogWithoutBound) {
    const std::string log = ::testing::TempDir() + "churn_" + std::to_string(getpid()) + ".log";
    const std::string port = std::to_string(freeUdpPort());
    auto started = std::chrono::steady_clock::now();
    ChildProcess server("/bin/sh", {"-c", "exec '" + std::string(TRIADA_SERVER) + "' --host 127.0.0.1 --port " + port +
                                              " --rate 100000 --burst 100000 2> '" + log + "'"});
    RoomConnection conn;
    bool welcomed = false;
    conn.events.connected = [&] { welcomed = true; };
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!welcomed && std::chrono::steady_clock::now() < end) {
        if (!conn.connecting()) conn.connect("127.0.0.1", static_cast<uint16_t>(std::stoi(port)), "2", "Churn");
        conn.service(10);
    }
    ASSERT_TRUE(welcomed);

    // Two seconds of rooms made and left as fast as the client can: each logs four lines.
    const double seconds = 2;
    int churns = 0;
    end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds));
    while (std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < 50; ++i, ++churns) {
            conn.createRoom("Churn " + std::to_string(churns % 100), 5);
            conn.leaveRoom(false);
        }
        conn.service(1);
    }
    for (int i = 0; i < 50; ++i) conn.service(10);
    server.stop(SIGTERM);
    double lived = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::ifstream in(log);
    int lines = 0, leftOutNotes = 0;
    for (std::string line; std::getline(in, line); ++lines)
        if (line.find("log lines left out") != std::string::npos) ++leftOutNotes;
    std::remove(log.c_str());
    ASSERT_GT(churns, 2000) << "the churn was too slow to test anything";
    // The burst, the rate and a note a second over the server's life, and the lines of start and stop.
    EXPECT_LT(lines, 500 + 101 * (lived + 1) + 10) << churns << " rooms made and left in " << lived << " s";
    EXPECT_GE(leftOutNotes, 1);
}

} // namespace
