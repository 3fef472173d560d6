#pragma once

#include "platform/net/RoomConnection.h"
#include "platform/net/protocol/StateFrame.h"
#include "tools/loadbot/HeroMotion.h"

#include <atomic>
#include <cstdlib>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace triada::loadbot {

// One simulated player: its connection, what it sent, and the death counts it last heard from
// the others of its room (their scoreboard as this client shows it).
struct Bot {
    RoomConnection conn;
    bool creator = false;
    int deaths = 0;
    uint32_t seq = 0;
    double lastSent = -1e9;
    uint64_t bundlesSeen = 0;
    std::atomic<uint64_t> sent{0};       // states sent inside the measured window
    std::atomic<uint64_t> received{0};   // states received that were sent inside it
    std::map<int, int> seenDeaths;       // actor -> deaths
    std::string roomAtStart;
    bool refused = false;                // the last room request was refused

    // The game's shape of states: a running, jumping, fighting hero. Its recent poses (in the
    // wire's steps) and their send times, for the others to time what they hear.
    explicit Bot(uint32_t seed = 0) : motion(seed) {}
    HeroMotion motion;
    double lastStep = -1;
    struct SentPose {
        int32_t x, y, scaleX;
        double at;
    };
    void recordPose(const NetState& s, double at) {
        std::lock_guard<std::mutex> lock(posesMutex);
        poses.push_back({wire::toSteps(s.position.x, wire::kPositionScale), wire::toSteps(s.position.y, wire::kPositionScale),
                         wire::toSteps(s.scale.x, wire::kScaleScale), at});
        if (poses.size() > 64) poses.pop_front();
    }
    // When the state showing this pose was sent, the latest such (the stream may hold a pose a
    // step off the physics' jitter).
    std::optional<double> sentAt(const NetState& s) {
        SentPose k{wire::toSteps(s.position.x, wire::kPositionScale), wire::toSteps(s.position.y, wire::kPositionScale),
                   wire::toSteps(s.scale.x, wire::kScaleScale), 0};
        std::lock_guard<std::mutex> lock(posesMutex);
        for (auto it = poses.rbegin(); it != poses.rend(); ++it)
            if (std::abs(it->x - k.x) <= 1 && std::abs(it->y - k.y) <= 1 && it->scaleX == k.scaleX) return it->at;
        return std::nullopt;
    }
    std::mutex posesMutex;
    std::deque<SentPose> poses;
    // The others of its room by the view id of their hero (actor numbers are the room's own).
    std::map<int, Bot*> roomOwners;

    int viewId() const { return conn.actor() * 1000 + 1; }
};

} // namespace triada::loadbot
