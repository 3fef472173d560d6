/*
 * Gives a ground fighter its special behaviour through the GroundRole hooks, with one class
 * serving the different roles. The fighter's own fields choose the branches, and some roles
 * combine: a guardian may also creep as Father Frost. Shots and the summon draw on the fighter's
 * one ready flag, which timers hand back. The role keeps a little state between frames, and
 * guardianStep must set its part before it calls Angry, because guardianChase reads it. Delayed
 * steps are started by name, so those names must stay registered.
 */
#include "enemies/roles/GroundRoles.h"

#include "enemies/common/EnemyMoves.h"
#include "enemies/ground/GroundRows.h"
#include "enemies/roles/Morgart.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

namespace {

Animator* animOf(const Behaviour& e) { return e.gameObject().getComponent<Animator>(); }

void setBool(const Behaviour& e, const char* name, bool v) {
    if (Animator* a = animOf(e)) a->setBool(name, v);
}

void setTrigger(const Behaviour& e, const char* name) {
    if (Animator* a = animOf(e)) a->setTrigger(name);
}

void play(const Ref<AudioSource>& s) {
    if (AudioSource* source = s.tryGet()) source->play();
}

float toHero(const Behaviour& e, const Transform& hero) { return enemy_moves::distance(e.transform(), hero); }

} // namespace

template <class Row> void GroundRoles<Row>::started(E& e) {
    Morgart_ = e.gameObject().template getComponent<triada::Morgart>();
    Morgart_.setLabel("Morgart (the Morgart beside the enemy)");
    // Settled once on start; morgartChase and morgartStep rely on it and use Morgart_ without
    // asking again.
    MorgartBool = Morgart_.valid();
}

// --- the role step --------------------------------------------------------------------------

template <class Row> void GroundRoles<Row>::roleStep(E& e) {
    if (e.Guardian)
        guardianStep(e);
    else if (e.Shot == 1)
        Shot1(e);
}

// Shooting while the hero is 4 units or more away; once the hero has come nearer, melee for good.
template <class Row> void GroundRoles<Row>::guardianStep(E& e) {
    const PatrolFlags& f = e.flags();
    float d = toHero(e, *e.target());
    // With 4 as the limit, a hero at 4.0 is shot at; at 3.9 GoShotAttack is cleared, and with the
    // hero back at 6 the guardian stays in melee. For Father Frost and the snowman, contact sets
    // the flag again while the hero stays in the trigger.
    if (e.GoShotAttack && d >= kShootFrom) {
        IdleGuardian = false;
        if (f.chill) {
            e.speed = 0;
            setBool(e, "isRun", false);
        } else if (f.angry) {
            e.Angry();
            setBool(e, "isRun", true);
        } else if (f.goBack) {
            e.GoBack();
            setBool(e, "isRun", true);
        }
        GuardianShot(e);
        return;
    }
    IdleGuardian = true;
    // Father Frost creeps whatever the flags say, in addition to the step chosen below.
    if (e.FatherFrost == 1) enemy_moves::moveTowards(e, *e.target(), E::kCreepSpeed);
    // Cleared before Angry, since guardianChase strikes only with IdleGuardian set and this flag
    // down.
    e.GoShotAttack = false;
    if (f.chill) {
        e.speed = 0;
        setBool(e, "Idle2", true);
    } else if (f.angry && d >= e.a) {
        e.Angry();
        setBool(e, "Idle2", false);
        setBool(e, "isRun", true);
    } else if (f.angry) {
        e.Angry();
        setBool(e, "Idle2", true);
    } else if (f.goBack) {
        e.GoBack();
        setBool(e, "Idle2", false);
        setBool(e, "isRun", true);
    }
}

template <class Row> bool GroundRoles<Row>::mayShoot(const E& e) const {
    return e.strikeReady() && e.health > 0 && !e.hero->celebrating();
}

template <class Row> void GroundRoles<Row>::fire(E& e, float reload) {
    // The flag goes down before the bullet appears, so mayShoot refuses further shots until
    // AttackReset has run.
    e.spendStrike();
    play(e.Attak1);
    e.instantiate(e.bullet, e.firePoint->position(), e.firePoint->rotation());
    e.invoke("AttackReset", reload);
}

template <class Row> void GroundRoles<Row>::Shot1(E& e) {
    if (!mayShoot(e)) return;
    setTrigger(e, "Attack");
    fire(e, e.shotCooldown());
}

template <class Row> void GroundRoles<Row>::GuardianShot(E& e) {
    if (!mayShoot(e)) return;
    setTrigger(e, "Attack1");
    fire(e, e.shotCooldown());
}

// --- chase variants ---------------------------------------------------------------------------

template <class Row> bool GroundRoles<Row>::chase(E& e) {
    if (MorgartBool) return morgartChase(e);
    if (e.Guardian) return guardianChase(e);
    return false;
}

template <class Row> bool GroundRoles<Row>::guardianChase(E& e) {
    const Transform& hero = *e.target();
    bool melee = IdleGuardian && !e.GoShotAttack;
    // With `a` at 2, a hero 3 units off is walked to and struck if in front; at 1 the guardian
    // stops and strikes.
    if (toHero(e, hero) >= e.a) {
        bool inFront = enemy_moves::chaseStep(e, hero, *e.point, *e.attackPos, {e.flip, e.flip1}, E::kChaseSpeed);
        // The distance is measured again because chaseStep may have moved the guardian.
        if (inFront && toHero(e, hero) < kShootFrom && melee) e.Attack();
    } else if (toHero(e, hero) < kShootFrom && melee) {
        e.speed = 0;
        e.Attack();
    }
    return true;
}

template <class Row> bool GroundRoles<Row>::morgartChase(E& e) {
    triada::Morgart& m = *Morgart_;
    const Transform& hero = *e.target();
    bool holding = m.holding(RoleRow<Row>::kHoldsAtThree);
    if (toHero(e, hero) >= e.a) {
        if (m.allClear()) enemy_moves::moveTowards(e, hero, E::kChaseSpeed);
        Transform& t = e.transform();
        // Read after the move, so the turn and reach tests use the place where it now stands.
        float x = t.position().x, px = e.point->position().x;
        if (x < px) enemy_moves::face(t, e.flip1);
        if (x > px) enemy_moves::face(t, e.flip);
        // A holding figure keeps the facing taken from its patrol point; otherwise the hero's side
        // overwrites it below.
        if (holding) return true;
        float hx = hero.position().x;
        if (hx > x) {
            enemy_moves::face(t, e.flip);
            // Standing at x 0 with the strike point at 1.5, it strikes a hero at 1.2 but not one
            // at 2.
            if (hx <= e.attackPos->position().x) e.Attack();
        } else if (hx < x) {
            enemy_moves::face(t, e.flip1);
            if (hx >= e.attackPos->position().x) e.Attack();
        }
    } else if (!holding) {
        e.speed = 0;
        setBool(e, "isRun", false);
        e.Attack();
    }
    return true;
}

// --- late steps: retreat, Morgart, summon ------------------------------------------------------

template <class Row> void GroundRoles<Row>::lateStep(E& e) {
    retreatStep(e);
    if (MorgartBool) morgartStep(e);
    if constexpr (RoleRow<Row>::kSummons) summonCheck(e);
}

template <class Row> void GroundRoles<Row>::AndGoBack(E& e) {
    // The flag makes retreatStep do the walking in the late steps that follow; the facing is set
    // only here.
    AndgoBack = true;
    float x = e.transform().position().x, ax = e.AndPoint->position().x;
    if (x < ax) enemy_moves::face(e.transform(), e.flip);
    if (x > ax) enemy_moves::face(e.transform(), e.flip1);
    setSolid(e, false);
}

// Every retreating frame arms the end again; the first of those calls ends it 2.5 s after the
// retreat's first frame.
template <class Row> void GroundRoles<Row>::retreatStep(E& e) {
    if (!AndgoBack) return;
    // Floating, it walks only by its steps: a hop (its trigger meeting the ground) would send it up.
    if (auto* body = e.gameObject().template getComponent<Rigidbody2D>()) body->setVelocity(Vec2(0, 0));
    enemy_moves::moveTowards(e, *e.AndPoint, kRetreatSpeed);
    setBool(e, "isRun", true);
    e.invoke("AndGoGoBeack", kRetreatSeconds);
}

template <class Row> void GroundRoles<Row>::AndGoGoBeack(E& e) {
    // Timers armed by later retreat frames still arrive after the end; the flag lets only the
    // first restore the body.
    if (AndgoBack) setSolid(e, true);
    AndgoBack = false;
    setBool(e, "isRun", false);
}

// A passable body would drop through the ground under gravity, so while it walks through the
// hero it floats; it is solid and falls again once the retreat ends.
template <class Row> void GroundRoles<Row>::setSolid(E& e, bool solid) {
    if (auto* capsule = e.gameObject().template getComponent<CapsuleCollider2D>()) capsule->setTrigger(!solid);
    if (auto* body = e.gameObject().template getComponent<Rigidbody2D>()) {
        if (!solid) {
            // Read before the zero is written, or the body's own gravity would be lost.
            heldGravity_ = body->gravityScale();
            body->setGravityScale(0);
            body->setVelocity(Vec2(0, 0));
        } else {
            body->setGravityScale(heldGravity_);
        }
    }
}

template <class Row> void GroundRoles<Row>::morgartStep(E& e) {
    triada::Morgart& m = *Morgart_;
    bool wounded = float(e.health) < e.start1Health;
    // The three tests run in order on the same fields, so a change made by one is seen by the next
    // within the frame.
    if (m.Morgartt == 1 && (m.PuppetMorgarts == 0 || m.PuppetMorgarts == 1) && wounded) {
        m.Morgartt = 0;
        e.a = kMorgartRange;
        m.setPuppets(0);
    }
    if (m.Morgartt == 0 && m.PuppetMorgarts == 1 && wounded) {
        m.setPuppets(0);
        if (auto* capsule = e.gameObject().template getComponent<CapsuleCollider2D>()) capsule->setTrigger(false);
    }
    if (m.Morgartt == 0 && m.PuppetMorgarts == 0 && m.ThisMorgart == 1) {
        // At exactly this count the negative speed takes it away from the hero; at other counts it
        // heads for GoPoint.
        if (m.NumberEnemy != kMorgartWalksOffAt)
            enemy_moves::moveTowards(e, *e.GoPoint, kMorgartWalk);
        else
            enemy_moves::moveTowards(e, *e.target(), -kMorgartWalk);
    }
}

// The counter passes 1 once (the summon), then cycles 5, 3, 4 for as long as health stays low.
template <class Row> void GroundRoles<Row>::summonCheck(E& e) {
    if (e.FatherFrost != 1 || e.Snowman == 1) return;
    // With start1Health at 3000 the summon waits until health is 2000 or less.
    if (float(e.health) > e.start1Health / 1.5f) return;
    // Traced from 0: the first frame goes to 1, then 2; the second to 3, then 4; later ones to 5,
    // cut to 3, then 4. A scene value of 1 or more skips the summon.
    e.Appe += 1;
    Appeal(e);
    e.Appe += 1;
}

template <class Row> void GroundRoles<Row>::Appeal(E& e) {
    if (e.Appe == 1) {
        e.spendStrike();
        setBool(e, "AAA", true);
        e.invoke("AppealAnim", kSummonSpawn);
        e.invoke("AppealAndAnim", kSummonEnd);
    } else if (e.Appe > 3) {
        e.Appe = 3;
    }
}

template <class Row> void GroundRoles<Row>::AppealAnim(E& e) {
    e.instantiate(e.appeal, e.appealPoint->position(), e.appealPoint->rotation());
}

template <class Row> void GroundRoles<Row>::AppealAndAnim(E& e) {
    setBool(e, "AAA", false);
    e.AttackReset();
}

// --- contacts and removal -----------------------------------------------------------------------

template <class Row> void GroundRoles<Row>::contact(E& e, Collider2D& other) {
    if (e.FatherFrost == 1 || e.Snowman == 1) {
        bool hero = other.gameObject().compareTag("Player");
        // Another collider staying in the trigger clears both fields, so the last contact handled
        // decides.
        e.Shot = hero ? 1 : 0;
        e.GoShotAttack = hero;
    }
    if (Row::kClone && e.CloneKira == 1) e.Shot = other.gameObject().compareTag("Enemy") ? 1 : 0;
}

template <class Row> void GroundRoles<Row>::removed(E&) {
    // The Morgart may be gone before the enemy, hence tryGet; the kill counts only if allClear
    // holds at the removal.
    if (triada::Morgart* m = Morgart_.tryGet(); m && m->allClear()) m->addKill();
}

// --- Kira's clone -------------------------------------------------------------------------------

template <class Row> void GroundRoles<Row>::cloneFrame(E& e) {
    const Transform& kira = *e.target();
    Transform& t = e.transform();
    float hx = kira.position().x, x = t.position().x;
    if (hx > x) enemy_moves::face(t, e.flip);
    if (hx < x) enemy_moves::face(t, e.flip1);
    setBool(e, "isRunning", true);
    // Cleared every frame, so it stays true only after a frame that fired.
    setBool(e, "Attack", false);
    if (e.Shot == 0) {
        // The negative speed runs the clone away from Kira while it still faces Kira.
        enemy_moves::moveTowards(e, kira, -kCloneRun);
    } else if (e.Shot == 1) {
        setBool(e, "isRunning", false);
        if (mayShoot(e)) {
            setBool(e, "Attack", true);
            fire(e, kCloneReload);
        }
    }
    // Both are armed anew each frame and the earliest timers take effect first, so the delays
    // count from the clone's first frame.
    e.invoke("AndAttack", kCloneFades);
    e.invoke("DestroyEnemy", kCloneGone);
}

template <class Row> void GroundRoles<Row>::AndAttack(E& e) { e.death = true; }

template <class Row> std::unique_ptr<GroundRole<Row>> makeGroundRoles() {
    return std::make_unique<GroundRoles<Row>>();
}

// The templates are defined only here, so each row needs its class and its factory instantiated
// below; a new row used without them fails to link.
template class GroundRoles<ArtFighterRow>;
template class GroundRoles<KiraFighterRow>;
template class GroundRoles<FillFighterRow>;
template std::unique_ptr<GroundRole<ArtFighterRow>> makeGroundRoles<ArtFighterRow>();
template std::unique_ptr<GroundRole<KiraFighterRow>> makeGroundRoles<KiraFighterRow>();
template std::unique_ptr<GroundRole<FillFighterRow>> makeGroundRoles<FillFighterRow>();

} // namespace triada
