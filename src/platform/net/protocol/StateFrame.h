#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace triada::wire {

// The 20 Hz streams travel outside the FlatBuffers envelope, in frames of their own (room.fbs
// tells their layout): an owner's state up to the server, and each member's bundle of the
// others' states of a room tick down. Every state is written as the change from a baseline the
// receiver has already acknowledged; what did not change is left out.

// An object's streamed pose in fixed point. The velocity is the owner's last step (hundredths
// a frame): a position is written as its distance from where the baseline's position and the
// new velocity put it, so a hero running or falling steadily costs no position bytes at all.
struct Pose {
    int32_t x = 0, y = 0;                   // hundredths of a unit
    int32_t vx = 0, vy = 0;                 // hundredths a frame
    int32_t scaleX = 1000, scaleY = 1000;   // thousandths
    uint32_t anim = 0;                      // one bit per bool parameter of the animator
    bool operator==(const Pose&) const = default;
};

inline constexpr int32_t kPositionScale = 100;
inline constexpr int32_t kScaleScale = 1000;
// Positions and scales past this many steps are clamped.
inline constexpr int32_t kMaxSteps = 1 << 28;
int32_t toSteps(float v, int32_t scale);

// One object's state in a frame.
struct FrameState {
    int viewId = 0;
    Pose pose;
    std::vector<int> triggers;           // animator triggers fired since the last state, by place
    std::vector<int> values;             // the fields the object streams itself, written when they
                                         // differ from the baseline's
};

// Sequence numbers and ticks go as 4 bits; a baseline is at most 7 steps back (a third of a
// second: older than that, a state goes whole).
inline constexpr unsigned kCounterBits = 4;
inline constexpr uint32_t kCounterPeriod = 1u << kCounterBits;
inline constexpr uint32_t kCounterMask = kCounterPeriod - 1;
inline constexpr uint32_t kMaxBaseBack = 7;
// A receiver forgets what it heard of a stream after this long without a frame of it: 16 or
// more frames may have gone by (the server makes at most 40 ticks a second), and the counters
// could no longer tell them apart.
inline constexpr double kForgetAfter = 0.3;
// An owner that sent nothing for this long writes its next state whole: by the time the server
// hears it, the server may have gone kForgetAfter without a frame and forgotten its baselines.
// The margin is for the way there and a busy server's late reading.
inline constexpr double kWholeAfterSilence = 0.2;
inline constexpr size_t kMaxTriggers = 8;
inline constexpr int kMaxTriggerPlace = 127;
inline constexpr size_t kMaxValues = 16;

// The whole counter that `low` (its low bits) stands for. A stream's frames arrive in order
// (ENet drops the late ones), so the next is the first after the newest so far; an
// acknowledgement names one already sent, the last at or before `current`.
uint32_t nextAfter(uint32_t newest, uint32_t low);
uint32_t atOrBefore(uint32_t current, uint32_t low);

// Owner to server: the state of one owned object.
struct UpFrame {
    uint32_t seq = 0;                  // this connection's frame counter (low bits travel)
    std::optional<uint32_t> ackTick;   // the newest room tick this client heard (low bits)
    uint32_t base = 0;                 // frames back to the baseline frame; 0: none
    FrameState state;
};

// Server to a member: the others' states of one room tick.
struct Bundle {
    uint32_t tick = 0;                 // the room's tick (low bits travel); the states' sequence
    std::optional<uint32_t> ackSeq;    // the newest frame of this member's the server holds
    uint32_t base = 0;                 // ticks back to the baseline bundle; 0: none
    std::vector<FrameState> states;
};

// True when the bytes are a stream frame rather than an envelope: a frame's first byte is never
// a multiple of four, an envelope's (its root offset) always is.
bool isFrame(const uint8_t* data, size_t size);

// `base` is the baseline's state of the same object (nullptr: none, written whole).
std::vector<uint8_t> encodeUp(const UpFrame& f, const FrameState* base);
// The baseline of a bundle: the states the receiver holds for the bundle `base` ticks back.
// States that do not fit in `maxBytes` are left out; `order` gets the states sent as the
// receiver will decode them (the next baseline).
std::vector<uint8_t> encodeBundle(const Bundle& b, const std::vector<FrameState>* base, size_t maxBytes,
                                  std::vector<FrameState>* order = nullptr);

// The frame's header alone: what a decoder needs to find the baseline.
struct FrameHead {
    bool bundle = false;
    uint32_t counter = 0;               // seq or tick, low bits
    std::optional<uint32_t> ack;        // low bits
    uint32_t base = 0;
};
std::optional<FrameHead> readHead(const uint8_t* data, size_t size);
// False when the bytes are malformed or name a baseline entry that is not there. The decoded
// counters keep their low bits only.
bool decodeUp(const uint8_t* data, size_t size, const FrameState* base, UpFrame& out);
bool decodeBundle(const uint8_t* data, size_t size, const std::vector<FrameState>* base, Bundle& out);

// The last 16 values of a counter-numbered stream (frames or ticks), each kept with its whole
// counter so that a slot reused after wrapping is never mistaken for the one asked.
template <class T> class FrameRing {
public:
    void put(uint32_t counter, T value) {
        Slot& s = slots_[counter % slots_.size()];
        s.counter = counter;
        s.value = std::move(value);
        s.used = true;
    }
    const T* get(uint32_t counter) const {
        const Slot& s = slots_[counter % slots_.size()];
        return s.used && s.counter == counter ? &s.value : nullptr;
    }
    void clear() { slots_ = {}; }

private:
    struct Slot {
        uint32_t counter = 0;
        bool used = false;
        T value{};
    };
    std::array<Slot, kCounterPeriod> slots_{};
};

} // namespace triada::wire
