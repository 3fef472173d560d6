#pragma once

#include "platform/net/NetTypes.h"

#include <cmath>
#include <cstdint>

namespace triada::loadbot {

// A hero as the arena's players move it, for the states a bot streams: it runs at 5 units a
// second between walls 16 units apart and turns round there (its scale flips), jumps about
// every 3 s, attacks about once a second (an animator trigger), loses health to the others'
// blows and streams its health, death and deaths as the game's heroes do: when they change and
// once a second.
class HeroMotion {
public:
    static constexpr float kSpeed = 5, kWall = 8, kGround = -2.5f, kScale = 2.15f, kJump = 0.8f;

    explicit HeroMotion(uint32_t seed) : dice_(seed * 2654435761u + 1), x_(static_cast<float>(seed % 16) - kWall) {}

    // The state at `t` (seconds), `dt` after the last; `dying` ends a life now.
    NetState step(double t, double dt, int viewId, bool dying) {
        x_ += facing_ * kSpeed * static_cast<float>(dt);
        if (std::abs(x_) > kWall) {
            x_ = facing_ * kWall;
            facing_ = -facing_;
        }
        if (jumpAt_ < 0 && roll(60)) jumpAt_ = t;
        float y = kGround;
        if (jumpAt_ >= 0) {
            double u = (t - jumpAt_) / kJump;
            if (u >= 1) jumpAt_ = -1;
            else y += static_cast<float>(4 * 2.0 * u * (1 - u));
        }
        NetState s;
        s.viewId = viewId;
        s.position = {x_, y, 0};
        s.scale = {facing_ * kScale, kScale, 1};
        s.animBools = 1u | (jumpAt_ < 0 ? 2u : 0u);   // running, grounded
        if (roll(20)) s.triggers.push_back(0);   // the hero controller's first trigger, its attack
        if (roll(25)) health_ = std::max(0, health_ - 25);
        if (dying) {
            ++deaths_;
            health_ = 100;
        }
        std::vector<int> values = {health_, 0, deaths_};
        if (values != sent_ || t - sentAt_ >= 1.0) {
            s.values = values;
            sent_ = values;
            sentAt_ = t;
        }
        return s;
    }
    int deaths() const { return deaths_; }

private:
    // True once in `n` calls on average.
    bool roll(uint32_t n) {
        dice_ = dice_ * 1664525u + 1013904223u;
        return (dice_ >> 8) % n == 0;
    }

    uint32_t dice_;
    float x_;
    float facing_ = 1;
    double jumpAt_ = -1;
    int health_ = 100, deaths_ = 0;
    std::vector<int> sent_;
    double sentAt_ = -1e9;
};

} // namespace triada::loadbot
