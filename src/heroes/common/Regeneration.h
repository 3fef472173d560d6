#pragma once

namespace triada {

// The regeneration ability of the three heroes. While it runs, every frame arms a timer: one
// point of health back after kHealthDelay while health is short (a rest of kHealthIdle at full),
// and one point of shield or energy after kReserveDelay (kReserveIdle at full). A frame armed
// while short still fires after the stat is full again, so each step gives its point only while
// the stat is below full: regeneration never goes past full.
struct Regeneration {
    static constexpr float kHealthDelay = 17.0f;
    static constexpr float kHealthIdle = 12.0f;
    static constexpr float kReserveDelay = 18.0f;
    static constexpr float kReserveIdle = 13.0f;

    template <class Value> static void step(Value& value, float full) {
        if (full > static_cast<float>(value)) value += 1;
    }
};

} // namespace triada
