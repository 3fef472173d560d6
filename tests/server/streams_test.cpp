#include "server/HeroRoom.h"

#include "platform/net/protocol/StateFrame.h"
#include "platform/net/protocol/Wire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace triada::test {
namespace {

TEST(Streams, TheOwnersStateIsRelayedAndAForeignOneDroppedAndCounted) {
    Arena arena(3);
    Peer& a = *arena.peers[0];
    Peer& b = *arena.peers[1];
    Peer& c = *arena.peers[2];
    EXPECT_EQ(b.instantiated[0].owner, a.conn.actor());

    NetState mine = Arena::state(Arena::hero(b), 7);
    mine.triggers = {2};
    mine.animBools = 5;
    b.conn.sendState(mine);
    ASSERT_TRUE(arena.net.until([&] { return a.states.size() == 1 && c.states.size() == 1; }));
    EXPECT_EQ(a.states[0].viewId, Arena::hero(b));
    EXPECT_EQ(a.states[0].position.x, 7.0f);
    EXPECT_EQ(a.states[0].triggers, std::vector<int>{2});
    EXPECT_EQ(a.states[0].animBools, 5u);
    EXPECT_EQ(a.states[0].values, (std::vector<int>{100, 0, 0}));
    EXPECT_TRUE(b.states.empty());

    b.conn.sendState(Arena::state(Arena::hero(a), 8));
    b.conn.sendState(Arena::state(424242, 9));
    arena.net.pumpFor(0.15);
    EXPECT_EQ(a.states.size(), 1u);
    EXPECT_EQ(c.states.size(), 1u);
    EXPECT_EQ(arena.net.server().logic().stats().foreignStates, 2u);
}

TEST(Streams, OnlyMembersOfTheRoomStream) {
    Arena arena(2);
    Peer& outsider = arena.net.connect("Outsider");
    // The id belongs to a real hero, but the sender has joined no room. The drop is therefore
    // counted under outOfRoom.
    outsider.conn.sendState(Arena::state(Arena::hero(*arena.peers[0]), 1));
    arena.net.pumpFor(0.15);
    EXPECT_TRUE(arena.peers[1]->states.empty());
    EXPECT_EQ(arena.net.server().logic().stats().outOfRoom, 1u);
}

TEST(Streams, ObjectsAreMadeOnlyInTheOwnersRangeAndGoWithTheOwner) {
    Arena arena(2);
    Peer& a = *arena.peers[0];
    Peer& b = *arena.peers[1];
    // B may not make an object under A's view ids, nor one with a path for a template.
    b.conn.instantiate({a.conn.actor() * 1000 + 2, 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    b.conn.instantiate({b.conn.actor() * 1000 + 2, 0, "../prefs", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    // Both refusals come back to B as failures, while A still knows only the hero B made in the
    // arena.
    ASSERT_TRUE(arena.net.until([&] { return b.failures.size() == 2; }));
    EXPECT_EQ(b.failures[0].first, RoomOperation::Instantiate);
    EXPECT_EQ(a.instantiated.size(), 1u);

    int hero = Arena::hero(b);
    // Leaving with false gives the place up, so the hero is destroyed for the others at once. B's
    // two refused objects must not show up among the destroyed.
    b.conn.leaveRoom(false);
    ASSERT_TRUE(arena.net.until([&] { return a.destroyed.size() == 1; }));
    EXPECT_EQ(a.destroyed[0], hero);
}

TEST(Streams, AHitGoesToTheOwnerOfTheObjectOnly) {
    Arena arena(3);
    Peer& a = *arena.peers[0];
    Peer& b = *arena.peers[1];
    Peer& c = *arena.peers[2];
    a.conn.sendHit(Arena::hero(b), 25);
    ASSERT_TRUE(arena.net.until([&] { return b.hits.size() == 1; }));
    // A hit is recorded as target view, damage and the actor who sent it.
    EXPECT_EQ(b.hits[0], (std::array<int, 3>{Arena::hero(b), 25, a.conn.actor()}));
    // Hitting one's own hero through the server, or with negative damage, goes nowhere.
    a.conn.sendHit(Arena::hero(a), 25);
    a.conn.sendHit(Arena::hero(c), -100);
    arena.net.pumpFor(0.15);
    EXPECT_TRUE(a.hits.empty());
    EXPECT_TRUE(c.hits.empty());
}

// An owner whose game hitched (a scene loading, a stalled thread) for longer than the server keeps
// its frames writes its next state whole: nothing it sends after is dropped for a baseline the
// server forgot, and the others hear it again at once.
TEST(Streams, AnOwnerBackFromASilenceIsHeardAtOnce) {
    Arena arena(3);
    Peer& quiet = *arena.peers[2];
    const int before = 20, silent = 9, after = 20;   // ticks of 50 ms: a silence of 0.45 s
    auto next = std::chrono::steady_clock::now();
    for (int t = 0; t < before + silent + after; ++t) {
        bool quietSends = t < before || t >= before + silent;
        for (Peer* p : arena.peers)
            if (p != &quiet || quietSends) p->conn.sendState(Arena::state(Arena::hero(*p), static_cast<uint32_t>(t)));
        next += std::chrono::milliseconds(50);
        while (std::chrono::steady_clock::now() < next) arena.net.pumpOnce();
    }
    arena.net.pumpFor(0.2);
    // A hitch of the test's own thread between the send and the server's read may cost one,
    // recovered by the next bundle.
    EXPECT_LE(arena.net.server().logic().stats().noBaseline, 1u);
    for (int r = 0; r < 2; ++r) {
        int heardAfter = 0;
        for (const NetState& s : arena.peers[r]->states)
            if (s.viewId == Arena::hero(quiet) && s.position.x >= static_cast<float>(before + silent)) ++heardAfter;
        // Unreliable delivery on loopback: allow a state or two lost on the way.
        EXPECT_GE(heardAfter, after - 2) << "receiver " << r;
    }
}

TEST(Streams, ASpawnEventReachesEveryOtherMemberWithTheSender) {
    Arena arena(3);
    std::vector<NetObjectInfo> seen;
    arena.peers[2]->conn.events.spawnEvent = [&](const NetObjectInfo& o) { seen.push_back(o); };
    arena.peers[1]->conn.sendSpawnEvent("PhotonKiraBullet", {2, 3, 0}, {0, 0, 1, 0});
    ASSERT_TRUE(arena.net.until([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].templateName, "PhotonKiraBullet");
    // The call passes no owner; the receiver still gets the sender's actor number with the event.
    EXPECT_EQ(seen[0].owner, arena.peers[1]->conn.actor());
    EXPECT_EQ(seen[0].position, Vec3(2, 3, 0));
}

TEST(Streams, AFloodFromOneClientLeavesTheOthers20HzStreams) {
    Arena arena(5);
    Peer& flooder = *arena.peers[4];
    auto flood = wire::encodeUp(wire::UpFrame{1, std::nullopt, 0, wire::FrameState{Arena::hero(flooder), {}, {}, {}}}, nullptr);
    const int seconds = 2;
    const int ticks = 20 * seconds;
    auto next = std::chrono::steady_clock::now();
    for (int t = 0; t < ticks; ++t) {
        for (int i = 0; i < 4; ++i) arena.peers[i]->conn.sendState(Arena::state(Arena::hero(*arena.peers[i]), t));
        // Reliable, so the flooder's own ENet cannot thin the flood out before it leaves.
        for (int k = 0; k < 300; ++k) {
            flooder.conn.sendRaw(flood, true);
        }
        next += std::chrono::milliseconds(50);
        while (std::chrono::steady_clock::now() < next) arena.net.pumpOnce();
    }
    arena.net.pumpFor(0.3);
    const auto& stats = arena.net.server().logic().stats();
    EXPECT_GT(stats.rateLimited, 5000u) << "received " << stats.received << " malformed " << stats.malformed << " flooder: " << flooder.disconnectReason;
    for (int r = 0; r < 4; ++r) {
        std::map<int, int> from;
        for (const NetState& s : arena.peers[r]->states) ++from[s.viewId];
        for (int i = 0; i < 4; ++i) {
            if (i == r) continue;
            // Unreliable delivery on loopback: allow a little loss, none to the flood.
            EXPECT_GE(from[Arena::hero(*arena.peers[i])], ticks * 9 / 10) << "receiver " << r << " sender " << i;
        }
    }
}

TEST(Streams, RepeatedMalformedMessagesCloseTheConnection) {
    Arena arena(2);
    Peer& bad = *arena.peers[1];
    std::vector<uint8_t> junk(64, 0xAB);
    // Sent reliably, so loss cannot keep the count below the limit. The connection closes at the
    // 20th bad message, and the last five of the 25 are never counted.
    for (int k = 0; k < 25; ++k) bad.conn.sendRaw(junk, true);
    ASSERT_TRUE(arena.net.until([&] { return !bad.disconnectReason.empty(); }));
    EXPECT_EQ(arena.net.server().logic().stats().malformed, 20u);
    // The other player is still served.
    ASSERT_TRUE(arena.net.until([&] { return arena.peers[0]->leftPlayers.size() == 1; }));
    EXPECT_TRUE(arena.peers[0]->conn.inRoom());
}

} // namespace
} // namespace triada::test
