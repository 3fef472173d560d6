#include "enemies/Krip.h"

#include "enemies/common/EnemyMoves.h"
#include "enemies/ground/ArtGroundFighter.h"
#include "enemies/ground/FillGroundFighter.h"
#include "enemies/ground/KiraGroundFighter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider2D.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

namespace {
constexpr int kDoubleFrom = 15;
constexpr int kDoubleAgainFrom = 20;
constexpr float kReturnSpeed = 4.0f;
constexpr float kApproachSpeed = 6.0f;
constexpr float kApproachReach = 5.0f; // times attackRange
constexpr float kHitReload = 0.5f;
constexpr float kExitDelay = 14.0f;
constexpr int kArtExperience = 1;

// A figure of the Morgart encounter held as a puppet is left alone. The encounter's behaviour is
// found by its registered name, so the Krip needs nothing else of it.
bool heldPuppet(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->type() || c->type()->name != "Morgart") continue;
        const FieldInfo* f = c->type()->field("PuppetMorgarts");
        // A nonzero value means held; a type registered without the field counts as not held.
        return f && f->dump(*c).get<int>() != 0;
    }
    return false;
}
} // namespace

void Krip::start() {
    GameObject* point = engine().world().findIncludingInactive("KripPoint");
    if (point)
        KripPoint = &point->transform();
    else
        Log::warning("Krip on '" + gameObject().name() + "' start: no scene object 'KripPoint' to wait at");

    findChapter();
    if (Hero) {
        int level = Hero->level();
        if (level >= kDoubleFrom) damage *= 2;
        if (level >= kDoubleAgainFrom) damage *= 2;
        Hero->loadAllyCredits();
    }
}

void Krip::findChapter() {
    GameObject* hero = findWithTag("Player");
    if (!hero) return;
    Hero = hero->getComponent<LevelHero>();
    if (!Hero) return;
    switch (Hero->chapter()) {
    case triada::Chapter::Art:
        Player = kArt;
        break;
    case triada::Chapter::Kira:
        Player = kKira;
        break;
    case triada::Chapter::Fill:
        Player = kFill;
        break;
    }
}

void Krip::update() {
    if (StartAttack == 0) GoBack();
    if (StartAttack == 1) Attack();
    if (Hero) Hero->storeAllyCredits();
}

void Krip::onTriggerStay(Collider2D& other) {
    // An Exit that fires while an enemy is still inside is undone by that enemy's next stay event,
    // which sets 1 again.
    if (other.gameObject().compareTag("Enemy"))
        StartAttack = 1;
    else
        invoke(&Krip::Exit, kExitDelay);
}

void Krip::GoBack() {
    if (!KripPoint) return;
    enemy_moves::moveTowards(*this, *KripPoint, kReturnSpeed);
    float x = transform().position().x;
    float px = KripPoint->position().x;
    // Turns to `flip` (0) when the point lies at greater x and to `flip1` (180) when it lies at
    // smaller x; at equal x the last facing stays.
    if (x < px) enemy_moves::face(transform(), flip);
    if (x > px) enemy_moves::face(transform(), flip1);
}

// Approaching happens on each call, hitting only when `attack` is set. With an attackRange of 2 it
// steps towards enemies within 10 and hits those within 2.
void Krip::Attack() {
    // One step towards each enemy around it, every frame.
    for (Collider2D* c : enemy_moves::inCircle(*this, *attackPos, attackRange * kApproachReach, isEnemy)) {
        TransformEnemy = &c->transform();
        // It stops closing in once nearer than `a`, 2.5, measured from its own position, while the
        // search circle is centred on attackPos.
        if (enemy_moves::distance(transform(), *TransformEnemy) >= a)
            enemy_moves::moveTowards(*this, *TransformEnemy, kApproachSpeed);
    }
    if (!attack) return;
    // Cleared by the swing itself and set again by AttackReset, so a swing that reaches nobody
    // also costs the 0.5 s reload.
    attack = false;
    if (AudioSource* s = Attak1.tryGet()) s->play();
    for (Collider2D* c : enemy_moves::inCircle(*this, *attackPos, attackRange, isEnemy))
        hit(c->gameObject());
    invoke(&Krip::AttackReset, kHitReload);
}

void Krip::hit(GameObject& target) {
    if (heldPuppet(target)) return;
    switch (Player) {
    case kFill:
        if (auto* e = target.getComponent<FillGroundFighter>()) e->TakeDamage1(damage);
        break;
    case kKira:
        if (auto* e = target.getComponent<KiraGroundFighter>()) e->TakeDamage1(damage);
        break;
    case kArt:
        if (auto* e = target.getComponent<ArtGroundFighter>()) {
            e->TakeDamage(damage);
            // Paid per enemy hit, shielded or not.
            if (Hero) Hero->creditAllyHit(kArtExperience);
        }
        break;
    default:
        break;
    }
}

void Krip::describe(TypeRegistry& r) {
    r.add<Krip>("Krip", [](TypeRegistry::Builder<Krip>& b) {
        b.field("attackPos", &Krip::attackPos)
            .field("attackRange", &Krip::attackRange)
            .field("isEnemy", &Krip::isEnemy)
            .field("damage", &Krip::damage)
            .field("Attak1", &Krip::Attak1)
            .field("Player", &Krip::Player)
            .method("Attack", &Krip::Attack)
            .method("GoBack", &Krip::GoBack)
            .method("AttackReset", &Krip::AttackReset)
            .method("Exit", &Krip::Exit);
    });
}

} // namespace triada
