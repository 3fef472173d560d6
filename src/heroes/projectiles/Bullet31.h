#pragma once

#include "heroes/fill/FillBall.h"

namespace triada {

// The fire ball.
class Bullet31 : public FillBall {
public:
    static const FillBallRule kRule;

    Bullet31() : FillBall(kRule) {}

    static void describe(TypeRegistry& r);
};

} // namespace triada
