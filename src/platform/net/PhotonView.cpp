/*
 * Streams a networked object from its owner to the copies of it. On the owned side takeState
 * samples the transform, the animator and the extra fields; on a remote copy receive applies
 * animator and field values at once but queues position and scale, which update replays slightly
 * late. The flag remote_ decides the role. Animator parameters travel as places in the
 * controller's order, so both ends need the same controller.
 */
#include "platform/net/PhotonView.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/net/RoomCallbacks.h"
#include "platform/net/RoomClient.h"
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

namespace triada {

namespace {
constexpr size_t kMaxTriggers = 8;
constexpr size_t kMaxSnapshots = 16;
// Each bool takes one bit of the 32-bit NetState::animBools, so no more can be sent.
constexpr size_t kMaxBools = 32;

// The animator's parameters of one type in the controller's order, with their place among them.
template <class F> void eachParameter(Animator& anim, AnimParamType type, size_t most, const F& f) {
    const AnimatorController* ctrl = anim.controllerData();
    if (!ctrl) return;
    // Only parameters of the wanted type advance the place: for bool A, trigger X, bool B, the
    // bools get places 0 and 1.
    size_t place = 0;
    for (const AnimParameter& p : ctrl->parameters())
        if (p.type == type && place < most) f(p.name, place++);
}

template <class F> void eachBool(Animator& anim, const F& f) {
    eachParameter(anim, AnimParamType::Bool, kMaxBools, f);
}
} // namespace

bool PhotonView::IsMine() const {
    return !remote_;
}

std::string PhotonView::ownerNickname() const {
    return client_ ? client_->nicknameOf(ownerActor) : std::string();
}

void PhotonView::noteTrigger(const std::string& name) {
    Animator* anim = gameObject().getComponent<Animator>();
    // Past the limit, further triggers are dropped until takeState empties the list.
    if (remote_ || !anim || triggers_.size() >= kMaxTriggers) return;
    // Both ends have the same controller: the trigger's place among its triggers names it.
    eachParameter(*anim, AnimParamType::Trigger, 128, [&](const std::string& n, size_t place) {
        if (n == name) triggers_.push_back(static_cast<int>(place));
    });
}

NetState PhotonView::takeState(double now, double due) {
    NetState s;
    s.viewId = viewID;
    s.seq = ++seq_;
    s.position = transform().position();
    if (const Rigidbody2D* body = gameObject().getComponent<Rigidbody2D>(); body && now > due) {
        Vec2 v = body->velocity();
        // Steps the position back along the current velocity: 0.02 s past due at 5 units a second
        // moves it 0.1 units back. The cap keeps a long frame from reaching back more than one
        // period.
        float back = static_cast<float>(std::min(now - due, RoomClient::kStatePeriod));
        s.position = s.position - Vec3(v.x * back, v.y * back, 0);
    }
    s.scale = transform().localScale();
    if (Animator* anim = gameObject().getComponent<Animator>())
        eachBool(*anim, [&](const std::string& name, size_t bit) {
            if (anim->getBool(name)) s.animBools |= 1u << bit;
        });
    // The swap leaves triggers_ empty, so a trigger goes out in one state only.
    s.triggers.swap(triggers_);
    for (const auto& c : gameObject().components())
        if (auto* f = dynamic_cast<NetworkedFields*>(c.get())) {
            std::vector<int> values = f->netValues();
            // Values left empty mean "unchanged" to the receiver. The far-past start of
            // valuesSentAt_ makes the first state carry them.
            if (values != sentValues_ || now - valuesSentAt_ >= kValuesRefresh) {
                s.values = values;
                sentValues_ = std::move(values);
                valuesSentAt_ = now;
            }
            break;
        }
    return s;
}

void PhotonView::receive(const NetState& s, double now) {
    // States come unreliably and in order; an older one is stale (numbers wrap at 65536).
    auto seq = static_cast<uint16_t>(s.seq);
    // The signed 16-bit difference survives the wrap: after 65535, number 0 gives 1 and is taken;
    // after 10, number 9 gives -1 and is dropped, as is a repeat. The first state is taken
    // whatever its number.
    if (heard_ && static_cast<int16_t>(static_cast<uint16_t>(seq - lastSeq_)) <= 0) return;
    heard_ = true;
    lastSeq_ = seq;
    // Stamped with the local arrival time, so the two ends need no common clock.
    snapshots_.push_back({now, s.position, s.scale});
    while (snapshots_.size() > kMaxSnapshots) snapshots_.pop_front();
    if (Animator* anim = gameObject().getComponent<Animator>()) {
        eachBool(*anim, [&](const std::string& name, size_t bit) { anim->setBool(name, (s.animBools >> bit) & 1u); });
        eachParameter(*anim, AnimParamType::Trigger, 128, [&](const std::string& name, size_t place) {
            for (int t : s.triggers)
                if (t == static_cast<int>(place)) anim->setTrigger(name);
        });
    }
    for (const auto& c : gameObject().components())
        if (auto* f = dynamic_cast<NetworkedFields*>(c.get()); f && !s.values.empty()) f->applyNetValues(s.values);
}

void PhotonView::update() {
    if (!remote_ || snapshots_.empty()) return;
    double at = time().unscaledTime() - kInterpolationDelay;
    // The two states either side of the shown moment; before the first or after the last,
    // the nearest one.
    const Snapshot* a = &snapshots_.front();
    // With snapshots at 1.00, 1.05 and 1.10 and a shown moment of 1.07, a is 1.05, b is 1.10 and t
    // is 0.4. Both point into the deque, so old snapshots are trimmed only after their last use.
    const Snapshot* b = a;
    for (const Snapshot& s : snapshots_) {
        if (s.at <= at) a = &s;
        b = &s;
        if (s.at > at) break;
    }
    float t = 0;
    if (b->at > a->at) t = static_cast<float>(std::clamp((at - a->at) / (b->at - a->at), 0.0, 1.0));
    // The stream carries x and y; the copy keeps its own depth.
    Vec3 p = a->position + (b->position - a->position) * t;
    transform().setPosition(Vec3(p.x, p.y, transform().position().z));
    // Scale switches halfway instead of blending, as a blend from 1 to -1 would pass through zero.
    transform().setLocalScale(t < 0.5f ? a->scale : b->scale);
    while (snapshots_.size() > 2 && snapshots_[1].at <= at) snapshots_.pop_front();
}

void PhotonView::describe(TypeRegistry& r) {
    r.add<PhotonView>("PhotonView", [](TypeRegistry::Builder<PhotonView>& b) {
        b.field("viewID", &PhotonView::viewID).field("ownerActor", &PhotonView::ownerActor);
    });
}

} // namespace triada
