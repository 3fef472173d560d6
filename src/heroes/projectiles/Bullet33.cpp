/*
 * Supplies FillBall with a rule built on the fields FSkillBull3 and YadBol; apart from those names
 * it differs from the fire and ice rules only in calling TakeDamage3.
 */
#include "heroes/projectiles/Bullet33.h"

#include "heroes/fill/FillBallFields.h"

namespace triada {

const FillBallRule Bullet33::kRule = {&Amplification3::FSkillBull3,
                                      "FSkillBull3",
                                      &FillScript::YadBol,
                                      "YadBol",
                                      "TakeDamage3",
                                      true,
                                      1.0f,
                                      false};

void Bullet33::describe(TypeRegistry& r) {
    describeFillBall<Bullet33>(r, "Bullet33");
}

} // namespace triada
