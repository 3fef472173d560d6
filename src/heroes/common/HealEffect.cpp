/*
 * Drives the heal effect's animation flag, sound and position. find must run first, because the
 * other methods use the references it stores; it throws when either scene object is absent.
 */
#include "heroes/common/HealEffect.h"

#include "heroes/common/HeroScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace triada {

void HealEffect::find(const Behaviour& hero) {
    GameObject& effect = hero_scene::required(hero, hero.find("AddHealth_0"), "AddHealth_0");
    anim = effect.getComponent<Animator>();
    object = &effect;
    audio = hero_scene::required(hero, hero.find("AddHealth(Audio)"), "AddHealth(Audio)")
                .getComponent<AudioSource>();
    audio->setVolume(kVolume);
}

void HealEffect::play() {
    anim->setBool("AddHealth", true);
    audio->play();
}

void HealEffect::stop() {
    // Only the animation flag is cleared; the sound is not cut off here.
    anim->setBool("AddHealth", false);
}

void HealEffect::follow(const Transform& hero, bool facingRight) {
    Vec3 p = hero.position();
    // For a hero at z 2 the effect sits at 1.48 when facing right and at 0.61422 otherwise.
    p.z -= facingRight ? 0.52f : 1.38578f;
    object->transform().setPosition(p);
}

} // namespace triada
