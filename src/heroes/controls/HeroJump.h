#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

// The heroes share the names of what a jump needs: `isGrounded`, `rb`, `jumpForce`, `Jump`.
// The jump replaces the whole velocity; the hero's next physics step restores the run.
template <class Hero> void jumpIfGrounded(Hero& hero) {
    if (!hero.isGrounded) return;
    hero.Jump->play();
    hero.rb->setVelocity(Vec2(0, hero.jumpForce));
}

} // namespace triada
