/*
 * Runs the frame and swaps scenes, calling the modules in the order they were added. Removals and
 * a pending scene load are handled after rendering, so the earlier phases of a frame finish first.
 * The store gets its end-of-frame call last, with real time instead of game time.
 */
#include "platform/core/Engine.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"
#include "platform/prefs/PreferencesStore.h"

#include <chrono>

namespace triada {

Engine::Engine(TypeRegistry& types, PreferencesStore& prefs)
    : types_(types), prefs_(prefs), world_(*this), scenes_(*this) {
    realClock_ = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

Engine::~Engine() = default;

void Engine::frame(double unscaledDelta) {
    time_.beginFrame(unscaledDelta);
    for (auto& m : modules_) m->beginFrame(*this);

    // The body may run several times in a frame or not at all; steps tells the clock how many were
    // already taken.
    for (int steps = 0; time_.takeFixedStep(steps); ++steps) {
        time_.setInFixedStep(true);
        world_.runFixedUpdates();
        for (auto& m : modules_) m->fixedStep(*this, time_.fixedDeltaTime());
        time_.setInFixedStep(false);
    }

    world_.runStarts();
    world_.runUpdates();
    world_.runLateUpdates();
    timers_.run(time_.time());
    routines_.run(time_.time());
    for (auto& m : modules_) m->lateUpdate(*this);
    for (auto& m : modules_) m->render(*this);

    world_.flushRemovals();
    scenes_.performPendingLoad();
    prefs_.endFrame(realClock_());
}

GameObject& Engine::instantiate(const Template& tpl, Vec3 position, Quat rotation) {
    return tpl.build(*this, position, rotation);
}

void Engine::destroy(GameObject& obj, float delay) {
    if (delay <= 0) {
        world_.requestRemoval(obj);
        return;
    }
    GameObject* target = &obj;
    // The timer belongs to the object's transform, and the raw pointer relies on the call being
    // dropped if the object goes first.
    timers_.schedule(obj.transform(), time_.time() + delay, 0, [this, target] { world_.requestRemoval(*target); });
}

void Engine::replaceScene(const std::function<void()>& build) {
    prefs_.commitNow();
    for (auto& m : modules_) m->sceneUnloading(*this);
    world_.removeScene();
    world_.beginLoading();
    // Ends loading even when build throws; otherwise it runs after the sceneLoaded hooks, which
    // still see the world as loading.
    struct EndLoading {
        World& w;
        ~EndLoading() { w.endLoading(); }
    } guard{world_};
    build();
    for (auto& m : modules_) m->sceneLoaded(*this);
}

} // namespace triada
