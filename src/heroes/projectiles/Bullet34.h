#pragma once

#include "heroes/fill/FillBall.h"

namespace triada {

// The energy ball: it passes through every Enemy3 in its way, hurting each.
class Bullet34 : public FillBall {
public:
    static const FillBallRule kRule;

    Bullet34() : FillBall(kRule) {}

    static void describe(TypeRegistry& r);
};

} // namespace triada
