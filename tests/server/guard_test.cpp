#include "server/HeroRoom.h"
#include "server/RawClient.h"

#include "platform/net/protocol/Wire.h"
#include "server/rules/HitLimits.h"

#include <gtest/gtest.h>

#include <chrono>

namespace triada::test {
namespace {

using namespace std::chrono_literals;

// What a member's hostile client can do to the others, and the server refusing it.

TEST(Guard, OnlyTheArenaScenesOfTheCatalogAreRelayed) {
    Arena arena(2);
    Peer& master = *arena.peers[0];
    Peer& other = *arena.peers[1];
    for (const char* scene : {"NoSuchScene", "Map", "Menu", "Arcades 1"}) master.conn.loadScene(scene);
    ASSERT_TRUE(arena.net.until([&] { return !other.scenes.empty(); }));
    arena.net.pumpFor(0.1);
    EXPECT_EQ(other.scenes, std::vector<std::string>{"Arcades 1"});
    EXPECT_EQ(arena.net.server().logic().rooms().at("Arcades").scene, "Arcades 1");
}

TEST(Guard, HitsAreNoStrongerNorQuickerThanAHeroAndOnlyInTheAttackersScene) {
    Arena arena(4);
    Peer& a = *arena.peers[0];
    Peer& b = *arena.peers[1];
    Peer& far = *arena.peers[3];
    const server::HitLimits limits = server::HitLimits::arena();
    a.conn.sendHit(Arena::hero(b), 1000000);
    a.conn.sendHit(Arena::hero(b), limits.strongest + 1);
    a.conn.sendHit(Arena::hero(b), limits.strongest);
    ASSERT_TRUE(arena.net.until([&] { return !b.hits.empty(); }));
    arena.net.pumpFor(0.1);
    ASSERT_EQ(b.hits.size(), 1u);
    EXPECT_EQ(b.hits[0][1], limits.strongest);

    // A member whose only hero is in another scene strikes nobody in this one.
    far.conn.leaveRoom(false);
    arena.net.until([&] { return far.left == 1; });
    far.conn.joinRandomRoom();
    ASSERT_TRUE(arena.net.until([&] { return far.joined == 2; }));
    far.conn.instantiate({Arena::hero(far), 0, "KiraNet", "Arcades 1", {0, 0, 0}, {1, 0, 0, 0}});
    arena.net.pumpFor(0.1);
    far.conn.sendHit(Arena::hero(b), 10);
    arena.net.pumpFor(0.2);
    EXPECT_EQ(b.hits.size(), 1u);

    // Fifty blows at once: no more than a hero's burst gets through, then its rate.
    b.hits.clear();
    for (int i = 0; i < 50; ++i) a.conn.sendHit(Arena::hero(b), 5);
    arena.net.pumpFor(0.3);
    EXPECT_GE(static_cast<double>(b.hits.size()), limits.burst - 2);
    EXPECT_LE(static_cast<double>(b.hits.size()), limits.burst + limits.perSecond * 0.5);
    EXPECT_GE(arena.net.server().logic().stats().refusedHits, 30u);
}

TEST(Guard, ANewcomerToARoomFullOfObjectsHearsEveryOne) {
    server::RoomRules rules;
    Arena arena(4, rules);
    // Every member at its cap of objects, with the longest names the catalog allows.
    for (Peer* p : arena.peers)
        for (int k = 2; k <= rules.maxObjectsPerActor; ++k)
            p->conn.instantiate({p->conn.actor() * 1000 + k, 0, "PhotonKiraBullet", "Arcades 1", {1, 2, 3}, {1, 0, 0, 0}});
    const size_t all = 4u * static_cast<size_t>(rules.maxObjectsPerActor);
    ASSERT_TRUE(arena.net.until([&] { return arena.net.server().logic().rooms().at("Arcades").objects.size() == all; }));
    Peer& late = arena.net.connect("Новичок_с_именем");
    late.conn.joinRandomRoom();
    ASSERT_TRUE(arena.net.until([&] { return late.joined == 1 && late.conn.objects().size() == all; }))
        << "joined " << late.joined << ", objects " << late.conn.objects().size() << " of " << all;
    EXPECT_EQ(late.conn.players().size(), 5u);
    EXPECT_EQ(late.conn.objects().at(1016).templateName, "PhotonKiraBullet");

    // A member who comes back hears its own objects too, but not as made by another.
    Peer& back = *arena.peers[1];
    back.conn.leaveRoom(true);
    ASSERT_TRUE(arena.net.until([&] { return back.left == 1; }));
    back.conn.rejoinRoom();
    ASSERT_TRUE(arena.net.until([&] { return back.joined == 2 && back.conn.objects().size() == all; }));
    arena.net.pumpFor(0.1);
    for (const NetObjectInfo& o : back.instantiated) EXPECT_NE(o.owner, back.conn.actor()) << o.viewId;
}

TEST(Guard, TemplatesOutsideTheCatalogAreNeitherMadeNorSpawned) {
    Arena arena(2);
    Peer& a = *arena.peers[0];
    Peer& b = *arena.peers[1];
    std::vector<NetObjectInfo> spawned;
    b.conn.events.spawnEvent = [&](const NetObjectInfo& o) { spawned.push_back(o); };
    a.conn.instantiate({a.conn.actor() * 1000 + 2, 0, "Evil", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    a.conn.sendSpawnEvent("Evil", {0, 0, 0}, {1, 0, 0, 0});
    a.conn.sendSpawnEvent("PhotonKiraBullet", {0, 0, 0}, {1, 0, 0, 0});
    ASSERT_TRUE(arena.net.until([&] { return !spawned.empty() && !a.failures.empty(); }));
    arena.net.pumpFor(0.1);
    EXPECT_EQ(a.failures[0].first, RoomOperation::Instantiate);
    EXPECT_EQ(b.instantiated.size(), 1u) << "only the hero made when the room was set up";
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].templateName, "PhotonKiraBullet");
    EXPECT_EQ(arena.net.server().logic().rooms().at("Arcades").objects.count(a.conn.actor() * 1000 + 2), 0u);
}

TEST(Guard, NamesThatDeceiveMakeNoRoomNorObject) {
    Arena arena(2);
    Peer& a = *arena.peers[0];
    Peer& b = *arena.peers[1];
    b.conn.leaveRoom(false);
    ASSERT_TRUE(arena.net.until([&] { return b.left == 1; }));
    for (const char* name : {"Arcades\u202E1", "\xff\xfeRoom", "Room\u2066x"}) b.conn.createRoom(name, 5);
    ASSERT_TRUE(arena.net.until([&] { return b.failures.size() == 3; }));
    EXPECT_EQ(arena.net.server().logic().rooms().size(), 1u);
    a.conn.instantiate({a.conn.actor() * 1000 + 2, 0, "ArtNet\u202E", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    ASSERT_TRUE(arena.net.until([&] { return a.failures.size() == 1; }));
    a.conn.setNickname("\u202Eadmin");
    arena.net.pumpFor(0.1);
    EXPECT_EQ(arena.net.server().logic().rooms().at("Arcades").members[0].nickname, "admin");
}

TEST(Guard, AMessageOverTheTransportsSizeIsRefusedBeforeItIsHeldAndCounted) {
    Loopback net;
    // Four connections, each sending a megabyte at once.
    RawClient raw("127.0.0.2", net.server().port(), 4);
    for (int i = 0; i < 4; ++i) raw.connect();
    ASSERT_TRUE(net.until([&] { raw.service(); return raw.connected == 4; }));
    for (ENetPeer* peer : raw.peers) raw.hello(peer, "Big");
    ASSERT_TRUE(net.until([&] { raw.service(); return raw.received.size() == 4; }));
    const auto before = net.server().logic().stats();
    for (ENetPeer* peer : raw.peers) raw.send(peer, std::vector<uint8_t>(1 << 20, 0x41), true);
    net.until([&] { raw.service(); return false; }, 1.0);
    const auto& after = net.server().logic().stats();
    EXPECT_EQ(after.received, before.received) << "no megabyte message reaches the room logic";
    EXPECT_EQ(after.oversized, before.oversized + 4);
    EXPECT_EQ(raw.disconnected, 0);
}

TEST(Guard, AFlooderIsClosedAndKeptOutForAWhileWhileOthersPlayOn) {
    Loopback net;
    Peer& player = net.connect("Player");
    RawClient raw("127.0.0.2", net.server().port(), 1);
    ENetPeer* peer = raw.connect();
    ASSERT_TRUE(net.until([&] { raw.service(); return raw.connected == 1; }));
    raw.hello(peer, "Flood");
    auto nick = wire::encode(wire::Body::SetNickname, [](auto& f) { return wire::CreateSetNicknameDirect(f, "F"); });
    // Ten times the message rate until the server closes the connection.
    auto end = std::chrono::steady_clock::now() + 6s;
    while (raw.disconnected == 0 && std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < 30; ++i) raw.send(peer, nick, true);
        net.until([&] { raw.service(); return false; }, 0.05);
    }
    ASSERT_EQ(raw.disconnected, 1) << "the flooder is never closed";
    EXPECT_EQ(net.server().logic().stats().floodClosed, 1u);
    EXPECT_TRUE(player.disconnectReason.empty());

    // Back at once: not let in; a newcomer from elsewhere is.
    raw.connect();
    Peer& newcomer = net.add("Newcomer");
    EXPECT_TRUE(net.until([&] { raw.service(); return newcomer.welcomed; }, 1.0));
    EXPECT_EQ(raw.connected, 1);
    EXPECT_GE(net.server().guard().refusedConnects(), 1u);
    // After the back-off the flooder's address may come back.
    ENetPeer* again = nullptr;
    EXPECT_TRUE(net.until([&] {
        raw.service();
        if (raw.connected == 1 && !again) again = raw.connect();
        return raw.connected == 2;
    }, 8.0));
}

TEST(Guard, ConnectionsThatSayNoHelloAreLetGoAndNewPlayersGetIn) {
    server::RoomRules rules;
    rules.maxConnections = 16;
    rules.connectionsPerAddress = 8;
    Loopback net(rules);
    // Eight addresses fill the table, two silent connections each.
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int a = 0; a < 8; ++a) {
        silent.push_back(std::make_unique<RawClient>("127.0.0." + std::to_string(2 + a), net.server().port(), 2));
        for (int i = 0; i < 2; ++i) silent.back()->connect();
    }
    auto serviceSilent = [&] {
        int connected = 0;
        for (auto& s : silent) s->service(), connected += s->connected;
        return connected;
    };
    ASSERT_TRUE(net.until([&] { return serviceSilent() == 16 && net.server().logic().clientCount() == 16; }));
    // A player who finds no place tries again, as the lobby's button lets one do.
    Peer& player = net.add("Player");
    EXPECT_TRUE(net.until([&] {
        serviceSilent();
        if (!player.disconnectReason.empty()) {
            player.disconnectReason.clear();
            player.conn.connect("127.0.0.1", net.server().port(), "2", "Player");
        }
        return player.welcomed;
    }, 6.0)) << "the table stays full of silent connections";
    EXPECT_EQ(net.server().logic().clientCount(), 1u);
    EXPECT_EQ(net.server().logic().stats().silentClosed, 16u);

    // One connection that went silent keeps nobody else of its address out.
    RawClient shared("127.0.0.12", net.server().port(), 2);
    shared.connect();
    ASSERT_TRUE(net.until([&] { shared.service(); return shared.disconnected == 1; }, 4.0));
    shared.connect();
    EXPECT_TRUE(net.until([&] { shared.service(); return shared.connected == 2; }, 2.0));
}

TEST(Guard, HalfOpenConnectsHoldFewPlacesAndNotForLong) {
    server::RoomRules rules;
    rules.maxConnections = 16;
    rules.connectionsPerAddress = 8;
    Loopback net(rules);
    // Forty connects from one address that never answer the server's reply.
    RawClient raw("127.0.0.2", net.server().port(), 40);
    for (int i = 0; i < 40; ++i) raw.connect();
    net.pumpFor(0.2);
    std::vector<Peer*> players;
    for (int i = 0; i < 8; ++i) players.push_back(&net.add("P" + std::to_string(i)));
    // The table has sixteen places: eight at most for the address of the half-open ones.
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(net.until([&] {
        for (Peer* p : players)
            if (!p->welcomed) return false;
        return true;
    }, 1.5)) << "players wait behind half-open connects";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(net.server().logic().clientCount(), 8u);
    // Their places come free within the time a Hello is waited for.
    EXPECT_TRUE(net.until([&] { return net.server().guard().halfOpenLetGo() >= 8u; }, 3.0));
}

TEST(Guard, OnACrowdedTableAnAddressOpensOnlyAFewConnectionsBeforeTheirHello) {
    server::RoomRules rules;
    rules.maxConnections = 32;
    rules.connectionsPerAddress = 8;
    Loopback net(rules);
    // Players from three addresses take 24 of the 32 places, each saying its Hello as it
    // connects, eight behind one address as behind a shared router.
    std::vector<std::unique_ptr<RawClient>> players;
    for (int a = 0; a < 3; ++a) {
        players.push_back(std::make_unique<RawClient>("127.0.0." + std::to_string(2 + a), net.server().port(), 9));
        RawClient& p = *players.back();
        for (int i = 0; i < 8; ++i) {
            ENetPeer* peer = p.connect();
            ASSERT_TRUE(net.until([&] { p.service(); return p.connected == i + 1; })) << "address " << a << " player " << i;
            p.hello(peer, "P" + std::to_string(i));
            ASSERT_TRUE(net.until([&] { p.service(); return p.received.size() == static_cast<size_t>(i + 1); }));
        }
    }
    // Eight connects at once that say nothing: two of them are taken, the rest left unanswered,
    // so the table keeps places for players from elsewhere.
    RawClient quiet("127.0.0.9", net.server().port(), 8);
    for (int i = 0; i < 8; ++i) quiet.connect();
    net.until([&] { quiet.service(); return false; }, 0.5);
    EXPECT_EQ(quiet.connected, server::ConnectionGuard::kUnwelcomedPerAddress);
    Peer& newcomer = net.add("Newcomer");
    EXPECT_TRUE(net.until([&] { quiet.service(); return newcomer.welcomed; }, 1.0));
    // An address whose players said their Hello still has its cap, no more.
    players[0]->connect();
    net.until([&] { players[0]->service(); return false; }, 0.5);
    EXPECT_EQ(players[0]->connected, 8);
}

} // namespace
} // namespace triada::test
