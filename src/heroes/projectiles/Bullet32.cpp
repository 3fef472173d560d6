/*
 * Supplies FillBall with the rule that sets this ball apart: the fields FSkillBull2 and IceBol,
 * and TakeDamage2 as the damage operation where the fire ball's rule has TakeDamage1.
 */
#include "heroes/projectiles/Bullet32.h"

#include "heroes/fill/FillBallFields.h"

namespace triada {

const FillBallRule Bullet32::kRule = {&Amplification3::FSkillBull2,
                                      "FSkillBull2",
                                      &FillScript::IceBol,
                                      "IceBol",
                                      "TakeDamage2",
                                      true,
                                      1.0f,
                                      false};

void Bullet32::describe(TypeRegistry& r) {
    describeFillBall<Bullet32>(r, "Bullet32");
}

} // namespace triada
