/*
 * Turns object states into compact frames and back. A frame is a two-byte head followed by states
 * written as differences from a baseline the receiver holds, or from a default pose without one.
 * Velocity predicts position, so a steady object costs nothing past the head in an owner's frame
 * and one bit in a bundle. The encoders share writeState() and the decoders readState(); these two
 * must keep the same masks, field order and prediction. Counters travel as low bits only, which
 * nextAfter() and atOrBefore() widen again.
 */
#include "platform/net/protocol/StateFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace triada::wire {

namespace {
// The kind fills the head's low two bits. Neither value leaves them 0, which is what isFrame()
// tests.
constexpr uint8_t kUpKind = 1, kBundleKind = 3;
constexpr uint8_t kHasAck = 1 << 5;
// All three index bits set means no baseline, so only the baseline's states 0 to 6 can be named.
constexpr uint8_t kNewIndex = 7;
// First mask byte: the baseline index (3 bits), then what follows.
constexpr uint8_t kX = 1 << 3, kY = 1 << 4, kMore = 1 << 5, kVx = 1 << 6, kVy = 1 << 7;
// Second mask byte.
constexpr uint8_t kScaleX = 1, kScaleY = 2, kAnim = 4, kTriggers = 8, kValues = 16;
const Pose kDefaultPose{};

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
    void byte(uint8_t b) { out_.push_back(b); }
    void varint(uint32_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(v));
    }
    // Folds the sign into the lowest bit so small changes either way stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. The 64-bit sum lets every 32-bit int fit, the lowest one giving FFFFFFFF.
    void zigzag(int64_t v) { varint(static_cast<uint32_t>(v < 0 ? ((-v) << 1) - 1 : v << 1)); }

private:
    std::vector<uint8_t>& out_;
};

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool done() const { return p_ == end_; }
    bool byte(uint8_t& b) {
        if (p_ == end_) return false;
        b = *p_++;
        return true;
    }
    bool varint(uint32_t& v) {
        v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b = 0;
            if (!byte(b)) return false;
            // The fifth byte has room for only the top four of 32 bits; anything more would
            // overflow or ask for a sixth byte.
            if (shift == 28 && b > 0x0F) return false;
            v |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool zigzag(int64_t& v) {
        uint32_t u = 0;
        if (!varint(u)) return false;
        // The inverse of the writer's: 5 gives -(2 + 1) = -3.
        v = (u & 1) ? -static_cast<int64_t>((u >> 1) + 1) : static_cast<int64_t>(u >> 1);
        return true;
    }
    bool bytes(size_t n, std::string& s) {
        if (static_cast<size_t>(end_ - p_) < n) return false;
        s.assign(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return true;
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};


// Where the baseline's position moves in `back` steps at velocity `v`.
int64_t predicted(int32_t from, int32_t v, uint32_t back) {
    // Worked in 64 bits so that the product cannot overflow. From 100 at velocity 3, four steps on
    // is 112.
    return static_cast<int64_t>(from) + static_cast<int64_t>(v) * back;
}

// The state is what its baseline predicts: its velocity held, nothing else changed.
bool steady(const FrameState& s, const FrameState& base, uint32_t back) {
    // viewId is not compared: the caller must pass the same object's baseline. Triggers rule
    // steadiness out because the short form has no place for them.
    const Pose &a = s.pose, &b = base.pose;
    return s.triggers.empty() && s.values == base.values && a.vx == b.vx && a.vy == b.vy && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY && a.anim == b.anim && a.x == predicted(b.x, a.vx, back) &&
           a.y == predicted(b.y, a.vy, back);
}

// What a steady state decodes to.
FrameState advanced(const FrameState& base, uint32_t back) {
    // Triggers stay empty, being events. The clamp keeps the positions within the range applied()
    // enforces.
    FrameState s{base.viewId, base.pose, {}, base.values};
    s.pose.x = static_cast<int32_t>(std::clamp<int64_t>(predicted(base.pose.x, base.pose.vx, back), -kMaxSteps, kMaxSteps));
    s.pose.y = static_cast<int32_t>(std::clamp<int64_t>(predicted(base.pose.y, base.pose.vy, back), -kMaxSteps, kMaxSteps));
    return s;
}

void writeState(Writer& w, const FrameState& s, const FrameState* base, uint8_t index, uint32_t back) {
    const Pose& from = base ? base->pose : kDefaultPose;
    const Pose& to = s.pose;
    // With no baseline there is no time to predict over, so velocity must add nothing; readState()
    // does the same.
    if (!base) back = 0;
    uint8_t more = (to.scaleX != from.scaleX ? kScaleX : 0) | (to.scaleY != from.scaleY ? kScaleY : 0) |
                   (to.anim != from.anim ? kAnim : 0) | (s.triggers.empty() ? 0 : kTriggers) |
                   (s.values == (base ? base->values : std::vector<int>{}) ? 0 : kValues);
    // The prediction uses the new velocity, not the baseline's. From 100, with a new velocity of 5
    // and two steps back, 110 is expected, so 111 is written as 1.
    int64_t dx = to.x - predicted(from.x, to.vx, back), dy = to.y - predicted(from.y, to.vy, back);
    uint8_t mask = static_cast<uint8_t>((base ? index : kNewIndex) | (dx ? kX : 0) | (dy ? kY : 0) |
                                        (more ? kMore : 0) | (to.vx != from.vx ? kVx : 0) |
                                        (to.vy != from.vy ? kVy : 0));
    w.byte(mask);
    if (!base) w.varint(static_cast<uint32_t>(s.viewId));
    // Velocity goes before position because the reader needs it to work out the same prediction.
    if (mask & kVx) w.zigzag(static_cast<int64_t>(to.vx) - from.vx);
    if (mask & kVy) w.zigzag(static_cast<int64_t>(to.vy) - from.vy);
    if (mask & kX) w.zigzag(dx);
    if (mask & kY) w.zigzag(dy);
    if (!more) return;
    w.byte(more);
    if (more & kScaleX) w.zigzag(static_cast<int64_t>(to.scaleX) - from.scaleX);
    if (more & kScaleY) w.zigzag(static_cast<int64_t>(to.scaleY) - from.scaleY);
    if (more & kAnim) w.varint(to.anim);
    if (more & kTriggers) {
        // Extra triggers are dropped and places clamped, as readState() refuses a whole frame that
        // breaks either limit.
        size_t n = std::min(s.triggers.size(), kMaxTriggers);
        w.varint(static_cast<uint32_t>(n));
        for (size_t i = 0; i < n; ++i) w.varint(static_cast<uint32_t>(std::clamp(s.triggers[i], 0, kMaxTriggerPlace)));
    }
    if (more & kValues) {
        size_t n = std::min(s.values.size(), kMaxValues);
        w.varint(static_cast<uint32_t>(n));   // 0: the values are gone
        for (size_t i = 0; i < n; ++i) w.zigzag(s.values[i]);
    }
}

// Adds in 64 bits and leaves `to` alone when the result is out of range, so a decoded pose stays
// within kMaxSteps.
bool applied(int64_t from, int64_t delta, int32_t& to) {
    int64_t v = from + delta;
    if (v < -kMaxSteps || v > kMaxSteps) return false;
    to = static_cast<int32_t>(v);
    return true;
}

// `bases` holds the baseline states an index may name (none for an owner's frame without one),
// `back` how many steps back they are.
bool readState(Reader& r, const std::vector<FrameState>* bases, uint32_t back, bool up, FrameState& s) {
    uint8_t mask = 0;
    if (!r.byte(mask)) return false;
    uint8_t index = mask & 7;
    const FrameState* base = nullptr;
    if (index != kNewIndex) {
        if (!bases || index >= bases->size()) return false;
        base = &(*bases)[index];
    } else if (up && bases) {
        return false;   // an owner's frame with a baseline changes that baseline's object
    }
    if (base) {
        s.viewId = base->viewId;
    } else {
        uint32_t id = 0;
        // 0 and ids too large for an int are refused.
        if (!r.varint(id) || id == 0 || id > static_cast<uint32_t>(std::numeric_limits<int>::max())) return false;
        s.viewId = static_cast<int>(id);
        back = 0;
    }
    const Pose& from = base ? base->pose : kDefaultPose;
    // Fields the masks do not name keep the baseline's value. Triggers are not copied, or an old
    // event would fire again.
    s.pose = from;
    if (base) s.values = base->values;
    int64_t d = 0;
    if ((mask & kVx) && !(r.zigzag(d) && applied(from.vx, d, s.pose.vx))) return false;
    if ((mask & kVy) && !(r.zigzag(d) && applied(from.vy, d, s.pose.vy))) return false;
    // Without its mask bit a position is exactly as predicted; the velocity change left in `d`
    // must not count as a correction.
    d = 0;
    if ((mask & kX) && !r.zigzag(d)) return false;
    // Runs even without a correction, since the prediction alone can leave the range.
    if (!applied(predicted(from.x, s.pose.vx, back), d, s.pose.x)) return false;
    d = 0;
    if ((mask & kY) && !r.zigzag(d)) return false;
    if (!applied(predicted(from.y, s.pose.vy, back), d, s.pose.y)) return false;
    if (!(mask & kMore)) return true;
    uint8_t more = 0;
    // The writer sends this byte only when something is in it, and its top three bits have no
    // meaning, so either case is malformed.
    if (!r.byte(more) || more == 0 || (more & 0xE0)) return false;
    if ((more & kScaleX) && !(r.zigzag(d) && applied(from.scaleX, d, s.pose.scaleX))) return false;
    if ((more & kScaleY) && !(r.zigzag(d) && applied(from.scaleY, d, s.pose.scaleY))) return false;
    if ((more & kAnim) && !r.varint(s.pose.anim)) return false;
    uint32_t n = 0;
    if (more & kTriggers) {
        // An empty trigger list is refused because the writer leaves its bit clear then. For the
        // values below, a count of 0 is valid and clears them.
        if (!r.varint(n) || n == 0 || n > kMaxTriggers) return false;
        for (uint32_t i = 0; i < n; ++i) {
            uint32_t t = 0;
            if (!r.varint(t) || t > static_cast<uint32_t>(kMaxTriggerPlace)) return false;
            s.triggers.push_back(static_cast<int>(t));
        }
    }
    if (more & kValues) {
        s.values.clear();
        if (!r.varint(n) || n > kMaxValues) return false;
        for (uint32_t i = 0; i < n; ++i) {
            if (!r.zigzag(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
            s.values.push_back(static_cast<int>(d));
        }
    }
    return true;
}

void writeHead(Writer& w, uint8_t kind, uint32_t base, uint32_t counter, const std::optional<uint32_t>& ack) {
    // Bits 0 and 1 hold the kind, 2 to 4 the distance back to the baseline, 5 whether an ack is
    // present: an owner's frame two back with an ack starts with 29 in hex. The second byte has
    // the counter in its low bits and the ack above.
    w.byte(static_cast<uint8_t>(((base <= kMaxBaseBack ? base : 0) << 2) | (ack ? kHasAck : 0) | kind));
    w.byte(static_cast<uint8_t>((counter & kCounterMask) | ((ack ? *ack & kCounterMask : 0) << kCounterBits)));
}
} // namespace

int32_t toSteps(float v, int32_t scale) {
    if (!std::isfinite(v)) return 0;
    double q = std::round(static_cast<double>(v) * scale);
    // Clamped before the cast, as converting a double too large for the integer is undefined.
    return static_cast<int32_t>(std::clamp(q, static_cast<double>(-kMaxSteps), static_cast<double>(kMaxSteps)));
}

uint32_t nextAfter(uint32_t newest, uint32_t low) {
    // The first number after `newest` with these low bits. With a mask of 15, newest 30 and low 2
    // give 31 + 3 = 34; low 14, the same as newest's, gives 46, a whole period on.
    return newest + 1 + ((low - newest - 1) & kCounterMask);
}

uint32_t atOrBefore(uint32_t current, uint32_t low) {
    // The last number not after `current` with these low bits. With a mask of 15, current 34 and
    // low 14 give 34 - 4 = 30.
    return current - ((current - low) & kCounterMask);
}

bool isFrame(const uint8_t* data, size_t size) {
    return data && size > 0 && (data[0] & 3) != 0;
}

std::vector<uint8_t> encodeUp(const UpFrame& f, const FrameState* base) {
    std::vector<uint8_t> out;
    Writer w(out);
    // With a baseline, f.base must be from 1 to kMaxBaseBack: a larger distance is written as 0,
    // which tells the decoder there is none.
    writeHead(w, kUpKind, base ? f.base : 0, f.seq, f.ackTick);
    // A steady state is the header alone.
    if (!base || !steady(f.state, *base, f.base)) writeState(w, f.state, base, 0, f.base);
    return out;
}

std::vector<uint8_t> encodeBundle(const Bundle& b, const std::vector<FrameState>* base, size_t maxBytes,
                                  std::vector<FrameState>* order) {
    std::vector<uint8_t> out;
    Writer w(out);
    writeHead(w, kBundleKind, base ? b.base : 0, b.tick, b.ackSeq);
    // With a baseline, a byte marks the baseline's states that are steady: nothing more of them.
    size_t mapAt = out.size();
    uint8_t steadyMap = 0;
    // Holds the place of the map, which is known only after the states have been gone through.
    if (base) w.byte(0);
    std::vector<FrameState> steadyOnes, written;
    for (const FrameState& s : b.states) {
        const FrameState* from = nullptr;
        uint8_t index = kNewIndex;
        // An object the baseline lacks, or has past index 6, is written whole with its id.
        if (base)
            for (size_t i = 0; i < base->size() && i < kNewIndex; ++i)
                if ((*base)[i].viewId == s.viewId) {
                    from = &(*base)[i];
                    index = static_cast<uint8_t>(i);
                }
        if (from && steady(s, *from, b.base)) {
            steadyMap |= static_cast<uint8_t>(1u << index);
            continue;
        }
        size_t before = out.size();
        writeState(w, s, from, index, b.base);
        // The state that passed the limit is taken back out and the loop ends, so those after it
        // are left out too, steady or not. `order` tells the caller which ones went.
        if (out.size() > maxBytes) {
            out.resize(before);
            break;
        }
        written.push_back(s);
    }
    if (base) out[mapAt] = steadyMap;
    if (order) {
        // As a decoder yields them: the steady ones in baseline order, then the rest.
        order->clear();
        for (size_t i = 0; base && i < base->size() && i < kNewIndex; ++i)
            if (steadyMap & (1u << i)) order->push_back(advanced((*base)[i], b.base));
        order->insert(order->end(), written.begin(), written.end());
    }
    return out;
}

std::optional<FrameHead> readHead(const uint8_t* data, size_t size) {
    if (!isFrame(data, size)) return std::nullopt;
    Reader r(data, size);
    uint8_t b0 = 0, b1 = 0;
    if (!r.byte(b0) || !r.byte(b1) || (b0 & 0xC0)) return std::nullopt;
    uint8_t kind = b0 & 3;
    if (kind != kUpKind && kind != kBundleKind) return std::nullopt;
    FrameHead h;
    h.bundle = kind == kBundleKind;
    h.base = (b0 >> 2) & 7;
    h.counter = b1 & kCounterMask;
    // Without the flag the ack bits must be 0, as writeHead() leaves them.
    if (b0 & kHasAck) h.ack = b1 >> kCounterBits;
    else if (b1 >> kCounterBits) return std::nullopt;
    return h;
}

namespace {
constexpr size_t kHeadBytes = 2;
} // namespace

bool decodeUp(const uint8_t* data, size_t size, const FrameState* base, UpFrame& out) {
    std::optional<FrameHead> h = readHead(data, size);
    // The caller must read the head first and look up the baseline it names; one missing, or one
    // given when none is named, is refused.
    if (!h || h->bundle || (h->base != 0) != (base != nullptr)) return false;
    out = UpFrame{h->counter, h->ack, h->base, {}};
    Reader r(data + kHeadBytes, size - kHeadBytes);
    // Nothing after the head means steady, which makes sense only against a baseline.
    if (base && r.done()) {
        out.state = advanced(*base, h->base);
        return true;
    }
    std::vector<FrameState> bases;
    if (base) bases.push_back(*base);
    // Bytes left over after the one state make the frame malformed.
    return readState(r, base ? &bases : nullptr, h->base, true, out.state) && r.done();
}

bool decodeBundle(const uint8_t* data, size_t size, const std::vector<FrameState>* base, Bundle& out) {
    std::optional<FrameHead> h = readHead(data, size);
    if (!h || !h->bundle || (h->base != 0) != (base != nullptr)) return false;
    // The counter and ack are still low bits here, for the caller to widen. After a failure `out`
    // may be partly filled.
    out = Bundle{h->counter, h->ack, h->base, {}};
    Reader r(data + kHeadBytes, size - kHeadBytes);
    if (base) {
        uint8_t steadyMap = 0;
        if (!r.byte(steadyMap)) return false;
        // A map of 5 means baseline states 0 and 2 moved on as predicted. They come first, in
        // baseline order, the same order encodeBundle() reports, so both ends can number the next
        // baseline alike.
        for (size_t i = 0; i < kNewIndex; ++i) {
            if (!(steadyMap & (1u << i))) continue;
            if (i >= base->size()) return false;
            out.states.push_back(advanced((*base)[i], h->base));
        }
    }
    // Each state takes at least its mask byte, so the loop ends; one that is cut short fails the
    // whole bundle.
    while (!r.done()) {
        FrameState s;
        if (!readState(r, base, h->base, false, s)) return false;
        out.states.push_back(std::move(s));
    }
    return true;
}

} // namespace triada::wire
