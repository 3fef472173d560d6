/*
 * Picks a test for one fighter type at start, polls it on every update and schedules Effect while
 * it holds. The test is kept as a plain function, so update does not depend on the fighter's
 * class.
 */
#include "story_ui/ambience/DeathEffect.h"

#include "enemies/ground/ArtGroundFighter.h"
#include "enemies/ground/FillGroundFighter.h"
#include "enemies/ground/KiraGroundFighter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

namespace {

template <class E> std::function<bool()> watch(GameObject& o) {
    Ref<E> e = o.getComponent<E>();
    // An empty function makes update skip the check when the object lacks the chosen fighter.
    if (!e) return {};
    // valid() is tested before death is read, so a fighter that is gone counts as not dying.
    return [e] { return e.valid() && e->death; };
}

} // namespace

void DeathEffect::start() {
    switch (Art) {
    case 1:
        dying_ = watch<ArtGroundFighter>(gameObject());
        break;
    case 0:
        dying_ = watch<KiraGroundFighter>(gameObject());
        break;
    case 3:
        dying_ = watch<FillGroundFighter>(gameObject());
        break;
    default:
        break; // any other value watches nothing
    }
}

void DeathEffect::update() {
    if (dying_ && dying_()) invoke(&DeathEffect::Effect, kDelay);
}

void DeathEffect::Effect() {
    // The sound is optional; the effect is created without it too.
    if (AudioSource* sound = AudioEffect.tryGet()) sound->play();
    instantiate(effect, transform().position());
}

void DeathEffect::describe(TypeRegistry& r) {
    r.add<DeathEffect>("Effects", [](TypeRegistry::Builder<DeathEffect>& b) {
        b.field("effect", &DeathEffect::effect)
            .field("AudioEffect", &DeathEffect::AudioEffect)
            .field("Art", &DeathEffect::Art)
            .method("Effect", &DeathEffect::Effect);
    });
}

} // namespace triada
