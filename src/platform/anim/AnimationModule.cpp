/*
 * Shares one loaded controller among the animators that ask for its name, and once a frame passes
 * them both scaled and real time, from which each picks by its current state.
 */
#include "platform/anim/AnimationModule.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace triada {

std::shared_ptr<const AnimatorController> AnimationModule::controller(std::string_view name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    std::string path =
        (assets_.empty() ? std::string("assets") : assets_) + "/anim/" + std::string(name) + ".json";
    std::shared_ptr<const AnimatorController> c = AnimatorController::loadFile(path, std::string(name));
    // Reached only when loading did not throw, so a failed name is tried again on the next
    // request.
    cache_.emplace(std::string(name), c);
    return c;
}

void AnimationModule::addController(std::shared_ptr<const AnimatorController> c) {
    std::string name = c->name();
    cache_[name] = std::move(c);
}

void AnimationModule::lateUpdate(Engine& engine) {
    double dt = engine.time().deltaTime(), real = engine.time().unscaledDeltaTime();
    for (Animator* a : engine.world().findBehaviours<Animator>())
        if (a->enabled() && !a->gameObject().pendingRemoval()) a->advance(dt, real);
}

} // namespace triada
