/*
 * Parses an animation controller's JSON into parameters, states and transitions and checks that
 * they fit together. The read functions catch unknown keys and wrong JSON types while each value's
 * path is at hand; validate then checks what needs the whole controller, such as transitions that
 * name states. loadFile hands its parsed document to fromJson, which fills the controller through
 * the same add methods that code can call. A controller built in code skips the first stage, so
 * validate repeats the checks on names, frames and methods that the readers also make. The first
 * problem found ends the load.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/JsonText.h"
#include "platform/core/Errors.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>

namespace triada {

using Json = nlohmann::json;

namespace {

// Sorted by key, so the list that lookup puts in its message reads "bool, float, int, trigger".
const std::map<std::string, AnimParamType, std::less<>> kParamTypes = {{"bool", AnimParamType::Bool},
                                                                       {"trigger", AnimParamType::Trigger},
                                                                       {"int", AnimParamType::Int},
                                                                       {"float", AnimParamType::Float}};

// This table settles only the spelling of an operator; whether it suits the parameter's type is
// decided later by opFits.
const std::map<std::string, AnimOp, std::less<>> kOps = {
    {"true", AnimOp::True}, {"false", AnimOp::False},   {"greater", AnimOp::Greater},
    {"less", AnimOp::Less}, {"equals", AnimOp::Equals}, {"trigger", AnimOp::Trigger}};

// Reads one controller file; every complaint names the file and the field path.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    // Being noreturn, a call to fail ends the check it stands in: lookup can dereference its
    // iterator and validate its parameter pointer without an else branch.
    [[noreturn]] void fail(const std::string& path, const std::string& msg) const {
        throw SceneDataError(file_ + ": field '" + path + "': " + msg);
    }
    // Refuses a misspelt optional key such as "lop", which would otherwise leave the default in
    // place without a word. It also proves that the value is an object, which the contains and []
    // calls that follow it depend on.
    void onlyKeys(const Json& obj, const std::string& path, std::initializer_list<const char*> keys) const {
        if (!obj.is_object()) fail(path, "expected an object, got " + JsonText::summary(obj));
        for (auto& [k, v] : obj.items()) {
            bool known = false;
            for (const char* key : keys)
                known = known || k == key;
            if (!known) fail(join(path, k), "unknown field");
        }
    }
    // The [] of a const JSON object must not be given an absent key, so contains is asked first.
    // The result refers into the document and lives only as long as it does.
    const Json& need(const Json& obj, const std::string& path, const char* key) const {
        if (!obj.contains(key)) fail(join(path, key), "missing");
        return obj[key];
    }
    std::string string(const Json& j, const std::string& path) const {
        if (!j.is_string() || j.get<std::string>().empty())
            fail(path, "expected a non-empty string, got " + JsonText::summary(j));
        return j.get<std::string>();
    }
    // Whole numbers and fractions are both accepted. A JSON true is not a number, which is why
    // readParameters handles boolean defaults itself.
    double number(const Json& j, const std::string& path) const {
        if (!j.is_number()) fail(path, "expected a number, got " + JsonText::summary(j));
        return j.get<double>();
    }
    bool boolean(const Json& j, const std::string& path) const {
        if (!j.is_boolean()) fail(path, "expected true or false, got " + JsonText::summary(j));
        return j.get<bool>();
    }
    const Json& array(const Json& j, const std::string& path) const {
        if (!j.is_array()) fail(path, "expected a list, got " + JsonText::summary(j));
        return j;
    }
    // The document's root has an empty path, so a missing top-level key reads "states" and not
    // ".states".
    static std::string join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string at(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

private:
    // Held by reference, so the string must outlive the Reader. Both users keep their Reader local
    // to a call whose caller supplies the file name.
    const std::string& file_;
};

// Turns a word of the data into its enum value. An unknown word fails with the table's keys, so a
// new entry in a table shows up in the message by itself.
template <class T>
T lookup(const Reader& r, const std::map<std::string, T, std::less<>>& table, const Json& j,
         const std::string& path) {
    std::string s = r.string(j, path);
    auto it = table.find(s);
    if (it == table.end()) {
        std::string known;
        for (auto& [k, v] : table)
            known += (known.empty() ? "" : ", ") + k;
        r.fail(path, "'" + s + "' is not one of " + known);
    }
    return it->second;
}

// Accepts two forms for a parameter: the short "name": "float", whose default is 0, and an object
// with "type" and an optional "default".
void readParameters(const Reader& r, const Json& j, AnimatorController& c) {
    if (!j.is_object()) r.fail("parameters", "expected an object of name: type, got " + JsonText::summary(j));
    for (auto& [name, spec] : j.items()) {
        std::string path = "parameters." + name;
        if (spec.is_string()) {
            c.addParameter(name, lookup(r, kParamTypes, spec, path));
            continue;
        }
        r.onlyKeys(spec, path, {"type", "default"});
        AnimParamType type = lookup(r, kParamTypes, r.need(spec, path, "type"), path + ".type");
        double def = 0;
        if (spec.contains("default")) {
            const Json& d = spec["default"];
            // Values of every type are kept as a double, so true becomes 1 and false 0.
            def = d.is_boolean() ? double(d.get<bool>()) : r.number(d, path + ".default");
        }
        c.addParameter(name, type, def);
    }
}

// Absent optional keys keep the defaults of AnimState. Frames and fps are read before the events,
// because an event given by frame needs both, whatever order the file lists the keys in.
AnimState readState(const Reader& r, const Json& j, const std::string& path) {
    r.onlyKeys(j, path, {"name", "frames", "fps", "loop", "unscaledTime", "events"});
    AnimState s;
    s.name = r.string(r.need(j, path, "name"), path + ".name");
    const Json& frames = r.array(r.need(j, path, "frames"), path + ".frames");
    for (size_t i = 0; i < frames.size(); ++i)
        s.frames.push_back(r.string(frames[i], Reader::at(path + ".frames", i)));
    if (j.contains("fps")) s.fps = float(r.number(j["fps"], path + ".fps"));
    if (j.contains("loop")) s.loop = r.boolean(j["loop"], path + ".loop");
    if (j.contains("unscaledTime")) s.unscaled = r.boolean(j["unscaledTime"], path + ".unscaledTime");
    if (!j.contains("events")) return s;
    const Json& events = r.array(j["events"], path + ".events");
    for (size_t i = 0; i < events.size(); ++i) {
        std::string ep = Reader::at(path + ".events", i);
        r.onlyKeys(events[i], ep, {"frame", "time", "method"});
        bool byFrame = events[i].contains("frame"), byTime = events[i].contains("time");
        // Equal flags mean that both keys are there or neither is, so one comparison refuses both
        // cases.
        if (byFrame == byTime) r.fail(ep, "give exactly one of 'frame' and 'time'");
        AnimEvent e;
        e.method = r.string(r.need(events[i], ep, "method"), ep + ".method");
        if (byFrame) {
            const Json& f = events[i]["frame"];
            // A number written as 3.0 is stored as a fraction and refused too.
            if (!f.is_number_integer()) r.fail(ep + ".frame", "expected a whole number, got " + JsonText::summary(f));
            int frame = f.get<int>();
            if (frame < 0 || size_t(frame) >= s.frames.size())
                r.fail(ep + ".frame", std::to_string(frame) + " is not a frame of the state's " +
                                          std::to_string(s.frames.size()));
            // Only the time is kept: frame 3 at 12 fps becomes 0.25 s. An fps of 0 or less gives 0
            // here to avoid the division, and validate then refuses the state.
            e.time = s.fps > 0 ? frame / double(s.fps) : 0;
        } else {
            e.time = r.number(events[i]["time"], ep + ".time");
        }
        s.events.push_back(e);
    }
    return s;
}

// Names are taken as they stand, since checking them needs the full lists of states and
// parameters; validate does that once everything has been added.
AnimTransition readTransition(const Reader& r, const Json& j, const std::string& path) {
    r.onlyKeys(j, path, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"});
    AnimTransition t;
    t.from = r.string(r.need(j, path, "from"), path + ".from");
    t.to = r.string(r.need(j, path, "to"), path + ".to");
    if (j.contains("hasExitTime")) t.hasExitTime = r.boolean(j["hasExitTime"], path + ".hasExitTime");
    if (j.contains("exitTime")) t.exitTime = float(r.number(j["exitTime"], path + ".exitTime"));
    if (j.contains("canTransitionToSelf"))
        t.canTransitionToSelf = r.boolean(j["canTransitionToSelf"], path + ".canTransitionToSelf");
    if (!j.contains("conditions")) return t;
    const Json& conds = r.array(j["conditions"], path + ".conditions");
    for (size_t i = 0; i < conds.size(); ++i) {
        std::string cp = Reader::at(path + ".conditions", i);
        r.onlyKeys(conds[i], cp, {"param", "op", "value"});
        AnimCondition c;
        c.param = r.string(r.need(conds[i], cp, "param"), cp + ".param");
        c.op = lookup(r, kOps, r.need(conds[i], cp, "op"), cp + ".op");
        // Optional because true, false and trigger compare with nothing; when left out it stays 0.
        if (conds[i].contains("value")) c.value = r.number(conds[i]["value"], cp + ".value");
        t.conditions.push_back(c);
    }
    return t;
}

// Pairs each operator with the parameter types it can test. Float takes only greater and less, as
// an exact match on a fraction is unreliable.
bool opFits(AnimOp op, AnimParamType type) {
    switch (op) {
    case AnimOp::True:
    case AnimOp::False:
        return type == AnimParamType::Bool;
    case AnimOp::Trigger:
        return type == AnimParamType::Trigger;
    case AnimOp::Greater:
    case AnimOp::Less:
        return type == AnimParamType::Int || type == AnimParamType::Float;
    case AnimOp::Equals:
        return type == AnimParamType::Int;
    }
    // Reached only by a value outside the enum. Without a default label in the switch, compilers
    // can warn when a new operator has no case.
    return false;
}

} // namespace

// Only "states" is required. validate comes last because the default and the transitions refer to
// states by name.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& doc, const std::string& file,
                                                                 const std::string& name) {
    Reader r(file);
    r.onlyKeys(doc, "", {"parameters", "default", "states", "transitions"});
    auto c = std::make_shared<AnimatorController>(name);
    if (doc.contains("parameters")) readParameters(r, doc["parameters"], *c);
    const Json& states = r.array(r.need(doc, "", "states"), "states");
    for (size_t i = 0; i < states.size(); ++i)
        c->addState(readState(r, states[i], Reader::at("states", i)));
    if (doc.contains("transitions")) {
        const Json& ts = r.array(doc["transitions"], "transitions");
        for (size_t i = 0; i < ts.size(); ++i)
            c->addTransition(readTransition(r, ts[i], Reader::at("transitions", i)));
    }
    if (doc.contains("default")) c->setDefaultState(r.string(doc["default"], "default"));
    c->validate(file);
    return c;
}

// The path also serves as the file name in every later message, while name becomes the
// controller's own name.
std::shared_ptr<AnimatorController> AnimatorController::loadFile(const std::string& path,
                                                                 const std::string& name) {
    std::ifstream in(path);
    if (!in) throw SceneDataError(path + ": cannot open the animation controller '" + name + "'");
    // The false turns off the parser's exceptions; a syntax error gives a discarded value instead,
    // tested on the next line.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw SceneDataError(path + ": not valid JSON");
    return fromJson(doc, path, name);
}

// The add methods store what they get unchecked and return the controller for chaining. Code that
// builds one must call validate itself to have duplicates and bad names found.
AnimatorController& AnimatorController::addParameter(std::string name, AnimParamType type,
                                                     double defaultValue) {
    params_.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::addState(AnimState state) {
    states_.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::addTransition(AnimTransition t) {
    transitions_.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::setDefaultState(std::string name) {
    default_ = std::move(name);
    return *this;
}

// Returns a reference, hence the static empty string for a controller without states. When it
// refers to the first state's name, a later addState can leave it dangling.
const std::string& AnimatorController::defaultState() const {
    static const std::string none;
    if (!default_.empty()) return default_;
    return states_.empty() ? none : states_.front().name;
}

// The pointer leads into params_, so adding a parameter can invalidate it.
const AnimParameter* AnimatorController::parameter(std::string_view name) const {
    for (auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// Gives the first match, which validate relies on to find duplicate names.
int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

void AnimatorController::validate(const std::string& file) const {
    Reader r(file);
    // Compares each parameter with those before it, so the later of two equal names is reported.
    for (size_t i = 0; i < params_.size(); ++i)
        for (size_t k = 0; k < i; ++k)
            if (params_[k].name == params_[i].name) r.fail("parameters." + params_[i].name, "declared twice");
    if (states_.empty()) r.fail("states", "a controller needs at least one state");
    for (size_t i = 0; i < states_.size(); ++i) {
        const AnimState& s = states_[i];
        std::string path = Reader::at("states", i);
        // "Any" is reserved: as a transition's source it stands for no particular state.
        if (s.name.empty() || s.name == "Any") r.fail(path + ".name", "'" + s.name + "' cannot name a state");
        // With the states idle, run, idle the lookup for index 2 returns 0, so the third entry is
        // reported.
        if (stateIndex(s.name) != int(i)) r.fail(path + ".name", "state '" + s.name + "' is listed twice");
        if (s.frames.empty()) r.fail(path + ".frames", "state '" + s.name + "' has no frames");
        // The negated comparison also catches NaN. This has to come before the events, whose limit
        // is a length computed from fps.
        if (!(s.fps > 0) || !std::isfinite(s.fps)) r.fail(path + ".fps", "expected a number above 0");
        for (size_t e = 0; e < s.events.size(); ++e) {
            std::string ep = Reader::at(path + ".events", e);
            if (s.events[e].method.empty()) r.fail(ep + ".method", "missing");
            // An event exactly at the end is allowed. The small margin absorbs rounding: with 4
            // frames at 12 fps, a time written as 0.3333333334 still passes.
            if (s.events[e].time < 0 || s.events[e].time > s.length() + 1e-9)
                r.fail(ep + ".time", std::to_string(s.events[e].time) + " s is outside the state's " +
                                         std::to_string(s.length()) + " s");
        }
    }
    // Covers a given default as well as the fallback to the first state, which exists because an
    // empty list was refused above.
    if (stateIndex(defaultState()) < 0) r.fail("default", "no state named '" + defaultState() + "'");
    for (size_t i = 0; i < transitions_.size(); ++i) {
        const AnimTransition& t = transitions_[i];
        std::string path = Reader::at("transitions", i);
        // "Any" has no index, so it must skip the lookup. The target gets no such exception and
        // has to be a real state.
        if (t.from != "Any" && stateIndex(t.from) < 0)
            r.fail(path + ".from", "no state named '" + t.from + "'");
        if (stateIndex(t.to) < 0) r.fail(path + ".to", "no state named '" + t.to + "'");
        // With neither a condition nor an exit time, nothing would hold the transition back. An
        // exit time alone is enough, as for a state that plays once and moves on.
        if (t.conditions.empty() && !t.hasExitTime)
            r.fail(path + ".conditions", "a transition without conditions needs hasExitTime");
        // Written as a negation so that NaN fails as well. There is no upper limit here, so values
        // above 1 pass.
        if (t.hasExitTime && !(t.exitTime >= 0)) r.fail(path + ".exitTime", "expected a number of 0 or more");
        for (size_t k = 0; k < t.conditions.size(); ++k) {
            const AnimCondition& c = t.conditions[k];
            std::string cp = Reader::at(path + ".conditions", k);
            const AnimParameter* p = parameter(c.param);
            if (!p) r.fail(cp + ".param", "no parameter named '" + c.param + "' is declared");
            if (!opFits(c.op, p->type))
                r.fail(cp + ".op", "does not apply to the parameter '" + c.param + "'");
        }
    }
}

} // namespace triada
