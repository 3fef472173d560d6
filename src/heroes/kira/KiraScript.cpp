/*
 * Runs Kira, both as the player's hero and as the clones she sends out, with isClone choosing the
 * path in each shared callback. The player's frame reads the experience counters from the store,
 * works out ground contact, poses, gun, level raises and interface, and writes progress back last;
 * the physics step moves her by joystick. A clone instead walks towards its fire point and shoots
 * on contact with enemies. Work common with the arena's Kira is passed to KiraMoves, and timed
 * effects such as reload, speed burst and stealth end through invoked methods. Once death1 is set,
 * the player's frame and movement stop.
 */
#include "heroes/kira/KiraScript.h"

#include "ads/AdsManager.h"
#include "economy/shops/ArtPermanentBoosts.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RegenerationShop.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/common/HeroScene.h"
#include "heroes/common/IndexedFields.h"
#include "heroes/common/Regeneration.h"
#include "heroes/controls/HeroJump.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/experience/ExperienceTable.h"
#include "heroes/kira/KiraMoves.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/ProgressText.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"
#include "shared/wallets/TicketWallet.h"

#include <algorithm>
#include <stdexcept>

namespace triada {

namespace {

using Moves = KiraMoves<KiraScript>;

constexpr int kStealthLevel = 10;

constexpr Color kOpaque{1, 1, 1, 1};
constexpr Color kBurstTint{1, 1, 1, 203.0f / 255.0f};
constexpr Color kStealthTint{1, 1, 1, 114.0f / 255.0f};
constexpr float kSpeedHalvingAbove = 10.0f;

// Moves at most maxStep along the straight line and lands exactly on the target when it is nearer
// than that, so the mover can't overshoot and swing back. From (0,0,0) to (3,4,0) the length is 5,
// and a step of 1 gives (0.6, 0.8, 0). The zero-length test keeps the division defined whatever
// maxStep is.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = glm::length(d);
    if (len <= maxStep || len == 0.0f) return to;
    return from + d / len * maxStep;
}

// Fills only an empty reference, so one already set on the object wins over the search of the
// world.
template <class T> void adopt(Ref<T>& ref, World& world) {
    if (!ref) ref = world.findBehaviour<T>();
}

} // namespace

// The names are built once, on the first call, and the returned reference stays valid for the rest
// of the run. Entry i names counters[i], so this order must match the ladder's.
const std::array<std::string, KiraScript::kLevels>& KiraScript::counterNames() {
    static const auto names = tableNames<kLevels>(ExperienceTable::kira(), &ExperienceTable::counterName);
    return names;
}

const std::array<std::string, KiraScript::kLevels>& KiraScript::divisorNames() {
    static const auto names = tableNames<kLevels>(ExperienceTable::kira(), &ExperienceTable::divisorField);
    return names;
}

// Both kinds of Kira need the stats, components and shops set up by startHero; only the player
// goes on to the stored score, potions and gun button.
void KiraScript::start() {
    // A clone takes hits like Kira, so it needs the hit flash as well.
    flash_.setup(gameObject());
    startHero();
    if (isClone()) return;
    startPlayer();
}

void KiraScript::startHero() {
    World& world = engine().world();
    // A clone neither decides the ally's fate nor keeps wallets of its own.
    if (!isClone()) {
        Krip = &hero_scene::showKripByGuardians(*this, ScorEGuardian);
        hero_scene::addWallets(*this);
    }

    anim = gameObject().getComponent<Animator>();
    rb = gameObject().getComponent<Rigidbody2D>();
    // The maximums are copied from the health and energy the object starts with. This has to come
    // before startBoosts, which raises the stats on top of these values.
    startHealth1k = healthk;
    startHealthk = static_cast<float>(healthk);
    startEnergy1 = energy1;
    startEnergy = static_cast<float>(energy1);
    // A clone is built from a template, which cannot point into the level: it takes the
    // level's shops and services the way the player's Kira has them.
    adopt(shop, world);
    adopt(shop1, world);
    adopt(shop3, world);
    adopt(shop4, world);
    adopt(AdsM, world);

    // The search includes inactive objects because heroFrame hides this button below
    // kCloneButtonLevel and btnKiraClone hides it when the last clone is spent.
    ButtonClone = &hero_scene::required(*this, world.findIncludingInactive("ButtonClone"), "ButtonClone");
    CountCloneText =
        hero_scene::required(*this, world.findIncludingInactive("CountCloneText"), "CountCloneText").getComponent<Text>();

    // The thresholds come from the experience table and overwrite whatever the FinishScore fields
    // held before.
    for (int i = 0; i < kLevels; ++i)
        FinishScore[i] = ExperienceTable::kira().divisor(i);
    Lev = SavedProgress(prefs()).get(save_keys::kKiraLevel, Lev);

    // Reads shop, so it must follow the adopt calls. The first flag is the health boost and the
    // second the energy boost, the same pairing applyLevelRaises relies on.
    Moves::startBoosts(*this, shop->timerRunnin1, shop->timerRunnin2);

    // One scene object carries both holders: the diamond shop, whose abilityFlag lets heroFrame
    // show the speed button, and the regeneration shop, whose flag switches on
    // scheduleRegeneration.
    GameObject& diam = hero_scene::required(*this, find("Diam"), "Diam");
    DiamondShop1 = DiamondShop::of(diam, kKiraDiamondShop);
    DiamondShop1->abilityFlag =
        SavedProgress(prefs()).get(save_keys::kKiraDiamondBoost1, DiamondShop1->abilityFlag);
    AllAbilites = diam.getComponent<triada::RegenerationShop>();
    AllAbilites->timerRunninDiamond3 =
        SavedProgress(prefs()).get(save_keys::kAbilityBoost, AllAbilites->timerRunninDiamond3);
}

// Loads what belongs to the player alone. These values must be in memory before the first
// heroFrame, because writeKeys stores them again at its end and would otherwise replace the saved
// ones with the defaults.
void KiraScript::startPlayer() {
    heal_.find(*this);
    gunPress_.watch(gunBtn.tryGet());
    countKHealth_ = SavedProgress(prefs()).get(save_keys::kKiraPotions, countKHealth_);
    ScorE = SavedProgress(prefs()).get(save_keys::kScore, ScorE);
    ScorEGuardian = SavedProgress(prefs()).get(save_keys::kGuardianScore, ScorEGuardian);
    // A level that leaves the countdown unset would count the first stealth down from 0 into
    // negative seconds; it starts from the full stealth instead.
    if (StealthTimer <= 0) StealthTimer = kStealthSeconds;
}

void KiraScript::fixedUpdate() {
    if (death1 || isClone()) return;
    moveInput = joystick->Horizontal();
    // Only the horizontal speed is replaced; keeping the vertical part lets jumps and falls carry
    // on through the physics steps.
    rb->setVelocity(Vec2(moveInput * speed, rb->velocity().y));
    // Turns only when the input points against the current facing, so zero input leaves her
    // looking the way she last moved.
    if ((facingRight && moveInput < 0) || (!facingRight && moveInput > 0)) Flip();
    anim->setBool("isRunning", moveInput != 0);
}

void KiraScript::Flip() {
    facingRight = !facingRight;
    hero_scene::turnAbout(transform());
}

void KiraScript::update() {
    if (isClone()) {
        cloneFrame();
        return;
    }
    if (death1) return;
    // Reached only while she lives, so the mark of a fall lasts through the whole death and clears
    // on her first frame afterwards.
    fell_ = false;
    heroFrame();
}

void KiraScript::cloneFrame() {
    // Scaling by the frame time keeps the clone's pace the same at any frame rate.
    float step = kCloneWalk * time().deltaTime();
    transform().setPosition(moveTowards(transform().position(), firePoint->position(), step));
    if (Shot == 1) Shot1();
}

// The order matters. Counters are read before anything uses them and stored at the end; isGrounded
// is refreshed before the air pose and the gun, since both choose their pose by it.
void KiraScript::heroFrame() {
    readCounters();
    ScoRE->text = std::to_string(ScorE);

    isGrounded = hero_scene::grounded(*this, *feetpos, checkRadius, whatIsGround);

    Moves::airPose(*this);

    Moves::gun(*this, gunPress_.held());

    levelText->text = std::to_string(Lev);
    // The flag stays set until EnD1 clears it, so this runs on each frame of the celebration.
    // Damage costs no health during that time, because wound checks the same flag.
    if (newlevel) NewLvl();
    applyLevelRaises();

    ButtonClone->setActive(Lev >= kCloneButtonLevel);
    // BtnSpeed is left untouched until an advert or the diamond shop has unlocked the burst. From
    // then on it follows C, which is false from the start of a burst until Ys1.
    if (TimerSpeed || DiamondShop1->abilityFlag == 1) BtnSpeed->setActive(C);
    ConHealth->text = std::to_string(countKHealth_);

    if (stealth) {
        // The text is written before the countdown moves, so the first frame shows the full time.
        // AndStealth runs on its own timer, and the countdown may slip below zero before it comes;
        // the clamp then shows 0.
        StealthTxT->text = std::to_string(std::max(0, roundHalfToEven(StealthTimer)));
        StealthTimer -= time().deltaTime();
    }

    heal_.follow(transform(), facingRight);
    scheduleRegeneration();
    writeKeys();
}

// Applies the first row of each raise table, then the second. H is the health boost flag and S the
// energy one; each must stay with its own table.
void KiraScript::applyLevelRaises() {
    int H = shop->timerRunnin1;
    int S = shop->timerRunnin2;
    Moves::raise(*this, 1, H, S);
    if (Lev >= kStealthLevel) btnStealth->setActive(true);
    Moves::kHealthRaises[1].apply(healthStat(), Lev, H);
    Moves::kEnergyRaises[1].apply(energyStat(), Lev, S);
}

// Works only while the regeneration flag is 1. Health and energy are judged apart, so one can
// refill while the other is full. A value above its maximum matches neither branch and schedules
// nothing.
void KiraScript::scheduleRegeneration() {
    if (AllAbilites->timerRunninDiamond3 != 1) return;
    if (startHealthk > healthk)
        invoke(&KiraScript::AdH, Regeneration::kHealthDelay);
    else if (startHealthk == healthk)
        invoke(&KiraScript::ST, Regeneration::kHealthIdle);
    if (energy1 < startEnergy)
        invoke(&KiraScript::AdS, Regeneration::kReserveDelay);
    else if (energy1 == startEnergy)
        invoke(&KiraScript::ST, Regeneration::kReserveIdle);
}

void KiraScript::AdH() {
    Regeneration::step(healthk, startHealthk);
}

void KiraScript::AdS() {
    Regeneration::step(energy1, startEnergy);
}

void KiraScript::readCounters() {
    Moves::readCounters(*this, kLevels);
}

// The shared part stores counters, level, maximums and the advert boost; potions and the two
// scores are added here for the player. A dead hero's frame returns before this call, so it writes
// nothing.
void KiraScript::writeKeys() {
    Moves::storeProgress(*this, kLevels);
    PreferencesStore& p = prefs();
    SavedProgress(p).set(save_keys::kKiraPotions, countKHealth_);
    SavedProgress(p).set(save_keys::kScore, ScorE);
    SavedProgress(p).set(save_keys::kGuardianScore, ScorEGuardian);
}

// Tests neither reload nor energy itself: Moves::gun does so before calling it. The bullet appears
// after the energy is taken, and AttackReset later frees the gun.
void KiraScript::Shoot() {
    Moves::shoot(*this, [this] { instantiate(bullet, firePoint->position(), firePoint->rotation()); });
}

// The clone's shot costs no energy, and a clone without health stops firing. It uses a trigger
// rather than the pose flags, because the code that clears those flags belongs to the player's
// frame.
void KiraScript::Shot1() {
    if (!gun || healthk <= 0) return;
    gun = false;
    anim->setTrigger("Attack");
    Attackk->play();
    instantiate(bullet, firePoint->position(), firePoint->rotation());
    Moves::later(*this, &KiraScript::AttackReset, kShotPeriod);
}

// Ys blocks a second burst until Ys1 runs, so the doubling can't stack within one period. During
// stealth the burst leaves the tint alone and ends through EndSpeed1, which keeps the stealth tint
// in place.
void KiraScript::Speed1() {
    if (!Ys) return;
    Ys = false;
    C = false;
    speed *= 2;
    AudioSpeed->play();
    if (!stealth) {
        flash_.tint(kBurstTint);
        invoke(&KiraScript::EndSpeed, kBurstSeconds);
    } else {
        invoke(&KiraScript::EndSpeed1, kBurstSeconds);
    }
    invoke(&KiraScript::Ys1, kBurstPeriod);
}

void KiraScript::EndSpeed() {
    EndSpeed1();
    flash_.tint(kOpaque);
}

// Halves only a speed above 10, so a doubled 8 goes from 16 back to 8, and another call at 8
// changes nothing.
void KiraScript::EndSpeed1() {
    if (speed > kSpeedHalvingAbove) speed *= 0.5f;
}

void KiraScript::Ys1() {
    Ys = true;
    C = true;
}

// The reward depends on the flag being set after the advert call. Clearing it at once means one
// advert pays for one reward, here or in ButtonBullet1, which reads the same flag.
void KiraScript::ButtonSpeed() {
    AdsM->ShowInterstitial();
    if (!AdsM->ShowInterstitial1) return;
    AdsM->ShowInterstitial1 = false;
    TimerSpeed = true;
    btnSp->setActive(false);
    aa->setActive(true);
}

void KiraScript::ButtonBullet1() {
    AdsM->ShowInterstitial();
    if (!AdsM->ShowInterstitial1) return;
    AdsM->ShowInterstitial1 = false;
    // storeProgress saves this value with the rest of the progress, so the boost is kept beyond
    // this level object.
    timer1Bullet1 = 1;
    BtnshopBullet1->setActive(false);
    bb->setActive(true);
}

// Starts a chain of timers: AndStealth ends the effect after kStealthSeconds, and AddStealth
// refills the countdown after a further kStealthRest. The gun button is hidden for the duration
// and returned by AndStealth.
void KiraScript::Stealth() {
    flash_.tint(kStealthTint);
    stealth = true;
    stealthRefilled_ = false;
    gunBtn->setActive(false);
    invoke(&KiraScript::AndStealth, kStealthSeconds);
}

void KiraScript::AndStealth() {
    flash_.tint(kOpaque);
    stealth = false;
    btnStealth->setActive(false);
    gunBtn->setActive(true);
    invoke(&KiraScript::AddStealth, kStealthRest);
}

void KiraScript::AddStealth() {
    StealthTimer = kStealthSeconds;
    StealthTxT->text.clear();
    btnStealth->setActive(true);
    stealthRefilled_ = true;
}

// Each clone uses up one of the count, and at zero the call does nothing. With 2 left, a call
// spawns a clone at the fire point and the text becomes "1/2".
void KiraScript::btnKiraClone() {
    if (CountClone == 0) return;
    instantiate(KiraClone, firePoint->position(), firePoint->rotation());
    CountClone -= 1;
    CountCloneText->text = progressText("{0}/2", CountClone);
    if (CountClone == 0) ButtonClone->setActive(false);
}

// Sets the upward speed without checking the ground. The sideways speed drops to 0; for the player
// the next physics step restores it from the joystick, while a clone rises straight up.
void KiraScript::Jump1() {
    rb->setVelocity(Vec2(0, jumpForce));
}

// A clone bounces off each ground trigger it enters and ignores death zones, which concern the
// player alone.
void KiraScript::onTriggerEnter(Collider2D& other) {
    const GameObject& o = other.gameObject();
    if (isClone()) {
        if (o.compareTag("Ground")) Jump1();
        return;
    }
    if (o.compareTag("DeathZone")) enterDeathZone();
}

// Only records the contact; cloneFrame reads the flag and fires on its next run.
void KiraScript::onTriggerStay(Collider2D& other) {
    if (isClone()) Shot = other.gameObject().compareTag("Enemy") ? 1 : 0;
}

// A fall kills without touching healthk, so fell_ is what makes the health bar read empty. It
// opens the death panel, whereas death by damage in hurt opens the continue panel.
void KiraScript::enterDeathZone() {
    fell_ = true;
    death1 = true;
    anim->setTrigger("Death");
    hero_scene::openDeathPanel(*this);
    AdsM->ShowInterstitial();
}

void KiraScript::CountHealth() {
    HealPotions::buy(Money->money, countKHealth_);
}

void KiraScript::AddHealth() {
    // When no potion is drunk, neither the effect nor its stop timer starts.
    if (!HealPotions::drink(healthStat(), countKHealth_, kLargeHeal)) return;
    heal_.play();
    invoke(&KiraScript::AndHealthAnim, HealEffect::kSeconds);
}

void KiraScript::AndHealthAnim() {
    heal_.stop();
}

void KiraScript::TakeDamage(int damage) {
    hurt(damage);
}

void KiraScript::TakeDamage1(int damage1) {
    hurt(damage1);
}

void KiraScript::rise(float speed) {
    rb->setVelocity(Vec2(0, speed));
}

void KiraScript::groundJump() {
    jumpIfGrounded(*this);
}

// The hero reloads its counters from the store at the top of its frame, so a credit made in
// memory alone (during the physics step, or by a foe whose frame comes before the hero's) would
// be read over. Every credit is therefore stored at once: whatever order the hero, its foes and
// the physics step run in, the store and the hero agree.
void KiraScript::creditFoeHit(std::optional<int> upTo) {
    // Without a limit from the caller, the last level of Kira's ladder is used.
    ExperienceTable::kira().chain().creditAndShow(engine(), {Lev, newlevel, counters}, kFoeHitGain,
                                                  upTo.value_or(ExperienceTable::kKiraLastLevel));
    storeFoeCredits();
}

// energy2 and health2k are the shortfalls recorded by shots and wounds: with a maximum of 100, a
// hit of 30 leaves healthk at 70 and health2k at 30.
void KiraScript::refillAtCheckpoint() {
    giveBack(energy1, startEnergy1, energy2);
    giveBack(healthk, startHealth1k, health2k);
}

void KiraScript::loadFoeCredits() { ExperienceTable::kira().loadCounters(prefs(), counters); }

void KiraScript::storeFoeCredits() { ExperienceTable::kira().storeCounters(prefs(), counters); }

// Health may drop below zero, since a hit of 25 at 20 leaves -5, hence the test for zero or less.
// A clone never enters the death sequence; at zero health it merely stops shooting.
void KiraScript::hurt(int damage) {
    Moves::wound(*this, damage);
    if (healthk <= 0 && !isClone()) {
        death1 = true;
        anim->setTrigger("Death");
        hero_scene::openContinuePanel(*this);
    }
}

void KiraScript::flash() {
    flash_.flash();
    invoke(&KiraScript::ResetMaterial, HitFlash::kSeconds);
}

void KiraScript::ResetMaterial() {
    flash_.reset();
}

// The hero's own animator and sounds are part of its scene: a missing one is a scene error.
void KiraScript::setBool(const char* name, bool v) {
    anim->setBool(name, v);
}

void KiraScript::play(const Ref<AudioSource>& source) {
    source->play();
}

// Health and energy come from the shared rules. The stealth gauge is added only while stealth runs
// on a living hero or after AddStealth has refilled it, so during the rest between them it is left
// out.
HeroGauges KiraScript::gauges() {
    HeroGauges g = Moves::gauges(*this, death1, fell_);
    // The stealth button drains while the stealth runs and shows full again once it rested.
    if ((stealth && !death1) || stealthRefilled_) g.stealth = Gauge{std::max(0.0f, StealthTimer), kStealthSeconds};
    return g;
}

// Ties each member to the name the type registry knows it by. The strings must stay as they are
// even if a member is renamed, and the two arrays are registered element by element under the
// names from the experience table.
void KiraScript::describe(TypeRegistry& r) {
    r.add<KiraScript>("KiraScript", [](TypeRegistry::Builder<KiraScript>& b) {
        b.field("speed", &KiraScript::speed)
            .field("jumpForce", &KiraScript::jumpForce)
            .field("btnJump", &KiraScript::btnJump)
            .field("rb", &KiraScript::rb)
            .field("death1", &KiraScript::death1)
            .field("gunBtn", &KiraScript::gunBtn)
            .field("BtnSpeed", &KiraScript::BtnSpeed)
            .field("btnSp", &KiraScript::btnSp)
            .field("aa", &KiraScript::aa)
            .field("timer1Bullet1", &KiraScript::timer1Bullet1)
            .field("BtnshopBullet1", &KiraScript::BtnshopBullet1)
            .field("bb", &KiraScript::bb)
            .field("Money", &KiraScript::Money)
            .field("bullet", &KiraScript::bullet)
            .field("firePoint", &KiraScript::firePoint);
        describeIndexed(b, &KiraScript::FinishScore, divisorNames());
        b.field("Lev", &KiraScript::Lev).field("levelText", &KiraScript::levelText);
        describeIndexed(b, &KiraScript::counters, counterNames());
        KiraStats::describeEnergy(b);
        b.field("newlevel", &KiraScript::newlevel).field("gun", &KiraScript::gun);
        KiraStats::describeHealth(b);
        b.field("shop", &KiraScript::shop)
            .field("shop1", &KiraScript::shop1)
            .field("shop3", &KiraScript::shop3)
            .field("shop4", &KiraScript::shop4)
            .field("isGrounded", &KiraScript::isGrounded)
            .field("feetpos", &KiraScript::feetpos)
            .field("checkRadius", &KiraScript::checkRadius)
            .field("whatIsGround", &KiraScript::whatIsGround)
            .field("Jump", &KiraScript::Jump)
            .field("Attackk", &KiraScript::Attackk)
            .field("AudioSpeed", &KiraScript::AudioSpeed)
            .field("joystick", &KiraScript::joystick)
            .field("ConHealth", &KiraScript::ConHealth)
            .field("stealth", &KiraScript::stealth)
            .field("btnStealth", &KiraScript::btnStealth)
            .field("StealthTxT", &KiraScript::StealthTxT)
            .field("StealthTimer", &KiraScript::StealthTimer)
            .field("AdsM", &KiraScript::AdsM)
            .field("ScorE", &KiraScript::ScorE)
            .field("ScoRE", &KiraScript::ScoRE)
            .field("ScorEGuardian", &KiraScript::ScorEGuardian)
            .field("KiraClone", &KiraScript::KiraClone)
            .field("CloneKira", &KiraScript::CloneKira)
            .method("Shoot", &KiraScript::Shoot)
            .method("Speed1", &KiraScript::Speed1)
            .method("ButtonSpeed", &KiraScript::ButtonSpeed)
            .method("ButtonBullet1", &KiraScript::ButtonBullet1)
            .method("Stealth", &KiraScript::Stealth)
            .method("btnKiraClone", &KiraScript::btnKiraClone)
            .method("CountHealth", &KiraScript::CountHealth)
            .method("AddHealth", &KiraScript::AddHealth)
            .method("Jump1", &KiraScript::Jump1)
            .method("TakeDamage", &KiraScript::TakeDamage)
            .method("TakeDamage1", &KiraScript::TakeDamage1);
    });
}

} // namespace triada
