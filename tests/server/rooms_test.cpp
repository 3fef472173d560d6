/*
 * Runs the server's room rules through clients on a Loopback: a test sends a request, pumps the
 * network until the client's recorded events show the answer, then checks the client's view, the
 * server's rooms, or both. Requests are answered later, so a step that depends on an earlier one
 * has to wait for it first. The counters and lists of a Peer keep growing, which is why a second
 * join or a third failure is awaited by its total. One test leaves the network out and hands bytes
 * straight to RoomLogic.
 */
#include "platform/net/protocol/Wire.h"
#include "server/Loopback.h"
#include "server/RoomLogic.h"

#include <gtest/gtest.h>

namespace triada::test {
namespace {

TEST(Rooms, CreateThenRandomJoinMeetsWithNicknames) {
    Loopback net;
    Peer& a = net.connect("Player1001");
    Peer& b = net.connect("Player2002");
    a.conn.createRoom("Arcades", 5);
    // Without this wait b's random join could reach the server before the room exists and be
    // refused.
    ASSERT_TRUE(net.until([&] { return a.joined == 1; }));
    EXPECT_TRUE(a.conn.isMaster());
    b.conn.joinRandomRoom();
    // The two sides learn of the join through separate messages, so both are awaited before either
    // is checked.
    ASSERT_TRUE(net.until([&] { return b.joined == 1 && a.entered.size() == 1; }));
    EXPECT_EQ(b.conn.roomName(), "Arcades");
    EXPECT_FALSE(b.conn.isMaster());
    EXPECT_EQ(a.entered[0].nickname, "Player2002");
    EXPECT_EQ(b.conn.nicknameOf(a.conn.actor()), "Player1001");
    // The list counts the client itself as well as the other member.
    EXPECT_EQ(b.conn.players().size(), 2u);
}

TEST(Rooms, RefusalsReachTheClientAsFailures) {
    Loopback net;
    Peer& a = net.connect("A");
    Peer& b = net.connect("B");
    // No room has been made yet, so there is nothing to join.
    b.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return b.failures.size() == 1; }));
    EXPECT_EQ(b.failures[0].first, RoomOperation::JoinRandom);

    a.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return a.joined == 1; }));
    b.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return b.failures.size() == 2; }));
    EXPECT_EQ(b.failures[1].first, RoomOperation::CreateRoom);
    // The reason text tells this refusal from others of the same operation, such as the one for a
    // bad name below.
    EXPECT_NE(b.failures[1].second.find("already exists"), std::string::npos);
    EXPECT_FALSE(b.conn.inRoom());

    b.conn.createRoom("../../etc/passwd", 5);
    ASSERT_TRUE(net.until([&] { return b.failures.size() == 3; }));
    // The one room is a's; neither refused creation left anything behind.
    EXPECT_EQ(net.server().logic().rooms().size(), 1u);
}

TEST(Rooms, ASixthPlayerIsRefused) {
    Loopback net;
    std::vector<Peer*> peers;
    for (int i = 0; i < 6; ++i) peers.push_back(&net.connect("P" + std::to_string(i)));
    peers[0]->conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return peers[0]->joined == 1; }));
    // Four joins after the creator's fill the five places. Each is awaited, so the sixth request
    // below surely meets a full room.
    for (int i = 1; i < 5; ++i) {
        peers[i]->conn.joinRandomRoom();
        ASSERT_TRUE(net.until([&] { return peers[i]->joined == 1; }));
    }
    peers[5]->conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return !peers[5]->failures.empty(); }));
    EXPECT_FALSE(peers[5]->conn.inRoom());
    EXPECT_EQ(peers[0]->conn.players().size(), 5u);
    // Asking for more than five still gives a room of five.
    peers[5]->conn.createRoom("Big", 50);
    ASSERT_TRUE(net.until([&] { return peers[5]->joined == 1; }));
    EXPECT_EQ(net.server().logic().rooms().at("Big").maxPlayers, 5);
}

TEST(Rooms, AnotherVersionIsRefusedWithTheReason) {
    Loopback net;
    // This client is never welcomed, so the test waits for its disconnect reason instead.
    Peer& old = net.add("Old", "1");
    ASSERT_TRUE(net.until([&] { return !old.disconnectReason.empty(); }));
    EXPECT_FALSE(old.welcomed);
    EXPECT_NE(old.disconnectReason.find("version '1'"), std::string::npos) << old.disconnectReason;
    EXPECT_EQ(net.server().logic().stats().refusedVersions, 1u);

}

// A build of the same game version that speaks an older wire (its Hello has no protocol) is
// refused with the reason, not welcomed into streams it cannot read.
TEST(Rooms, AnotherWireProtocolIsRefusedWithTheReason) {
    // Takes the place of the network and records what the logic sends. The reason is copied to a
    // string because the envelope points into bytes that belong to the caller.
    struct Said : server::Outbox {
        std::vector<std::string> refusals;
        bool closed = false;
        void send(server::ClientId, const std::vector<uint8_t>& bytes, bool) override {
            const wire::Envelope* env = wire::open(bytes.data(), bytes.size());
            if (env && env->body_type() == wire::Body::Refused) refusals.push_back(env->body_as_Refused()->reason()->str());
        }
        void close(server::ClientId, const std::string&) override { closed = true; }
    } out;
    server::RoomLogic logic(out, server::RoomRules{});
    logic.connected(1, 0);
    // The version is the accepted one, so the refusal has to come from the protocol. That field is
    // not set here and reads as 0, the number the reason must name.
    auto hello = wire::encode(wire::Body::Hello, [](auto& f) { return wire::CreateHelloDirect(f, "2", "Old"); });
    logic.receive(1, hello.data(), hello.size(), 0);
    // No pumping is needed: the answer is sent inside the call to receive.
    ASSERT_EQ(out.refusals.size(), 1u);
    EXPECT_NE(out.refusals[0].find("protocol 0"), std::string::npos) << out.refusals[0];
    EXPECT_TRUE(out.closed);
}

TEST(Rooms, MasterPassesToTheNextMemberAndTheSceneFollowsIt) {
    Loopback net;
    Peer& a = net.connect("A");
    Peer& b = net.connect("B");
    Peer& c = net.connect("C");
    a.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return a.joined == 1; }));
    b.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return b.joined == 1; }));

    a.conn.loadScene("Arcades");
    ASSERT_TRUE(net.until([&] { return b.scenes.size() == 1; }));
    EXPECT_EQ(b.scenes[0], "Arcades");
    // A member who is not the master changes nobody's scene.
    b.conn.loadScene("Menu");
    // A refusal without an answer gives nothing to wait for, so the network runs for a while
    // before the absence is checked.
    net.pumpFor(0.1);
    // This also shows that the master gets no scene event for its own earlier load.
    EXPECT_TRUE(a.scenes.empty());

    // A late joiner learns the room's scene on joining.
    c.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return c.joined == 1; }));
    // The scene comes with the join as room state, not as a scene event; the wait for c's first
    // event further down relies on that.
    EXPECT_EQ(c.conn.roomScene(), "Arcades");

    a.conn.leaveRoom(false);
    // Both remaining members must agree on the new master before b loads a scene, since the server
    // ignores that from anyone else.
    ASSERT_TRUE(net.until([&] { return b.conn.isMaster() && c.conn.master() == b.conn.actor(); }));
    ASSERT_EQ(b.leftPlayers.size(), 1u);
    EXPECT_EQ(b.leftPlayers[0].nickname, "A");
    b.conn.loadScene("Arcades 1");
    ASSERT_TRUE(net.until([&] { return c.scenes.size() == 1; }));
    EXPECT_EQ(c.scenes[0], "Arcades 1");
}

TEST(Rooms, AnInactiveMemberKeepsItsPlaceAndObjectsUntilItReturns) {
    Loopback net;
    Peer& a = net.connect("A");
    Peer& b = net.connect("B");
    a.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return a.joined == 1; }));
    b.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return b.joined == 1; }));
    // View ids are the actor number times 1000 plus a counter, so actor 2 starts at 2001 and
    // members do not collide while their counters stay below 1000.
    b.conn.instantiate({b.conn.actor() * 1000 + 1, 0, "ArtNet", "Arcades", {1, 0, 0}, {1, 0, 0, 0}});
    ASSERT_TRUE(net.until([&] { return a.instantiated.size() == 1; }));
    int actor = b.conn.actor();

    // True asks to keep the place: the others see b leave as inactive, and its object is not
    // destroyed. The tests pass false to leave for good.
    b.conn.leaveRoom(true);
    ASSERT_TRUE(net.until([&] { return b.left == 1 && a.leftPlayers.size() == 1; }));
    EXPECT_FALSE(a.leftPlayers[0].active);
    EXPECT_TRUE(a.destroyed.empty());
    // An inactive member still counts, so it goes on holding one of the room's places.
    EXPECT_EQ(net.server().logic().rooms().at("Arcades").members.size(), 2u);

    b.conn.rejoinRoom();
    ASSERT_TRUE(net.until([&] { return b.joined == 2; }));
    EXPECT_EQ(b.conn.actor(), actor);
    EXPECT_EQ(b.conn.objects().count(actor * 1000 + 1), 1u);
    // The first entry is from b's original join. Coming back is announced as entering again, under
    // the same actor number.
    ASSERT_EQ(a.entered.size(), 2u);
    EXPECT_EQ(a.entered[1].actor, actor);
}

TEST(Rooms, AnExpiredPlaceTakesItsObjectsAndAnEmptyRoomCloses) {
    server::RoomRules rules;
    // Set before the Loopback takes the rules, and short enough to run out well within the 2.0
    // wait below.
    rules.playerTtl = 0.3;
    Loopback net(rules);
    Peer& a = net.connect("A");
    Peer& b = net.connect("B");
    a.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return a.joined == 1; }));
    b.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return b.joined == 1; }));
    // Kept now, while b is still in the room and its actor number is certain.
    int view = b.conn.actor() * 1000 + 1;
    b.conn.instantiate({view, 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    ASSERT_TRUE(net.until([&] { return a.instantiated.size() == 1; }));
    b.conn.leaveRoom(true);
    // The destroyed object is the sign that the place has expired; rejoining before this point
    // could still succeed.
    ASSERT_TRUE(net.until([&] { return a.destroyed.size() == 1; }, 2.0));
    EXPECT_EQ(a.destroyed[0], view);
    b.conn.rejoinRoom();
    ASSERT_TRUE(net.until([&] { return b.failures.size() == 1; }));
    EXPECT_EQ(b.failures[0].first, RoomOperation::Rejoin);

    // With b's place expired a is the last member, so its leaving empties the room.
    a.conn.leaveRoom(false);
    ASSERT_TRUE(net.until([&] { return net.server().logic().rooms().empty(); }));
    // The name is free again.
    b.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return b.joined == 1; }));
}

TEST(Rooms, ALostConnectionLeavesTheMemberInactive) {
    Loopback net;
    Peer& a = net.connect("A");
    Peer& b = net.connect("B");
    a.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return a.joined == 1; }));
    b.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return b.joined == 1; }));
    // No leave request is sent, yet the others see the same as after leaving with the place kept.
    b.conn.disconnect();
    ASSERT_TRUE(net.until([&] { return a.leftPlayers.size() == 1; }));
    EXPECT_FALSE(a.leftPlayers[0].active);
}

TEST(Rooms, NicknamesAreCleanedForEveryone) {
    Loopback net;
    Peer& a = net.connect("A");
    Peer& b = net.connect("B");
    a.conn.createRoom("Arcades", 5);
    ASSERT_TRUE(net.until([&] { return a.joined == 1; }));
    b.conn.joinRandomRoom();
    ASSERT_TRUE(net.until([&] { return b.joined == 1; }));
    std::vector<NetPlayer> changed;
    a.conn.events.nicknameChanged = [&](const NetPlayer& p) { changed.push_back(p); };
    b.conn.setNickname("  \x1b[31mИгрок\n с очень длинным именем  ");
    ASSERT_TRUE(net.until([&] { return changed.size() == 1; }));
    // The outer spaces and the escape character go, and the line break with the space after it
    // leaves one space. The rest is cut at 16 characters, not bytes: 4 for the bracket code, 5 for
    // the first word, then 7 more with spaces.
    EXPECT_EQ(changed[0].nickname, "[31mИгрок с очен");
    // The event and the later lookup must give the same cleaned name.
    EXPECT_EQ(a.conn.nicknameOf(b.conn.actor()), "[31mИгрок с очен");
}

} // namespace
} // namespace triada::test
