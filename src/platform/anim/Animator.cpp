/*
 * Plays a controller's states on one object: advance() copies the object's speed and material into
 * parameters, moves the state's clock, fires the events passed, takes a transition if one is due
 * and writes the frame to the sprite renderer. Parameter values of every type sit as numbers in
 * one map, and the typed setters refuse a mismatch. enter() counts state entries; code that calls
 * event methods compares the count afterwards, because such a method may itself call play().
 * Without a controller, advance() does nothing.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationModule.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace triada {

namespace {
// Event times and exit times are compared with this slack: frame k's time k / fps is rarely
// hit exactly by a sum of frame steps.
constexpr double kEps = 1e-6;

const char* typeWord(AnimParamType t) {
    switch (t) {
    case AnimParamType::Bool:
        return "bool";
    case AnimParamType::Trigger:
        return "trigger";
    case AnimParamType::Int:
        return "int";
    case AnimParamType::Float:
        return "float";
    }
    return "?";
}
} // namespace

void Animator::awake() {
    // A controller already set in code wins over the name in the field, and an empty name leaves
    // the animator idle.
    if (controller.empty() || ctrl_) return;
    auto* m = engine().module<AnimationModule>();
    if (!m)
        throw std::runtime_error("field 'controller': no AnimationModule in the engine to load '" +
                                 controller + "'");
    setController(m->controller(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    ctrl_ = std::move(c);
    // Values set earlier are dropped, including those stored before there was a controller; each
    // parameter starts from its default.
    params_.clear();
    state_ = -1;
    if (!ctrl_) return;
    for (const AnimParameter& p : ctrl_->parameters())
        params_[p.name] = Param{p.type, p.defaultValue};
    const AnimParameter* speed = ctrl_->parameter("speedY");
    const AnimParameter* hurt = ctrl_->parameter("hurt");
    // These flags also promise followObject() that the parameter is in params_, since it uses the
    // lookup result without a check.
    followsSpeed_ = speed && speed->type == AnimParamType::Float;
    followsHurt_ = hurt && hurt->type == AnimParamType::Bool;
    enter(ctrl_->stateIndex(ctrl_->defaultState()));
}

void Animator::warnOnce(const std::string& message) {
    // A message is logged once per animator and text, so a bad call repeated every frame does not
    // flood the log.
    if (!warned_.insert(message).second) return;
    std::string owner = "object '" + gameObject().name() + "', Animator";
    if (ctrl_) owner += " (controller '" + ctrl_->name() + "')";
    Log::warning(owner + ": " + message);
}

Animator::Param* Animator::param(std::string_view name, AnimParamType type, const char* setter) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        if (ctrl_) warnOnce(std::string(setter) + ": no parameter '" + std::string(name) + "'");
        // An unknown name is stored with the type asked for, so getters return what was set and
        // the next call finds it. Without a controller this happens silently, as there is no list
        // to check against.
        return &params_.emplace(std::string(name), Param{type, 0}).first->second;
    }
    if (it->second.type != type) {
        warnOnce(std::string(setter) + ": parameter '" + std::string(name) + "' is a " +
                 typeWord(it->second.type));
        // The null result makes the setter do nothing, so the parameter keeps its value and type.
        return nullptr;
    }
    return &it->second;
}

// The type is not checked here: any getter reads any parameter as a number, and an unknown name
// reads 0.
double Animator::read(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0.0 : it->second.value;
}

void Animator::setBool(std::string_view name, bool v) {
    if (Param* p = param(name, AnimParamType::Bool, "setBool")) p->value = v ? 1 : 0;
}
bool Animator::getBool(std::string_view name) const {
    return read(name) != 0;
}

void Animator::setTrigger(std::string_view name) {
    if (Param* p = param(name, AnimParamType::Trigger, "setTrigger")) p->value = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (Param* p = param(name, AnimParamType::Trigger, "resetTrigger")) p->value = 0;
}
bool Animator::getTrigger(std::string_view name) const {
    return read(name) != 0;
}

void Animator::setInteger(std::string_view name, int v) {
    if (Param* p = param(name, AnimParamType::Int, "setInteger")) p->value = v;
}
int Animator::getInteger(std::string_view name) const {
    return int(read(name));
}

void Animator::setFloat(std::string_view name, float v) {
    if (Param* p = param(name, AnimParamType::Float, "setFloat")) p->value = v;
}
float Animator::getFloat(std::string_view name) const {
    return float(read(name));
}

void Animator::play(std::string_view state) {
    int idx = ctrl_ ? ctrl_->stateIndex(state) : -1;
    if (idx < 0) {
        warnOnce("play: no state '" + std::string(state) + "'");
        return;
    }
    // Playing the state that is already current restarts it from time 0. The sprite follows on the
    // next advance().
    enter(idx);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return ctrl_ && state_ >= 0 ? ctrl_->states()[size_t(state_)].name : none;
}

int Animator::currentFrame() const {
    if (!ctrl_ || state_ < 0) return 0;
    const AnimState& s = ctrl_->states()[size_t(state_)];
    int n = int(s.frames.size());
    // The slack keeps a sum just under 0.3 s at 10 fps on frame 3 instead of 2. With four frames,
    // 0.5 s gives index 5, which a looping state wraps to 1 and any other holds at 3.
    int idx = int(std::floor(time_ * s.fps + kEps));
    return s.loop ? idx % n : std::min(idx, n - 1);
}

const std::string& Animator::currentSprite() const {
    static const std::string none;
    if (!ctrl_ || state_ < 0) return none;
    return ctrl_->states()[size_t(state_)].frames[size_t(currentFrame())];
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    eventMark_ = -1; // the first frame's events are still due
    ++entries_;
}

// All conditions must hold, and an empty list holds, leaving the exit time to decide. Triggers are
// only read here; take() clears them.
bool Animator::conditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        double v = read(c.param);
        bool ok = false;
        switch (c.op) {
        case AnimOp::True:
        case AnimOp::Trigger:
            ok = v != 0;
            break;
        case AnimOp::False:
            ok = v == 0;
            break;
        case AnimOp::Greater:
            ok = v > c.value;
            break;
        case AnimOp::Less:
            ok = v < c.value;
            break;
        case AnimOp::Equals:
            ok = v == c.value;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitTimeReached(const AnimTransition& t) const {
    if (!t.hasExitTime) return true;
    // The exit time is a fraction of the state's length: 0.75 of a 0.4 s state is 0.3 s. The clock
    // is not wrapped for loops, so once reached it stays reached until the state is entered again.
    return time_ + kEps >= t.exitTime * ctrl_->states()[size_t(state_)].length();
}

// "Any" transitions come first, then the current state's, each in file order.
const AnimTransition* Animator::pickTransition() const {
    const std::string& here = currentState();
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimTransition& t : ctrl_->transitions()) {
            bool fromAny = t.from == "Any";
            if (fromAny != (pass == 0) || (!fromAny && t.from != here)) continue;
            // Without this test an "Any" transition whose conditions stay true would restart its
            // own target on every advance.
            if (fromAny && t.to == here && !t.canTransitionToSelf) continue;
            if (conditionsHold(t) && exitTimeReached(t)) return &t;
        }
    }
    return nullptr;
}

// Each active behaviour on the object with a matching operation is called, not just the first.
// Operations that take an int are passed over.
void Animator::callEvent(const std::string& method) {
    bool received = false;
    for (auto& c : gameObject().components()) {
        auto* b = typeCast<Behaviour>(c.get());
        if (!b || !b->isActiveAndEnabled() || !b->type()) continue;
        const MethodInfo* m = b->type()->method(method);
        if (!m || m->takesInt) continue;
        received = true;
        std::string hook = "animation event " + method;
        engine().world().guarded(*b, hook.c_str(), [&] { m->call(*b, 0); });
    }
    if (!received)
        warnOnce("animation event '" + method + "' of state '" + currentState() +
                 "': no behaviour on the object has that operation");
}

// Fires every event whose time, on any pass through a looping state, lies in (from, to].
void Animator::fireEvents(double from, double to) {
    const AnimState& s = ctrl_->states()[size_t(state_)];
    double len = s.length();
    std::vector<std::pair<double, const std::string*>> due;
    for (const AnimEvent& e : s.events) {
        // A state of zero length is treated as not looping, because the stepping below would never
        // get past it.
        if (!s.loop || len <= 0) {
            if (e.time > from + kEps && e.time <= to + kEps) due.emplace_back(e.time, &e.method);
            continue;
        }
        // Skips passes that are already over. With a length of 0.4, an event at 0.1 and the range
        // (0.85, 0.95], n is 1, so the steps are 0.5, which is too early, and 0.9, which fires.
        // The lower bound of 0 matters when from is the -1 of a fresh state.
        double n = std::max(0.0, std::floor((from - e.time) / len));
        for (double at = e.time + n * len; at <= to + kEps; at += len)
            if (at > from + kEps) due.emplace_back(at, &e.method);
    }
    // Times were gathered event by event, so a step over two passes lists A, A, B, B and must be
    // put back as A, B, A, B. The stable sort keeps events of equal time in their listed order.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    uint64_t entry = entries_;
    for (auto& [at, method] : due) {
        callEvent(*method);
        if (entries_ != entry || !ctrl_) return; // an event jumped to another state
    }
}

SpriteRenderer* Animator::renderer() {
    // The component is looked up again only while the kept reference is not valid.
    if (!renderer_.valid()) renderer_ = gameObject().getComponent<SpriteRenderer>();
    return renderer_.tryGet();
}

void Animator::showSprite() {
    if (auto* sr = renderer()) {
        const std::string& frame = currentSprite();
        if (sr->sprite != frame) sr->sprite = frame;
    }
}

// Runs before transitions are picked, so they see this frame's values. Anything a script wrote to
// these two parameters is overwritten whenever the source component exists.
void Animator::followObject() {
    if (followsSpeed_) {
        if (!body_.valid()) body_ = gameObject().getComponent<Rigidbody2D>();
        if (auto* body = body_.tryGet()) params_.find("speedY")->second.value = body->velocity().y;
    }
    if (followsHurt_)
        if (auto* sr = renderer()) params_.find("hurt")->second.value = sr->sharedMaterial().name == "Blink" ? 1 : 0;
}

void Animator::take(const AnimTransition& t) {
    // Only the triggers this transition asked for are used up; others stay set for a later one.
    for (const AnimCondition& c : t.conditions)
        if (c.op == AnimOp::Trigger) params_[c.param].value = 0;
    enter(ctrl_->stateIndex(t.to));
    uint64_t entry = entries_;
    // The mark is -1 after enter(), so this fires the events at time 0 at once. Moving it to 0
    // afterwards keeps them from firing again on the next step.
    fireEvents(eventMark_, 0);
    if (entries_ == entry) eventMark_ = 0;
}

void Animator::advance(double scaledDt, double realDt) {
    if (!ctrl_ || state_ < 0) return;
    double dt = ctrl_->states()[size_t(state_)].unscaled ? realDt : scaledDt;
    // The game is stopped and the state runs on scaled time: its clock and events hold, yet a
    // transition into an unscaled state may still start. Only the first transition that is due is
    // considered; if its target is scaled, nothing is taken.
    if (dt <= 0 && realDt > 0) {
        followObject();
        const AnimTransition* t = pickTransition();
        if (t && ctrl_->states()[size_t(ctrl_->stateIndex(t->to))].unscaled) take(*t);
    } else if (dt > 0) {
        followObject();
        time_ += dt;
        uint64_t entry = entries_;
        fireEvents(eventMark_, time_);
        // If an event entered another state, the mark belongs to that state and must stay at -1,
        // or its first events would be lost.
        if (entries_ == entry) eventMark_ = time_;
        // Picked after the events, so those at the very end of a state fire before it is left. One
        // transition is taken per call, and the new state starts at time 0 whatever the overshoot.
        if (const AnimTransition* t = pickTransition()) take(*t);
    }
    showSprite();
}

} // namespace triada
