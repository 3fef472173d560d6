/*
 * Runs the Art hero of a level: loads its saved progress, builds its fighting stats, then turns
 * input into movement, attacks, shield, potions and experience. Most moves are delegated to
 * ArtMoves, which works on this object's fields, while this class supplies the scene-specific
 * parts as callbacks and small hooks. start() fixes base values first and lets shop boosts and
 * level raises add to them. After that fixedUpdate() drives velocity and facing, and update()
 * refreshes the ground check, polls buttons, redraws texts and saves. The shared `death` flag
 * stops both loops, so clearing it is enough to set the hero going again.
 */
#include "heroes/art/ArtScript.h"

#include "ads/AdsManager.h"
#include "economy/shops/ArtPermanentBoosts.h"
#include "economy/shops/ArtUpgrades.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RegenerationShop.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/art/ArtMoves.h"
#include "heroes/art/ArtUpgrade.h"
#include "heroes/art/DamageEntry.h"
#include "heroes/common/HeroScene.h"
#include "heroes/controls/HeroJump.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/controls/WeaponModeButton.h"
#include "heroes/experience/ExperienceFields.h"
#include "heroes/experience/ExperienceTable.h"
#include "heroes/projectiles/ArtShotgunRound.h"
#include "platform/ads/AdService.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/HeroStat.h"
#include "shared/LevelPanels.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"
#include "shared/wallets/TicketWallet.h"

#include <algorithm>
#include <string>

namespace triada {

namespace {

using Moves = ArtMoves<ArtScript>;

// Equals the level of the UnlockJetBoots row in ArtUpgrade.cpp; change both together, or the fuel
// gauge and the jump button would appear at different levels.
constexpr int kJetBootsFrom = 21;
constexpr float kHealPose = 0.7f;
constexpr int kUltimateSkill = 10;
constexpr int kBulletTemplateLevel = 9; // above it the bullet template gains its bonus on start
constexpr int kBulletTemplateUpTo = 94;
constexpr int kBulletTemplateBonus = 25;
constexpr int kDamageBelow = 30; // a stored damage below this gains the base bonus
constexpr int kDamageBonus = 20;
constexpr float kHealVolume = 0.41f;
constexpr float kHealDepthRight = 0.52f;
constexpr float kHealDepthLeft = 1.38578f;

std::string decimal(int v) {
    return std::to_string(v);
}

void setText(const Ref<Text>& t, const std::string& s) {
    t->text = s;
}

} // namespace

void ArtScript::start() {
    Krip = &hero_scene::showKripByGuardians(*this, ScorEGuardian);
    // The hero collects the diamonds and tickets it touches.
    hero_scene::addWallets(*this);

    // The level comes first because the round bonus below and Upgrade() further down both depend
    // on it.
    Level = SavedProgress(prefs()).get(save_keys::kArtLevel, Level);

    // The round template is shared by every round fired in this level: its bonus counts once.
    if (!BL && bullet) {
        // Without a template set in the scene, one round is created and kept inactive: it never
        // flies and only carries the damage that Shoot() copies to fired rounds.
        GameObject& proto = *instantiate(bullet, transform().position());
        proto.setActive(false);
        BL = proto.getComponent<ArtShotgunRound>();
    }
    // The upper limit is tested before adding, so the result may pass it: at level 10 a damage1 of
    // 80 becomes 105, and a later start leaves 105 alone because it is above 94.
    if (BL && Level > kBulletTemplateLevel && BL->damage1 <= kBulletTemplateUpTo)
        BL->damage1 += kBulletTemplateBonus;

    // A stored damage of 25 becomes 45, while 30 or more is taken as it is.
    int stored = SavedProgress(prefs()).get(save_keys::kEnemyDamage, da1mage);
    da1mage = stored < kDamageBelow ? stored + kDamageBonus : stored;

    // The start copies are taken before boosts and upgrades, which raise the current value and its
    // copies together. Taken later, they would overwrite those raises. The float copies exist
    // beside the whole-number ones because the bars divide by them.
    startHealth1 = health;
    startHealth = static_cast<float>(health);
    startShield = shield1;
    startShield1 = shield1;

    bullet11 = kStartRounds;
    Amplification->SkillBullet =
        SavedProgress(prefs()).get(save_keys::kArtBulletSkill, Amplification->SkillBullet);
    // Skill 3 gives 7 + 5 * 3 = 22 rounds. A skill of 0, or one above 5, leaves the magazine at 7.
    if (Amplification->SkillBullet >= 1 && Amplification->SkillBullet <= 5)
        bullet11 += kRoundsPerSkill * Amplification->SkillBullet;
    startBullet1 = bullet11;
    startBullet = static_cast<float>(bullet11);

    const ExperienceTable& xp = ExperienceTable::art();
    for (int i = 0; i < kCounters; ++i)
        FinishScore[i] = xp.divisor(i);

    // Must run before Upgrade(), which picks its branch by the shop flags that are loaded here,
    // and after the base stats above, which would otherwise replace what the boosts add.
    startBoosts();

    GameObject& diam = hero_scene::required(*this, find("Diam"), "Diam");
    DiamondShop = ::triada::DiamondShop::of(diam, kArtDiamondShop);
    DiamondShop->abilityFlag =
        SavedProgress(prefs()).get(save_keys::kDiamondBoost1, DiamondShop->abilityFlag);
    AllAbilites = diam.getComponent<::triada::RegenerationShop>();
    AllAbilites->timerRunninDiamond3 =
        SavedProgress(prefs()).get(save_keys::kAbilityBoost, AllAbilites->timerRunninDiamond3);

    // One run adds at most one step per stat row; further steps come from update() while a
    // level-up is being celebrated.
    Upgrade();

    GameObject& heal = hero_scene::required(*this, find("AddHealth_0"), "AddHealth_0");
    AddHealthAnim = heal.getComponent<Animator>();
    AddHealthAudio = hero_scene::required(*this, find("AddHealth(Audio)"), "AddHealth(Audio)").getComponent<AudioSource>();
    AddHealthAudio->setVolume(kHealVolume);
    AddHealth1 = &heal;

    rb = gameObject().getComponent<Rigidbody2D>();
    countHealth = SavedProgress(prefs()).get(save_keys::kArtPotions, countHealth);

    shieldPress_.watch(btnShield.tryGet());
    attackPress_.watch(btnAttack.tryGet());
    gunPress_.watch(gunBtn.tryGet());
    ultimatePress_.watch(btnUltimate.tryGet());
    // The resting heights can only be read once each watch has been given its button.
    PosbtnShield = shieldPress_.restingY();
    PosbtnAttack = attackPress_.restingY();
    PosGunBtn = gunPress_.restingY();
    PosUltimateBtn = ultimatePress_.restingY();

    anim = gameObject().getComponent<Animator>();
    flash_.setup(gameObject());

    Amplification->SkillAttack =
        SavedProgress(prefs()).get(save_keys::kArtAttackSkill, Amplification->SkillAttack);
    // Both scores have to be loaded before the first update(), since writeKeys() stores the fields
    // on each living frame and would replace the saved totals with the initial ones.
    ScorE = SavedProgress(prefs()).get(save_keys::kScore, ScorE);
    ScorEGuardian = SavedProgress(prefs()).get(save_keys::kGuardianScore, ScorEGuardian);
}

// The running shop boosts, each flag loaded from its key into the shop first.
void ArtScript::startBoosts() {
    Moves::startBoosts(*this, {&shop->timerRunnin1, &shop3->timerRunnin7, &shop->timerRunnin2, &shop3->timerRunnin8,
                               &shop->timerRunnin, &shop3->timerRunnin6, &shop1->timerRunnin4, &shop4->timerRunnin9});
}

void ArtScript::fixedUpdate() {
    if (death) return;
    moveInput = joystick->Horizontal();
    // Only the horizontal part is replaced; the vertical speed is kept so that jumps and falls go
    // on undisturbed.
    if (rb) rb->setVelocity(Vec2(moveInput * speed, rb->velocity().y));
    // With no input neither side of the test holds, so a standing hero keeps the way it last
    // faced.
    if ((facingRight && moveInput < 0) || (!facingRight && moveInput > 0)) Flip();

    Moves::runPose(*this);
}

// Turns the hero half a circle about the vertical axis instead of mirroring its scale, so child
// objects turn with it. `facingRight` must change in the same step, or fixedUpdate() would flip
// again on its next run.
void ArtScript::Flip() {
    facingRight = !facingRight;
    Vec3 e = transform().eulerAngles();
    transform().setEulerAngles(Vec3(e.x, e.y + 180.0f, e.z));
}

void ArtScript::update() {
    if (death) return;
    // Reached only by a living hero, so after a fall the mark stays set until someone clears
    // `death`, and the next frame drops it.
    fell_ = false;
    readCounters();
    setText(ScoRE, decimal(ScorE));

    PhysicsWorld* physics = engine().module<PhysicsWorld>();
    Vec3 feet = feetpos->position();
    // Computed before airPose() and pollButtons() because the shield and the ultimate need this
    // frame's value. Without a physics module the hero counts as airborne.
    isGrounded =
        physics &&
        !physics->overlapCircle(Vec2(feet.x, feet.y), checkRadius, static_cast<unsigned>(whatIsGround))
             .empty();

    setText(bulletText, decimal(bullet11));

    Moves::airPose(*this);

    pollButtons();
    setText(levelText, decimal(Level));
    // Upgrade() repeats on each celebration frame, so a stat climbs in steps: at level 3 with no
    // health boost running, 100 health becomes 150 and then stops, as 150 is no longer below the
    // cap.
    if (newlevel) {
        NewLvl();
        Upgrade();
    }
    showWeaponMode();
    // Has to follow showWeaponMode(), which hides the wave button; once the wave is unlocked by an
    // ad or by the diamond ability, this line brings it back while `D` is true.
    if (TimerWave || (DiamondShop && DiamondShop->abilityFlag == 1)) btnWave->setActive(D);
    if (AllAbilites && AllAbilites->timerRunninDiamond3 == 1) Moves::scheduleRegeneration(*this);
    setText(ConHealth, decimal(countHealth));

    // The heal effect is placed again on each living frame, with a depth offset chosen by facing:
    // at z = 0 it sits at -0.52 facing right and at -1.38578 facing left.
    Vec3 p = transform().position();
    AddHealth1->transform().setPosition(
        Vec3(p.x, p.y, p.z - (facingRight ? kHealDepthRight : kHealDepthLeft)));
    // Saving comes last so that the store receives what this frame's input and upgrades changed.
    writeKeys();
}

// The shield needs its button held, no joystick input, some reserve left and ground underfoot.
// Shield() is called whether or not that holds, so it also sees the frame in which the shield
// drops. `moveInput` is the value left by the latest fixedUpdate().
void ArtScript::pollButtons() {
    Moves::pollFight(*this, attackPress_.held(), gunPress_.held());
    shield = shieldPress_.held() && moveInput == 0 && shield1 > 0 && isGrounded;
    Shield();
    if (ultimatePress_.held() && isGrounded) Ultimate();
}

// Shows the controls of the current weapon. When neither mode is on, nothing is touched and the
// buttons stay as they were. The ultimate button appears in close combat from attack skill 10.
void ArtScript::showWeaponMode() {
    if (closeCombat()) {
        btnShield->setActive(true);
        btnAttack->setActive(true);
        if (D) btnWave->setActive(false);
        if (Amplification->SkillAttack >= kUltimateSkill) btnUltimate->setActive(true);
        ShotgunPanel->setActive(false);
    } else if (shotgunMode()) {
        btnShield->setActive(false);
        btnAttack->setActive(false);
        btnWave->setActive(false);
        btnUltimate->setActive(false);
        ShotgunPanel->setActive(true);
    }
}

void ArtScript::readCounters() {
    Moves::readCounters(*this);
}

// The scores are public and other behaviours add to them directly, so they are written from the
// fields here rather than at each place that changes them.
void ArtScript::writeKeys() {
    Moves::storeProgress(*this);
    PreferencesStore& store = prefs();
    SavedProgress(store).set(save_keys::kArtPotions, countHealth);
    SavedProgress(store).set(save_keys::kScore, ScorE);
    SavedProgress(store).set(save_keys::kGuardianScore, ScorEGuardian);
}

void ArtScript::Jump1() {
    Moves::jump(*this);
}

void ArtScript::jB() {
    Moves::jetJump(*this);
}

void ArtScript::jb() {
    Moves::refuel(*this);
}

// The swing itself belongs to ArtMoves; this callback only deals the blow. Experience is credited
// per collider, and only where the call reports that an enemy took the damage.
void ArtScript::Attack() {
    Moves::swing(*this, [this] {
        for (Collider2D* hit : inReach())
            if (DamageEntry::call(hit->gameObject(), "Enemy", "TakeDamage", da1mage)) AddScore(kMeleeGain);
    });
}

void ArtScript::Ultimate() {
    Moves::ultimate(*this);
}

// Deals the multiplied blow to what stands in the melee circle. Unlike Attack() it ignores the
// result of the call, so ultimate hits add no experience here.
void ArtScript::UltAtt() {
    play(Attak1);
    for (Collider2D* hit : inReach())
        DamageEntry::call(hit->gameObject(), "Enemy", "TakeDamage", da1mage * kUltimateFactor);
}

void ArtScript::Shoot() {
    Moves::shoot(*this, [this] {
        GameObject* round = instantiate(bullet, firePoint->position(), firePoint->rotation());
        if (ArtShotgunRound* shot = round ? round->getComponent<ArtShotgunRound>() : nullptr) {
            shot->takeFrom(*this);
            // Set after takeFrom() so that the template's damage, bonus included, has the last
            // word. The comparison skips the case where the fired round is itself the template.
            if (BL && BL.tryGet() != shot) shot->damage1 = BL->damage1;
        }
        // Experience is given for firing, whether or not the round later hits.
        creditShot();
    });
}

void ArtScript::wave() {
    Moves::wave(*this, AudioWave);
}

void ArtScript::showWave(bool on) {
    Wave1->setActive(on);
}

void ArtScript::ButtonShop() {
    PanelShop->setActive(true);
}

void ArtScript::ButtonExitShop() {
    PanelShop->setActive(false);
}

// The wave is granted only if the ads manager has raised its flag by the time the call returns.
// The flag is cleared at once so that one advert pays for one reward; ButtonBullet() relies on the
// same flag.
void ArtScript::ButtonWave() {
    AdsM->ShowInterstitial();
    if (!AdsM->ShowInterstitial1) return;
    AdsM->ShowInterstitial1 = false;
    TimerWave = true;
    Btnshop->setActive(false);
    a->setActive(true);
}

void ArtScript::ButtonBullet() {
    AdsM->ShowInterstitial();
    if (!AdsM->ShowInterstitial1) return;
    AdsM->ShowInterstitial1 = false;
    timer1Bullet = 1;
    BtnshopBullet->setActive(false);
    b->setActive(true);
}

void ArtScript::CountHealth() { HealPotions::buy(Money->money, countHealth); }

void ArtScript::AddHealth() {
    // A refused drink leaves at once, with no pose, sound or timer.
    if (!HealPotions::drink({health, startHealth, startHealth1, health2}, countHealth, kLargeHeal)) return;
    AddHealthAnim->setBool("AddHealth", true);
    play(AddHealthAudio);
    invoke(&ArtScript::AndHealthAnim, kHealPose);
}

void ArtScript::AndHealthAnim() {
    AddHealthAnim->setBool("AddHealth", false);
}

void ArtScript::TakeDamage(int damage) {
    hurt(damage);
}

// Both entry points lead to hurt(), but each is registered under its own name, so neither can be
// merged away while callers use that name.
void ArtScript::TakeDamage1(int damage1) {
    hurt(damage1);
}

// Sideways speed is dropped for the moment; the next fixedUpdate() sets it again from the
// joystick.
void ArtScript::rise(float speed) {
    rb->setVelocity(Vec2(0, speed));
}

void ArtScript::groundJump() {
    jumpIfGrounded(*this);
}

void ArtScript::loadAllyCredits() { ExperienceTable::art().loadCounters(prefs(), counters); }

void ArtScript::storeAllyCredits() { ExperienceTable::art().storeCounters(prefs(), counters); }

void ArtScript::refillAtCheckpoint() {
    giveBack(shield1, startShield1, shield2);
    giveBack(bullet11, startBullet1, Bullet2);
    giveBack(health, startHealth1, health2);
}

// The wound is applied first because the death test reads the health it leaves. Exactly 0 counts
// as dead.
void ArtScript::hurt(int damage) {
    Moves::wound(*this, damage);
    if (health <= 0) {
        death = true;
        setTrigger("Death");
        levelUi().Panell();
    }
}

void ArtScript::flash() {
    if (flash_.ready()) flash_.flash();
    // Scheduled even when there is no material to flash, which does no harm since ResetMaterial()
    // makes the same check.
    invoke(&ArtScript::ResetMaterial, HitFlash::kSeconds);
}

void ArtScript::ResetMaterial() {
    if (flash_.ready()) flash_.reset();
}

// A fall kills without touching `health`, so `fell_` is what tells gauges() about it. Colliders
// without the DeathZone tag are ignored.
void ArtScript::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("DeathZone")) return;
    fell_ = true;
    death = true;
    setTrigger("Death");
    levelUi().Death();
    if (auto* ads = engine().module<AdService>(); ads && ads->isInterstitialLoaded()) ads->showInterstitial();
}

void ArtScript::AddScore(int Plus) {
    ExperienceTable::art().chain().creditAndShow(engine(), {Level, newlevel, counters}, Plus,
                                                 ExperienceTable::kArtAddScoreLastLevel);
}

// Feeds the same experience chain as AddScore(), but with a fixed gain and its own last level up
// to which shots count.
void ArtScript::creditShot() {
    ExperienceTable::art().chain().creditAndShow(engine(), {Level, newlevel, counters}, kShotGain,
                                                 ExperienceTable::kArtShotLastLevel);
}

void ArtScript::Upgrade() {
    ArtUpgrade::apply(*this);
}

// Returns an empty list when there is no physics module, so an attack then simply hits nothing.
std::vector<Collider2D*> ArtScript::inReach() const {
    PhysicsWorld* physics = engine().module<PhysicsWorld>();
    if (!physics) return {};
    Vec3 c = attackPos->position();
    return physics->overlapCircle(Vec2(c.x, c.y), attackRange, static_cast<unsigned>(isEnemy));
}

bool ArtScript::closeCombat() const {
    return RB->Repl;
}

bool ArtScript::shotgunMode() const {
    return !RB->Repl && RB->Repl1;
}

HeroGauges ArtScript::gauges() {
    return Moves::gauges(*this, death, fell_, Level >= kJetBootsFrom);
}

// Looked up on each call and never null: a missing camera or panel throws an error naming this
// object. hurt() and onTriggerEnter() set `death` before calling it, so the hero is already
// stopped if it throws.
LevelPanels& ArtScript::levelUi() const {
    Camera* cam = Camera::main(engine().world());
    LevelPanels* ui = cam ? cam->gameObject().getComponent<LevelPanels>() : nullptr;
    if (!ui)
        throw MissingReferenceError("ArtScript on '" + gameObject().name() +
                                    "': the main camera carries no UIScript");
    return *ui;
}

void ArtScript::setBool(const char* name, bool v) {
    if (anim) anim->setBool(name, v);
}

void ArtScript::setTrigger(const char* name) {
    if (anim) anim->setTrigger(name);
}

void ArtScript::play(const Ref<AudioSource>& source) {
    if (source) source->play();
}

// The strings are the names by which scenes and callers reach members, so renaming a member must
// leave its string alone. Private methods can be listed because this function belongs to the
// class.
void ArtScript::describe(TypeRegistry& r) {
    r.add<ArtScript>("ArtScript", [](TypeRegistry::Builder<ArtScript>& b) {
        using A = ArtScript;
        b.field("speed", &A::speed)
            .field("jumpForce", &A::jumpForce);
        Moves::describeRounds(b);
        b.field("newlevel", &A::newlevel)
            .field("btnJump", &A::btnJump)
            .field("btnShield", &A::btnShield)
            .field("btnAttack", &A::btnAttack)
            .field("gunBtn", &A::gunBtn)
            .field("btnWave", &A::btnWave)
            .field("Wave1", &A::Wave1)
            .field("btnUltimate", &A::btnUltimate);
        Moves::describeShop(b);
        b.field("rb", &A::rb);
        Moves::describeWeaponSounds(b);
        b.field("Jump", &A::Jump)
            .field("AudioWave", &A::AudioWave)
            .field("AudUltimate", &A::AudUltimate)
            .field("isGrounded", &A::isGrounded)
            .field("feetpos", &A::feetpos)
            .field("checkRadius", &A::checkRadius)
            .field("whatIsGround", &A::whatIsGround);
        ArtStats<float>::describeStats(b);
        b.field("death", &A::death);
        describeCounters(b, &A::counters, ExperienceTable::art());
        b.field("Level", &A::Level)
            .field("levelText", &A::levelText)
            .field("RB", &A::RB)
            .field("ShotgunPanel", &A::ShotgunPanel)
            .field("firePoint", &A::firePoint)
            .field("bullet", &A::bullet)
            .field("Replbtn", &A::Replbtn)
            .field("gun", &A::gun)
            .field("shop", &A::shop)
            .field("shop1", &A::shop1)
            .field("shop3", &A::shop3)
            .field("shop4", &A::shop4)
            .field("BL", &A::BL)
            .field("Amplification", &A::Amplification)
            .field("joystick", &A::joystick)
            .field("AdsM", &A::AdsM)
            .field("ConHealth", &A::ConHealth)
            .field("ScorE", &A::ScorE)
            .field("ScoRE", &A::ScoRE)
            .field("ScorEGuardian", &A::ScorEGuardian);
        // Operations that scene buttons, animation events and named timers call by name.
        Moves::describeJumps(b);
        b.method("Flip", &A::Flip);
        Moves::describeFight(b);
        b.method("CountHealth", &A::CountHealth)
            .method("AddHealth", &A::AddHealth)
            .method("AndHealthAnim", &A::AndHealthAnim)

            .method("TakeDamage", &A::TakeDamage)
            .method("TakeDamage1", &A::TakeDamage1)
            .method("ResetMaterial", &A::ResetMaterial)
            .method("AddScore", &A::AddScore)
            .method("NewLvl", &A::NewLvl)
            .method("EnD1", &A::EnD1)
            .method("Upgrade", &A::Upgrade);
    });
}

} // namespace triada
