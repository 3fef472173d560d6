/*
 * Waits for the enemy on the same object to report its death, then after a delay plays a sound and
 * spawns an effect where the object stands.
 */
#include "story_ui/ambience/Effects.h"

#include "enemies/ground/Enemy.h"
#include "enemies/ground/Enemy1.h"
#include "enemies/ground/Enemy3.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

namespace {

// An empty function means the component is absent, and update tests for that before calling.
// valid() comes first so that a removed enemy is not read through.
template <class E> std::function<bool()> watch(GameObject& o) {
    Ref<E> e = o.getComponent<E>();
    if (!e) return {};
    return [e] { return e.valid() && e->death; };
}

} // namespace

void Effects::start() {
    // The numbers do not follow the type names: 0 picks Enemy1, while 1 picks Enemy.
    switch (Art) {
    case 1:
        dying_ = watch<Enemy>(gameObject());
        break;
    case 0:
        dying_ = watch<Enemy1>(gameObject());
        break;
    case 3:
        dying_ = watch<Enemy3>(gameObject());
        break;
    default:
        break; // any other value watches nothing
    }
}

void Effects::update() {
    if (dying_ && dying_()) invoke(&Effects::Effect, kDelay);
}

void Effects::Effect() {
    if (AudioSource* sound = AudioEffect.tryGet()) sound->play();
    instantiate(effect, transform().position());
}

void Effects::describe(TypeRegistry& r) {
    r.add<Effects>("Effects", [](TypeRegistry::Builder<Effects>& b) {
        b.field("effect", &Effects::effect)
            .field("AudioEffect", &Effects::AudioEffect)
            .field("Art", &Effects::Art)
            .method("Effect", &Effects::Effect);
    });
}

} // namespace triada
