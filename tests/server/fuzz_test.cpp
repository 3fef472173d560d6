/*
 * Throws damaged protocol messages at RoomLogic and checks that it still serves afterwards. Valid
 * messages from seeds are damaged by mutate or left intact, and fuzz feeds them in from six
 * clients under a clock it moves itself, while CountingOutbox collects the answers. With the same
 * standard library, a seed number picks the same messages again. The short run and the long
 * campaign differ in input count and seed.
 */
#include "platform/net/protocol/StateFrame.h"
#include "platform/net/protocol/Wire.h"
#include "server/RoomLogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <random>

namespace triada::server {
namespace {

using namespace triada::wire;

// Counts what the logic answers; the fuzzer only needs it to survive.
struct CountingOutbox : Outbox {
    std::map<ClientId, std::vector<std::vector<uint8_t>>> sent;
    size_t closed = 0;
    void send(ClientId to, const std::vector<uint8_t>& bytes, bool) override {
        auto& v = sent[to];
        // Keeps the first 64 answers per client and drops later ones, so memory stays bounded
        // between the clears in fuzz.
        if (v.size() < 64) v.push_back(bytes);
    }
    void close(ClientId, const std::string&) override { ++closed; }
};

// Well-formed messages of every kind: the seeds the mutations start from.
std::vector<std::vector<uint8_t>> seeds() {
    std::vector<std::vector<uint8_t>> s;
    // Has to stay first: fuzz sends element 0 as each client's greeting.
    s.push_back(encode(Body::Hello, [](auto& f) { return CreateHelloDirect(f, "2", "Fuzz", kProtocol); }));
    s.push_back(encode(Body::SetNickname, [](auto& f) { return CreateSetNicknameDirect(f, "Имя"); }));
    s.push_back(encode(Body::CreateRoom, [](auto& f) { return CreateCreateRoomDirect(f, "Arcades", 5); }));
    s.push_back(encode(Body::JoinRandom, [](auto& f) { return CreateJoinRandom(f); }));
    s.push_back(encode(Body::Rejoin, [](auto& f) { return CreateRejoinDirect(f, "Arcades", 1, 42); }));
    s.push_back(encode(Body::LeaveRoom, [](auto& f) { return CreateLeaveRoom(f, true); }));
    s.push_back(encode(Body::LoadScene, [](auto& f) { return CreateLoadSceneDirect(f, "Arcades"); }));
    s.push_back(encode(Body::Instantiate, [](auto& f) {
        Vec3f p(1, 2, 3);
        Quatf q(1, 0, 0, 0);
        return CreateInstantiate(f, CreateNetObjectDirect(f, 1001, 1, "ArtNet", "Arcades", &p, &q));
    }));
    // An owner's state frames: whole, then as a change from the first.
    UpFrame whole{1, 3, 0, FrameState{1001, Pose{100, 200, 5, -3, 1000, 1000, 7}, {2}, {100, 0, 1}}};
    s.push_back(encodeUp(whole, nullptr));
    // Written against whole.state, so a decoder needs that same state as its baseline to read it.
    UpFrame change{2, 4, 1, FrameState{1001, Pose{130, 190, 30, -10, -1000, 1000, 3}, {}, {90, 0, 1}}};
    s.push_back(encodeUp(change, &whole.state));
    s.push_back(encode(Body::Hit, [](auto& f) { return CreateHit(f, 2001, 30, 1); }));
    s.push_back(encode(Body::SpawnEvent, [](auto& f) {
        Vec3f p(0, 0, 0);
        Quatf q(1, 0, 0, 0);
        return CreateSpawnEventDirect(f, "PhotonKiraBullet", &p, &q, 1);
    }));
    return s;
}

// Applies one to four random edits, each on the result of the one before. The message may come
// back empty when the last edit cuts it at 0.
std::vector<uint8_t> mutate(std::vector<uint8_t> m, std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 5), byte(0, 255);
    int rounds = 1 + static_cast<int>(rng() % 4);
    for (int r = 0; r < rounds; ++r) {
        // An earlier round may have emptied the message, and the modulo below would then divide by
        // zero.
        if (m.empty()) m.push_back(0);
        size_t at = rng() % m.size();
        switch (kind(rng)) {
        case 0: m[at] = static_cast<uint8_t>(byte(rng)); break;
        case 1: m[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
        case 2: m.insert(m.begin() + static_cast<long>(at), static_cast<uint8_t>(byte(rng))); break;
        case 3: m.erase(m.begin() + static_cast<long>(at)); break;
        case 4: m.resize(at); break;
        default: {
            // An offset or length field pointed far away.
            size_t w = at & ~size_t(3);
            // The position was rounded down to a multiple of four: 6 gives 4, so bytes 4 to 7 are
            // overwritten, provided the message has at least eight.
            if (w + 4 <= m.size()) {
                uint32_t v = static_cast<uint32_t>(rng());
                std::memcpy(&m[w], &v, 4);
            }
        }
        }
    }
    return m;
}

// Feeds `inputs` mutated messages from a handful of clients, then checks the logic still serves.
void fuzz(long inputs, unsigned seed) {
    CountingOutbox out;
    RoomRules rules;
    // These limits sit far above what a run of a million inputs reaches, so neither message rate
    // nor malformed count should shut a client out early.
    rules.messageRate = 1e9;
    rules.messageBurst = 1e9;
    rules.malformedBeforeClose = 1 << 30;
    RoomLogic logic(out, rules);
    const auto base = seeds();
    std::mt19937 rng(seed);
    const ClientId clients = 6;
    double now = 0;
    for (ClientId c = 1; c <= clients; ++c) {
        logic.connected(c, now);
        logic.receive(c, base[0].data(), base[0].size(), now);
    }
    for (long i = 0; i < inputs; ++i) {
        ClientId c = 1 + static_cast<ClientId>(rng() % clients);
        const auto& seed_msg = base[rng() % base.size()];
        // Mostly mutated, sometimes intact so the rooms fill and the deeper handlers run.
        auto msg = rng() % 4 == 0 ? seed_msg : mutate(seed_msg, rng);
        logic.receive(c, msg.data(), msg.size(), now);
        // One simulated millisecond per input, so the tick every 997 inputs comes about once a
        // simulated second.
        now += 0.001;
        if (i % 997 == 0) logic.tick(now);
        if (i % 50000 == 0) out.sent.clear();
    }
    // A fresh client still gets a room.
    out.sent.clear();
    // 99 lies outside the fuzzed ids 1 to 6, so this client starts with no history.
    logic.connected(99, now);
    logic.receive(99, base[0].data(), base[0].size(), now);
    auto create = encode(Body::CreateRoom, [](auto& f) { return CreateCreateRoomDirect(f, "After the fuzz", 5); });
    logic.receive(99, create.data(), create.size(), now);
    // One answer to the greeting and one to the room request; the second must be the joined room.
    ASSERT_EQ(out.sent[99].size(), 2u);
    const Envelope* joined = open(out.sent[99][1].data(), out.sent[99][1].size());
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->body_type(), Body::JoinedRoom);
    EXPECT_GT(logic.stats().malformed, 0u);
}

TEST(ServerFuzz, MutatedMessagesNeverBreakTheServer) {
    fuzz(20000, 1);
}

// TRIADA_FUZZ_INPUTS=1000000 runs the long campaign.
TEST(ServerFuzz, LongCampaign) {
    const char* env = std::getenv("TRIADA_FUZZ_INPUTS");
    if (!env) GTEST_SKIP() << "set TRIADA_FUZZ_INPUTS to run the long campaign";
    // Text that is no number becomes 0 in atol; the loop then feeds nothing and the malformed
    // check in fuzz fails.
    fuzz(std::atol(env), 7);
}

} // namespace
} // namespace triada::server
