/*
 * Runs the arena's Art hero: start gathers the HUD, the stored progress and the starting stats,
 * and update then drives each frame. Only the owner's copy reads buttons, moves and writes
 * preferences, while the other copies return early. Actions lock themselves with a flag and
 * schedule a delayed call that unlocks them. The Repllobby switch decides between close combat and
 * shotgun, and that choice steers both the animations and the buttons shown. Melee hits and shots
 * feed the experience chain, whose counters are read from preferences and written back every
 * frame.
 */
#include "arena/ArtScr1.h"

#include "arena/Repllobby.h"
#include "economy/shops/AllAbilites.h"
#include "economy/wallets/Money.h"
#include "heroes/art/ArtUpgrade.h"
#include "heroes/common/HeroScene.h"
#include "heroes/experience/ExperienceFields.h"
#include "heroes/experience/ExperienceTable.h"
#include "heroes/projectiles/Bullet.h"
#include "arena/GameMan.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/net/PhotonView.h"
#include "platform/net/RoomClient.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"

namespace triada {

namespace {
constexpr float kScale = 2.150412f;
constexpr float kAttackReload = 1.0f;
constexpr float kUltimateHit = 1.0f;
constexpr float kUltimateReload = 8.0f;
constexpr float kGunReload = 1.5f;
constexpr float kShieldHeal = 4.0f;
constexpr int kShieldHealFrom = 7;
constexpr float kWaveLasts = 0.28f;
constexpr float kWaveReload = 15.0f;
constexpr float kJetPose = 0.3f;
constexpr float kJetRefill = 15.0f;
constexpr float kJetRefillRest = 5.0f;
// One figure serves as both the cost of a boost and the size of its refill, so a full cycle leaves
// JB where it began.
constexpr int kJetFuel = 7;
constexpr int kJetBootsFrom = 21;
constexpr float kCelebration = 2.0f;
constexpr int kBulletTemplateLevel = 9;
constexpr int kBulletTemplateUpTo = 94;
constexpr int kBulletTemplateBonus = 25;
constexpr int kDamageBelow = 30;
constexpr int kDamageBonus = 20;
constexpr int kRoundsPerSkill = 5;

// The arena's level raises, run every frame: from a hero level, a stat grows while all its copies
// are below the cap of the branch its coin-shop boost picks (flag 0 not running, 1 running).
using S = ArtUpgrade::Stat;
constexpr std::array<ArtUpgrade::Row, 8> kArenaRaises = {{
    {S::Health, {{{3, 0, 50, 150}, {3, 1, 50, 250}}}},
    {S::Shield, {{{5, 0, 250, 850}, {5, 1, 250, 1300}}}},
    {S::Damage, {{{8, 0, 10, 40}, {8, 1, 10, 60}}}},
    {S::UnlockWeaponSwitch, {{{11, 0, 0, 0}, {11, 0, 0, 0}}}},
    {S::Rounds, {{{13, 0, 7, 14}, {13, 1, 7, 24}}}},
    {S::Health, {{{15, 0, 125, 275}, {15, 1, 125, 400}}}},
    {S::Shield, {{{17, 0, 275, 1125}, {17, 1, 275, 1575}}}},
    {S::UnlockJetBoots, {{{21, 0, 0, 0}, {21, 0, 0, 0}}}},
}};

// For objects the HUD cannot do without. The result is the address of a reference, so callers use
// it without a null check; optional pieces go through plain find instead.
GameObject* named(const Behaviour& b, const char* name) {
    return &hero_scene::required(b, b.find(name), name);
}
} // namespace

void ArtScr1::start() {
    GameObject& diam = hero_scene::required(*this, find("Diam"), "Diam");
    AllAbilites = diam.getComponent<::triada::AllAbilites>();
    if (AllAbilites)
        AllAbilites->timerRunninDiamond3 = prefs().getInt("timerRunninDiamond3", AllAbilites->timerRunninDiamond3);

    startIdentity("ArtPoint");
    levelText = named(*this, "Level")->getComponent<Text>();
    // There is no ownership test in start, so every copy of a hero joins the manager's list, not
    // just the local player's.
    if (GameMan* manager = engine().world().findBehaviour<GameMan>()) manager->AddPlayer(this);

    btnShield = named(*this, "btnShield");
    btnAttack = named(*this, "btnAttack");
    Replbtn = named(*this, "Replbtn");
    if (!gunBtn) gunBtn = find("gunBtn");
    // The hero is a template: the HUD pieces it shows and hides are found in the arena by name.
    if (!ShotgunPanel) ShotgunPanel = find("ShotgunPanel");
    if (!bulletText)
        if (GameObject* t = find("BulletText")) bulletText = t->getComponent<Text>();
    if (!Money) Money = gameObject().getComponent<::triada::Money>();

    Level = prefs().getInt("Level", Level);
    // With no template set in the scene, one bullet is made and kept inactive purely to hold the
    // damage that Shoot copies onto each round.
    if (!BL && bullet) {
        GameObject& proto = *instantiate(bullet, transform().position());
        proto.setActive(false);
        BL = proto.getComponent<Bullet>();
    }
    // Applies from hero level 10. The upper limit stops repeated raises: a damage of 94 becomes
    // 119, while 95 or more stays as it is.
    if (BL && Level > kBulletTemplateLevel && BL->damage1 <= kBulletTemplateUpTo) BL->damage1 += kBulletTemplateBonus;
    int stored = prefs().getInt("damage", da1mage);
    // Low stored damage is lifted by 20: 10 becomes 30 and 29 becomes 49, but 30 stays 30.
    da1mage = stored < kDamageBelow ? stored + kDamageBonus : stored;

    // These copies are the full values that the bars and the missing amounts are measured against,
    // so they must be taken before play changes the stats.
    startHealth1 = health;
    startHealth = static_cast<float>(health);
    startShield = static_cast<float>(shield1);
    startShield1 = shield1;
    startBullet1 = bullet11;
    startBullet = static_cast<float>(bullet11);
    int skill = prefs().getInt("SkillBullet", 0);
    // Added after the starting rounds were copied, so skill 3 turns 7 rounds into 22 while
    // startBullet stays 7. Skills outside 1 to 5 add nothing.
    if (skill >= 1 && skill <= 5) bullet11 += kRoundsPerSkill * skill;

    const ExperienceTable& xp = ExperienceTable::art();
    for (int i = 0; i < kCounters; ++i) FinishScore[i] = xp.divisor(i);

    // The watches need the buttons found above, so this must stay below those lookups.
    shieldPress_.watch(btnShield.tryGet());
    attackPress_.watch(btnAttack.tryGet());
    gunPress_.watch(gunBtn.tryGet());
    RB = Replbtn->getComponent<Repllobby>();
    // The order must be health, shield, damage, rounds, and the damage key is the one without a
    // digit. The flags are read once, so a boost that starts or ends later does not change the
    // caps of this hero.
    boosts_ = {prefs().getInt("timerRunnin1", 0), prefs().getInt("timerRunnin2", 0), prefs().getInt("timerRunnin", 0),
               prefs().getInt("timerRunnin4", 0)};
}

void ArtScr1::raise() {
    // The callback handles the rows that unlock something rather than raise a number: the weapon
    // switch shows its own button, and the other unlock shows JB2.
    ArtUpgrade::applyRows(*this, kArenaRaises, boosts_, [this](S stat) {
        GameObject* button = stat == S::UnlockWeaponSwitch ? Replbtn.tryGet() : JB2.tryGet();
        if (button) button->setActive(true);
    });
}

void ArtScr1::fixedUpdate() {
    if (death || !owned()) return;
    run();
    bool running = moveInput != 0;
    if (closeCombat()) {
        setBool("isRunning", running);
        if (!running) setBool("Idle", true);
    } else if (shotgunMode()) {
        setBool("Run2", running);
        if (!running) setBool("Idle2", true);
    }
}

void ArtScr1::Flip() {
    flipTo(kScale);
}

void ArtScr1::update() {
    // Must come before the death test, because a dead hero would otherwise return before its
    // respawn was looked at.
    awaitRespawn();
    if (death || !owned()) return;
    // Reading comes first and writeKeys last, so experience earned by the buttons in between is
    // stored before the next frame reads the counters again.
    readCounters();
    checkGround();
    setFill("healthBar", static_cast<float>(health) / startHealth);
    if (bulletText) bulletText->text = std::to_string(bullet11);
    if (closeCombat()) {
        setBool("isJumping", !isGrounded);
        if (isGrounded) setBool("Idle", true);
    } else if (shotgunMode()) {
        setBool("Jump2", !isGrounded);
        if (isGrounded) {
            setBool("Idle2", true);
        } else {
            setBool("Run2", false);
            setBool("Idle2", false);
        }
    }
    pollButtons();
    levelText->text = std::to_string(Level);
    if (newlevel) NewLvl();
    raise();
    showWeaponMode();
    if (Level >= kJetBootsFrom && startJB > 0) setFill("JetBootsBar", static_cast<float>(JB) / startJB);
    // Once the wave is bought, its button follows D: hidden while the wave recharges and shown
    // again when Yes1 runs.
    if (TimerWave && btnWave) btnWave->setActive(D);
    writeKeys();
}

void ArtScr1::pollButtons() {
    // Holding the button calls Attack every frame; the attack flag inside it limits the blows to
    // one per second.
    if (attackPress_.held() && isGrounded) Attack();
    // The gun flag spaces the shots 1.5 seconds apart while the button is held. Shot2 sounds only
    // at zero rounds, not during a reload.
    if (gunPress_.held()) {
        if (gun && bullet11 >= 1)
            Shoot();
        else if (bullet11 == 0)
            play(Shot2);
    }
    // Held while running or jumping, the shield keeps whatever it was: a raised one still blocks.
    if (shieldPress_.held()) {
        if (moveInput == 0 && isGrounded && shield1 >= 1) {
            // Shield runs on every frame the button is held, so each such frame costs one shield
            // point.
            shield = true;
            Shield();
        }
    } else {
        shield = false;
        // With the flag down this call spends nothing and only redraws the shield bar.
        Shield();
    }
}

void ArtScr1::showWeaponMode() {
    bool close = closeCombat();
    bool shotgun = shotgunMode();
    // With neither mode chosen, the buttons keep the state they had.
    if (!close && !shotgun) return;
    btnShield->setActive(close);
    btnAttack->setActive(close);
    if (ShotgunPanel) ShotgunPanel->setActive(shotgun);
}

void ArtScr1::readCounters() {
    const ExperienceTable& xp = ExperienceTable::art();
    // The present value is the default, so a missing key leaves the counter alone. Rungs past the
    // persisted ones live in memory only.
    for (size_t i = 0; i < xp.persistedCounters(); ++i) counters[i] = prefs().getInt(xp.counterKey(i), counters[i]);
}

void ArtScr1::writeKeys() {
    PreferencesStore& store = prefs();
    const ExperienceTable& xp = ExperienceTable::art();
    for (size_t i = 0; i < xp.persistedCounters(); ++i) store.setInt(xp.counterKey(i), counters[i]);
    store.setInt("Level", Level);
    store.setFloat("startHealth", startHealth);
    store.setFloat("startShield", startShield);
    store.setInt("da1mage", da1mage);
    store.setInt("timer1Bullet", timer1Bullet);
}

void ArtScr1::Jump1() {
    if (!owned() || !isGrounded) return;
    play(Jump);
    // Replaces the whole velocity, so any sideways speed is dropped at take-off.
    rb->setVelocity(Vec2(0, jumpForce));
}

void ArtScr1::j() {
    if (isGrounded) play(Jump);
}

void ArtScr1::jB() {
    // One unit is enough to boost although the cost is 7: a JB of 3 goes to -4, and the refill
    // brings it back to 3.
    if (!owned() || JB < 1) return;
    rb->setVelocity(Vec2(0, jumpForce));
    play(ShielD);
    if (closeCombat()) {
        setBool("JUMP", true);
        invoke(&ArtScr1::JUM, kJetPose);
    } else if (shotgunMode()) {
        setBool("JUMP2", true);
        invoke(&ArtScr1::JUM2, kJetPose);
    } else {
        // Without a weapon mode there is a lift but no pose, and neither fuel nor refill is
        // touched.
        return;
    }
    JB -= kJetFuel;
    invoke(&ArtScr1::jb, kJetRefill);
}

void ArtScr1::JUM() {
    setBool("JUMP", false);
}

void ArtScr1::JUM2() {
    setBool("JUMP2", false);
}

void ArtScr1::jb() {
    if (!owned()) return;
    // Each boost schedules its own refill, and this test holds back the 7 units once JB has
    // reached startJB.
    if (startJB > static_cast<float>(JB)) JB += kJetFuel;
    invoke(&ArtScr1::JB1, kJetRefillRest);
}

std::vector<Collider2D*> ArtScr1::inReach() const {
    PhysicsWorld* physics = engine().module<PhysicsWorld>();
    // An empty result lets strike do nothing when there is no physics module or no attack point.
    if (!physics || !attackPos) return {};
    Vec3 c = attackPos->position();
    return physics->overlapCircle(Vec2(c.x, c.y), attackRange, static_cast<unsigned>(isEnemy));
}

void ArtScr1::strike(int damage, bool earn) {
    std::vector<ArtScr1*> struck;
    for (Collider2D* hit : inReach()) {
        ArtScr1* other = hit->gameObject().getComponent<ArtScr1>();
        // A hero with several colliders turns up several times in the circle; the struck list
        // makes sure it is hurt and credited once. The attacker's own colliders are skipped too.
        if (!other || other == this || std::find(struck.begin(), struck.end(), other) != struck.end()) continue;
        struck.push_back(other);
        // The victim's health lives on its owner's client: the hit is sent there.
        RoomClient* room = RoomClient::of(engine());
        // Damage is applied directly when this client owns the victim or when there is no room to
        // send through.
        if (other->owned() || !room)
            other->TakeDamage(damage);
        else
            room->SendHit(*other->photonView, damage);
        // Credit is given per hero struck, so a blow that lands on two heroes earns 3 twice.
        if (earn) credit(kMeleeGain, ExperienceTable::kArtAddScoreLastLevel);
    }
}

void ArtScr1::Attack() {
    if (!attack || newlevel) return;
    play(Attak1);
    attack = false;
    setTrigger("Attack");
    strike(da1mage, true);
    invoke(&ArtScr1::AttackReset, kAttackReload);
}

void ArtScr1::AttackReset() {
    attack = true;
}

void ArtScr1::Ultimate() {
    if (!owned() || !attack || newlevel) return;
    play(AudUltimate);
    // The ultimate shares the attack flag with melee, so both are locked for 8 seconds from the
    // press, while the blow itself lands after 1 second.
    attack = false;
    setBool("Ultimate", true);
    invoke(&ArtScr1::UltAtt, kUltimateHit);
    invoke(&ArtScr1::AttackReset, kUltimateReload);
}

void ArtScr1::UltAtt() {
    play(Attak1);
    // Four times the melee damage, so 30 becomes 120. Passing false means the ultimate earns no
    // experience.
    strike(da1mage * kUltimateFactor, false);
}

void ArtScr1::EndUlt() {
    setBool("Ultimate", false);
}

// Checks neither the reload flag nor the rounds left; pollButtons tests both before calling.
void ArtScr1::Shoot() {
    play(Shot1);
    gun = false;
    setTrigger(isGrounded ? "Attack1" : "Attack2");
    bullet11 -= 1;
    // Rounds missing from the starting load: with 7 at the start and 5 left this is 2. While skill
    // rounds keep the total at 7 or above, it is not updated.
    if (startBullet > static_cast<float>(bullet11)) Bullet2 = startBullet1 - bullet11;
    if (bullet && firePoint) {
        GameObject* round = instantiate(bullet, firePoint->position(), firePoint->rotation());
        // The round gets its damage from the template, which carries the level bonus set in start.
        if (Bullet* shot = round ? round->getComponent<Bullet>() : nullptr)
            if (BL && BL.tryGet() != shot) shot->damage1 = BL->damage1;
    }
    // Paid for firing, whether or not the round hits anything.
    credit(kShotGain, ExperienceTable::kArtAddScoreLastLevel);
    invoke(&ArtScr1::AttackReset1, kGunReload);
}

void ArtScr1::AttackReset1() {
    gun = true;
}

void ArtScr1::Shield() {
    if (shield && moveInput == 0 && shield1 > 0 && isGrounded && !newlevel) {
        if (Level >= kShieldHealFrom) {
            setTrigger("Shield1");
            // From level 7 a raised shield also schedules one point of health 4 seconds ahead;
            // Health checks the shield again when that time comes.
            invoke(&ArtScr1::Health, kShieldHeal);
        } else {
            setTrigger("Shield");
        }
        shield1 -= 1;
        if (startShield > static_cast<float>(shield1)) shield2 = startShield1 - shield1;
    }
    // Outside the condition on purpose of the bar: it must be redrawn on calls that spend nothing
    // as well.
    setFill("SheildBar", static_cast<float>(shield1) / startShield);
}

void ArtScr1::Health() {
    // A shield lowered before the delay ended forfeits the point, and healing stops at the
    // starting health.
    if (shield && startHealth > static_cast<float>(health)) health += 1;
}

void ArtScr1::wave() {
    // Yes is the recharge lock: it drops here and returns after 15 seconds, whereas the wave
    // object and its pose last 0.28 seconds.
    if (!owned() || !Yes) return;
    Yes = false;
    D = false;
    if (Wave1) Wave1->setActive(true);
    setBool("Wave", true);
    invoke(&ArtScr1::EndWave, kWaveLasts);
    invoke(&ArtScr1::Yes1, kWaveReload);
}

void ArtScr1::EndWave() {
    if (Wave1) Wave1->setActive(false);
    setBool("Wave", false);
}

void ArtScr1::Yes1() {
    Yes = true;
    D = true;
}

void ArtScr1::ButtonShop() {
    if (PanelShop) PanelShop->setActive(true);
}

void ArtScr1::ButtonExitShop() {
    if (PanelShop) PanelShop->setActive(false);
}

void ArtScr1::ButtonWave() {
    // For whole coins this means less than the price: 84 is refused, and 85 buys the wave and
    // leaves 0.
    if (!owned() || !Money || Money->money <= kWaveCost - 1) return;
    Money->money -= kWaveCost;
    TimerWave = true;
    if (Btnshop) Btnshop->setActive(false);
    if (a) a->setActive(true);
}

void ArtScr1::ButtonBullet() {
    if (!owned() || !Money || Money->money <= kBulletBoostCost - 1) return;
    Money->money -= kBulletBoostCost;
    // The purchase is kept across runs because writeKeys stores this value every frame.
    timer1Bullet = 1;
    if (BtnshopBullet) BtnshopBullet->setActive(false);
    if (b) b->setActive(true);
}

void ArtScr1::TakeDamage(int damage) {
    // A hero already down takes no more: its death is counted once.
    if (death) return;
    // A raised shield with points left stops the entire hit, whatever its size, and the hit takes
    // no shield points. The level celebration blocks damage too.
    if ((!shield || shield1 <= 0) && !newlevel) {
        flash();
        health -= damage;
    }
    // Keeps the missing health in step: 100 at the start and a hit of 30 leave health at 70 and
    // health2 at 30.
    if (startHealth > static_cast<float>(health)) health2 = startHealth1 - health;
    if (health <= 0) {
        die();
        prefs().deleteKey("ScorE");
    }
    // The bar belongs to the local player's HUD, so hits on other players' copies must not move
    // it.
    if (owned()) setFill("healthBar", static_cast<float>(health) / startHealth);
}

void ArtScr1::onTriggerEnter(Collider2D& other) {
    // A death zone kills outright; neither the shield nor a level celebration is consulted.
    if (death || !other.gameObject().compareTag("DeathZone")) return;
    if (owned()) setFill("healthBar", 0);
    health2 = startHealth1 - std::max(health, 0);
    health = 0;
    die();
    prefs().deleteKey("ScorE");
}

void ArtScr1::credit(int gain, int upTo) {
    // Level, flag and counters go to the shared chain together, so melee and shots follow the same
    // ladder; upTo is the last level that earns.
    ExperienceTable::art().chain().creditAndShow(engine(), {Level, newlevel, counters}, gain, upTo);
}

void ArtScr1::NewLvl() {
    // While newlevel is set, Attack, Ultimate, the shield and incoming damage are all held off;
    // EnD1 lifts this together with the pose.
    setBool("NewLvL", true);
    invoke(&ArtScr1::EnD1, kCelebration);
}

void ArtScr1::EnD1() {
    setBool("NewLvL", false);
    newlevel = false;
}

bool ArtScr1::closeCombat() const {
    return RB && RB->Repl;
}

bool ArtScr1::shotgunMode() const {
    // Repl wins when both switch flags are set, so the two modes are never true together. Without
    // a switch both are false.
    return RB && !RB->Repl && RB->Repl1;
}

void ArtScr1::describe(TypeRegistry& r) {
    r.add<ArtScr1>("ArtScr1", [](TypeRegistry::Builder<ArtScr1>& b) {
        using A = ArtScr1;
        // Adds what networked heroes have in common before Art's own fields.
        describeNetHero(b);
        b.field("bullet11", &A::bullet11)
            .field("startBullet", &A::startBullet)
            .field("startBullet1", &A::startBullet1)
            .field("Bullet2", &A::Bullet2)
            .field("bulletText", &A::bulletText)
            .field("gunBtn", &A::gunBtn)
            .field("btnWave", &A::btnWave)
            .field("Wave1", &A::Wave1)
            .field("PanelShop", &A::PanelShop)
            .field("Btnshop", &A::Btnshop)
            .field("a", &A::a)
            .field("timer1Bullet", &A::timer1Bullet)
            .field("BtnshopBullet", &A::BtnshopBullet)
            .field("b", &A::b)
            .field("JB2", &A::JB2)
            .field("Money", &A::Money)
            .field("Shot1", &A::Shot1)
            .field("Shot2", &A::Shot2)
            .field("Attak1", &A::Attak1)
            .field("ShielD", &A::ShielD)
            .field("attackPos", &A::attackPos)
            .field("attackRange", &A::attackRange)
            .field("isEnemy", &A::isEnemy)
            .field("da1mage", &A::da1mage)
            .field("health", &A::health)
            .field("startHealth", &A::startHealth)
            .field("startHealth1", &A::startHealth1)
            .field("health2", &A::health2)
            .field("JB", &A::JB)
            .field("startJB", &A::startJB)
            .field("shield1", &A::shield1)
            .field("startShield", &A::startShield)
            .field("startShield1", &A::startShield1)
            .field("shield2", &A::shield2);
        // The counters are described from the experience table instead of one by one, which ties
        // their registration to the same ladder that update uses.
        describeCounters(b, &A::counters, ExperienceTable::art());
        b.field("Level", &A::Level)
            .field("ShotgunPanel", &A::ShotgunPanel)
            .field("bullet", &A::bullet)
            .field("gun", &A::gun)
            .field("BL", &A::BL)
            .field("AudUltimate", &A::AudUltimate)
            .field("ScorEE", &A::ScorEE);
        // Private handlers are listed too. The strings are the registered names, so renaming a C++
        // method should leave its string alone.
        b.method("Jump1", &A::Jump1)
            .method("j", &A::j)
            .method("jB", &A::jB)
            .method("JUM", &A::JUM)
            .method("JUM2", &A::JUM2)
            .method("jb", &A::jb)
            .method("JB1", &A::JB1)
            .method("Attack", &A::Attack)
            .method("AttackReset", &A::AttackReset)
            .method("Ultimate", &A::Ultimate)
            .method("UltAtt", &A::UltAtt)
            .method("EndUlt", &A::EndUlt)
            .method("Shoot", &A::Shoot)
            .method("AttackReset1", &A::AttackReset1)
            .method("Shield", &A::Shield)
            .method("Health", &A::Health)
            .method("wave", &A::wave)
            .method("EndWave", &A::EndWave)
            .method("Yes1", &A::Yes1)
            .method("ButtonShop", &A::ButtonShop)
            .method("ButtonExitShop", &A::ButtonExitShop)
            .method("ButtonWave", &A::ButtonWave)
            .method("ButtonBullet", &A::ButtonBullet)
            .method("TakeDamage", &A::TakeDamage)
            .method("NewLvl", &A::NewLvl)
            .method("EnD1", &A::EnD1);
    });
}

} // namespace triada
