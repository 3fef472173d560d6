/*
 * Runs a Kira hero on every client of the room, while only the owner's copy reads the store, moves
 * and spends coins. On that copy each frame reads the counters, checks the ground, works the gun,
 * applies new levels and raises, and stores the progress last. The shop buttons take coins from
 * the wallet and set flags that the frame or a shot looks at later. Damage comes in through
 * TakeDamage, which ends in die() once health is used up.
 */
#include "arena/ArenaKiraHero.h"

#include "arena/KiraArenaRoom.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/RegenerationShop.h"
#include "heroes/common/HeroScene.h"
#include "heroes/experience/ExperienceFields.h"
#include "heroes/experience/ExperienceTable.h"
#include "heroes/kira/KiraMoves.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/net/RoomClient.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/wallets/CoinWallet.h"

namespace triada {

namespace {
using Moves = KiraMoves<ArenaKiraHero>;

constexpr float kScale = 2.349294f;
constexpr float kBurstSeconds = 3.0f;
constexpr float kBurstPeriod = 10.0f;
constexpr float kSpeedHalvingAbove = 7.0f;
constexpr Color kBurstTint{0.55f, 0.85f, 1, 1};
constexpr Color kOpaque{1, 1, 1, 1};
} // namespace

// The references and the starting health and energy are set before the ownership test, so the
// copies of other players have them too. Everything after that test comes from this client's store
// and would be wrong for a hero that belongs to someone else.
void ArenaKiraHero::start() {
    startIdentity("KiraPoint");
    if (KiraArenaRoom* manager = engine().world().findBehaviour<KiraArenaRoom>()) manager->AddPlayer1(this);
    levelText = hero_scene::required(*this, find("Level"), "Level").getComponent<Text>();
    gunBtn = find("gunBtn");
    gunPress_.watch(gunBtn.tryGet());
    if (!Money) Money = gameObject().getComponent<::triada::CoinWallet>();
    startHealthk = static_cast<float>(healthk);
    startHealth1k = healthk;
    startEnergy = static_cast<float>(energy1);
    startEnergy1 = energy1;
    GameObject& diam = hero_scene::required(*this, find("Diam"), "Diam");
    DiamondShop1 = DiamondShop::of(diam, kKiraDiamondShop);
    AllAbilites = diam.getComponent<::triada::RegenerationShop>();
    // The player's progress and purchases are in this client's store: only its own hero reads
    // them; the other players' copies show what their owners' clients send.
    if (!owned()) return;
    // The field's own value is passed as the fallback, so a player with nothing stored keeps the
    // level the hero came with.
    Lev = SavedProgress(prefs()).get(save_keys::kKiraLevel, Lev);
    if (DiamondShop1)
        DiamondShop1->abilityFlag =
            SavedProgress(prefs()).get(save_keys::kKiraDiamondBoost1, DiamondShop1->abilityFlag);
    if (AllAbilites)
        AllAbilites->timerRunninDiamond3 =
            SavedProgress(prefs()).get(save_keys::kAbilityBoost, AllAbilites->timerRunninDiamond3);
    Moves::startBoosts(*this, healthBoost_, energyBoost_);
}

void ArenaKiraHero::fixedUpdate() {
    if (death || !owned()) return;
    run();
    setBool("isRunning", moveInput != 0);
}

// The fire point turns together with the body because Shoot hands its rotation to the new shot.
// Left unturned, it would give shots the rotation of the side she faced before.
void ArenaKiraHero::Flip() {
    flipTo(kScale);
    if (firePoint) hero_scene::turnAbout(*firePoint);
}

void ArenaKiraHero::update() {
    // Has to come before the death test: a dead hero leaves the method there and would not get to
    // her respawn otherwise. It also runs on copies owned by others.
    awaitRespawn();
    if (death || !owned()) return;
    // Takes in only the first 8 of the 21 counters, the same number that storeProgress gets at the
    // end of the frame. Both calls must use one limit, or a counter would be read without being
    // written, or the reverse.
    Moves::readCounters(*this, kStoredCounters);
    checkGround();
    Moves::airPose(*this);
    Moves::gun(*this, gunPress_.held());
    levelText->text = std::to_string(Lev);
    if (newlevel) NewLvl();
    Moves::raise(*this, kRaiseRows, healthBoost_, energyBoost_);
    // Once the burst is bought, its button follows C: hidden from the press until Ys1 sets C
    // again. Before the purchase this line leaves the button as it is.
    if (TimerSpeed && BtnSpeed) BtnSpeed->setActive(C);
    Moves::storeProgress(*this, kStoredCounters);
}

void ArenaKiraHero::Jump1() {
    if (!owned() || !isGrounded) return;
    play(Jump);
    // Replaces the whole velocity, so a jump has the same strength whatever the body was doing,
    // and the sideways part is zero at that moment.
    rb->setVelocity(Vec2(0, jumpForce));
}

void ArenaKiraHero::Shoot() {
    Moves::shoot(*this, [this] {
        // Every client of the room shows the shot; this one decides its hits.
        if (!bullet || !firePoint) return;
        if (RoomClient* room = RoomClient::of(engine()))
            room->SpawnForRoom(bullet.name(), firePoint->position(), firePoint->rotation());
        else
            instantiate(bullet, firePoint->position(), firePoint->rotation());
    });
}

// Ys locks the burst from the press until Ys1. Speed is doubled for 3 seconds and the next press
// counts 10 seconds after the last, leaving about 7 at normal speed. The period must stay longer
// than the burst, or a press could double a speed that is already doubled.
void ArenaKiraHero::Speed1() {
    if (!owned() || !Ys) return;
    Ys = false;
    C = false;
    speed *= 2;
    if (spriteRend) spriteRend->material().color = kBurstTint;
    invoke(&ArenaKiraHero::EndSpeed, kBurstSeconds);
    invoke(&ArenaKiraHero::Ys1, kBurstPeriod);
}

void ArenaKiraHero::EndSpeed() {
    if (!owned()) return;
    // The threshold keeps a normal speed from being halved. With a base of 5, the burst makes 10,
    // which is above 7 and returns to 5; another call finds 5 and leaves it alone.
    if (speed > kSpeedHalvingAbove) speed *= 0.5f;
    if (spriteRend) spriteRend->material().color = kOpaque;
}

void ArenaKiraHero::Ys1() {
    Ys = true;
    C = true;
}

void ArenaKiraHero::ButtonSpeed() {
    // Refuses 94 coins or fewer; exactly 95 pays the price and leaves 0.
    if (!owned() || !Money || Money->money <= kSpeedCost - 1) return;
    Money->money -= kSpeedCost;
    TimerSpeed = true;
    if (btnSp) btnSp->setActive(false);
    if (aa) aa->setActive(true);
}

void ArenaKiraHero::ButtonBullet1() {
    if (!owned() || !Money || Money->money < kBulletBoostCost) return;
    Money->money -= kBulletBoostCost;
    timer1Bullet1 = 1;
    if (BtnshopBullet1) BtnshopBullet1->setActive(false);
    if (bb) bb->setActive(true);
}

// There is no ownership test here, so the caller has to pick the right copy, as ArenaKiraShot
// does. While death is set, hits are dropped, so shots still in flight neither wound her further
// nor call die() again.
void ArenaKiraHero::TakeDamage(int damage) {
    if (death) return;
    Moves::wound(*this, damage);
    if (healthk <= 0) die();
}

HeroGauges ArenaKiraHero::gauges() {
    return Moves::gauges(*this, death, false);
}

void ArenaKiraHero::onTriggerEnter(Collider2D& other) {
    fallInto(other);
}

// In memory only, as the arena's foes always credited her: her frame reads the counters back from
// the store first, so a credit made before her frame is read over.
void ArenaKiraHero::creditFoeHit(std::optional<int> upTo) {
    // One point is credited for each call; without a given limit, Kira's last level is the limit.
    ExperienceTable::kira().chain().creditAndShow(engine(), {Lev, newlevel, counters}, 1,
                                                  upTo.value_or(ExperienceTable::kKiraLastLevel));
}

void ArenaKiraHero::describe(TypeRegistry& r) {
    r.add<ArenaKiraHero>("KiraScr1", [](TypeRegistry::Builder<ArenaKiraHero>& b) {
        using K = ArenaKiraHero;
        describeNetHero(b);
        b.field("bullet", &K::bullet).field("gun", &K::gun).field("Lev", &K::Lev).field("ScorE", &K::ScorE);
        describeCounters(b, &K::counters, ExperienceTable::kira());
        KiraStats::describeEnergy(b);
        KiraStats::describeHealth(b);
        b.field("timer1Bullet1", &K::timer1Bullet1)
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
