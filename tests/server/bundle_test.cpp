/*
 * Tests how the room logic gathers the states of a room into one bundle per receiver. No network
 * or real clock is involved: encoded messages go straight into RoomLogic, the test moves `now` by
 * hand and calls flushBundles, and the outbox keeps what was sent. The recorded bytes are then
 * decoded again to see whose states each client heard.
 */
#include "platform/net/protocol/Wire.h"
#include "server/RoomLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace triada::server {
namespace {

using namespace triada::wire;

// Keeps the state bundles each client was sent.
struct BundleOutbox : Outbox {
    std::map<ClientId, std::vector<std::vector<uint8_t>>> bundles;
    void send(ClientId to, const std::vector<uint8_t>& bytes, bool) override {
        // The decoded envelope points into `bytes`, so the message itself is copied and opened
        // again when a test reads it.
        const Envelope* env = open(bytes.data(), bytes.size());
        if (env && env->body_type() == Body::StateBundle) bundles[to].push_back(bytes);
    }
    void close(ClientId, const std::string&) override {}
};

// Five members of one room driven straight through the room logic, each owning one hero.
struct Room5 {
    // Declared before the logic, which is constructed with it.
    BundleOutbox out;
    RoomLogic logic{out, RoomRules{}};
    double now = 100;

    // The order matters: each client says hello before asking for a room, and client 1 creates the
    // only room, so the random joins of clients 2 to 5 have just one place to go. Each then
    // creates its hero; for client 3 that is view 3001.
    Room5() {
        for (ClientId c = 1; c <= 5; ++c) {
            logic.connected(c, now);
            feed(c, encode(Body::Hello, [](auto& f) { return CreateHelloDirect(f, "2", "P"); }));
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
    // The sequence number is also used as the x position, so each tick carries a state different
    // from the last.
    void sendState(ClientId c, uint16_t seq) {
        feed(c, encode(Body::State, [&](flatbuffers::FlatBufferBuilder& f) {
            PackedState p(hero(c), seq, 0, static_cast<int16_t>(seq), 0, 1000, 1000);
            return CreateState(f, &p);
        }));
    }
    // The view ids in the bundles client `c` was sent, bundle by bundle.
    std::vector<std::set<int>> heardBy(ClientId c) {
        std::vector<std::set<int>> r;
        for (const auto& bytes : out.bundles[c]) {
            const StateBundle* b = open(bytes.data(), bytes.size())->body_as_StateBundle();
            std::set<int> ids;
            // Bare states and states with triggers or values travel in separate lists. A list that
            // was not written reads as null, hence the two checks.
            if (b->plain())
                for (const PackedState* p : *b->plain()) ids.insert(p->view_id());
            if (b->full())
                for (const State* s : *b->full()) ids.insert(s->s()->view_id());
            r.push_back(ids);
        }
        return r;
    }
};

TEST(Bundles, EachMemberGetsOneBundlePerTickWithTheOtherFourStates) {
    Room5 room;
    for (uint16_t tick = 1; tick <= 3; ++tick) {
        for (ClientId c = 1; c <= 5; ++c) room.sendState(c, tick);
        // The clock moves on between flushes, while all five states of a tick arrive at the same
        // moment.
        room.now += 0.05;
        room.logic.flushBundles(room.now);
    }
    for (ClientId c = 1; c <= 5; ++c) {
        std::vector<std::set<int>> heard = room.heardBy(c);
        // Three flushes must give exactly three bundles. Client 2, for example, hears 1001, 3001,
        // 4001 and 5001 in each of them.
        ASSERT_EQ(heard.size(), 3u) << "client " << c;
        std::set<int> others;
        for (ClientId o = 1; o <= 5; ++o)
            if (o != c) others.insert(Room5::hero(o));
        for (const std::set<int>& ids : heard) EXPECT_EQ(ids, others) << "client " << c;
    }
}

TEST(Bundles, AMemberThatSentNothingIsNotWaitedForPastTheDeadline) {
    Room5 room;
    for (ClientId c = 1; c <= 4; ++c) room.sendState(c, 1);
    // No time has passed since the states came in, so client 5 gets nothing yet, although the four
    // others have all reported.
    room.logic.flushBundles(room.now);
    EXPECT_TRUE(room.out.bundles[5].empty()) << "the bundle waits a moment for the fifth state";
    // Moves the clock by exactly the default wait, the same rules Room5 uses, so reaching the
    // deadline must already be enough.
    room.now += RoomRules{}.bundleWait;
    room.logic.flushBundles(room.now);
    ASSERT_EQ(room.out.bundles[5].size(), 1u);
    EXPECT_EQ(room.heardBy(5)[0], (std::set<int>{Room5::hero(1), Room5::hero(2), Room5::hero(3), Room5::hero(4)}));
    ASSERT_EQ(room.out.bundles[1].size(), 1u);
    // Client 1 hears three heroes: its own is left out and client 5 has sent none.
    EXPECT_EQ(room.heardBy(1)[0], (std::set<int>{Room5::hero(2), Room5::hero(3), Room5::hero(4)}));
}

TEST(Bundles, TriggersAndValuesTravelInTheBundle) {
    Room5 room;
    room.feed(2, encode(Body::State, [&](flatbuffers::FlatBufferBuilder& f) {
        PackedState p(Room5::hero(2), 9, 5, 700, 100, 1000, 1000);
        // FlatBuffers does not allow strings or vectors to be created while a table is being
        // built, so these are finished before CreateState starts.
        auto t = f.CreateVector(std::vector<flatbuffers::Offset<flatbuffers::String>>{f.CreateString("Death")});
        return CreateState(f, &p, t, f.CreateVector(std::vector<int>{40, 1, 2}));
    }));
    // Only client 2 has reported, so the clock jumps ahead to keep the silent members from holding
    // the bundle back.
    room.now += 1;
    room.logic.flushBundles(room.now);
    ASSERT_EQ(room.out.bundles[1].size(), 1u);
    const auto& bytes = room.out.bundles[1][0];
    const StateBundle* b = open(bytes.data(), bytes.size())->body_as_StateBundle();
    // A state with triggers and values must arrive in the full list; the check also guards the
    // reads below.
    ASSERT_TRUE(b->full());
    ASSERT_EQ(b->full()->size(), 1u);
    const State* s = b->full()->Get(0);
    EXPECT_EQ(s->s()->x(), 700);
    EXPECT_EQ(s->triggers()->Get(0)->str(), "Death");
    EXPECT_EQ(std::vector<int>(s->values()->begin(), s->values()->end()), (std::vector<int>{40, 1, 2}));
    EXPECT_TRUE(room.out.bundles[2].empty()) << "an owner is not sent its own state";
}

} // namespace
} // namespace triada::server
