#pragma once

#include "enemies/slugs/SmallEnemy.h"

namespace triada {

class Collider2D;

// The slug: a small biter that crawls after the hero at 4 units a second, bites when the hero is
// in front of it, crawls home at 2, hops whenever its trigger meets ground and counts a kill for
// its hero when removed. `Slugs`, `Slugs1` and `Slugs3` are its Art, Kira and Fill members.
class Slug : public SmallEnemy {
public:
    float jumpForce = 0;
    int damage = 0;

    void onTriggerEnter(Collider2D& other) override;

    void Angry();
    void GoBack();
    void Attack();
    void Jump();

    static void describe(TypeRegistry& r);

protected:
    explicit Slug(const SmallEnemyRow& row) : SmallEnemy(row) {}

    int* scaledDamage() override { return &damage; }
    void act() override;
    void storeOwn() override;
    void deathSequence(Hit how) override;
    void removed() override;
};

// One member per chapter; the rows in Slug.cpp tell them apart.
template <Chapter C> class SlugOf final : public Slug {
public:
    SlugOf();
};

using Slugs = SlugOf<Chapter::Art>;
using Slugs1 = SlugOf<Chapter::Kira>;
using Slugs3 = SlugOf<Chapter::Fill>;

} // namespace triada
