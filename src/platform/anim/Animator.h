#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace triada {

// Plays an AnimatorController on its object. The AnimationModule advances it once per frame
// after updates, timers and routines by scaled frame time (time scale 0 freezes it), fires the
// animation events of the frames reached, takes at most one transition (consuming the triggers
// it used) and, when the object has a SpriteRenderer, shows the current frame's sprite there.
// Two parameters, when a controller declares them, follow what the object already shows: the
// float "speedY" its body's vertical speed, the bool "hurt" whether its sprite shows the hit
// flash ("Blink" material); falls, landings and hurt poses need nothing more from the game.
class Rigidbody2D;
class SpriteRenderer;

class Animator : public Component {
public:
    // Scene field: the controller's name, assets/anim/<controller>.json. Loaded and checked on
    // awake through the AnimationModule.
    std::string controller;

    void setController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controllerData() const { return ctrl_.get(); }

    // Parameters. Names the controller does not declare, or a setter of the wrong kind, log a
    // warning once naming the object and the controller.
    void setBool(std::string_view name, bool v);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getTrigger(std::string_view name) const;
    void setInteger(std::string_view name, int v);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name) const;

    // Jumps straight to a state, from its start.
    void play(std::string_view state);

    // Empty without a controller.
    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return ctrl_ && currentState() == state; }
    double stateTime() const { return time_; }
    int currentFrame() const;
    // The sprite of the current frame; empty without a controller.
    const std::string& currentSprite() const;

    void awake() override;

    // Module side: one frame of `dt` scaled seconds (and `realDt` unscaled ones, for states on
    // real time; while the game is stopped only a move into such a state is taken).
    void advance(double dt) { advance(dt, dt); }
    void advance(double dt, double realDt);

private:
    struct Param {
        AnimParamType type;
        double value;
    };
    Param* param(std::string_view name, AnimParamType type, const char* setter);
    double read(std::string_view name) const;
    void enter(int state);
    bool conditionsHold(const AnimTransition& t) const;
    bool exitTimeReached(const AnimTransition& t) const;
    const AnimTransition* pickTransition() const;
    void fireEvents(double from, double to);
    void callEvent(const std::string& method);
    void showSprite();
    void followObject();
    void take(const AnimTransition& t);
    void warnOnce(const std::string& message);

    std::shared_ptr<const AnimatorController> ctrl_;
    std::map<std::string, Param, std::less<>> params_;
    std::set<std::string> warned_;
    bool followsSpeed_ = false, followsHurt_ = false;
    // The object's renderer and body, found once: every frame reads them.
    SpriteRenderer* renderer();
    Ref<SpriteRenderer> renderer_;
    Ref<Rigidbody2D> body_;
    int state_ = -1;
    double time_ = 0;       // seconds in the current state, not wrapped
    double eventMark_ = -1; // events up to this state time have fired
    uint64_t entries_ = 0;  // counts state entries, so an event that jumps states is noticed
};

} // namespace triada
