// Three triada-server processes sharing one Redis room directory, driven by real clients.

#include "arena/FreePort.h"
#include "server/Loopback.h"
#include "server/ServerLog.h"
#include "server/directory/RedisDirectory.h"
#include "server/directory/RedisLink.h"
#include "server/fleet/Processes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace triada;
using namespace triada::test;

namespace {

// Members go in reverse order: clients, observer, servers and Redis last, so the servers get their
// SIGTERM while the directory is still up. Moving `redis_` down would break that, and also
// `observer_`, whose initializer reads its port.
class FleetOfThree : public ::testing::Test {
protected:
    void SetUp() override {
        server::ServerLog::setLevel(server::ServerLog::Level::Warning);
        server::RedisLink probe("127.0.0.1", redis_.port());
        // Spawning returns before redis-server accepts connections, so it is pinged until it
        // answers; only then are the servers started.
        ASSERT_TRUE(waitFor([&] { return probe.run({"PING"}).text == "PONG"; }, 5)) << "redis-server did not start";
        for (int i = 0; i < 3; ++i) {
            // Kept for the whole test: clients connect by it, and the tests compare it with
            // `serverPort()` to tell which server a client ended up on.
            ports_[i] = static_cast<uint16_t>(freeUdpPort());
            servers_[i] = std::make_unique<ChildProcess>(
                TRIADA_SERVER, std::vector<std::string>{"--host", "127.0.0.1", "--port", std::to_string(ports_[i]),
                                                        "--directory", redis_.url(), "--directory-ttl", "2"});
        }
        // Every server has sent its first heartbeat.
        ASSERT_TRUE(waitFor([&] { return observer_.fleet().servers == 3; }, 5));
    }

    // A client of server `i`, welcomed.
    Peer& client(int i, const std::string& nickname) {
        // Held by pointer, so the references handed to the tests stay valid when the vector grows.
        peers_.push_back(std::make_unique<Peer>());
        Peer& p = *peers_.back();
        p.conn.connect("127.0.0.1", ports_[i], "2", nickname);
        // EXPECT and not ASSERT, since gtest's fatal assertions can only be used in functions
        // returning void.
        EXPECT_TRUE(pumpUntil([&] { return p.welcomed; })) << nickname << " was not welcomed by server " << i;
        return p;
    }

    // Services all the clients made so far, not just the one being waited for, so the others keep
    // answering their servers meanwhile. The servers are processes and need no pumping.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 3) {
        return waitFor([&] {
            for (auto& p : peers_) p->conn.service(0);
            return done();
        }, seconds);
    }

    // The directory lists the room as open (its server's next heartbeat has gone out).
    bool listedOpen(const std::string& name) {
        return pumpUntil([&] {
            auto r = observer_.openElsewhere();
            // The directory offers one room at a time, so this suits a test in which the named
            // room is the only open one.
            return r && r->name == name;
        });
    }

    RedisProcess redis_;
    std::array<uint16_t, 3> ports_{};
    std::array<std::unique_ptr<ChildProcess>, 3> servers_;
    // Reads the directory as no server of it: it never claims or heartbeats.
    server::RedisDirectory observer_{"127.0.0.1", redis_.port(), "observer", 1};
    std::vector<std::unique_ptr<Peer>> peers_;
};

TEST_F(FleetOfThree, ARoomNameIsTakenOnceAcrossTheFleet) {
    Peer& a = client(0, "Арт");
    Peer& b = client(1, "Кира");
    Peer& c = client(2, "Филл");
    a.conn.createRoom("Арена 1", 5);
    // The first claim has to be settled before the second is made, or either server could win the
    // name.
    ASSERT_TRUE(pumpUntil([&] { return a.conn.inRoom(); }));
    b.conn.createRoom("Арена 1", 5);
    c.conn.createRoom("Арена 2", 5);
    // One wait for both outcomes: the taken name is refused on server 1 while a different name
    // goes through on server 2.
    ASSERT_TRUE(pumpUntil([&] { return !b.failures.empty() && c.conn.inRoom(); }));
    EXPECT_EQ(b.failures[0].first, RoomOperation::CreateRoom);
    EXPECT_NE(b.failures[0].second.find("already exists"), std::string::npos) << b.failures[0].second;
    EXPECT_FALSE(b.conn.inRoom());
    EXPECT_EQ(c.conn.roomName(), "Арена 2");
}

TEST_F(FleetOfThree, ARandomJoinIsSentToTheServerWithTheOpenRoomUntilItHoldsFive) {
    Peer& host = client(0, "Хозяин");
    host.conn.createRoom("Общая", 5);
    ASSERT_TRUE(pumpUntil([&] { return host.conn.inRoom(); }));
    // Until the heartbeat has gone out, the joiners' servers could find no open room to send them
    // to.
    ASSERT_TRUE(listedOpen("Общая"));

    std::vector<Peer*> joiners;
    // The guests start on servers 1, 2, 1, 2 and none on server 0, where the room is, so all four
    // have to be moved.
    for (int i = 0; i < 4; ++i) joiners.push_back(&client(1 + i % 2, "Гость " + std::to_string(i)));
    for (Peer* p : joiners) {
        p->conn.joinRandomRoom();
        ASSERT_TRUE(pumpUntil([&] { return p->conn.inRoom(); })) << p->conn.nickname() << " did not get in";
        EXPECT_EQ(p->conn.roomName(), "Общая");
        EXPECT_EQ(p->conn.serverPort(), ports_[0]) << "the client was not moved to the room's server";
        // The game hears one join, not a new connection.
        EXPECT_EQ(p->joined, 1);
    }
    // The host and four guests make five, the size the room was created with.
    ASSERT_TRUE(pumpUntil([&] { return host.conn.players().size() == 5; }));

    // The room is full everywhere: once its server has said so, nobody else is sent there.
    ASSERT_TRUE(pumpUntil([&] { return !observer_.openElsewhere(); }, 3));
    Peer& late = client(2, "Опоздавший");
    late.conn.joinRandomRoom();
    ASSERT_TRUE(pumpUntil([&] { return !late.failures.empty(); }));
    EXPECT_EQ(late.failures[0].first, RoomOperation::JoinRandom);
    // Still on the server it first connected to: the refusal came without a move.
    EXPECT_EQ(late.conn.serverPort(), ports_[2]);
}

TEST_F(FleetOfThree, AServerThatDiesTakesItsRoomsAndPlayersOutOfTheDirectory) {
    Peer& a = client(0, "Пропавший");
    Peer& b = client(1, "Оставшийся");
    a.conn.createRoom("Потерянная", 5);
    b.conn.createRoom("Живая", 5);
    ASSERT_TRUE(pumpUntil([&] { return a.conn.inRoom() && b.conn.inRoom(); }));
    // The starting figures are pinned down first, so that the later fall from 3, 2, 2 to 2, 1, 1
    // is exactly one server with its player and room.
    ASSERT_TRUE(pumpUntil([&] {
        // Read once a round, so the three figures compared come from the same answer.
        server::FleetTotals f = observer_.fleet();
        return f.servers == 3 && f.players == 2 && f.rooms == 2;
    }));

    // SIGKILL leaves the server no chance to sign off, so only the expiry of its heartbeat can
    // remove it. `stop` also reaps the process and clears its pid, which makes the teardown skip
    // it.
    servers_[0]->stop(SIGKILL);
    // Gone within the heartbeat's time to live (2 s) and a little.
    ASSERT_TRUE(pumpUntil([&] {
        server::FleetTotals f = observer_.fleet();
        return f.servers == 2 && f.players == 1 && f.rooms == 1;
    }, 4));

    // Its room's name is free again, and random joins go only to live servers.
    Peer& c = client(2, "Новый");
    c.conn.createRoom("Потерянная", 5);
    // Ends on refusal as well as on success, so that a failure prints the server's reason instead
    // of just timing out.
    ASSERT_TRUE(pumpUntil([&] { return c.conn.inRoom() || !c.failures.empty(); }));
    EXPECT_TRUE(c.conn.inRoom()) << (c.failures.empty() ? "" : c.failures[0].second);
    ASSERT_TRUE(pumpUntil([&] { return observer_.openElsewhere().has_value(); }));
    Peer& d = client(1, "Ищущий");
    d.conn.joinRandomRoom();
    ASSERT_TRUE(pumpUntil([&] { return d.conn.inRoom(); }));
    // Two live servers may have an open room by now, so the test rules out the dead one's port and
    // doesn't name the right one.
    EXPECT_NE(d.conn.serverPort(), ports_[0]);
}

TEST(RoomKeys, NoRoomNameReachesOutsideTheRoomKeys) {
    // The last name has a zero byte inside, hence the explicit length: built from a plain C string
    // it would end after `a`.
    for (const std::string& name : std::vector<std::string>{"Арена", "a:b", "*", "{tag}x", "triada:server:1", std::string("a\0b", 3)}) {
        std::string key = server::RedisDirectory::roomKey(name);
        // `rfind` from position 0 can only match at the start, which makes this a prefix check.
        // The prefix is 12 characters long, the 12 used below.
        ASSERT_EQ(key.rfind("triada:room:", 0), 0u);
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef", 12), std::string::npos) << key;
        // Two hex digits a byte, counted in bytes and not letters: `a:b` gives 12 + 6 = 18, and
        // `Арена`, ten bytes in UTF-8, gives 32.
        EXPECT_EQ(key.size(), 12 + 2 * name.size());
    }
    EXPECT_NE(server::RedisDirectory::roomKey("ab"), server::RedisDirectory::roomKey("ba"));
}

} // namespace
