/*
 * Drives the hero from saved progress, input and hits, with health, energy, level and counters as
 * the state its methods share. start restores the saved values and applies the shop boosts, and
 * must run before the first frame because update writes those values back. fixedUpdate moves the
 * body; update reloads the counters, checks the ground, fires, applies level raises, schedules
 * regeneration and stores the result last. Powers set on the tablet decide both what a throw costs
 * and the bonus its ball gets. Once death is set, both frame methods return at once.
 */
#include "heroes/fill/FillScript.h"

#include "ads/AdsManager.h"
#include "economy/shops/ArtPermanentBoosts.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RegenerationShop.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/common/HeroScene.h"
#include "heroes/common/IndexedFields.h"
#include "heroes/common/Regeneration.h"
#include "heroes/controls/HeroJump.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/experience/ExperienceTable.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"
#include "shared/wallets/TicketWallet.h"

#include <stdexcept>

namespace triada {

namespace {

// The frame's level raises, in the order the frame runs them: health rows follow the health
// boost flag, energy rows the energy one, and button rows show a ball's choice button.
struct FillRaise {
    // Selects which part of a row applyLevelRaises uses: the stat kinds pass the whole raise on,
    // while Button reads just its fromLevel and the button pointer, which is why those rows hold
    // zeros.
    enum class What { Health, Energy, Button };
    What what;
    StatRaise raise;
    Ref<GameObject> FillScript::*button = nullptr;
};

// The first number of a row is the level it starts from. In the stat rows the fourth number is the
// third plus the boost constant below, as in 135 + 100 = 235 for health and 750 + 450 = 1200 for
// energy, so a changed constant needs changed rows.
const FillRaise kRaises[] = {
    {FillRaise::What::Health, {3, 50, 135, 235}},
    {FillRaise::What::Energy, {5, 250, 750, 1200}},
    {FillRaise::What::Button, {8, 0, 0, 0}, &FillScript::Ice},
    {FillRaise::What::Button, {11, 0, 0, 0}, &FillScript::Yad},
    {FillRaise::What::Health, {15, 150, 285, 385}},
    {FillRaise::What::Energy, {17, 375, 1100, 1550}},
    {FillRaise::What::Button, {19, 0, 0, 0}, &FillScript::Energy},
    {FillRaise::What::Button, {23, 0, 0, 0}, &FillScript::ReZero},
    {FillRaise::What::Health, {26, 150, 435, 535}},
    {FillRaise::What::Energy, {29, 375, 1475, 1925}},
};

constexpr int kBoostHealthAdd = 100;
constexpr int kBoostEnergyAdd = 450;
// One AddNumberBull action is registered for each number up to this, and Shoot has a branch for
// each of them.
constexpr int kChoices = 5;

} // namespace

std::span<const FillBallKind> FillScript::ballKinds() {
    // Rows must stay in the order of their numbers, because Shoot finds ball n at index n - 1.
    // They are static because the actions registered in describe keep references to them.
    static const FillBallKind kinds[] = {
        {1, &FillScript::forceFireBall, &FillScript::finishFireBall, &FillScript::FirBol, &FillScript::bullet,
         "AddFireBall", "AndFireBall"},
        {2, &FillScript::forceIceBall, &FillScript::finishIceBall, &FillScript::IceBol, &FillScript::bullet2,
         "AddIceBall", "AndIceBall"},
        {3, &FillScript::forceYadBall, &FillScript::finishYadBall, &FillScript::YadBol, &FillScript::bullet3,
         "AddYadBall", "AndYadBall"},
        {4, &FillScript::forceEnergyBall, &FillScript::finishEnergyBall, &FillScript::EnergyBol,
         &FillScript::bullet4, "AddEnergyBall", "AndEnergyBall"},
        {5, &FillScript::forceReZeroBall, &FillScript::finishReZeroBall, &FillScript::ReZeroBol,
         &FillScript::bullet5, "AddReZeroBall", "AndReZeroBall"},
    };
    return kinds;
}

const std::array<std::string, FillScript::kLevels>& FillScript::counterNames() {
    // Built on the first call, so describe can ask for the names without relying on the order in
    // which static objects of different files are set up.
    static const auto names = tableNames<kLevels>(ExperienceTable::fill(), &ExperienceTable::counterName);
    return names;
}

const std::array<std::string, FillScript::kLevels>& FillScript::divisorNames() {
    static const auto names = tableNames<kLevels>(ExperienceTable::fill(), &ExperienceTable::divisorField);
    return names;
}

void FillScript::start() {
    Krip = &hero_scene::showKripByGuardians(*this, ScorEGuardian);
    hero_scene::addWallets(*this);

    NumberBull = 1;
    for (const FillBallKind& k : ballKinds())
        this->*k.maximum = kPowerMaximum;
    // Taken from the scene's values before any boost is applied. startHealthf and startEnergyf are
    // the full marks that regeneration works towards; the integer pair serves refillAtCheckpoint.
    startHealthf = static_cast<float>(healthf);
    startHealth1f = healthf;
    startEnergyf = static_cast<float>(energy1f);
    startEnergy1f = energy1f;

    // divisor(i) indexes the rungs without a bounds check, so kLevels must not exceed the 30 rungs
    // of Fill's table.
    for (int i = 0; i < kLevels; ++i)
        FinishScore[i] = ExperienceTable::fill().divisor(i);
    // writeKeys saves the level every frame under this same key, so without this load the first
    // frame would replace the stored level with the scene's. The same holds for the potion count
    // and the two scores read below.
    Levelf = SavedProgress(prefs()).get(save_keys::kFillLevel, Levelf);

    // The loaded flag is kept in the shop object because applyLevelRaises reads it there on later
    // frames; timerRunnin2 is kept for the energy rows in the same way.
    shop->timerRunnin1 = SavedProgress(prefs()).get(save_keys::kShopBoost2, shop->timerRunnin1);
    if (shop->timerRunnin1 == 1) healthStat().boost(kBoostHealthAdd);
    shop3->timerRunnin7 = SavedProgress(prefs()).get(save_keys::kShop3Boost2, shop3->timerRunnin7);
    // Tested apart from the first health boost, so a player with both gets two boosts of 100. This
    // flag counts at 2, the other at 1.
    if (shop3->timerRunnin7 == 2) healthStat().boost(kBoostHealthAdd);
    shop->timerRunnin2 = SavedProgress(prefs()).get(save_keys::kShopBoost3, shop->timerRunnin2);
    if (shop->timerRunnin2 == 1) energyStat().boost(kBoostEnergyAdd);

    // scheduleRegeneration reads this object on every living frame, so the scene has to provide
    // it.
    AllAbilites = hero_scene::required(*this, find("Diam"), "Diam").getComponent<triada::RegenerationShop>();
    AllAbilites->timerRunninDiamond3 =
        SavedProgress(prefs()).get(save_keys::kAbilityBoost, AllAbilites->timerRunninDiamond3);

    heal_.find(*this);
    countHealthf_ = SavedProgress(prefs()).get(save_keys::kFillPotions, countHealthf_);
    gunPress_.watch(gunBtn.tryGet());
    flash_.setup(gameObject());
    ScorE = SavedProgress(prefs()).get(save_keys::kScore, ScorE);
    ScorEGuardian = SavedProgress(prefs()).get(save_keys::kGuardianScore, ScorEGuardian);
}

void FillScript::fixedUpdate() {
    if (death) return;
    moveInput = joystick->Horizontal();
    // The current vertical speed is passed back unchanged, so steering does not cancel a jump or a
    // fall.
    rb->setVelocity(Vec2(moveInput * speed, rb->velocity().y));
    // Turns just when the input points against the facing; with no input the hero keeps looking
    // the way she last moved.
    if ((facingRight && moveInput < 0) || (!facingRight && moveInput > 0)) Flip();
    if (moveInput != 0) {
        anim->setBool("isRunning", true);
    } else {
        anim->setBool("isRunning", false);
        anim->setBool("Idle", true);
    }
}

void FillScript::Flip() {
    // The flag and the transform have to change together: fixedUpdate decides the next turn from
    // the flag, and the heal effect is placed by it.
    facingRight = !facingRight;
    hero_scene::turnAbout(transform());
}

void FillScript::update() {
    if (death) return;
    // enterDeathZone sets this together with death, so after a fall the return above keeps it set
    // for gauges to report.
    fell_ = false;
    for (int i = 0; i < kLevels; ++i)
        counters[i] = SavedProgress(prefs()).get(save_keys::kFillCounters, i, 0);
    ScoRE->text = std::to_string(ScorE);
    for (const FillBallKind& k : ballKinds())
        this->*k.powerInt = static_cast<int>(this->*k.power);

    // Must come before the firing test below, which needs this frame's ground state.
    isGrounded = hero_scene::grounded(*this, *feetpos, checkRadius, whatIsGround);
    if (isGrounded) {
        anim->setBool("isJumping", false);
        anim->setBool("Idle", true);
    } else {
        anim->setBool("isJumping", true);
    }
    levelText->text = std::to_string(Levelf);

    Tablet->setActive(OpenTabl);

    // Any energy above zero is enough, even if the throw costs more: with 10 left and a power of
    // 45 the ball is thrown and energy1f drops to -35. While gun is false a held button does
    // nothing, so holding it fires once per throw period.
    if (gunPress_.held() && isGrounded && gun && energy1f > 0) Shoot();
    if (newlevel) NewLvl();
    applyLevelRaises();

    ConHealthf->text = std::to_string(countHealthf_);
    heal_.follow(transform(), facingRight);
    scheduleRegeneration();
    // Last, so that the store receives this frame's energy, level and power changes before the
    // next frame reloads the counters.
    writeKeys();
}

void FillScript::applyLevelRaises() {
    // Every row is visited each frame, so a hero loaded at a high level catches up on her first
    // update: at level 20 the buttons of levels 8, 11 and 19 appear, and the one of level 23 stays
    // as it was.
    for (const FillRaise& row : kRaises) {
        switch (row.what) {
        case FillRaise::What::Health:
            row.raise.apply(healthStat(), Levelf, shop->timerRunnin1);
            break;
        case FillRaise::What::Energy:
            row.raise.apply(energyStat(), Levelf, shop->timerRunnin2);
            break;
        case FillRaise::What::Button:
            if (Levelf >= row.raise.fromLevel) (this->*row.button)->setActive(true);
            break;
        }
    }
}

void FillScript::scheduleRegeneration() {
    if (AllAbilites->timerRunninDiamond3 != 1) return;
    // Health and energy are judged separately, against their own full marks. With startHealthf
    // 150, a health of 120 schedules AdH and exactly 150 schedules ST, while 160 schedules
    // neither.
    if (startHealthf > healthf)
        invoke(&FillScript::AdH, Regeneration::kHealthDelay);
    else if (startHealthf == healthf)
        invoke(&FillScript::ST, Regeneration::kHealthIdle);
    if (energy1f < startEnergyf)
        invoke(&FillScript::AdS, Regeneration::kReserveDelay);
    else if (energy1f == startEnergyf)
        invoke(&FillScript::ST, Regeneration::kReserveIdle);
}

void FillScript::AdH() {
    // Runs after the delay, when health may have changed since scheduling, so the step is given
    // the current value together with the full mark.
    Regeneration::step(healthf, startHealthf);
}

void FillScript::AdS() {
    Regeneration::step(energy1f, startEnergyf);
}

void FillScript::writeKeys() {
    PreferencesStore& p = prefs();
    for (int i = 0; i < kLevels; ++i)
        SavedProgress(p).set(save_keys::kFillCounters, i, counters[i]);
    SavedProgress(p).set(save_keys::kFillLevel, Levelf);
    SavedProgress(p).set(save_keys::kFillStartHealth, startHealthf);
    SavedProgress(p).set(save_keys::kFillStartEnergy, startEnergyf);
    SavedProgress(p).set(save_keys::kScore, ScorE);
    SavedProgress(p).set(save_keys::kGuardianScore, ScorEGuardian);
    // FillBall::start prefers the stored power to the hero's field, so a fire power changed on the
    // tablet reaches later fire balls through this write.
    SavedProgress(p).set(save_keys::kFillFireBall, FirBol);
    SavedProgress(p).set(save_keys::kFillPoisonBall, YadBol);
    SavedProgress(p).set(save_keys::kFillResetBall, ReZeroBol);
    SavedProgress(p).set(save_keys::kFillEnergyBall, EnergyBol);
    SavedProgress(p).set(save_keys::kFillPotions, countHealthf_);
}

void FillScript::OpenTablet() {
    // Only flips the flag; the tablet itself follows in the next update.
    OpenTabl = !OpenTabl;
}

void FillScript::chooseBall(int number) {
    // The number is stored unchecked. The registered actions pass 1 to 5, and for any other number
    // Shoot creates no ball.
    NumberBull = number;
    OpenTabl = false;
}

void FillScript::raisePower(const FillBallKind& k) {
    // The limit is tested before the step is added, so the power stops exactly at the maximum only
    // if that is a whole number of steps away. lowerPower meets zero under the same condition.
    if (this->*k.maximum > this->*k.power) this->*k.power += kPowerStep;
}

void FillScript::lowerPower(const FillBallKind& k) {
    if (this->*k.power > 0) this->*k.power -= kPowerStep;
}

HeroGauges FillScript::gauges() {
    HeroGauges g = HeroGauges::body(healthStat().gauge(), energyStat().gauge(), death, fell_);
    // The power bars live on the tablet: they show while it is open.
    if (const GameObject* tablet = Tablet.tryGet(); tablet && tablet->activeInHierarchy())
        for (const FillBallKind& k : ballKinds())
            g.powers[static_cast<size_t>(k.number - 1)] = Gauge{this->*k.power, this->*k.maximum};
    // With the tablet closed or not set, the power entries keep what HeroGauges::body gave them.
    return g;
}

void FillScript::Shoot() {
    // Blocks the next throw until AttackReset. The ground, reload and energy tests are made by
    // update, not here.
    gun = false;
    anim->setBool("Attack1", true);
    Attackk->play();
    Quat aim = firePoint->rotation();
    const auto kinds = ballKinds();
    if (NumberBull >= 1 && NumberBull <= 4) {
        const FillBallKind& k = kinds[static_cast<size_t>(NumberBull - 1)];
        instantiate(this->*k.ball, firePoint->position(), aim);
        // The cost is the power itself without its fraction: a ball at power 45 takes 45 energy
        // and earns a damage bonus of 45, and one at power 0 is free.
        energy1f -= static_cast<int>(this->*k.power);
        invoke(&FillScript::EndAnim, kThrowPose);
    } else if (NumberBull == 5) {
        // The ReZero volley: one cost for four balls, hung at the four throw points.
        energy1f -= static_cast<int>(forceReZeroBall);
        invoke(&FillScript::EndAnim, kThrowPose);
        for (Transform* at :
             {firePoint1.tryGet(), firePoint2.tryGet(), firePoint4.tryGet(), firePoint3.tryGet()}) {
            // The points are checked one by one as they are reached, so balls before a missing
            // point are already created and the energy is already taken when this throws.
            if (!at)
                throw std::runtime_error("FillScript on '" + gameObject().name() +
                                         "': a ReZero throw point is not set");
            instantiate(bullet5, at->position(), aim);
        }
    }
    // Has to follow the subtraction in either branch, since that is what can take energy1f below
    // zero.
    energyStat().recordShortfall();
    invoke(&FillScript::AttackReset, kThrowPeriod);
}

void FillScript::EndAnim() {
    anim->setBool("Attack1", false);
}

void FillScript::AttackReset() {
    gun = true;
}

void FillScript::CountHealth() {
    // The new count shows up on screen and in the store with the next update.
    HealPotions::buy(Money->money, countHealthf_);
}

void FillScript::AddHealth() {
    // A refused drink ends here, so the effect plays only for a potion that was really used.
    if (!HealPotions::drink(healthStat(), countHealthf_, kLargeHeal)) return;
    heal_.play();
    invoke(&FillScript::AndHealthAnim, HealEffect::kSeconds);
}

void FillScript::AndHealthAnim() {
    heal_.stop();
}

void FillScript::TakeDamage(int damage) {
    hurt(damage);
}

void FillScript::TakeDamage1(int damage1) {
    hurt(damage1);
}

void FillScript::rise(float speed) {
    // Replaces the whole velocity, so earlier falling speed does not weaken the rise. The sideways
    // speed is zero until fixedUpdate sets it again from the joystick.
    rb->setVelocity(Vec2(0, speed));
}

void FillScript::groundJump() {
    jumpIfGrounded(*this);
}

// The hero reloads its counters from the store at the top of its frame, so a credit made in
// memory alone (during the physics step, or by a foe whose frame comes before the hero's) would
// be read over. Every credit is therefore stored at once: whatever order the hero, its foes and
// the physics step run in, the store and the hero agree.
void FillScript::creditFoeHit(std::optional<int> upTo) {
    (void)upTo; // Fill's foes walk her whole chain
    // The braces bind references to the hero's own level, flag and counters, so the chain changes
    // them in place, and update sees newlevel on its next run.
    ExperienceTable::fill().chain().creditAndShow(engine(), {Levelf, newlevel, counters}, kFoeHitGain,
                                                  ExperienceTable::kFillLastLevel);
    // The level needs no write here: update does not reload Levelf, so it stays in memory until
    // writeKeys saves it.
    storeFoeCredits();
}

void FillScript::refillAtCheckpoint() {
    giveBack(energy1f, startEnergy1f, energy2f);
    giveBack(healthf, startHealth1f, health2f);
}

// Walks all 30 stored counters of Fill's series without checking the array, so counters must hold
// at least 30.
void FillScript::loadFoeCredits() { ExperienceTable::fill().loadCounters(prefs(), counters); }

void FillScript::storeFoeCredits() { ExperienceTable::fill().storeCounters(prefs(), counters); }

void FillScript::hurt(int damage) {
    // During the level-up celebration a hit costs no health and shows no flash; the checks after
    // this block still run.
    if (!newlevel) {
        flash_.flash();
        invoke(&FillScript::ResetMaterial, HitFlash::kSeconds);
        healthf -= damage;
    }
    healthStat().recordShortfall();
    // Exactly zero counts as dead. This way of dying opens the continue panel, while a fall opens
    // the death panel.
    if (healthf <= 0) {
        death = true;
        anim->setTrigger("Death");
        hero_scene::openContinuePanel(*this);
    }
}

void FillScript::ResetMaterial() {
    flash_.reset();
}

void FillScript::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("DeathZone")) enterDeathZone();
}

void FillScript::enterDeathZone() {
    // Marks the death as a fall; healthf keeps its value, so gauges needs this flag to tell the
    // difference.
    fell_ = true;
    death = true;
    anim->setTrigger("Death");
    hero_scene::openDeathPanel(*this);
    // The ad manager is optional: a scene without one just skips the advertisement.
    if (auto* ads = engine().world().findBehaviour<AdsManager>()) ads->ShowInterstitial();
}

void FillScript::NewLvl() {
    anim->setBool("NewLvL", true);
    invoke(&FillScript::EnD1, 1.3f);
}

void FillScript::EnD1() {
    anim->setBool("NewLvL", false);
    // Ends both the celebration and the protection from damage that hurt grants while the flag is
    // set.
    newlevel = false;
}

void FillScript::describe(TypeRegistry& r) {
    r.add<FillScript>("FillScript", [](TypeRegistry::Builder<FillScript>& b) {
        b.field("speed", &FillScript::speed)
            .field("jumpForce", &FillScript::jumpForce)
            .field("rb", &FillScript::rb)
            .field("anim", &FillScript::anim)
            .field("TabletAnim", &FillScript::TabletAnim)
            .field("joystick", &FillScript::joystick)
            .field("AdsM", &FillScript::AdsM)
            .field("Tablet", &FillScript::Tablet)
            .field("OpenTabl", &FillScript::OpenTabl)
            .field("death", &FillScript::death)
            .field("Jump", &FillScript::Jump)
            .field("isGrounded", &FillScript::isGrounded)
            .field("feetpos", &FillScript::feetpos)
            .field("checkRadius", &FillScript::checkRadius)
            .field("whatIsGround", &FillScript::whatIsGround)
            .field("ScorE", &FillScript::ScorE)
            .field("ScoRE", &FillScript::ScoRE)
            .field("ScorEGuardian", &FillScript::ScorEGuardian)
            .field("healthf", &FillScript::healthf)
            .field("startHealthf", &FillScript::startHealthf)
            .field("startHealth1f", &FillScript::startHealth1f)
            .field("health2f", &FillScript::health2f)
            .field("shop", &FillScript::shop)
            .field("shop1", &FillScript::shop1)
            .field("shop3", &FillScript::shop3)
            .field("shop4", &FillScript::shop4)
            .field("Levelf", &FillScript::Levelf)
            .field("levelText", &FillScript::levelText);
        // Each array is registered as separately named fields, with the names taken from the
        // experience table so that field i belongs to rung i.
        describeIndexed(b, &FillScript::FinishScore, divisorNames());
        describeIndexed(b, &FillScript::counters, counterNames());
        b.field("newlevel", &FillScript::newlevel)
            .field("energy1f", &FillScript::energy1f)
            .field("startEnergyf", &FillScript::startEnergyf)
            .field("startEnergy1f", &FillScript::startEnergy1f)
            .field("energy2f", &FillScript::energy2f)
            .field("gunBtn", &FillScript::gunBtn)
            .field("gun", &FillScript::gun)
            .field("forceFireBall", &FillScript::forceFireBall)
            .field("FirBol", &FillScript::FirBol)
            .field("forceIceBall", &FillScript::forceIceBall)
            .field("IceBol", &FillScript::IceBol)
            .field("forceYadBall", &FillScript::forceYadBall)
            .field("YadBol", &FillScript::YadBol)
            .field("forceEnergyBall", &FillScript::forceEnergyBall)
            .field("EnergyBol", &FillScript::EnergyBol)
            .field("forceReZeroBall", &FillScript::forceReZeroBall)
            .field("ReZeroBol", &FillScript::ReZeroBol)
            .field("bullet", &FillScript::bullet)
            .field("bullet2", &FillScript::bullet2)
            .field("bullet3", &FillScript::bullet3)
            .field("bullet4", &FillScript::bullet4)
            .field("bullet5", &FillScript::bullet5)
            .field("firePoint", &FillScript::firePoint)
            .field("firePoint1", &FillScript::firePoint1)
            .field("firePoint2", &FillScript::firePoint2)
            .field("firePoint3", &FillScript::firePoint3)
            .field("firePoint4", &FillScript::firePoint4)
            .field("NumberBull", &FillScript::NumberBull)
            .field("ConHealthf", &FillScript::ConHealthf)
            .field("Money", &FillScript::Money)
            .field("Fier", &FillScript::Fier)
            .field("Ice", &FillScript::Ice)
            .field("Yad", &FillScript::Yad)
            .field("Energy", &FillScript::Energy)
            .field("ReZero", &FillScript::ReZero)
            .field("Attackk", &FillScript::Attackk)
            .method("OpenTablet", &FillScript::OpenTablet)
            .method("Shoot", &FillScript::Shoot)
            .method("CountHealth", &FillScript::CountHealth)
            .method("AddHealth", &FillScript::AddHealth)
            .method("TakeDamage", &FillScript::TakeDamage)
            .method("TakeDamage1", &FillScript::TakeDamage1);
        // n is captured by value because the action runs long after the loop variable is gone.
        for (int n = 1; n <= kChoices; ++n)
            b.action(("AddNumberBull" + std::to_string(n)).c_str(), [n](FillScript& f) { f.chooseBall(n); });
        for (const FillBallKind& k : ballKinds()) {
            // Capturing k by reference works because ballKinds returns a view of static rows,
            // which outlive the registration; rows built locally would leave the action with a
            // dangling reference.
            b.action(k.raise, [&k](FillScript& f) { f.raisePower(k); });
            b.action(k.lower, [&k](FillScript& f) { f.lowerPower(k); });
        }
    });
}

} // namespace triada
