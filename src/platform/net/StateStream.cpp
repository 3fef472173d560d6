#include "platform/net/StateStream.h"

#include <cstdlib>

namespace triada {

using namespace triada::wire;

namespace {
FrameState frameState(const NetState& s) {
    FrameState f;
    f.viewId = s.viewId;
    f.pose.x = toSteps(s.position.x, kPositionScale);
    f.pose.y = toSteps(s.position.y, kPositionScale);
    f.pose.scaleX = toSteps(s.scale.x, kScaleScale);
    f.pose.scaleY = toSteps(s.scale.y, kScaleScale);
    f.pose.anim = s.animBools;
    f.triggers = s.triggers;
    f.values = s.values;
    return f;
}

NetState netState(const FrameState& f, uint32_t seq) {
    NetState s;
    s.viewId = f.viewId;
    s.seq = seq;
    s.position = Vec3(static_cast<float>(f.pose.x) / kPositionScale, static_cast<float>(f.pose.y) / kPositionScale, 0);
    s.scale = Vec3(static_cast<float>(f.pose.scaleX) / kScaleScale, static_cast<float>(f.pose.scaleY) / kScaleScale, 1);
    s.animBools = f.pose.anim;
    s.triggers = f.triggers;
    s.values = f.values;
    return s;
}

// What a later state is written against: triggers are events, gone once heard.
FrameState baseline(const FrameState& f) {
    return {f.viewId, f.pose, {}, f.values};
}
} // namespace

std::vector<uint8_t> StateStream::encode(const NetState& s, double now) {
    if (sentAt_ && now - *sentAt_ > kWholeAfterSilence) serverHolds_.reset();
    sentAt_ = now;
    UpFrame f;
    f.seq = ++seq_;
    f.state = frameState(s);
    if (auto it = last_.find(s.viewId); it != last_.end()) {
        // A step off where the last pose was heading is the physics' own jitter (a hero on the
        // ground bobs by one): the pose holds its course, so a steady hero stays steady.
        Pose& p = f.state.pose;
        const Pose& was = it->second;
        if (std::abs(p.x - (was.x + was.vx)) <= 1) p.x = was.x + was.vx;
        if (std::abs(p.y - (was.y + was.vy)) <= 1) p.y = was.y + was.vy;
        p.vx = p.x - was.x;
        p.vy = p.y - was.y;
    }
    last_[s.viewId] = f.state.pose;
    // The object's fields go along when they changed (and once a second); in between they are
    // as last sent, which the baseline carries.
    if (f.state.values.empty()) f.state.values = lastValues_[s.viewId];
    else lastValues_[s.viewId] = f.state.values;
    if (heardTick_) f.ackTick = *heardTick_ & kCounterMask;
    const FrameState* base = nullptr;
    if (serverHolds_) {
        uint32_t held = atOrBefore(seq_, *serverHolds_);
        if (held < seq_ && seq_ - held <= kMaxBaseBack && (base = sent_.get(held)) && base->viewId == s.viewId)
            f.base = seq_ - held;
        else
            base = nullptr;
    }
    sent_.put(seq_, baseline(f.state));
    return encodeUp(f, base);
}

bool StateStream::decode(const uint8_t* data, size_t size, double now, std::vector<NetState>& out) {
    if (heardTick_ && now - heardAt_ > kForgetAfter) {
        heardTick_.reset();
        heard_.clear();
    }
    std::optional<FrameHead> head = readHead(data, size);
    if (!head || !head->bundle) return ++undecodable_, false;
    // What the server holds of ours is news even in a bundle we cannot read; a bundle without it
    // says the server holds none (it forgot them, or could not read our last frame), so the
    // next state goes whole.
    serverHolds_ = head->ack;
    uint32_t tick = nextAfter(heardTick_ ? *heardTick_ : kCounterPeriod, head->counter);
    const std::vector<FrameState>* base = nullptr;
    if (head->base && !(tick >= head->base && (base = heard_.get(tick - head->base)))) return ++undecodable_, false;
    Bundle b;
    if (!decodeBundle(data, size, base, b)) return ++undecodable_, false;
    std::vector<FrameState> kept;
    for (const FrameState& f : b.states) {
        kept.push_back(baseline(f));
        out.push_back(netState(f, tick));
    }
    heard_.put(tick, std::move(kept));
    if (!heardTick_ || tick > *heardTick_) heardTick_ = tick;
    heardAt_ = now;
    return true;
}

void StateStream::restart() {
    serverHolds_.reset();
    sentAt_.reset();
    heardTick_.reset();
    heard_.clear();
}

} // namespace triada
