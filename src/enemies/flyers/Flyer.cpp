#include "enemies/flyers/Flyer.h"

#include "enemies/slugs/SmallEnemyFields.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "savedata/SavedProgress.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {

// The Art flyer's own table; the Kira and Fill flyers grow like the slugs. Flyers have no
// damage of their own to scale.
constexpr ScalingBand kArtBands[] = {
    {7, 9, {{{155, kAnyDamage}, {240, kAnyDamage}}}, 35, 35, 0},
    {10, kTopLevel, {{{185, kAnyDamage}, {275, kAnyDamage}}}, 55, 55, 0},
    {15, kTopLevel, {{{245, kAnyDamage}, {340, kAnyDamage}}}, 65, 65, 0},
    {18, kTopLevel, {{{310, kAnyDamage}, {405, kAnyDamage}}}, 75, 75, 0},
    {22, kTopLevel, {{{375, kAnyDamage}, {470, kAnyDamage}}}, 75, 75, 0},
};
constexpr ScalingBand kBands[] = {
    {7, 9, {{{155, kAnyDamage}, {240, kAnyDamage}}}, 35, 35, 0},
    {10, kTopLevel, {{{185, kAnyDamage}, {275, kAnyDamage}}}, 45, 45, 0},
    {15, kTopLevel, {{{235, kAnyDamage}, {330, kAnyDamage}}}, 55, 55, 0},
    {18, kTopLevel, {{{300, kAnyDamage}, {395, kAnyDamage}}}, 65, 65, 0},
    {22, kTopLevel, {{{375, kAnyDamage}, {470, kAnyDamage}}}, 75, 75, 0},
};

// The Kira flyer's credit walks Kira's chain only up to hero level 8.
constexpr int kKiraFlyerLastLevel = 8;

const FlyerRow kEnemyFly{
    {.chapter = Chapter::Art, .meleeSound = true, .meleeBonus = true, .bands = kArtBands}, true, true};
const FlyerRow kEnemyFly1{{.chapter = Chapter::Kira,
                           .meleeSound = true,
                           .projectileSound = true,
                           .creditUpTo = kKiraFlyerLastLevel,
                           .bands = kBands},
                          false,
                          true};
const FlyerRow kEnemyFly3{{.chapter = Chapter::Fill,
                           .projectileSound = true,
                           .iceAndPoison = true,
                           .giveUpOnDeadHero = true,
                           .bands = kBands},
                          false,
                          false};

constexpr float kHeroReach = 2.0f; // no hero collider lies farther than this from the hero's origin
constexpr float kRandomEventFirst = 5.0f;
constexpr float kRandomEventPeriod = 3.0f;
constexpr int kDropDraws = 10; // one draw in ten starts a drop

} // namespace

template <> FlyerOf<Chapter::Art>::FlyerOf() : Flyer(kEnemyFly) {}
template <> FlyerOf<Chapter::Kira>::FlyerOf() : Flyer(kEnemyFly1) {}
template <> FlyerOf<Chapter::Fill>::FlyerOf() : Flyer(kEnemyFly3) {}

void Flyer::start() {
    SmallEnemy::start();
    keepInPlace(Flypos);
    keepInPlace(feetpos);
    touch_ = gameObject().getComponent<CircleCollider2D>();
    invokeRepeating(&Flyer::RandomEvent, kRandomEventFirst, kRandomEventPeriod);
}

void Flyer::act() {
    if (flags.chill) {
        speed = 0;
        setRun(false);
    } else if (flags.angry) {
        Angry();
        setRun(distanceTo(*player) >= a);
    } else if (flags.goBack) {
        GoBack();
        setRun(true);
    }
}

void Flyer::Angry() {
    if (distanceTo(*player) < a) {
        speed = 0;
        setRun(false);
        Attack();
        return;
    }
    moveTowards(*player, kChaseSpeed);
    Vec3 self = transform().position();
    if (point) {
        float px = point->position().x;
        if (self.x < px)
            face(flip1);
        else if (self.x > px)
            face(flip);
    }
    // Cruising, the flyer closes in faster while the hero is beside it; dropped, while the hero
    // is above or below it.
    Vec3 target = player->position();
    float mine = GoUp == 1 ? self.x : self.y;
    float theirs = GoUp == 1 ? target.x : target.y;
    if (theirs == mine) return;
    moveTowards(*player, kCloseIn);
    face(theirs > mine ? flip : flip1);
}

void Flyer::GoBack() {
    if (point) enemy_moves::returnStep(*this, *point, facing(), kReturnSpeed);
}

void Flyer::afterHealthBar() {
    const Ref<Transform>& height = GoUp == 1 ? Flypos : feetpos;
    if (height) moveTowards(*height, kClimbSpeed);
}

void Flyer::Attack() {
    if (!attack || health <= 0 || heroCelebrating()) return;
    attack = false;
    play(Attak1);
    if (Animator* an = animator()) an->setTrigger("Attack");
    if (bullet && firePoint) instantiate(bullet, firePoint->position(), firePoint->rotation());
    invoke(&SmallEnemy::AttackReset, kAttackReload);
}

void Flyer::RandomEvent() {
    if (random().range(0, kDropDraws) != 1) return;
    GoUp = 0;
    invoke(&Flyer::OffGoUp, kDropSeconds);
}

// The hero and the enemies pass each other without trigger contacts, so the flyer looks for a
// hero collider inside its own circle on every physics step, on the layers of `isPlayer`.
void Flyer::fixedUpdate() {
    // Only a ready shot needs the look (Attack checks the rest again).
    if (attack && health > 0 && touchesHero()) Attack();
}

bool Flyer::touchesHero() const {
    CircleCollider2D* circle = touch_.tryGet();
    if (!circle || isPlayer == 0) return false;
    Vec3 scale = transform().lossyScale();
    float radius = circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    // The query is only worth asking when the hero is near enough for any of its colliders to reach.
    if (!player || distanceTo(*player) > radius + kHeroReach) return false;
    for (Collider2D* c : enemy_moves::inCircle(*this, transform(), radius, isPlayer))
        if (c->gameObject().compareTag("Player")) return true;
    return false;
}

void Flyer::onTriggerEnter(Collider2D& other) {
    // A flyer already on its way down is not brought down a second time.
    if (!other.gameObject().compareTag("DeathZone") || death) return;
    explode();
    dieAfter(kRemoval);
}

void Flyer::deathSequence(Hit how) {
    if (how == Hit::Melee) {
        if (flyer_.meleeExplodes) play(BaBah);
        dieAfter(kRemoval);
    } else if (how == Hit::Projectile && flyer_.shotDown) {
        explode();
        if (Rigidbody2D* b = body()) {
            Vec3 up = transform().up();
            b->setVelocity(Vec2(up.x, up.y) * -kFallSpeed);
        }
        dieAfter(kShotDownRemoval);
    } else {
        dieAfter(kRemoval);
    }
}

void Flyer::explode() {
    if (effect) instantiate(effect, transform().position());
    play(BaBah);
}

void Flyer::storeOwn() {
    SavedProgress(prefs()).set(save_keys::kEnemyStartHealth, start1Health);
    SavedProgress(prefs()).set(save_keys::kFlyerGoUp, GoUp);
}

void Flyer::removed() {
    remove(false);
}

namespace {
template <Chapter C> void describeMember(TypeRegistry& r, const char* name, const FlyerRow& row) {
    r.add<FlyerOf<C>>(name, [&row](TypeRegistry::Builder<FlyerOf<C>>& b) {
        b.field("feetpos", &Flyer::feetpos)
            .field("Flypos", &Flyer::Flypos)
            .field("bullet", &Flyer::bullet)
            .field("firePoint", &Flyer::firePoint)
            .field("GoUp", &Flyer::GoUp)
            .field("effect", &Flyer::effect)
            .field("BaBah", &Flyer::BaBah);
        SmallEnemy::describeShared(b, row.shared);
        b.method("Angry", &Flyer::Angry)
            .method("GoBack", &Flyer::GoBack)
            .method("Attack", &Flyer::Attack)
            .method("Attack1", &Flyer::Attack1)
            .method("RandomEvent", &Flyer::RandomEvent)
            .method("OffGoUp", &Flyer::OffGoUp);
    });
}
} // namespace

void Flyer::describe(TypeRegistry& r) {
    describeMember<Chapter::Art>(r, "EnemyFly", kEnemyFly);
    describeMember<Chapter::Kira>(r, "EnemyFly1", kEnemyFly1);
    describeMember<Chapter::Fill>(r, "EnemyFly3", kEnemyFly3);
}

} // namespace triada
