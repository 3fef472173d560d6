#pragma once

#include "platform/core/Ref.h"

namespace triada {

class Animator;
class AudioSource;
class Behaviour;
class GameObject;
class Transform;

// The potion's heal effect shared by the Kira and Fill heroes: the scene objects
// "AddHealth_0" (animation) and "AddHealth(Audio)" (sound), following the hero.
class HealEffect {
public:
    static constexpr float kVolume = 0.41f;
    static constexpr float kSeconds = 0.7f;

    void find(const Behaviour& hero);
    void play();
    void stop();
    // Keeps the effect on the hero, a little in front of it by the way it faces.
    void follow(const Transform& hero, bool facingRight);

    Ref<Animator> anim;
    Ref<AudioSource> audio;
    Ref<GameObject> object;
};

} // namespace triada
