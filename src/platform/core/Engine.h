#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/InputState.h"
#include "platform/core/LayerTable.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TimerQueue.h"
#include "platform/core/TypeCast.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <functional>
#include <memory>
#include <vector>

namespace triada {

class PreferencesStore;
class Template;

// The engine: the world of objects, time, timers, routines, scenes, modules and the store,
// and the frame that drives them in a fixed order.
class Engine {
public:
    Engine(TypeRegistry& types, PreferencesStore& prefs);
    ~Engine();

    TypeRegistry& types() { return types_; }
    World& world() { return world_; }
    Time& time() { return time_; }
    TimerQueue& timers() { return timers_; }
    RoutineRunner& routines() { return routines_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    PreferencesStore& prefs() { return prefs_; }
    LayerTable& layers() { return layers_; }
    InputState& input() { return input_; }

    template <class M> M& addModule(std::unique_ptr<M> m) {
        M& ref = *m;
        modules_.push_back(std::move(m));
        return ref;
    }
    template <class M> M* module() const {
        for (auto& m : modules_)
            if (auto* t = typeCast<M>(m.get())) return t;
        return nullptr;
    }

    template <class I> std::vector<I*> modulesOf() const {
        std::vector<I*> out;
        for (auto& m : modules_)
            if (auto* t = typeCast<I>(m.get())) out.push_back(t);
        return out;
    }

    // One frame of `unscaledDelta` seconds: input, fixed steps, starts, updates, timers and
    // routines, late update, render, then removals, a pending scene load and the store commit.
    void frame(double unscaledDelta);

    GameObject& instantiate(const Template& tpl, Vec3 position, Quat rotation = Quat(1, 0, 0, 0));
    void destroy(GameObject& obj, float delay = 0.0f);
    void keepAcrossLoads(GameObject& obj) { world_.keep(obj); }

    // Replaces the scene: commits the store, removes every object that is not kept, then
    // builds the new one through `build` with waking deferred until it is complete.
    void replaceScene(const std::function<void()>& build);

    // Real time for the store's commit pacing; tests replace it.
    void setRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

private:
    TypeRegistry& types_;
    PreferencesStore& prefs_;
    Time time_;
    TimerQueue timers_;
    RoutineRunner routines_;
    Random random_;
    World world_;
    SceneManager scenes_;
    LayerTable layers_;
    InputState input_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::function<double()> realClock_;
};

} // namespace triada
