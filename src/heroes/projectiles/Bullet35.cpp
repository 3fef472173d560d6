/*
 * Configures FillBall through the fields FSkillBull5 and ReZeroBol; among the rules of Bullet31 to
 * Bullet35 this is the only one whose last flag is true, and its number is 6.
 */
#include "heroes/projectiles/Bullet35.h"

#include "heroes/fill/FillBallFields.h"

namespace triada {

const FillBallRule Bullet35::kRule = {&Amplification3::FSkillBull5,
                                      "FSkillBull5",
                                      &FillScript::ReZeroBol,
                                      "ReZeroBol",
                                      "TakeDamage1",
                                      true,
                                      6.0f,
                                      true};

void Bullet35::describe(TypeRegistry& r) {
    describeFillBall<Bullet35>(r, "Bullet35");
}

} // namespace triada
