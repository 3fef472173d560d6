// A player for the fault test on network namespaces: run inside a client namespace, it takes
// commands on stdin, one a line, and prints what it hears on stdout, one event a line, so the
// test can drive it and check what came through the wire.
//
//   commands: create ROOM | join | hero | walk N | hit VIEWID N | reconnect (and rejoin) | quit
//   events:   welcomed | inroom ROOM ACTOR | instantiated VIEWID | state SEQ X | walked
//             hit VIEWID DAMAGE FROM | disconnected REASON | left ACTOR ACTIVE | players A:1 B:0 ...

#include "platform/net/RoomConnection.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

using namespace triada;

namespace {

void say(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

std::string playersLine(const RoomConnection& c) {
    std::ostringstream s;
    s << "players";
    for (const NetPlayer& p : c.players()) s << ' ' << p.actor << ':' << (p.active ? 1 : 0);
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " HOST PORT NICKNAME\n";
        return 2;
    }
    const std::string host = argv[1];
    const uint16_t port = static_cast<uint16_t>(std::atoi(argv[2]));
    const std::string nickname = argv[3];

    RoomConnection conn;
    bool rejoinOnWelcome = false;
    auto& e = conn.events;
    e.connected = [&] {
        say("welcomed");
        if (rejoinOnWelcome) conn.rejoinRoom(), rejoinOnWelcome = false;
    };
    e.disconnected = [&](const std::string& r) { say("disconnected " + (r.empty() ? std::string("?") : r)); };
    e.joinedRoom = [&] { say("inroom " + conn.roomName() + " " + std::to_string(conn.actor())); };
    e.instantiated = [&](const NetObjectInfo& o) { say("instantiated " + std::to_string(o.viewId)); };
    e.state = [&](const NetState& s) {
        std::ostringstream line;
        line << "state " << s.seq << " " << s.position.x;
        say(line.str());
    };
    e.hit = [&](int v, int d, int f) {
        say("hit " + std::to_string(v) + " " + std::to_string(d) + " " + std::to_string(f));
    };
    e.playerLeft = [&](const NetPlayer& p) {
        say("left " + std::to_string(p.actor) + " " + (p.active ? "1" : "0"));
    };
    conn.connect(host, port, "2", nickname);

    using Clock = std::chrono::steady_clock;
    int walkLeft = 0, walkSeq = 0;
    Clock::time_point nextStep{};
    std::string lastPlayers;
    std::string pending;
    for (;;) {
        conn.service(0);
        std::string players = playersLine(conn);
        if (conn.inRoom() && players != lastPlayers) say(players), lastPlayers = players;

        // Twenty states a second, each a tenth further along x.
        if (walkLeft > 0 && Clock::now() >= nextStep) {
            NetState s;
            s.viewId = conn.actor() * 1000 + 1;
            s.seq = static_cast<uint32_t>(++walkSeq);
            s.position = {walkSeq * 0.1f, 0, 0};
            conn.sendState(s);
            nextStep += std::chrono::milliseconds(50);
            if (--walkLeft == 0) say("walked");
        }

        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, 1) <= 0 || !(in.revents & (POLLIN | POLLHUP))) continue;
        char buf[512];
        ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) return 0;
        pending.append(buf, static_cast<size_t>(n));
        for (size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
            std::istringstream cmd(pending.substr(0, nl));
            pending.erase(0, nl + 1);
            std::string word;
            cmd >> word;
            if (word == "create") {
                std::string room;
                cmd >> room;
                conn.createRoom(room, 5);
            } else if (word == "join") {
                conn.joinRandomRoom();
            } else if (word == "hero") {
                conn.instantiate({conn.actor() * 1000 + 1, conn.actor(), "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
            } else if (word == "walk") {
                cmd >> walkLeft;
                nextStep = Clock::now();
            } else if (word == "hit") {
                int viewId = 0, count = 0;
                cmd >> viewId >> count;
                for (int i = 0; i < count; ++i) conn.sendHit(viewId, 5);
            } else if (word == "reconnect") {
                rejoinOnWelcome = true;
                conn.connect(host, port, "2", nickname);
            } else if (word == "quit") {
                conn.disconnect();
                return 0;
            }
        }
    }
}
