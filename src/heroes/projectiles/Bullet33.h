#pragma once

#include "heroes/fill/FillBall.h"

namespace triada {

// The Yad (poison) ball: it poisons the Enemy3 it hits.
class Bullet33 : public FillBall {
public:
    static const FillBallRule kRule;

    Bullet33() : FillBall(kRule) {}

    static void describe(TypeRegistry& r);
};

} // namespace triada
