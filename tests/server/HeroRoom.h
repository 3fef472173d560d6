/*
 * Puts several clients into one room with a hero each, ready for a test to send states and hits.
 * Joins are awaited one at a time, so the room exists before anyone asks for a random one.
 */
#pragma once

#include "server/Loopback.h"

#include <gtest/gtest.h>

namespace triada::test {

// Players in one room, each with one hero of its own.
struct Arena {
    Loopback net;
    std::vector<Peer*> peers;

    explicit Arena(int players, server::RoomRules rules = {}) : net(rules) {
        for (int i = 0; i < players; ++i) peers.push_back(&net.connect("P" + std::to_string(i)));
        peers[0]->conn.createRoom("Arcades", 5);
        EXPECT_TRUE(net.until([&] { return peers[0]->joined == 1; }));
        for (int i = 1; i < players; ++i) {
            peers[i]->conn.joinRandomRoom();
            EXPECT_TRUE(net.until([&] { return peers[i]->joined == 1; }));
        }
        for (Peer* p : peers) p->conn.instantiate({hero(*p), 0, "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
        EXPECT_TRUE(net.until([&] {
            // Each peer must hear of the others' heroes but not its own: with three players, two
            // entries each.
            for (Peer* p : peers)
                if (p->instantiated.size() != peers.size() - 1) return false;
            return true;
        }));
    }
    static int hero(Peer& p) { return p.conn.actor() * 1000 + 1; }
    static NetState state(int view, uint32_t seq) {
        NetState s;
        s.viewId = view;
        s.seq = seq;
        // The x coordinate repeats seq, so a received position shows which update it came from.
        s.position = {static_cast<float>(seq), 1, 0};
        s.values = {100, 0, 0};
        return s;
    }
};

} // namespace triada::test
