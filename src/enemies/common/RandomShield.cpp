#include "enemies/common/RandomShield.h"

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"

namespace triada {

bool RandomShield::stops(bool up, ShieldHit hit, int other) const {
    if (!up) return false;
    ShieldStop stop = hit == ShieldHit::Melee ? row_.melee : hit == ShieldHit::Shot ? row_.shot : row_.cold;
    return stop == ShieldStop::Always || (stop == ShieldStop::UnlessOther && other == 0);
}

// The draw is made whatever `Other`, so that every foe takes the same numbers from the game's
// random source.
bool RandomShield::lucky(Random& random, int other) const {
    bool drawn = random.range(0, kDraws) == 1;
    return drawn && !(row_.otherKeepsItDown && other != 0);
}

void RandomShield::show(bool& shield, bool up, Animator* anim) {
    shield = up;
    if (anim) anim->setBool("Shield", up);
}

} // namespace triada
