// Two players behind a bad network (100 ms ± 30 ms each way, 5 % of datagrams lost in each
// direction) keep seeing each other move, their hits arrive, and a player cut off for 10 s is
// shown inactive and comes back to the same room.

#include "server/Loopback.h"
#include "server/ServerLog.h"
#include "server/fleet/FaultyWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace triada;
using namespace triada::test;

namespace {

class BadNetwork : public ::testing::Test {
protected:
    BadNetwork() { server::ServerLog::setLevel(server::ServerLog::Level::Warning); }

    bool until(const std::function<bool()>& done, double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            pumpOnce();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }
    void pumpOnce() {
        server_.pump(0);
        a_.conn.service(0);
        b_.conn.service(0);
    }
    NetObjectInfo hero(Peer& p) {
        return {p.conn.actor() * 1000 + 1, p.conn.actor(), "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}};
    }

    server::EnetServer server_{"127.0.0.1", 0, server::RoomRules{}};
    FaultyWire wireA_{server_.port(), 0.1, 0.03, 0.05, 7};
    FaultyWire wireB_{server_.port(), 0.1, 0.03, 0.05, 11};
    Peer a_, b_;
};

TEST_F(BadNetwork, HeroesMoveHitsArriveAndACutOffPlayerComesBack) {
    a_.conn.connect("127.0.0.1", wireA_.port(), "2", "Арт");
    b_.conn.connect("127.0.0.1", wireB_.port(), "2", "Кира");
    ASSERT_TRUE(until([&] { return a_.welcomed && b_.welcomed; }, 10));
    a_.conn.createRoom("Буря", 5);
    ASSERT_TRUE(until([&] { return a_.conn.inRoom(); }, 5));
    b_.conn.joinRandomRoom();
    ASSERT_TRUE(until([&] { return b_.conn.inRoom(); }, 5));
    a_.conn.instantiate(hero(a_));
    b_.conn.instantiate(hero(b_));
    ASSERT_TRUE(until([&] { return !a_.instantiated.empty() && !b_.instantiated.empty(); }, 5));

    // Three seconds of 20 Hz from both, each hero walking 0.1 a state.
    const int states = 60;
    auto next = std::chrono::steady_clock::now();
    for (int seq = 1; seq <= states; ++seq) {
        for (Peer* p : {&a_, &b_}) {
            NetState s;
            s.viewId = hero(*p).viewId;
            s.seq = static_cast<uint32_t>(seq);
            s.position = {seq * 0.1f, 0, 0};
            p->conn.sendState(s);
        }
        next += std::chrono::milliseconds(50);
        until([&] { return std::chrono::steady_clock::now() >= next; }, 1);
    }
    until([] { return false; }, 0.4);
    for (Peer* viewer : {&a_, &b_}) {
        const std::vector<NetState>& seen = viewer->states;
        // About one state in eight is lost on the two hops, a few more overtaken and dropped as late.
        ASSERT_GE(seen.size(), states * 2 / 3) << viewer->conn.nickname() << " heard " << seen.size() << " states";
        // Newest first only (late ones are dropped; a state's number is the room's tick), and no
        // hole longer than four states: the hero never stands still for more than 0.25 s, its
        // shown position never jumps back, and every position is one the owner sent.
        int longestHole = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            ASSERT_GT(seen[i].seq, seen[i - 1].seq);
            float steps = (seen[i].position.x - seen[i - 1].position.x) / 0.1f;
            EXPECT_NEAR(steps, std::round(steps), 0.11f);
            EXPECT_GE(steps, 0.9f) << "the shown position went back or stood still";
            longestHole = std::max(longestHole, static_cast<int>(std::lround(steps)) - 1);
        }
        EXPECT_LE(longestHole, 4) << viewer->conn.nickname();
    }

    // Hits travel reliably: every one reaches the hero's owner.
    for (int i = 0; i < 10; ++i) a_.conn.sendHit(hero(b_).viewId, 5);
    ASSERT_TRUE(until([&] { return b_.hits.size() == 10; }, 5)) << b_.hits.size() << " of 10 hits arrived";
    for (const auto& h : b_.hits) EXPECT_EQ(h[2], a_.conn.actor());

    // Ten seconds with nothing getting through for Art.
    std::string room = a_.conn.roomName();
    int actor = a_.conn.actor();
    wireA_.cut(true);
    auto cutEnds = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    until([&] { return std::chrono::steady_clock::now() >= cutEnds; }, 11);
    EXPECT_FALSE(a_.disconnectReason.empty()) << "Art's client did not notice the cut";
    auto shownInactive = std::find_if(b_.leftPlayers.begin(), b_.leftPlayers.end(),
                                      [&](const NetPlayer& p) { return p.actor == actor && !p.active; });
    EXPECT_NE(shownInactive, b_.leftPlayers.end()) << "Kira was not told Art is inactive";
    EXPECT_TRUE(std::any_of(b_.conn.players().begin(), b_.conn.players().end(),
                            [&](const NetPlayer& p) { return p.actor == actor && !p.active; }));

    wireA_.cut(false);
    a_.welcomed = false;
    a_.conn.connect("127.0.0.1", wireA_.port(), "2", "Арт");
    ASSERT_TRUE(until([&] { return a_.welcomed; }, 5));
    a_.conn.rejoinRoom();
    ASSERT_TRUE(until([&] { return a_.conn.inRoom(); }, 5));
    EXPECT_EQ(a_.conn.roomName(), room);
    EXPECT_EQ(a_.conn.actor(), actor);
    ASSERT_TRUE(until([&] {
        return std::any_of(b_.conn.players().begin(), b_.conn.players().end(),
                           [&](const NetPlayer& p) { return p.actor == actor && p.active; });
    }, 5));
}

} // namespace
