/*
 * Gives the shared small enemy its slug behaviour: a chase that ends in a bite, a crawl home and a
 * hop off the ground. The base class's update() sets the flags and then calls act(), which picks
 * one behaviour for the frame. Each chapter's member differs only in the row its constructor
 * passes down. Death runs through dieAfter(), whose timer leads to removed() and the payout.
 */
#include "enemies/slugs/Slug.h"

#include "enemies/common/EnemyKeys.h"
#include "enemies/common/EnemyMoves.h"
#include "enemies/slugs/SmallEnemyFields.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

namespace {

// All three rows point at this one table, so a change here alters the slug in every chapter.
constexpr ScalingBand kSlugBands[] = {
    {7, 9, {{{155, 30}, {240, 15}}}, 35, 35, 10},
    {10, kTopLevel, {{{185, 35}, {275, 31}}}, 45, 45, 25},
    {15, kTopLevel, {{{235, 55}, {330, 56}}}, 55, 55, 30},
    {18, kTopLevel, {{{300, 95}, {395, 96}}}, 65, 65, 40},
    {22, kTopLevel, {{{375, 150}, {470, 151}}}, 75, 75, 55},
};

const SmallEnemyRow kSlugs{.chapter = Chapter::Art,
                           .meleeSound = true,
                           .meleeBonus = true,
                           .projectileSound = true,
                           .bands = kSlugBands};
// A slug in its last half second still pays the hero for every hit, though it takes no more harm.
const SmallEnemyRow kSlugs1{
    .chapter = Chapter::Kira, .projectileSound = true, .dyingHitsPay = true, .bands = kSlugBands};
// The Fill row alone turns on ice and poison; without that flag SmallEnemy::hurt() drops such hits
// before they do any harm.
const SmallEnemyRow kSlugs3{.chapter = Chapter::Fill,
                            .projectileSound = true,
                            .iceAndPoison = true,
                            .giveUpOnDeadHero = true,
                            .dyingHitsPay = true,
                            .bands = kSlugBands};

} // namespace

template <> SlugOf<Chapter::Art>::SlugOf() : Slug(kSlugs) {}
template <> SlugOf<Chapter::Kira>::SlugOf() : Slug(kSlugs1) {}
template <> SlugOf<Chapter::Fill>::SlugOf() : Slug(kSlugs3) {}

void Slug::act() {
    // Chill has to be tested first: on ice updateFlags() returns early and leaves the other flags
    // as they were, so a frozen slug may still be marked angry.
    if (flags.chill) {
        speed = 0;
        setRun(false);
    } else if (flags.angry) {
        Angry();
        setRun(false);
    } else if (flags.goBack) {
        GoBack();
        setRun(false);
    }
}

void Slug::Angry() {
    // The return keeps a slug this close from also taking a chase step in the same frame.
    if (distanceTo(*player) < a) {
        speed = 0;
        setRun(false);
        Attack();
        return;
    }
    // The bite only lands while the hero stands between the slug and its bite point.
    if (point && attackPos &&
        enemy_moves::chaseStep(*this, *player, *point, *attackPos, facing(), kChaseSpeed))
        Attack();
}

void Slug::GoBack() {
    if (point) enemy_moves::returnStep(*this, *point, facing(), kReturnSpeed);
}

void Slug::Attack() {
    // Angry() can call this on every frame, so the ready flag spaces the bites: it is cleared
    // below and AttackReset is due kAttackReload seconds later. A dying slug or a celebrating hero
    // also stops the bite.
    if (!attack || health <= 0 || heroCelebrating()) return;
    attack = false;
    play(Attak1);
    if (Animator* an = animator()) an->setTrigger("Attack");
    // Colliders in the circle that carry no hero of the chapter are skipped.
    if (attackPos)
        for (Collider2D* hit : enemy_moves::inCircle(*this, *attackPos, attackRange, isPlayer)) {
            if (LevelHero* bitten = LevelHero::on(&hit->gameObject(), row().chapter)) bitten->TakeDamage(damage);
        }
    invoke(&SmallEnemy::AttackReset, kAttackReload);
}

void Slug::Jump() {
    // This replaces the whole velocity instead of adding to it, so sideways motion is dropped and
    // a fast fall does not weaken the hop.
    if (Rigidbody2D* b = body()) b->setVelocity(Vec2(0, jumpForce));
}

void Slug::onTriggerEnter(Collider2D& other) {
    const GameObject& o = other.gameObject();
    if (o.compareTag("Ground")) Jump();
    // The death zone starts the death without touching health, so the removal does not depend on
    // how much is left.
    if (o.compareTag("DeathZone")) dieAfter(kRemoval);
}

void Slug::storeOwn() {
    // update() calls this after scaling, so the stored values include any change of level made in
    // the same frame.
    enemy_keys::storeShared(prefs(), start1Health, damage);
}

void Slug::deathSequence(Hit) {
    // The kind of hit makes no difference to a slug: each one gets the same delay before removal.
    dieAfter(kRemoval);
}

void Slug::removed() {
    // Passing true counts the kill for every removal, including one caused by a death zone.
    remove(true);
}

namespace {
template <Chapter C> void describeMember(TypeRegistry& r, const char* name, const SmallEnemyRow& row) {
    // The lambda holds `row` by reference, so the row must outlive it; the rows passed below have
    // static lifetime.
    r.add<SlugOf<C>>(name, [&row](TypeRegistry::Builder<SlugOf<C>>& b) {
        b.field("jumpForce", &Slug::jumpForce).field("damage", &Slug::damage);
        SmallEnemy::describeShared(b, row);
        b.method("Angry", &Slug::Angry)
            .method("GoBack", &Slug::GoBack)
            .method("Attack", &Slug::Attack)
            .method("Jump", &Slug::Jump);
    });
}
} // namespace

void Slug::describe(TypeRegistry& r) {
    describeMember<Chapter::Art>(r, "Slugs", kSlugs);
    describeMember<Chapter::Kira>(r, "Slugs1", kSlugs1);
    describeMember<Chapter::Fill>(r, "Slugs3", kSlugs3);
}

} // namespace triada
