/*
 * Ties the ball to the FSkillBull1 field of Amplification3, the FirBol field of FillScript and the
 * TakeDamage1 operation, in a rule that the constructor hands to the FillBall base.
 */
#include "heroes/projectiles/Bullet31.h"

#include "heroes/fill/FillBallFields.h"

namespace triada {

const FillBallRule Bullet31::kRule = {&Amplification3::FSkillBull1,
                                      "FSkillBull1",
                                      &FillScript::FirBol,
                                      "FirBol",
                                      "TakeDamage1",
                                      true,
                                      1.0f,
                                      false};

void Bullet31::describe(TypeRegistry& r) {
    describeFillBall<Bullet31>(r, "Bullet31");
}

} // namespace triada
