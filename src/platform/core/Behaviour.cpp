/*
 * Connects a behaviour to the engine's services. Timers and routines are filed under the behaviour
 * itself, which lets them be cancelled or stopped together, while the other methods forward
 * straight to the engine.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace triada {

void Behaviour::armTimer(float delay, float period, std::function<void()> call) {
    Engine& e = engine();
    // The queue takes an absolute due time on the engine's game clock, and the call runs through
    // the world's guarded(), labelled as a timer.
    e.timers().schedule(*this, e.time().time() + delay, period,
                        [this, call = std::move(call)] { engine().world().guarded(*this, "timer", call); });
}

void Behaviour::invoke(std::string_view method, float delay) {
    // The name is looked up now, so a wrong one throws here and not when the timer fires. A
    // component without type information fails the same way.
    const MethodInfo* m = type() ? type()->method(method) : nullptr;
    if (!m || m->takesInt)
        throw MissingReferenceError(std::string(typeName()) + " has no operation '" + std::string(method) +
                                    "' without arguments");
    // The 0 is only a filler argument, as operations that take an int were refused above. The
    // MethodInfo must stay in place until the call.
    armTimer(delay, 0.0f, [this, m] { m->call(*this, 0); });
}

// Goes by owner and not by method, so one timer cannot be singled out.
void Behaviour::cancelInvokes() { engine().timers().cancel(*this); }

RoutineId Behaviour::startRoutine(Routine routine) {
    // Uses the same clock that Engine::frame() passes when it runs the routines.
    return engine().routines().start(*this, std::move(routine), engine().time().time());
}
void Behaviour::stopRoutine(RoutineId id) { engine().routines().stop(id); }
void Behaviour::stopAllRoutines() { engine().routines().stopAll(*this); }

Time& Behaviour::time() const { return engine().time(); }
PreferencesStore& Behaviour::prefs() const { return engine().prefs(); }
Random& Behaviour::random() const { return engine().random(); }
SceneManager& Behaviour::scenes() const { return engine().scenes(); }
GameObject* Behaviour::find(std::string_view name) const { return engine().world().find(name); }
GameObject* Behaviour::findWithTag(std::string_view tag) const { return engine().world().findWithTag(tag); }
GameObject* Behaviour::instantiate(const Template& tpl, Vec3 position, Quat rotation) const {
    return &engine().instantiate(tpl, position, rotation);
}
void Behaviour::destroy(GameObject& obj, float delay) const { engine().destroy(obj, delay); }

} // namespace triada
