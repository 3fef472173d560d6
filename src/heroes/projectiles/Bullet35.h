#pragma once

#include "heroes/fill/FillBall.h"

namespace triada {

// The ReZero ball: it hangs where it was thrown and flies off in its third second.
class Bullet35 : public FillBall {
public:
    static const FillBallRule kRule;

    Bullet35() : FillBall(kRule) {}

    static void describe(TypeRegistry& r);
};

} // namespace triada
