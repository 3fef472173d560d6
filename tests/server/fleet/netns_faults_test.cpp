// The bad network of faults_test.cpp again, made by the kernel this time: a real triada-server
// and two client processes in network namespaces of their own, 100 ms ± 30 ms each way from
// wirefilter, 5 % of datagrams lost each way and a 10 s cut from nftables.

#include "server/fleet/NetnsWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>
#include <sstream>
#include <thread>

using namespace triada::test;

namespace {

struct Seen {
    uint32_t seq;
    float x;
};

std::vector<Seen> statesIn(const std::vector<std::string>& lines) {
    std::vector<Seen> seen;
    for (const std::string& l : lines) {
        if (l.rfind("state ", 0) != 0) continue;
        std::istringstream in(l.substr(6));
        Seen s{};
        in >> s.seq >> s.x;
        seen.push_back(s);
    }
    return seen;
}

int actorIn(const std::string& inroomLine) {
    return std::stoi(inroomLine.substr(inroomLine.rfind(' ') + 1));
}

// Reads both clients for `seconds`, so neither one's pipe fills while the other is waited on.
void drain(NsProcess& a, NsProcess& b, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        a.readFor(0.01);
        b.readFor(0.01);
    }
}

TEST(BadNetworkOnNamespaces, HeroesMoveHitsArriveAndACutOffPlayerComesBack) {
    std::string why = NetnsWire::unavailable();
    if (!why.empty()) GTEST_SKIP() << "network namespaces are not available: " << why;
    std::signal(SIGPIPE, SIG_IGN);

    NetnsWire wire(100, 30, 5);
    const std::string port = "5055";
    NsProcess server(wire.serverNs(), {TRIADA_SERVER, "--host", wire.serverAddress(), "--port", port});
    // The server's socket is bound before the clients' first connect lands, or ENet's retries cover it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    NsProcess a(wire.clientNs(0), {TRIADA_FAULT_CLIENT, wire.serverAddress(), port, "Арт"});
    NsProcess b(wire.clientNs(1), {TRIADA_FAULT_CLIENT, wire.serverAddress(), port, "Кира"});

    ASSERT_FALSE(a.expect("welcomed", 10).empty()) << "Art was not welcomed through the wire";
    ASSERT_FALSE(b.expect("welcomed", 10).empty()) << "Kira was not welcomed through the wire";
    a.send("create Буря");
    std::string aRoom = a.expect("inroom ", 5);
    ASSERT_FALSE(aRoom.empty());
    b.send("join");
    std::string bRoom = b.expect("inroom ", 5);
    ASSERT_FALSE(bRoom.empty());
    EXPECT_EQ(aRoom.substr(0, aRoom.rfind(' ')), bRoom.substr(0, bRoom.rfind(' ')));
    int actorA = actorIn(aRoom), actorB = actorIn(bRoom);
    a.send("hero");
    b.send("hero");
    ASSERT_FALSE(a.expect("instantiated ", 5).empty());
    ASSERT_FALSE(b.expect("instantiated ", 5).empty());

    // Three seconds of 20 Hz from both, each hero walking 0.1 a state, then time for the last to land.
    const int states = 60;
    a.send("walk " + std::to_string(states));
    b.send("walk " + std::to_string(states));
    ASSERT_FALSE(a.expect("walked", 5).empty());
    ASSERT_FALSE(b.expect("walked", 5).empty());
    drain(a, b, 0.4);
    for (NsProcess* viewer : {&a, &b}) {
        const char* who = viewer == &a ? "Art" : "Kira";
        std::vector<Seen> seen = statesIn(viewer->lines());
        ASSERT_GE(seen.size(), states * 2 / 3) << who << " heard " << seen.size() << " states";
        // Newest first only (a state's number is the room's tick), and no hole longer than four
        // states: the hero never stands still for more than 0.25 s, its shown position never
        // jumps back, and every position is one the owner sent.
        int longestHole = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            ASSERT_GT(seen[i].seq, seen[i - 1].seq) << who;
            float steps = (seen[i].x - seen[i - 1].x) / 0.1f;
            EXPECT_NEAR(steps, std::round(steps), 0.11f) << who;
            EXPECT_GE(steps, 0.9f) << who << ": the shown position went back or stood still";
            longestHole = std::max(longestHole, static_cast<int>(std::lround(steps)) - 1);
        }
        EXPECT_LE(longestHole, 4) << who;
    }

    // Hits travel reliably: every one reaches the hero's owner, from Art.
    a.send("hit " + std::to_string(actorB * 1000 + 1) + " 10");
    int hits = 0;
    for (std::string h; hits < 10 && !(h = b.expect("hit ", 5)).empty(); ++hits)
        EXPECT_EQ(actorIn(h), actorA) << h;
    ASSERT_EQ(hits, 10) << hits << " of 10 hits arrived";

    // Ten seconds with nothing getting in or out of Art's namespace.
    wire.cut(0, true);
    drain(a, b, 10);
    wire.cut(0, false);
    EXPECT_FALSE(a.expect("disconnected ", 0).empty()) << "Art's client did not notice the cut";
    std::string inactive = "left " + std::to_string(actorA) + " 0";
    EXPECT_TRUE(std::any_of(b.lines().begin(), b.lines().end(), [&](const std::string& l) { return l == inactive; }))
        << "Kira was not told Art is inactive";
    std::string shownInactive = " " + std::to_string(actorA) + ":0";
    EXPECT_TRUE(std::any_of(b.lines().begin(), b.lines().end(), [&](const std::string& l) {
        return l.rfind("players", 0) == 0 && l.find(shownInactive) != std::string::npos;
    })) << "Kira's player list never showed Art inactive";

    size_t sinceReconnect = b.lines().size();
    a.send("reconnect");
    ASSERT_FALSE(a.expect("welcomed", 10).empty()) << "Art could not reconnect after the cut";
    std::string back = a.expect("inroom ", 5);
    ASSERT_FALSE(back.empty()) << "Art did not get back into a room";
    EXPECT_EQ(back, aRoom) << "Art came back elsewhere";
    std::string shownActive = " " + std::to_string(actorA) + ":1";
    bool activeAgain = false;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!activeAgain && std::chrono::steady_clock::now() < end) {
        b.readFor(0.05);
        activeAgain = std::any_of(b.lines().begin() + static_cast<long>(sinceReconnect), b.lines().end(),
                                  [&](const std::string& l) {
                                      return l.rfind("players", 0) == 0 && l.find(shownActive) != std::string::npos;
                                  });
    }
    EXPECT_TRUE(activeAgain) << "Kira never saw Art active again";
}

TEST(BadNetworkOnNamespaces, TwoWiresAtOnceHaveTheirOwnNamesAndAddresses) {
    std::string why = NetnsWire::unavailable();
    if (!why.empty()) GTEST_SKIP() << "network namespaces are not available: " << why;
    std::signal(SIGPIPE, SIG_IGN);

    // As two runs of this suite at the same moment would make them.
    auto first = std::make_unique<NetnsWire>(5, 0, 0);
    NetnsWire second(5, 0, 0);
    EXPECT_NE(first->serverNs(), second.serverNs());
    EXPECT_NE(first->serverAddress(), second.serverAddress());
    std::vector<std::unique_ptr<NsProcess>> servers, clients;
    for (NetnsWire* w : {first.get(), &second}) {
        servers.push_back(std::make_unique<NsProcess>(
            w->serverNs(), std::vector<std::string>{TRIADA_SERVER, "--host", w->serverAddress(), "--port", "5055"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        clients.push_back(std::make_unique<NsProcess>(
            w->clientNs(0), std::vector<std::string>{TRIADA_FAULT_CLIENT, w->serverAddress(), "5055", "Арт"}));
    }
    for (auto& c : clients) ASSERT_FALSE(c->expect("welcomed", 10).empty()) << "a player was not welcomed";
    // One run ending leaves the other's wire as it was.
    clients[0].reset();
    servers[0].reset();
    first.reset();
    clients[1]->send("create Буря");
    EXPECT_FALSE(clients[1]->expect("inroom ", 5).empty()) << "the second wire broke when the first was removed";
}

} // namespace
