#pragma once

#include "heroes/controls/HeroJump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

// The jump button of a networked arena hero of type `Hero`: a press jumps the local player's
// hero (the object tagged "Player") when it stands on the ground. The hero is made by the room
// manager on the scene's first frame, so one not found on start is looked for again at a press.
template <class Hero> class NetJump : public Behaviour {
public:
    void start() override { take(); }
    void onPointerDown(const PointerEvent&) override {
        if (!hero_) take();
        if (Hero* h = hero_.tryGet()) jumpIfGrounded(*h);
    }

private:
    void take() {
        GameObject* player = findWithTag("Player");
        hero_ = player ? player->getComponent<Hero>() : nullptr;
    }
    Ref<Hero> hero_;
};

} // namespace triada
