#pragma once

#include "heroes/projectiles/KiraShot.h"

namespace triada {

// A shot of the Kira hero (and of her clones). On creation it flies off and works out its
// damage from Kira's level and the boosts stored for the level, marking a doubled shot; it hits
// the first Kira-chapter enemy it touches and stops on ground.
class KiraBullet : public KiraShot {
public:
    void start() override;
    void onTriggerEnter(Collider2D& other) override;

    static void describe(TypeRegistry& r);

private:
    void adoptLevelReferences();
    void paint(Color c);
};

} // namespace triada
