#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace triada {

class Collider2D;
class GameObject;
class PreferencesStore;
class Random;
class SceneManager;
class Template;
class Time;

struct PointerEvent {
    int pointerId = 0;
    Vec2 screenPosition{0, 0};
    Vec2 delta{0, 0};
};

// A game behaviour: the engine calls its hooks; it arms named timers and waiting routines.
class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void update() {}
    // After every behaviour's update of the frame, before its timers and routines: what shows
    // the frame's outcome (a HUD bar) reads it here, whatever order the updates ran in.
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}

    bool started() const { return started_; }

    // Named timers: the call comes once after `delay` seconds of scaled time. Arming again adds
    // another call; nothing is cancelled. Calls of a removed object never come.
    template <class T> void invoke(void (T::*method)(), float delay) {
        armTimer(delay, 0.0f, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    template <class T> void invokeRepeating(void (T::*method)(), float delay, float period) {
        armTimer(delay, period, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    // The same by the registered operation name, for data bindings.
    void invoke(std::string_view method, float delay);
    void cancelInvokes();

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Shortcuts to the engine services game code uses most.
    Time& time() const;
    PreferencesStore& prefs() const;
    Random& random() const;
    SceneManager& scenes() const;
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    GameObject* instantiate(const Template& tpl, Vec3 position, Quat rotation = Quat(1, 0, 0, 0)) const;
    void destroy(GameObject& obj, float delay = 0.0f) const;

private:
    friend class World;
    void armTimer(float delay, float period, std::function<void()> call);
    bool started_ = false;
};

} // namespace triada
