/*
 * Drives the hero's healing animation and sound. The object named AddHealth_0 carries the
 * animator, and AddHealth(Audio) the sound. The find method has to succeed before the other
 * methods run, because they use the references it fills.
 */
#include "heroes/kira/HealEffect.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <stdexcept>

namespace triada {

namespace {

GameObject& required(const Behaviour& hero, const char* name) {
    GameObject* o = hero.find(name);
    if (!o)
        throw std::runtime_error(std::string(hero.typeName()) + " on '" + hero.gameObject().name() +
                                 "': heal effect: no active scene object '" + name + "'");
    return *o;
}

} // namespace

void HealEffect::find(const Behaviour& hero) {
    GameObject& effect = required(hero, "AddHealth_0");
    anim = effect.getComponent<Animator>();
    object = &effect;
    audio = required(hero, "AddHealth(Audio)").getComponent<AudioSource>();
    audio->setVolume(kVolume);
}

void HealEffect::play() {
    anim->setBool("AddHealth", true);
    audio->play();
}

void HealEffect::stop() {
    anim->setBool("AddHealth", false);
}

void HealEffect::follow(const Transform& hero, bool facingRight) {
    Vec3 p = hero.position();
    // Only depth differs from the hero's position: at z 0 the effect sits at -0.52 facing right
    // and -1.38578 facing left.
    p.z -= facingRight ? 0.52f : 1.38578f;
    object->transform().setPosition(p);
}

} // namespace triada
