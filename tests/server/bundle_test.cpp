#include "platform/net/StateStream.h"
#include "platform/net/protocol/StateFrame.h"
#include "platform/net/protocol/Wire.h"
#include "server/RoomLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace triada::server {
namespace {

using namespace triada::wire;

// Keeps the state bundles each client was sent, losing the ones `lose` picks.
struct BundleOutbox : Outbox {
    std::map<ClientId, std::vector<std::vector<uint8_t>>> bundles;
    std::function<bool(ClientId, size_t)> lose = [](ClientId, size_t) { return false; };
    std::map<ClientId, size_t> count;
    void send(ClientId to, const std::vector<uint8_t>& bytes, bool) override {
        if (!isFrame(bytes.data(), bytes.size())) return;
        if (!lose(to, count[to]++)) bundles[to].push_back(bytes);
    }
    void close(ClientId, const std::string&) override {}
};

// Five members of one room driven straight through the room logic, each owning one hero and
// streaming through a client's own StateStream, which acknowledges what it decoded.
struct Room5 {
    BundleOutbox out;
    RoomLogic logic{out, RoomRules{}};
    double now = 100;
    std::map<ClientId, StateStream> streams;
    std::map<ClientId, size_t> decoded;   // bundles of `out` each client has read

    Room5() {
        for (ClientId c = 1; c <= 5; ++c) {
            logic.connected(c, now);
            feed(c, encode(Body::Hello, [](auto& f) { return CreateHelloDirect(f, "2", "P", kProtocol); }));
            if (c == 1)
                feed(c, encode(Body::CreateRoom, [](auto& f) { return CreateCreateRoomDirect(f, "Arcades", 5); }));
            else
                feed(c, encode(Body::JoinRandom, [](auto& f) { return CreateJoinRandom(f); }));
            feed(c, encode(Body::Instantiate, [&](auto& f) {
                Vec3f p(0, 0, 0);
                Quatf q(1, 0, 0, 0);
                return CreateInstantiate(f, CreateNetObjectDirect(f, hero(c), 0, "ArtNet", "Arcades", &p, &q));
            }));
        }
    }
    // Clients join in order, so client c is actor c.
    static int hero(ClientId c) { return static_cast<int>(c) * 1000 + 1; }
    void feed(ClientId c, const std::vector<uint8_t>& bytes) { logic.receive(c, bytes.data(), bytes.size(), now); }
    void sendState(ClientId c, const NetState& s) { feed(c, streams[c].encode(s, now)); }
    // Client `c` reads the bundles it got since last time; false when one could not be decoded
    // (it is left unread).
    bool read(ClientId c, std::vector<std::vector<NetState>>& heard) {
        auto& got = out.bundles[c];
        bool all = true;
        for (; decoded[c] < got.size(); ++decoded[c]) {
            std::vector<NetState> states;
            if (streams[c].decode(got[decoded[c]].data(), got[decoded[c]].size(), now, states)) heard.push_back(states);
            else all = false;
        }
        return all;
    }
    // Every member sends the state `make` gives (lost on the way when `lost` says so), then the
    // room flushes.
    template <class Make> void tick(const Make& make, const std::function<bool(ClientId)>& lost = {}) {
        for (ClientId c = 1; c <= 5; ++c) {
            std::vector<uint8_t> frame = streams[c].encode(make(c), now);
            if (!lost || !lost(c)) feed(c, frame);
        }
        now += 0.05;
        logic.flushBundles(now);
    }
};

NetState running(ClientId c, int t) {
    NetState s;
    s.viewId = Room5::hero(c);
    s.position = {static_cast<float>(c) + 0.3f * static_cast<float>(t), -2.5f, 0};
    s.scale = {2.15f, 2.15f, 1};
    s.animBools = 1;
    return s;
}

std::set<int> viewsOf(const std::vector<NetState>& states) {
    std::set<int> ids;
    for (const NetState& s : states) ids.insert(s.viewId);
    return ids;
}

TEST(Bundles, EachMemberGetsOneBundlePerTickWithTheOtherFourStates) {
    Room5 room;
    for (int t = 1; t <= 3; ++t) room.tick([&](ClientId c) { return running(c, t); });
    for (ClientId c = 1; c <= 5; ++c) {
        std::vector<std::vector<NetState>> heard;
        ASSERT_TRUE(room.read(c, heard));
        ASSERT_EQ(heard.size(), 3u) << "client " << c;
        std::set<int> others;
        for (ClientId o = 1; o <= 5; ++o)
            if (o != c) others.insert(Room5::hero(o));
        for (const auto& states : heard) EXPECT_EQ(viewsOf(states), others) << "client " << c;
    }
}

TEST(Bundles, AMemberThatSentNothingIsNotWaitedForPastTheDeadline) {
    Room5 room;
    for (ClientId c = 1; c <= 4; ++c) room.sendState(c, running(c, 1));
    room.logic.flushBundles(room.now);
    EXPECT_TRUE(room.out.bundles[5].empty()) << "the bundle waits a moment for the fifth state";
    room.now += RoomRules{}.bundleWait;
    room.logic.flushBundles(room.now);
    std::vector<std::vector<NetState>> five, one;
    ASSERT_TRUE(room.read(5, five) && room.read(1, one));
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(viewsOf(five[0]), (std::set<int>{Room5::hero(1), Room5::hero(2), Room5::hero(3), Room5::hero(4)}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(viewsOf(one[0]), (std::set<int>{Room5::hero(2), Room5::hero(3), Room5::hero(4)}));
}

TEST(Bundles, TriggersAndValuesTravelInTheBundle) {
    Room5 room;
    NetState s = running(2, 0);
    s.position = {7, 1, 0};
    s.animBools = 5;
    s.triggers = {3};
    s.values = {40, 1, 2};
    room.sendState(2, s);
    room.now += 1;
    room.logic.flushBundles(room.now);
    std::vector<std::vector<NetState>> heard;
    ASSERT_TRUE(room.read(1, heard));
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_EQ(heard[0].size(), 1u);
    const NetState& got = heard[0][0];
    EXPECT_EQ(got.position, Vec3(7, 1, 0));
    EXPECT_EQ(got.animBools, 5u);
    EXPECT_EQ(got.triggers, std::vector<int>{3});
    EXPECT_EQ(got.values, (std::vector<int>{40, 1, 2}));
    EXPECT_TRUE(room.out.bundles[2].empty()) << "an owner is not sent its own state";
}

// Steady heroes cost next to nothing once the members have acknowledged a bundle; lost bundles
// never leave a member reading wrong positions, and it catches up after them.
TEST(Bundles, ChangesFromWhatTheMemberHeardSurviveLostBundles) {
    Room5 room;
    // Client 1 loses two bundles in three from the fifth to the 45th, client 2 a run of ten, client 3 a
    // run of twenty (longer than the counters' period); twenty of client 4's frames are lost.
    room.out.lose = [](ClientId c, size_t n) {
        return (c == 1 && n >= 5 && n < 45 && n % 3 != 0) || (c == 2 && n >= 8 && n < 18) || (c == 3 && n >= 10 && n < 30);
    };
    std::map<ClientId, std::vector<std::vector<NetState>>> heard;
    const int ticks = 50;
    std::map<ClientId, int> unread;
    for (int t = 1; t <= ticks; ++t) {
        room.tick([&](ClientId c) { return running(c, t); }, [&](ClientId c) { return c == 4 && t >= 12 && t < 32; });
        for (ClientId c = 1; c <= 5; ++c) unread[c] += room.read(c, heard[c]) ? 0 : 1;
    }
    // Only the one that heard nothing for a second forgot its baselines, and read one bundle
    // written against them before the room heard it had none.
    EXPECT_EQ(unread, (std::map<ClientId, int>{{1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}}));
    for (ClientId c = 1; c <= 5; ++c) {
        ASSERT_FALSE(heard[c].empty());
        for (const auto& states : heard[c])
            for (const NetState& s : states) {
                ClientId owner = static_cast<ClientId>(s.viewId / 1000);
                // The tick of the state is the room's; its position is exactly one the owner sent.
                float steps = (s.position.x - static_cast<float>(owner)) / 0.3f;
                EXPECT_NEAR(steps, std::round(steps), 1e-3) << "client " << c << " saw " << s.position.x;
            }
        // The last bundle carries the last tick's states.
        const auto& last = heard[c].back();
        ASSERT_EQ(last.size(), 4u);
        for (const NetState& s : last)
            EXPECT_NEAR(s.position.x, running(static_cast<ClientId>(s.viewId / 1000), ticks).position.x, 0.011f)
                << "client " << c << " of " << s.viewId;
    }
    // Steady running after the first acknowledgements: a member's bundle is its header and a
    // byte marking the four steady states.
    EXPECT_EQ(room.out.bundles[5].back().size(), 3u);
}

TEST(Bundles, AnOwnerWhoseFramesTheRoomForgotIsToldSoAndSendsWhole) {
    Room5 room;
    // Client 4 sends at 10 Hz; three of its frames in a row are lost, so the room hears nothing of
    // it for 0.4 s and forgets its frames, though the owner itself never fell silent.
    const ClientId slow = 4;
    auto lost = [](int t) { return t == 20 || t == 22 || t == 24; };
    std::map<ClientId, std::vector<std::vector<NetState>>> heard;
    for (int t = 1; t <= 40; ++t) {
        for (ClientId c = 1; c <= 5; ++c) {
            if (c == slow && t % 2) continue;
            std::vector<uint8_t> frame = room.streams[c].encode(running(c, t), room.now);
            if (c != slow || !lost(t)) room.feed(c, frame);
        }
        room.now += 0.05;
        room.logic.flushBundles(room.now);
        for (ClientId c = 1; c <= 5; ++c) room.read(c, heard[c]);
    }
    // Only the first frame after the loss is written against a forgotten one; the next bundle
    // acknowledges none of the owner's, and its next state goes whole.
    EXPECT_EQ(room.logic.stats().noBaseline, 1u);
    std::set<int> after;
    for (const auto& states : heard[5])
        for (const NetState& s : states)
            if (s.viewId == Room5::hero(slow)) after.insert(static_cast<int>(std::lround((s.position.x - 4) / 0.3f)));
    for (int t = 28; t <= 40; t += 2) EXPECT_TRUE(after.count(t)) << "the state of tick " << t;
}

} // namespace
} // namespace triada::server
