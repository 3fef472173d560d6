#pragma once

#include "heroes/fill/FillBall.h"

namespace triada {

// The ice ball: it freezes the Enemy3 it hits.
class Bullet32 : public FillBall {
public:
    static const FillBallRule kRule;

    Bullet32() : FillBall(kRule) {}

    static void describe(TypeRegistry& r);
};

} // namespace triada
