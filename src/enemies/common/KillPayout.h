#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "shared/LevelHero.h"

namespace triada {

// What a dead enemy pays when its DestroyEnemy timer fires: its scene object is removed and the
// hero's kill counters grow (ScorE for a kill, ScorEGuardian for a guardian). A dying enemy may
// have armed DestroyEnemy more than once and two of those calls can fall in one frame, before the
// removal takes effect at the frame's end; only the first call removes and pays.
//
//   void Slugs::DestroyEnemy() { payout_.pay(*this, hero.tryGet(), true, false); }
class KillPayout {
public:
    // Returns whether this call paid (false on every later call). A missing hero is paid nothing.
    bool pay(Behaviour& self, LevelHero* hero, bool countsKill, bool guardian) {
        if (paid_) return false;
        paid_ = true;
        self.destroy(self.gameObject());
        if (!hero) return true;
        if (countsKill) hero->kills() += 1;
        if (guardian) hero->guardianKills() += 1;
        return true;
    }
    bool paid() const { return paid_; }

private:
    bool paid_ = false;
};

} // namespace triada
