#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

#include <string>

namespace triada {

class Animator;

// The look of the dialogue box and its prompt: the element slides between its hidden and
// shown places as the bool `param` of its own animator says. Real time, so a box still moves
// while the game stands paused.
class BoxSlide : public Behaviour {
public:
    std::string param;
    Vec2 shown{0, 0};
    Vec2 hidden{0, 0};
    float speed = 4000; // canvas units per second

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);

private:
    Animator* anim_ = nullptr;
};

} // namespace triada
