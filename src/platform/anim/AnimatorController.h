#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace triada {

enum class AnimParamType { Bool, Trigger, Int, Float };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    double defaultValue = 0; // false/0 unless the data says otherwise
};

enum class AnimOp { True, False, Greater, Less, Equals, Trigger };

struct AnimCondition {
    std::string param;
    AnimOp op = AnimOp::True;
    double value = 0; // for Greater, Less, Equals
};

// Calls the operation `method` on the object's behaviours when the state's time reaches `time`
// (a frame k is the time k / fps).
struct AnimEvent {
    double time = 0;
    std::string method;
};

struct AnimState {
    std::string name;
    std::vector<std::string> frames; // sprite names
    float fps = 10;
    bool loop = true;
    // Plays on real time, so it goes on while the game is stopped (the hero's death behind the
    // panel that stops the game); data key "unscaledTime".
    bool unscaled = false;
    std::vector<AnimEvent> events;

    double length() const { return fps > 0 ? frames.size() / double(fps) : 0.0; }
};

// From `from` (a state name, or "Any") to `to` when every condition holds and, with
// `hasExitTime`, once the state has played `exitTime` of its length (1 = to its end).
struct AnimTransition {
    std::string from;
    std::string to;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false; // only matters for "Any"
};

// The states, transitions and parameters an Animator runs. Loaded from
// assets/anim/<Name>.json or built in code; `validate` (also run by fromJson) throws
// SceneDataError naming the file and the field at fault.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& doc, const std::string& file,
                                                        const std::string& name);
    static std::shared_ptr<AnimatorController> loadFile(const std::string& path, const std::string& name);

    AnimatorController& addParameter(std::string name, AnimParamType type, double defaultValue = 0);
    AnimatorController& addState(AnimState state);
    AnimatorController& addTransition(AnimTransition t);
    AnimatorController& setDefaultState(std::string name);
    void validate(const std::string& file) const;

    const std::string& name() const { return name_; }
    const std::vector<AnimParameter>& parameters() const { return params_; }
    const std::vector<AnimState>& states() const { return states_; }
    const std::vector<AnimTransition>& transitions() const { return transitions_; }
    // The first state when no default was given.
    const std::string& defaultState() const;

    const AnimParameter* parameter(std::string_view name) const;
    // Index into states(), or -1.
    int stateIndex(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimParameter> params_;
    std::vector<AnimState> states_;
    std::vector<AnimTransition> transitions_;
    std::string default_;
};

} // namespace triada
