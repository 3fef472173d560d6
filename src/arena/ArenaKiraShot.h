#pragma once

#include "heroes/projectiles/KiraShot.h"

namespace triada {

// The networked Kira hero's shot, shown on every client of the room. It hurts the first other
// networked Kira hero it touches and stops on ground; only the shooter's copy deals the damage,
// sending it to the victim's own client.
class ArenaKiraShot : public KiraShot {
public:
    void start() override;
    void onTriggerEnter(Collider2D& other) override;

    static void describe(TypeRegistry& r);

private:
    bool mine() const;
    int shooterLevel() const;
};

} // namespace triada
