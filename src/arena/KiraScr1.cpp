/*
 * Turns presses and physics callbacks into Kira's run, shots, speed burst, purchases and deaths,
 * on top of the shared code in NetHero. start has to run first: startIdentity finds the network
 * view that owned() asks, and the starting health and energy become the divisors of the two bars.
 * After that fixedUpdate moves the body, while update reloads the counters from the preferences,
 * fires while the button is held and writes the progress back. Cooldowns are flags cleared by the
 * action itself and set again by a delayed invoke.
 */
#include "arena/KiraScr1.h"

#include "arena/ManagerGame.h"
#include "economy/wallets/Money.h"
#include "heroes/common/HeroScene.h"
#include "heroes/experience/ExperienceFields.h"
#include "heroes/experience/ExperienceTable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/net/RoomClient.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace triada {

namespace {
constexpr float kScale = 2.349294f;
constexpr float kShotPeriod = 0.25f;
constexpr float kBurstSeconds = 3.0f;
constexpr float kBurstPeriod = 10.0f;
constexpr float kCelebration = 1.3f;
// EndSpeed halves only a speed above this value, so the normal speed must be above 3.5: 5 becomes
// 10 in a burst and returns to 5.
constexpr float kSpeedHalvingAbove = 7.0f;
constexpr Color kBurstTint{0.55f, 0.85f, 1, 1};
constexpr Color kOpaque{1, 1, 1, 1};
} // namespace

void KiraScr1::start() {
    startIdentity("KiraPoint");
    if (ManagerGame* manager = engine().world().findBehaviour<ManagerGame>()) manager->AddPlayer1(this);
    levelText = hero_scene::required(*this, find("Level"), "Level").getComponent<Text>();
    gunBtn = find("gunBtn");
    gunPress_.watch(gunBtn.tryGet());
    // A Money already wired in is kept. The type needs its full qualification because the member
    // of the same name hides it.
    if (!Money) Money = gameObject().getComponent<::triada::Money>();
    // healthk and energy1 still hold their full values here. Each is kept as a float for the bars
    // and as an int for counting what is missing, and must be above zero to serve as a divisor.
    startHealthk = static_cast<float>(healthk);
    startHealth1k = healthk;
    startEnergy = static_cast<float>(energy1);
    startEnergy1 = energy1;
    Lev = prefs().getInt("Lev", Lev);
}

void KiraScr1::fixedUpdate() {
    if (death || !owned()) return;
    run();
    setBool("isRunning", moveInput != 0);
}

void KiraScr1::Flip() {
    flipTo(kScale);
    // Mirroring the scale does not set the fire point's own angles, so it gets a half turn about y
    // and shots take the new direction.
    if (firePoint) {
        Vec3 e = firePoint->eulerAngles();
        firePoint->setEulerAngles(Vec3(e.x, e.y + 180.0f, e.z));
    }
}

void KiraScr1::update() {
    // Has to come before the return below, because it acts only while the hero is dead.
    awaitRespawn();
    if (death || !owned()) return;
    const ExperienceTable& xp = ExperienceTable::kira();
    // The preferences are the master copy: the stored counters are read at the start of each
    // living frame and written back at its end.
    for (size_t i = 0; i < kStoredCounters; ++i) counters[i] = prefs().getInt(xp.counterKey(i), 0);
    checkGround();
    setFill("healthBar", static_cast<float>(healthk) / startHealthk);
    setFill("SheildBar", static_cast<float>(energy1) / startEnergy);
    setBool("isJumping", !isGrounded);
    if (!isGrounded) setBool("isRunning", false);
    // Releasing the button clears all three attack poses, since Shoot sets one and never clears
    // the others.
    if (!gunPress_.held()) {
        setBool("Attack", false);
        setBool("Run-Attack", false);
        setBool("Jump-Attack", false);
    } else if (gun && energy1 > 0) {
        Shoot();
    }
    levelText->text = std::to_string(Lev);
    // Repeats each frame until the first delayed EnD1 clears newlevel.
    if (newlevel) NewLvl();
    if (TimerSpeed && BtnSpeed) BtnSpeed->setActive(C);
    PreferencesStore& p = prefs();
    for (size_t i = 0; i < kStoredCounters; ++i) p.setInt(xp.counterKey(i), counters[i]);
    p.setInt("Lev", Lev);
    p.setFloat("startHealthk", startHealthk);
    p.setFloat("startEnergy", startEnergy);
    p.setInt("timer1Bullet1", timer1Bullet1);
}

void KiraScr1::Jump1() {
    if (!owned() || !isGrounded) return;
    play(Jump);
    // Replaces the sideways speed too; the next run() sets it again from the joystick and leaves
    // the upward speed alone.
    rb->setVelocity(Vec2(0, jumpForce));
}

void KiraScr1::Shoot() {
    // Blocks update from firing again until AttackReset, 0.25 s later, so a held button gives at
    // most four shots a second.
    gun = false;
    setBool(!isGrounded ? "Jump-Attack" : moveInput == 0 ? "Attack" : "Run-Attack", true);
    play(Attackk);
    energy1 -= kShotCost;
    // Energy spent so far: a start of 600 and 598 left give 2.
    if (startEnergy > static_cast<float>(energy1)) energy2 = startEnergy1 - energy1;
    // Every client of the room shows the shot; this one decides its hits.
    if (bullet && firePoint) {
        if (RoomClient* room = RoomClient::of(engine()))
            room->SpawnForRoom(bullet.name(), firePoint->position(), firePoint->rotation());
        else
            instantiate(bullet, firePoint->position(), firePoint->rotation());
    }
    // update drew the bar before this shot, so it is drawn again with the cost taken off.
    setFill("SheildBar", static_cast<float>(energy1) / startEnergy);
    invoke(&KiraScr1::AttackReset, kShotPeriod);
}

void KiraScr1::AttackReset() {
    gun = true;
}

void KiraScr1::Speed1() {
    if (!owned() || !Ys) return;
    // Ys refuses a second burst and C hides the button until Ys1 sets both after 10 s. The burst
    // ends after 3 s, so the doubling cannot stack.
    Ys = false;
    C = false;
    speed *= 2;
    if (spriteRend) spriteRend->material().color = kBurstTint;
    invoke(&KiraScr1::EndSpeed, kBurstSeconds);
    invoke(&KiraScr1::Ys1, kBurstPeriod);
}

void KiraScr1::EndSpeed() {
    if (!owned()) return;
    if (speed > kSpeedHalvingAbove) speed *= 0.5f;
    if (spriteRend) spriteRend->material().color = kOpaque;
}

void KiraScr1::Ys1() {
    Ys = true;
    C = true;
}

void KiraScr1::ButtonSpeed() {
    // For whole amounts this asks for at least 95: 94 is refused, 95 buys and leaves 0.
    if (!owned() || !Money || Money->money <= kSpeedCost - 1) return;
    Money->money -= kSpeedCost;
    TimerSpeed = true;
    if (btnSp) btnSp->setActive(false);
    if (aa) aa->setActive(true);
}

void KiraScr1::ButtonBullet1() {
    if (!owned() || !Money || Money->money < kBulletBoostCost) return;
    Money->money -= kBulletBoostCost;
    // Only set here; update writes it to the preferences with the other progress.
    timer1Bullet1 = 1;
    if (BtnshopBullet1) BtnshopBullet1->setActive(false);
    if (bb) bb->setActive(true);
}

void KiraScr1::TakeDamage(int damage) {
    if (death) return;
    // During the level-up celebration the hit costs no health and does not flash.
    if (!newlevel) {
        flash();
        healthk -= damage;
    }
    // The amount Respavn gives back: 70 left of 100 makes 30, and a fatal hit down to -10 makes
    // 110, which brings the hero back to 100.
    if (startHealthk > static_cast<float>(healthk)) health2k = startHealth1k - healthk;
    if (healthk <= 0) die();
    if (owned()) setFill("healthBar", static_cast<float>(healthk) / startHealthk);
}

void KiraScr1::onTriggerEnter(Collider2D& other) {
    if (death || !other.gameObject().compareTag("DeathZone")) return;
    // Emptied here because update returns early once the hero is dead and would leave the old fill
    // on screen.
    if (owned()) setFill("healthBar", 0);
    health2k = startHealth1k - std::max(healthk, 0);
    healthk = 0;
    die();
}

void KiraScr1::NewLvl() {
    setBool("NewLvL", true);
    invoke(&KiraScr1::EnD1, kCelebration);
}

void KiraScr1::EnD1() {
    setBool("NewLvL", false);
    newlevel = false;
}

void KiraScr1::describe(TypeRegistry& r) {
    r.add<KiraScr1>("KiraScr1", [](TypeRegistry::Builder<KiraScr1>& b) {
        using K = KiraScr1;
        // Adds the fields inherited from NetHero under this type; the calls below add only Kira's
        // own.
        describeNetHero(b);
        b.field("bullet", &K::bullet).field("gun", &K::gun).field("Lev", &K::Lev).field("ScorE", &K::ScorE);
        describeCounters(b, &K::counters, ExperienceTable::kira());
        b.field("energy1", &K::energy1)
            .field("startEnergy", &K::startEnergy)
            .field("startEnergy1", &K::startEnergy1)
            .field("energy2", &K::energy2)
            .field("healthk", &K::healthk)
            .field("startHealthk", &K::startHealthk)
            .field("startHealth1k", &K::startHealth1k)
            .field("health2k", &K::health2k)
            .field("timer1Bullet1", &K::timer1Bullet1)
            .field("Attackk", &K::Attackk)
            .field("BtnSpeed", &K::BtnSpeed)
            .field("btnSp", &K::btnSp)
            .field("aa", &K::aa)
            .field("BtnshopBullet1", &K::BtnshopBullet1)
            .field("bb", &K::bb)
            .field("Money", &K::Money);
        b.method("Jump1", &K::Jump1)
            .method("Shoot", &K::Shoot)
            .method("AttackReset", &K::AttackReset)
            .method("Speed1", &K::Speed1)
            .method("EndSpeed", &K::EndSpeed)
            .method("Ys1", &K::Ys1)
            .method("ButtonSpeed", &K::ButtonSpeed)
            .method("ButtonBullet1", &K::ButtonBullet1)
            .method("TakeDamage", &K::TakeDamage)
            .method("NewLvl", &K::NewLvl)
            .method("EnD1", &K::EnD1);
    });
}

} // namespace triada
