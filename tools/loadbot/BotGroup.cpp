#include "tools/loadbot/BotGroup.h"

#include "tools/loadbot/SocketWaiter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace triada::loadbot {

namespace {
// Send times travel as two ints of the state's values: whole seconds (mod 100000) and
// microseconds; the third value is the sender's death count.
void stamp(double t, std::vector<int>& values) {
    double whole = std::floor(t);
    values.push_back(static_cast<int>(std::fmod(whole, 100000.0)));
    values.push_back(static_cast<int>((t - whole) * 1e6));
}

double unstamp(const std::vector<int>& v, double now) {
    double t = v[0] + v[1] * 1e-6;
    // Put the stamp back into the current 100000-second span.
    double span = std::floor(now / 100000.0) * 100000.0;
    t += span;
    if (t > now + 50000) t -= 100000;
    return t;
}
} // namespace

double BotGroup::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BotGroup::add(std::unique_ptr<Bot> bot) {
    listen(*bot);
    bots_.push_back(std::move(bot));
}

void BotGroup::listen(Bot& bot) {
    bot.conn.events.operationFailed = [&bot](RoomOperation, const std::string&) { bot.refused = true; };
    bot.conn.events.state = [this, &bot](const NetState& s) {
        double t = now();
        std::optional<double> sentAt;
        if (shape_ == Shape::Stamped) {
            if (s.values.size() < 3) return;
            sentAt = unstamp(s.values, t);
            bot.seenDeaths[s.viewId / 1000] = s.values[2];
        } else {
            if (s.values.size() >= 3) bot.seenDeaths[s.viewId / 1000] = s.values[2];
            if (auto owner = bot.roomOwners.find(s.viewId); owner != bot.roomOwners.end()) sentAt = owner->second->sentAt(s);
        }
        if (!sentAt || *sentAt < windowStart_ || *sentAt >= windowEnd_) return;
        bot.received.fetch_add(1, std::memory_order_relaxed);
        delays_[bot.webSocket ? 1 : 0].add(t - *sentAt);
    };
}

void BotGroup::service() {
    for (auto& b : bots_) b->conn.service(0);
}

void BotGroup::sendState(Bot& bot, double t, bool inWindow, bool dying) {
    if (!bot.conn.inRoom()) return;
    if (dying) ++bot.deaths;
    NetState s;
    if (shape_ == Shape::Game) {
        s = bot.motion.step(t, bot.lastStep < 0 ? 0 : t - bot.lastStep, bot.viewId(), dying);
        bot.lastStep = t;
    } else {
        s.viewId = bot.viewId();
        s.position = {static_cast<float>(bot.seq % 200) * 0.05f, -2.5f, 0};
        s.scale = {2.15f, 2.15f, 1};
        s.animBools = 1;
        stamp(t, s.values);
        s.values.push_back(bot.deaths);
    }
    s.seq = ++bot.seq;
    bot.recordPose(s, t);
    bot.conn.sendState(s);
    if (inWindow) bot.sent.fetch_add(1, std::memory_order_relaxed);
}

void BotGroup::stream(double period, double windowStart, double windowEnd, const std::atomic<bool>& stop) {
    windowStart_ = windowStart;
    windowEnd_ = windowEnd;
    // Players start their 20 Hz at spread times, as real ones would.
    std::vector<double> next(bots_.size());
    double t0 = now();
    for (size_t i = 0; i < bots_.size(); ++i) next[i] = t0 + period * static_cast<double>(i) / bots_.size();
    // Only the players with something to read are serviced each turn, those that just sent and
    // those without a socket to wait on; every player is serviced every sweep besides, for
    // ENet's resends and the connection's own watch.
    constexpr double kSweep = 0.05;
    // The game's frame at 60 Hz.
    constexpr double kGameFrame = 1.0 / 60;
    SocketWaiter waiter;
    std::vector<int> watched(bots_.size(), -1);
    std::vector<uint64_t> servicedIn(bots_.size(), 0);
    std::vector<size_t> ready;
    uint64_t turn = 0;
    double nextSweep = 0;
    auto serviceOnce = [&](size_t i) {
        if (servicedIn[i] == turn) return;
        servicedIn[i] = turn;
        bots_[i]->conn.service(0);
    };
    while (!stop.load(std::memory_order_relaxed)) {
        ++turn;
        double t = now();
        bool sweep = t >= nextSweep;
        if (sweep) nextSweep = t + kSweep;
        double soonest = t + kSweep;
        for (size_t i = 0; i < bots_.size(); ++i) {
            Bot& bot = *bots_[i];
            // As the game's client does: the next state is timed from the room's last bundle,
            // unless that is within a frame of its own timing, so its states still average the rate.
            double fromBundle = t + period - RoomConnection::kBundleLead;
            if (bot.conn.bundlesReceived() != bot.bundlesSeen && std::abs(next[i] - fromBundle) > kGameFrame)
                next[i] = std::max(fromBundle, bot.lastSent + period * 0.5);
            bot.bundlesSeen = bot.conn.bundlesReceived();
            int fd = bot.conn.waitHandle();
            if (fd != watched[i] && fd >= 0) waiter.watch(fd, i);
            watched[i] = fd;
            if (sweep || fd < 0) serviceOnce(i);
            if (t < next[i]) {
                soonest = std::min(soonest, next[i]);
                continue;
            }
            bot.lastSent = t;
            next[i] += period;
            if (next[i] < t) next[i] = t + period;   // fell behind: skip rather than burst
            dice_ = dice_ * 1664525u + 1013904223u;
            bool inWindow = t >= windowStart && t < windowEnd;
            sendState(bot, t, inWindow, t < windowEnd && (dice_ >> 16) % 400 == 0);
            serviceOnce(i);
        }
        if (!startRead_ && t >= windowStart) {
            startRead_ = true;
            for (bool ws : {false, true}) atStart_[ws] = traffic(ws);
        }
        if (!endRead_ && t >= windowEnd) {
            endRead_ = true;
            for (bool ws : {false, true}) atEnd_[ws] = traffic(ws);
        }
        ready.clear();
        waiter.wait(soonest - now() > 0.001 ? 1 : 0, ready);
        ++turn;
        for (size_t i : ready) serviceOnce(i);
    }
}

BotGroup::Traffic BotGroup::traffic(bool webSocket) const {
    Traffic t;
    for (const auto& b : bots_) {
        if (b->webSocket != webSocket) continue;
        t.bytes += b->conn.bytesSent() + b->conn.bytesReceived();
        t.datagrams += b->conn.datagrams();
    }
    return t;
}

} // namespace triada::loadbot
