/*
 * Builds the starting scripts that the fuzz driver mutates, out of properly encoded messages, so
 * that mutants begin close to valid traffic. Small helpers encode one message or state frame each,
 * and roomSeeds() strings the results into RoomScript records and returns their bytes. Records run
 * in the order they are added, so in the two room scripts a connect, a hello and a create or join
 * come before the play that depends on them.
 */
#include "RoomFuzzInput.h"

#include "platform/net/protocol/StateFrame.h"
#include "platform/net/protocol/Wire.h"

namespace triada::fuzz {

using namespace triada::wire;

namespace {
std::vector<uint8_t> hello(const char* nick) {
    return encode(Body::Hello, [&](auto& f) { return CreateHelloDirect(f, kGameVersion, nick, kProtocol); });
}
std::vector<uint8_t> hero(int actor, const char* tpl, const char* scene, int k = 1) {
    return encode(Body::Instantiate, [&](auto& f) {
        Vec3f p(1, 2, 0);
        Quatf q(1, 0, 0, 0);
        // FlatBuffers cannot build one table inside another. The NetObject is an argument, so it
        // is finished before CreateInstantiate starts its own table and takes the object's offset.
        return CreateInstantiate(f, CreateNetObjectDirect(f, actor * kViewIdsPerActor + k, actor, tpl, scene, &p, &q));
    });
}
// An owner's state frame, written whole (the fuzzer's mutations make the changes).
std::vector<uint8_t> state(int view, uint16_t seq, bool extras) {
    FrameState s{view, Pose{100, -250, 30, 0, 2150, 2150, 1}, {}, {}};
    // The comma keeps both assignments under the one condition.
    if (extras) s.triggers = {0}, s.values = {100, 0, 1};
    return encodeUp(UpFrame{seq, std::nullopt, 0, s}, nullptr);
}
std::vector<uint8_t> hit(int view, int damage) {
    return encode(Body::Hit, [&](auto& f) { return CreateHit(f, view, damage, 0); });
}
} // namespace

std::vector<std::vector<uint8_t>> roomSeeds() {
    auto create = encode(Body::CreateRoom, [](auto& f) { return CreateCreateRoomDirect(f, "Arcades", 5); });
    auto join = encode(Body::JoinRandom, [](auto& f) { return CreateJoinRandom(f); });
    auto named = encode(Body::JoinRoom, [](auto& f) { return CreateJoinRoomDirect(f, "Arcades"); });
    auto scene = encode(Body::LoadScene, [](auto& f) { return CreateLoadSceneDirect(f, "Arcades 1"); });
    // Asks for a scene the catalog should refuse: the fuzz target aborts if a LoadScene outside
    // the catalog reaches a client.
    auto badScene = encode(Body::LoadScene, [](auto& f) { return CreateLoadSceneDirect(f, "NoSuchScene"); });
    auto keep = encode(Body::LeaveRoom, [](auto& f) { return CreateLeaveRoom(f, true); });
    auto rejoin = encode(Body::Rejoin, [](auto& f) { return CreateRejoinDirect(f, "Arcades", 2, 0); });
    // Cyrillic letters followed by U+202E, the right-to-left override, give the nickname handling
    // multi-byte text and an invisible control character.
    auto nick = encode(Body::SetNickname, [](auto& f) { return CreateSetNicknameDirect(f, "Имя\u202E"); });
    auto spawn = encode(Body::SpawnEvent, [](auto& f) {
        Vec3f p(0, 0, 0);
        Quatf q(1, 0, 0, 0);
        return CreateSpawnEventDirect(f, "PhotonKiraBullet", &p, &q, 1);
    });

    std::vector<std::vector<uint8_t>> seeds;
    // Two meet and fight.
    RoomScript duel;
    duel.connect(0).connect(1).message(0, hello("A")).message(1, hello("B")).message(0, create).message(1, join);
    duel.message(0, hero(1, "ArtNet", "Arcades")).message(1, hero(2, "KiraNet", "Arcades"));
    duel.message(0, state(1001, 1, false)).message(1, state(2001, 1, true)).wait(5);
    duel.message(0, hit(2001, 30)).message(1, hit(1001, 560)).message(1, spawn).message(0, scene).message(0, badScene);
    // The first wait adds 0.2 s, equal to the playerTtl the target sets, so the rejoin arrives
    // right at the edge of the kept place's expiry. A wait is stored in one byte, so 255 is the
    // longest.
    duel.message(1, nick).message(1, keep).wait(200).message(1, rejoin).leave(0).wait(250);
    seeds.push_back(duel.bytes);

    // A full room of heroes and objects, and a latecomer hearing them all.
    RoomScript full;
    for (int k = 0; k < 5; ++k) full.connect(k).message(k, hello("P"));
    full.message(0, create);
    for (int k = 1; k < 4; ++k) full.message(k, join);
    // Four clients make 16 objects each, 64 in all, before client 4 joins by name. Actor k + 1
    // assumes that the room numbers players in the order they entered.
    for (int k = 0; k < 4; ++k)
        for (int o = 1; o <= 16; ++o) full.message(k, hero(k + 1, "PhotonKiraBullet", "Arcades 1", o));
    full.message(4, named).wait(10);
    for (int k = 0; k < 4; ++k) full.message(k, state((k + 1) * kViewIdsPerActor + 1, 2, true));
    seeds.push_back(full.bytes);

    // Hostile bytes at a client.
    RoomScript client;
    client.client(0, hello("x")).client(0, encode(Body::JoinedRoom, [](auto& f) {
        return CreateJoinedRoomDirect(f, "Arcades", 1, 1, 7, "Arcades");
    })).client(0, state(1001, 1, true)).client(0, hit(1001, 5));
    seeds.push_back(client.bytes);
    return seeds;
}

} // namespace triada::fuzz
