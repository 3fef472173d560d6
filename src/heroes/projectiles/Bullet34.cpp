/*
 * Configures FillBall through the fields FSkillBull4 and EnergyBol; among the rules of Bullet31 to
 * Bullet35 this is the only one whose first flag is false, and its number is 7.
 */
#include "heroes/projectiles/Bullet34.h"

#include "heroes/fill/FillBallFields.h"

namespace triada {

const FillBallRule Bullet34::kRule = {&Amplification3::FSkillBull4,
                                      "FSkillBull4",
                                      &FillScript::EnergyBol,
                                      "EnergyBol",
                                      "TakeDamage1",
                                      false,
                                      7.0f,
                                      false};

void Bullet34::describe(TypeRegistry& r) {
    describeFillBall<Bullet34>(r, "Bullet34");
}

} // namespace triada
