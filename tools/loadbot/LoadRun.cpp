/*
 * Drives a load test from start to finish: it connects the simulated players, seats them in rooms
 * of five, streams their states for a set time and prints what was sent, heard and delayed beside
 * the servers' own metrics. Until streaming starts the calling thread services every group itself;
 * then each group runs on its own thread while the caller samples counters and scrapes metrics.
 * The scrapes and the traffic totals from the window's edges stay in members, which the summary
 * and the soak checks read once the threads are joined. Disconnecting comes last, because both
 * still ask the connections who is in which room.
 */
#include "tools/loadbot/LoadRun.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

namespace triada::loadbot {

// fillRooms stores this key as roomAtStart and groups players by it; soakChecks builds it again
// and takes a different key to mean the player has moved.
std::string LoadRun::roomKey(const Bot& b) {
    // Over WebSocket a member reaches the server by another port: the server's host and the
    // room's name (the run's own, taken once across a fleet) tell the room.
    return b.conn.serverHost() + " " + b.conn.roomName();
}

namespace {
// The loopback address of the n-th group of players: 127.1.0.1 and on.
std::string sourceAddress(int n) {
    int host = n + 1;
    return "127.1." + std::to_string(host / 256) + "." + std::to_string(host % 256);
}
} // namespace

LoadRun::LoadRun(LoadbotOptions options) : opt_(std::move(options)) {
    // One group per streaming thread. BotGroup::listen captures the group's address in its
    // handlers, so a group must stay where it is once it has bots.
    for (int i = 0; i < opt_.threads; ++i)
        groups_.emplace_back(opt_.stamped ? BotGroup::Shape::Stamped : BotGroup::Shape::Game);
}

// The pointers are borrowed; the groups keep ownership. The order is group by group, which differs
// from the connect order when there are several groups.
std::vector<Bot*> LoadRun::all() {
    std::vector<Bot*> out;
    for (BotGroup& g : groups_)
        for (auto& b : g.bots()) out.push_back(b.get());
    return out;
}

// Tests `done` before the clock, so a condition already met succeeds whatever the time limit. A
// predicate that is always false turns this into a pause during which the connections are still
// serviced. It touches every group, so it belongs to the phases before the streaming threads
// exist.
bool LoadRun::serviceUntil(const std::function<bool()>& done, double seconds) {
    double end = BotGroup::now() + seconds;
    while (!done()) {
        if (BotGroup::now() > end) return false;
        for (BotGroup& g : groups_) g.service();
    }
    return true;
}

bool LoadRun::connectAll() {
    // Whole rooms only: 23 players give 4 rooms and so 20 bots.
    int rooms = opt_.players / 5;
    size_t servers = opt_.servers.size();
    // Both pointers outlive the loop below: a bot stays at its heap address when its unique_ptr
    // moves into a group, and the addresses belong to opt_, which must not change meanwhile.
    std::vector<std::pair<Bot*, const LoadbotOptions::Address*>> pending;
    for (int r = 0; r < rooms; ++r)
        for (int k = 0; k < 5; ++k) {
            // A seed of its own gives each hero another run of dice, so the bots do not jump and
            // strike in step.
            auto bot = std::make_unique<Bot>(static_cast<uint32_t>(r * 5 + k));
            bot->creator = k == 0;
            // Transport is chosen by whole fives, the first ones: wsPlayers = 10 puts r = 0 and r
            // = 1 on WebSocket.
            bot->webSocket = r < opt_.wsPlayers / 5;
            if (bot->webSocket) {
                bot->conn.setTransport(RoomTransport::WebSocket);
                pending.emplace_back(bot.get(), &opt_.wsServer);
            } else {
                // Neighbours in the connect order come from different addresses, as players arriving
                // together do: a server lets an address open only a few connections before their Hello.
                if (opt_.perSource > 0) {
                    // Rounded up, so no address gets more than perSource players: 1000 players at
                    // 300 each need 4 addresses, and the modulo then gives each 250.
                    int sources = (opt_.players + opt_.perSource - 1) / opt_.perSource;
                    bot->conn.setSourceAddress(sourceAddress((r * 5 + k) % sources));
                }
                // Creators spread over the servers; joiners ask the next one, which may send them on.
                pending.emplace_back(bot.get(), &opt_.servers[(r + (k == 0 ? 0 : 1)) % servers]);
            }
            // Comes last because `bot` is empty after the move. add() also installs the event
            // handlers, so they are in place before the first connect. Dealing by r keeps the
            // groups within five players of each other.
            groups_[static_cast<size_t>(r) % groups_.size()].add(std::move(bot));
        }
    // A few hundred at a time: a burst of thousands of handshakes overflows the server's socket,
    // and a client that hears nothing for 3 s gives up; those are asked again.
    double deadline = BotGroup::now() + 60;
    // Length of the leading run of players seen connected. If 0 to 57 are in and 58 is not, the
    // next turn covers 58 to 257 and skips those of them already connected.
    size_t done = 0;
    while (done < pending.size() && BotGroup::now() < deadline) {
        size_t end = std::min(pending.size(), done + 200);
        for (size_t i = done; i < end; ++i) {
            auto [bot, at] = pending[i];
            if (bot->conn.connected()) continue;
            bot->conn.disconnect();
            if (!bot->conn.connect(at->host, at->port, "2", "bot " + std::to_string(i))) {
                std::fprintf(stderr, "triada-loadbot: cannot open a connection to %s:%u\n", at->host.c_str(), at->port);
                return false;
            }
        }
        // The result is not needed, as the loop after it counts who is connected. Four seconds
        // outlast the 3 s after which a silent client gives up, so the next turn asks it afresh.
        // The 60 s deadline is tested only between batches and can be overrun by one such wait.
        serviceUntil([&] {
            for (size_t i = done; i < end; ++i)
                if (!pending[i].first->conn.connected()) return false;
            return true;
        }, 4);
        while (done < pending.size() && pending[done].first->conn.connected()) ++done;
    }
    std::printf("connected %zu/%zu players\n", done, pending.size());
    return done == pending.size();
}

// False does not stop the run: a bot without a room sends nothing, since BotGroup::sendState
// returns early for it.
bool LoadRun::fillRooms() {
    std::vector<Bot*> bots = all();
    std::vector<Bot*> creators, joiners;
    for (Bot* b : bots) (b->creator ? creators : joiners).push_back(b);
    // The process id keeps the names of two runs on one machine apart, and the index those within
    // a run.
    for (size_t i = 0; i < creators.size(); ++i)
        creators[i]->conn.createRoom("load " + std::to_string(getpid()) + " " + std::to_string(i), 5);
    // All rooms must exist before anyone joins: joiners name no room, and there are just as many
    // seats as players.
    if (!serviceUntil([&] {
            return std::all_of(creators.begin(), creators.end(), [](Bot* b) { return b->conn.inRoom(); });
        }, 30)) {
        std::fprintf(stderr, "triada-loadbot: not every room could be created\n");
        return false;
    }
    // With a directory, rooms are listed on their server's next heartbeat.
    if (opt_.servers.size() > 1) serviceUntil([] { return false; }, 1.5);
    double deadline = BotGroup::now() + 60;
    std::vector<Bot*> waiting = joiners;
    while (!waiting.empty() && BotGroup::now() < deadline) {
        size_t batch = std::min<size_t>(waiting.size(), 100);
        for (size_t i = 0; i < batch; ++i) {
            // Cleared before each request, or a refusal from an earlier round would pass for the
            // answer to this one. The operationFailed handler sets it during servicing.
            waiting[i]->refused = false;
            waiting[i]->conn.joinRandomRoom();
        }
        // A refusal counts as an answer, so only players who hear nothing use up the 5 s.
        serviceUntil([&] {
            for (size_t i = 0; i < batch; ++i)
                if (!waiting[i]->conn.inRoom() && !waiting[i]->refused) return false;
            return true;
        }, 5);
        // Keeps the order, so refused players stay in front and are asked again first. With 230
        // waiting and 90 of the first 100 seated, 140 remain, led by the 10 left over.
        std::vector<Bot*> still;
        for (Bot* b : waiting)
            if (!b->conn.inRoom()) still.push_back(b);
        // Refused ones retry after the directory has caught up.
        if (still.size() == waiting.size()) serviceUntil([] { return false; }, 0.5);
        waiting.swap(still);
    }
    // Must follow joining, as the view id derives from the actor number: actor 3 owns view 3001,
    // and listeners divide by 1000 to get the actor back.
    for (Bot* b : bots)
        if (b->conn.inRoom())
            b->conn.instantiate({b->viewId(), b->conn.actor(), "ArtNet", "Arcades", {0, 0, 0}, {1, 0, 0, 0}});
    serviceUntil([] { return false; }, 1);
    std::map<std::string, std::vector<Bot*>> rooms;
    for (Bot* b : bots) {
        b->roomAtStart = roomKey(*b);
        // The comma puts both the count and the insertion under the one `if`.
        if (b->conn.inRoom()) ++inRoomsAtStart_, rooms[b->roomAtStart].push_back(b);
    }
    // Random joining can put members of one room in different groups, so these links cross
    // threads. The maps have no lock and must be complete before streaming starts; only the poses
    // reached through them are guarded by a mutex.
    for (auto& [name, members] : rooms)
        for (Bot* b : members)
            for (Bot* o : members)
                if (o != b) b->roomOwners[o->viewId()] = o;
    std::printf("%d/%zu players in %zu rooms\n", inRoomsAtStart_, bots.size(), creators.size());
    return waiting.empty();
}

// Results keep the order of opt_.metrics, so the same index means the same server in before_,
// firstMinute_ and after_.
std::vector<ServerScrape> LoadRun::scrapeAll() const {
    std::vector<ServerScrape> out;
    for (const auto& m : opt_.metrics) out.push_back(ServerScrape::read(m));
    return out;
}

// While the threads run this is a moving snapshot; it is final once they are joined.
uint64_t LoadRun::sentTotal() {
    uint64_t n = 0;
    for (Bot* b : all()) n += b->sent.load(std::memory_order_relaxed);
    return n;
}

uint64_t LoadRun::receivedTotal() {
    uint64_t n = 0;
    for (Bot* b : all()) n += b->received.load(std::memory_order_relaxed);
    return n;
}

DelayHistogram::Counts LoadRun::delays(bool webSocket) const {
    DelayHistogram::Counts c;
    // Buckets are added before any quantile is taken, since the groups' own quantiles could not be
    // combined into that of the whole.
    for (const BotGroup& g : groups_) c += g.delays(webSocket).read();
    return c;
}

DelayHistogram::Counts LoadRun::delays() const {
    DelayHistogram::Counts c = delays(false);
    c += delays(true);
    return c;
}

void LoadRun::stream() {
    double period = 1.0 / opt_.rate;
    // All players start streaming at once, which no real arena does: the first seconds are left
    // out of the figures.
    double start = BotGroup::now() + 3.0;
    double end = start + opt_.seconds;
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    // The threads hold a reference to the local `stop`, so they must be joined before this
    // function returns.
    for (BotGroup& g : groups_) threads.emplace_back([&g, period, start, end, &stop] { g.stream(period, start, end, stop); });

    std::this_thread::sleep_for(std::chrono::duration<double>(start - BotGroup::now()));
    before_ = scrapeAll();
    bool minuteRead = false;
    double nextReport = start + opt_.reportEvery;
    DelayHistogram::Counts lastDelays = delays();
    // Zero is the right base, because bots count only states sent inside the window.
    uint64_t lastSent = 0, lastReceived = 0;
    std::printf("%8s %8s %10s %10s %9s %9s\n", "time s", "in room", "sent/s", "heard/s", "p50 ms", "p99 ms");
    while (BotGroup::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        double t = BotGroup::now();
        // A run shorter than about a minute leaves firstMinute_ empty, and soakChecks then has no
        // memory figures to compare.
        if (opt_.soak && !minuteRead && t >= start + 60) {
            firstMinute_ = scrapeAll();
            minuteRead = true;
        }
        if (t < nextReport) continue;
        DelayHistogram::Counts d = delays();
        // Subtracting bucket by bucket leaves this interval's delays alone: a bucket going from
        // 700 to 1000 contributes 300, so an early spike does not colour later lines.
        DelayHistogram::Counts step = d - lastDelays;
        uint64_t sent = sentTotal(), heard = receivedTotal();
        long inRoom = 0;
        for (Bot* b : all()) inRoom += b->conn.inRoom() ? 1 : 0;
        std::printf("%8.0f %8ld %10.0f %10.0f %9.2f %9.2f\n", t - start, inRoom, (sent - lastSent) / opt_.reportEvery,
                    (heard - lastReceived) / opt_.reportEvery, step.quantile(0.5) * 1e3, step.quantile(0.99) * 1e3);
        // Output to a file or pipe is buffered in blocks, and progress would otherwise show up
        // late.
        std::fflush(stdout);
        lastDelays = d;
        lastSent = sent;
        lastReceived = heard;
        // Advances from the planned time and not from t, so the lateness of the 50 ms polling does
        // not add up.
        nextReport += opt_.reportEvery;
    }
    // Scraped before the extra second, to keep the servers' figures close to the window.
    after_ = scrapeAll();
    // States sent just before the end are still on their way: let them arrive.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    stop = true;
    // Each group's thread writes its atStart and atEnd as plain members, so they may be read only
    // after the join. The counters run from the connect on; the difference drops the handshakes
    // and the first seconds.
    for (auto& t : threads) t.join();
    for (BotGroup& g : groups_)
        for (bool ws : {false, true}) {
            bytes_[ws] += g.atEnd(ws).bytes - g.atStart(ws).bytes;
            datagrams_[ws] += g.atEnd(ws).datagrams - g.atStart(ws).datagrams;
        }
}

void LoadRun::summary(double elapsed) {
    std::vector<Bot*> bots = all();
    uint64_t sent = sentTotal(), heard = receivedTotal();
    // Each state is meant for the four others of its room.
    double expected = 0;
    // A player who sent 1000 states with four others present adds 4000 expected; 3960 heard would
    // be 1 % lost. Membership is read now, after the streaming, and applied to the whole window.
    for (Bot* b : bots) {
        int others = 0;
        for (const NetPlayer& p : b->conn.players())
            if (p.active && p.actor != b->conn.actor()) ++others;
        expected += static_cast<double>(b->sent.load()) * others;
    }
    DelayHistogram::Counts d = delays();
    double players = static_cast<double>(bots.size());
    std::printf("\n%-34s %16s\n", "", "load bot");
    std::printf("%-34s %16zu\n", "players", bots.size());
    std::printf("%-34s %16.1f\n", "seconds streamed", elapsed);
    std::printf("%-34s %16.0f\n", "states sent per second", sent / elapsed);
    std::printf("%-34s %16.0f\n", "states heard per second", heard / elapsed);
    std::printf("%-34s %15.3f%%\n", "states lost", expected > 0 ? 100.0 * (1.0 - heard / expected) : 0.0);
    // A quantile is the upper edge of its 0.1 ms bucket: a median between 1.2 and 1.3 ms prints as
    // 1.30, and anything past the last step as 500.10.
    std::printf("%-34s %16.2f\n", "relay delay p50 ms (send to hear)", d.quantile(0.5) * 1e3);
    std::printf("%-34s %16.2f\n", "relay delay p99 ms (send to hear)", d.quantile(0.99) * 1e3);
    double wsPlayers = opt_.wsPlayers, enetPlayers = players - wsPlayers;
    if (enetPlayers > 0) {
        std::printf("%-34s %16.0f\n", "bytes per player per second", bytes_[0] / elapsed / enetPlayers);
        std::printf("%-34s\n", "  (ENet, sent + received, headers included)");
        // 28 bytes are an IPv4 header of 20 and a UDP header of 8 for each datagram: 100 datagrams
        // carrying 5000 bytes make 7800.
        std::printf("%-34s %16.0f\n", "  on the wire (IP and UDP too)", (bytes_[0] + 28.0 * datagrams_[0]) / elapsed / enetPlayers);
        std::printf("%-34s %16.1f\n", "datagrams per player per second", datagrams_[0] / elapsed / enetPlayers);
    }
    if (wsPlayers > 0) {
        // Split by the transport of the player who heard the state, whatever its sender used.
        DelayHistogram::Counts e = delays(false), w = delays(true);
        std::printf("%-34s %16.2f\n", "p99 ms, heard over ENet", e.quantile(0.99) * 1e3);
        std::printf("%-34s %16.2f\n", "p99 ms, heard over WebSocket", w.quantile(0.99) * 1e3);
        std::printf("%-34s %16.0f\n", "bytes per WebSocket player per s", bytes_[1] / elapsed / wsPlayers);
        std::printf("%-34s\n", "  (frames sent + received, headers included; not TCP's)");
        std::printf("%-34s %16.1f\n", "frames per WebSocket player per s", datagrams_[1] / elapsed / wsPlayers);
    }
    uint64_t unread = 0;
    for (Bot* b : bots) unread += b->conn.bundlesUnread();
    std::printf("%-34s %16llu\n", "bundles unread (no baseline)", static_cast<unsigned long long>(unread));
    for (size_t i = 0; i < after_.size() && i < before_.size(); ++i) {
        const ServerScrape &a = before_[i], &b = after_[i];
        std::printf("\nserver /metrics at %s:%u%s\n", b.at.host.c_str(), b.at.port, a.ok && b.ok ? "" : " (not read)");
        if (!a.ok || !b.ok) continue;
        double wall = b.wall - a.wall;
        // Players, rooms and memory are levels, taken from the last scrape; the totals only grow,
        // so they are differenced and divided by the time between scrapes.
        double serverPlayers = b["triada_players"];
        std::printf("  %-32s %16.0f\n", "players", serverPlayers);
        std::printf("  %-32s %16.0f\n", "rooms", b["triada_rooms"]);
        // 30 CPU seconds over 60 s make 50 %; a server busy on several cores can pass 100 %.
        std::printf("  %-32s %15.1f%%\n", "CPU of one core",
                    100.0 * (b["process_cpu_seconds_total"] - a["process_cpu_seconds_total"]) / wall);
        std::printf("  %-32s %16.0f\n", "states relayed per second",
                    (b["triada_states_relayed_total"] - a["triada_states_relayed_total"]) / wall);
        std::printf("  %-32s %16.0f\n", "messages in per second",
                    (b["triada_messages_received_total"] - a["triada_messages_received_total"]) / wall);
        std::printf("  %-32s %16.0f\n", "messages out per second",
                    (b["triada_messages_sent_total"] - a["triada_messages_sent_total"]) / wall);
        double bytes = b["triada_received_bytes_total"] - a["triada_received_bytes_total"] + b["triada_sent_bytes_total"] -
                       a["triada_sent_bytes_total"];
        std::printf("  %-32s %16.0f\n", "bytes per player per second", serverPlayers > 0 ? bytes / wall / serverPlayers : 0);
        std::printf("  %-32s\n", "    (messages in + out, no ENet headers)");
        std::printf("  %-32s %13s%.2f\n", "relay delay p50 ms (in server)", "<= ",
                    ServerScrape::delayQuantile(a, b, 0.5) * 1e3);
        std::printf("  %-32s %13s%.2f\n", "relay delay p99 ms (in server)", "<= ",
                    ServerScrape::delayQuantile(a, b, 0.99) * 1e3);
        double dropped = 0;
        // rfind at position 0 is a starts-with test, so samples that carry labels after the name
        // are summed too.
        for (const auto& [name, v] : b.samples)
            if (name.rfind("triada_dropped_messages_total", 0) == 0) dropped += v - a[name];
        std::printf("  %-32s %16.0f\n", "messages dropped", dropped);
        std::printf("  %-32s %16.0f\n", "datagrams the kernel dropped",
                    b["triada_socket_receive_drops_total"] - a["triada_socket_receive_drops_total"]);
        std::printf("  %-32s %15.1f MB\n", "resident memory", b["process_resident_memory_bytes"] / 1e6);
    }
}

// A failed check does not end the function, so each one still prints its line.
bool LoadRun::soakChecks() {
    bool ok = true;
    for (size_t i = 0; i < after_.size() && i < firstMinute_.size(); ++i) {
        double first = firstMinute_[i]["process_resident_memory_bytes"], last = after_[i]["process_resident_memory_bytes"];
        // Growth and shrinkage both fail: 100 MB after the first minute allows 95 to 105 at the
        // end. A first reading of zero fails as well.
        bool held = first > 0 && last <= first * 1.05 && last >= first * 0.95;
        std::printf("soak: %s:%u memory %.1f MB after the first minute, %.1f MB at the end: %s\n",
                    after_[i].at.host.c_str(), after_[i].at.port, first / 1e6, last / 1e6, held ? "within 5 %" : "NOT within 5 %");
        ok = ok && held;
    }
    if (opt_.metrics.empty()) std::printf("soak: no --metrics given, the servers' memory is not checked\n");
    // A room is lost when one of its players is no longer in it.
    std::map<std::string, std::vector<Bot*>> rooms;
    int lost = 0;
    for (Bot* b : all()) {
        std::string now = roomKey(*b);
        // A player who never got a room counts here too.
        if (!b->conn.inRoom() || now != b->roomAtStart) ++lost;
        // Grouped by the starting room, so a player who moved is still compared with those it
        // began with.
        rooms[b->roomAtStart].push_back(b);
    }
    std::printf("soak: %d players out of the room they started in\n", lost);
    ok = ok && lost == 0;
    int disagreements = 0;
    for (auto& [name, members] : rooms)
        for (Bot* owner : members)
            for (Bot* viewer : members) {
                if (viewer == owner) continue;
                // Each ordered pair is checked, 20 in a full room, and a player never heard from
                // counts as a difference even with no deaths. Deaths stop at the window's end and
                // streaming goes on for about a second, which gives the last counts time to
                // arrive.
                auto it = viewer->seenDeaths.find(owner->conn.actor());
                if (it == viewer->seenDeaths.end() || it->second != owner->deaths) ++disagreements;
            }
    std::printf("soak: %d scoreboard entries differ from the player's own death count\n", disagreements);
    return ok && disagreements == 0;
}

int LoadRun::run() {
    std::printf("%d players in rooms of five on %zu server(s), %.0f s at %.0f Hz\n", opt_.players, opt_.servers.size(),
                opt_.seconds, opt_.rate);
    if (!connectAll()) {
        std::fprintf(stderr, "triada-loadbot: not every player was welcomed in 60 s\n");
        return 1;
    }
    if (!fillRooms()) std::fprintf(stderr, "triada-loadbot: not every player found a room in 60 s\n");
    stream();
    summary(opt_.seconds);
    int status = 0;
    // Only a soak run turns these findings into a failing exit status; otherwise losses are just
    // printed.
    if (opt_.soak && !soakChecks()) status = 1;
    for (Bot* b : all()) b->conn.disconnect();
    return status;
}

} // namespace triada::loadbot
