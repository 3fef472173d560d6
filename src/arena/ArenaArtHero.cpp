/*
 * Drives the arena's Art hero: movement, shield, melee, shotgun, wave and shop, largely by passing
 * the hero itself to the ArtMoves helpers. Its start finds the arena's buttons and, for this
 * client's own hero, loads progress and purchases; update then reads the buttons, applies level
 * raises and stores progress each frame. Copies of other players' heroes stop after the respawn
 * check. Melee hits go through strike, which applies the damage here or sends it through the room
 * to the victim's owner.
 */
#include "arena/ArenaArtHero.h"

#include "arena/ArenaArtWeaponMode.h"
#include "arena/ArtArenaRaises.h"
#include "arena/ArtArenaRoom.h"
#include "economy/shops/RegenerationShop.h"
#include "heroes/art/ArtMoves.h"
#include "heroes/art/ArtUpgrade.h"
#include "heroes/common/HeroScene.h"
#include "heroes/experience/ExperienceFields.h"
#include "heroes/experience/ExperienceTable.h"
#include "heroes/projectiles/ArtShotgunRound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/net/PhotonView.h"
#include "platform/net/RoomClient.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/wallets/CoinWallet.h"

namespace triada {

namespace {
using Moves = ArtMoves<ArenaArtHero>;

constexpr float kScale = 2.150412f;
constexpr int kJetBootsFrom = 21;
// Used with a strict comparison: the bonus starts at level 10, not 9.
constexpr int kBulletTemplateLevel = 9;
constexpr int kBulletTemplateUpTo = 94;
constexpr int kBulletTemplateBonus = 25;
constexpr int kDamageBelow = ArtBlowTable::kDamageBelow;
constexpr int kDamageBonus = ArtBlowTable::kDamageBonus;
constexpr int kRoundsPerSkill = 5;

using S = ArtUpgrade::Stat;
constexpr const auto& kArenaRaises = ArtArenaRaises::kRows;

// Gives a pointer that is never null, since required returns a reference; for optional objects
// start calls find directly.
GameObject* named(const Behaviour& b, const char* name) {
    return &hero_scene::required(b, b.find(name), name);
}
} // namespace

void ArenaArtHero::start() {
    startIdentity("ArtPoint");
    GameObject& diam = hero_scene::required(*this, find("Diam"), "Diam");
    AllAbilites = diam.getComponent<::triada::RegenerationShop>();
    levelText = named(*this, "Level")->getComponent<Text>();
    // The room gets the hero before its level, health and rounds are set up below, so AddPlayer
    // cannot count on them yet.
    if (ArtArenaRoom* manager = engine().world().findBehaviour<ArtArenaRoom>()) manager->AddPlayer(this);

    btnShield = named(*this, "btnShield");
    btnAttack = named(*this, "btnAttack");
    Replbtn = named(*this, "Replbtn");
    if (!gunBtn) gunBtn = find("gunBtn");
    // The hero is a template: the HUD pieces it shows and hides are found in the arena by name.
    if (!ShotgunPanel) ShotgunPanel = find("ShotgunPanel");
    if (!bulletText)
        if (GameObject* t = find("BulletText")) bulletText = t->getComponent<Text>();
    if (!Money) Money = gameObject().getComponent<::triada::CoinWallet>();
    // Makes a private copy of the round to hold this hero's round damage. It is switched off and
    // never fired: Shoot copies its damage1 to each new round, so raising the damage here leaves
    // the `bullet` template alone.
    if (!BL && bullet) {
        GameObject& proto = *instantiate(bullet, transform().position());
        proto.setActive(false);
        BL = proto.getComponent<ArtShotgunRound>();
    }

    // The player's progress and purchases are in this client's store: only its own hero reads
    // them; the other players' copies show what their owners' clients send.
    if (owned()) startProgress();
    // The starting values are taken after the stored progress is loaded and before the purchases
    // are applied; moving either call changes what counts as full.
    startHealth1 = health;
    startHealth = static_cast<float>(health);
    startShield = static_cast<float>(shield1);
    startShield1 = shield1;
    startBullet1 = bullet11;
    startBullet = static_cast<float>(bullet11);
    if (owned()) startPurchases();

    const ExperienceTable& xp = ExperienceTable::art();
    for (int i = 0; i < kCounters; ++i) FinishScore[i] = xp.divisor(i);

    shieldPress_.watch(btnShield.tryGet());
    attackPress_.watch(btnAttack.tryGet());
    gunPress_.watch(gunBtn.tryGet());
    // Until this is set, closeCombat and shotgunMode both answer false.
    RB = Replbtn->getComponent<ArenaArtWeaponMode>();
}

// The hero level with the bullet template's rule, and the stored damage.
void ArenaArtHero::startProgress() {
    // The current value doubles as the default, so a store without the key changes nothing. The
    // same holds for the level and the damage below.
    if (AllAbilites)
        AllAbilites->timerRunninDiamond3 =
            SavedProgress(prefs()).get(save_keys::kAbilityBoost, AllAbilites->timerRunninDiamond3);
    Level = SavedProgress(prefs()).get(save_keys::kArtLevel, Level);
    // At level 10 a template damage of 80 becomes 105, and 94 becomes 119, while 95 stays as it
    // is.
    if (BL && Level > kBulletTemplateLevel && BL->damage1 <= kBulletTemplateUpTo) BL->damage1 += kBulletTemplateBonus;
    int stored = SavedProgress(prefs()).get(save_keys::kEnemyDamage, da1mage);
    // The stored figure itself is not written back here, so the bonus is worked out afresh from it
    // at each start.
    da1mage = stored < kDamageBelow ? stored + kDamageBonus : stored;
}

// The rounds' upgrade (the capacity keeps the count from before it) and the coin shops' boosts.
void ArenaArtHero::startPurchases() {
    int skill = SavedProgress(prefs()).get(save_keys::kArtBulletSkill, 0);
    // Skill 3 adds 15 rounds; 0 or anything above 5 adds none.
    if (skill >= 1 && skill <= 5) bullet11 += kRoundsPerSkill * skill;
    auto& f = shopFlags_;
    // Pointers to all eight flags are handed over, and the even ones are copied just below, so
    // this call has to come first.
    Moves::startBoosts(*this, {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]});
    // The level raises take the branch of the timed boost of their stat.
    boosts_ = {f[0], f[2], f[4], f[6]};
}

void ArenaArtHero::raise() {
    // The callback picks the button a row brings up: the weapon switch for UnlockWeaponSwitch, JB2
    // for any other stat that calls it. A button that is missing is passed over.
    ArtUpgrade::applyRows(*this, kArenaRaises, boosts_, [this](S stat) {
        GameObject* button = stat == S::UnlockWeaponSwitch ? Replbtn.tryGet() : JB2.tryGet();
        if (button) button->setActive(true);
    });
}

void ArenaArtHero::fixedUpdate() {
    // Only the owner's client moves a living hero from its input; copies of other players' heroes
    // are not run here.
    if (death || !owned()) return;
    run();
    Moves::runPose(*this);
}

// Turned by scale, the hero would still fire along the fire point's unturned rotation: the
// point turns about its y axis with the hero, so rounds leave the way the hero faces.
void ArenaArtHero::Flip() {
    flipTo(kScale);
    if (firePoint) hero_scene::turnAbout(*firePoint);
}

void ArenaArtHero::update() {
    // Comes before the death check, or a dead hero would never get to the step that brings it
    // back.
    awaitRespawn();
    if (death || !owned()) return;
    readCounters();
    checkGround();
    if (bulletText) bulletText->text = std::to_string(bullet11);
    Moves::airPose(*this);
    pollButtons();
    levelText->text = std::to_string(Level);
    if (newlevel) NewLvl();
    raise();
    showWeaponMode();
    // Until the wave has been bought, the button is left as it is.
    if (TimerWave && btnWave) btnWave->setActive(D);
    if (AllAbilites && AllAbilites->timerRunninDiamond3 == 1) Moves::scheduleRegeneration(*this);
    // Runs last, after this frame's buttons and raises have had their effect on the hero.
    writeKeys();
}

void ArenaArtHero::pollButtons() {
    Moves::pollFight(*this, attackPress_.held(), gunPress_.held());
    // Held while running or jumping, the shield keeps whatever it was: a raised one still blocks.
    if (shieldPress_.held()) {
        // Raising the shield takes a hero standing still on the ground with at least 1 shield
        // point left.
        if (moveInput == 0 && isGrounded && shield1 >= 1) {
            shield = true;
            Shield();
        }
    } else {
        shield = false;
        Shield();
    }
}

void ArenaArtHero::showWeaponMode() {
    bool close = closeCombat();
    bool shotgun = shotgunMode();
    // With neither mode chosen, the buttons and the panel keep their last state.
    if (!close && !shotgun) return;
    btnShield->setActive(close);
    btnAttack->setActive(close);
    if (ShotgunPanel) ShotgunPanel->setActive(shotgun);
}

void ArenaArtHero::readCounters() {
    Moves::readCounters(*this);
}

void ArenaArtHero::writeKeys() {
    Moves::storeProgress(*this);
}

void ArenaArtHero::Jump1() {
    if (owned()) Moves::jump(*this);
}

void ArenaArtHero::jB() {
    if (owned()) Moves::jetJump(*this);
}

void ArenaArtHero::jb() {
    if (owned()) Moves::refuel(*this);
}

std::vector<Collider2D*> ArenaArtHero::inReach() const {
    PhysicsWorld* physics = engine().module<PhysicsWorld>();
    // Without physics or an attack point there is nothing in reach, and strike then does nothing.
    if (!physics || !attackPos) return {};
    Vec3 c = attackPos->position();
    // The isEnemy mask limits the search to its layers.
    return physics->overlapCircle(Vec2(c.x, c.y), attackRange, static_cast<unsigned>(isEnemy));
}

void ArenaArtHero::strike(int damage, bool earn) {
    // A hero with several colliders inside the circle turns up once for each; the list makes it
    // take one hit per swing.
    std::vector<ArenaArtHero*> struck;
    for (Collider2D* hit : inReach()) {
        ArenaArtHero* other = hit->gameObject().getComponent<ArenaArtHero>();
        if (!other || other == this || std::find(struck.begin(), struck.end(), other) != struck.end()) continue;
        struck.push_back(other);
        // The victim's health lives on its owner's client: the hit is sent there.
        RoomClient* room = RoomClient::of(engine());
        // Without a room there is nobody to send the hit to, so it is applied on the spot.
        if (other->owned() || !room)
            other->TakeDamage(damage);
        else
            room->SendHit(*other->photonView, damage);
        // Credit is given per hero struck, so two in reach earn twice kMeleeGain, without waiting
        // for word from the victim's client.
        if (earn) credit(kMeleeGain, ExperienceTable::kArtAddScoreLastLevel);
    }
}

void ArenaArtHero::Attack() {
    Moves::swing(*this, [this] { strike(da1mage, true); });
}

void ArenaArtHero::Ultimate() {
    if (owned()) Moves::ultimate(*this);
}

void ArenaArtHero::UltAtt() {
    play(Attak1);
    // The ultimate hits the same circle at kUltimateFactor times the damage and earns no
    // experience.
    strike(da1mage * kUltimateFactor, false);
}

void ArenaArtHero::Shoot() {
    Moves::shoot(*this, [this] {
        if (bullet && firePoint) {
            GameObject* round = instantiate(bullet, firePoint->position(), firePoint->rotation());
            // Passes on the damage raised in startProgress; a round that is the template itself
            // already has it.
            if (ArtShotgunRound* shot = round ? round->getComponent<ArtShotgunRound>() : nullptr)
                if (BL && BL.tryGet() != shot) shot->damage1 = BL->damage1;
        }
        // A shot earns its credit when fired, whether or not it hits.
        credit(kShotGain, ExperienceTable::kArtAddScoreLastLevel);
    });
}

void ArenaArtHero::wave() {
    // The arena's Art has no wave sound.
    if (owned()) Moves::wave(*this, Ref<AudioSource>());
}

void ArenaArtHero::showWave(bool on) {
    if (Wave1) Wave1->setActive(on);
}

void ArenaArtHero::ButtonShop() {
    if (PanelShop) PanelShop->setActive(true);
}

void ArenaArtHero::ButtonExitShop() {
    if (PanelShop) PanelShop->setActive(false);
}

void ArenaArtHero::ButtonWave() {
    // The same as asking for at least kWaveCost coins: exactly that many will do and leaves 0.
    // Nothing is taken unless every check passes.
    if (!owned() || !Money || Money->money <= kWaveCost - 1) return;
    Money->money -= kWaveCost;
    TimerWave = true;
    if (Btnshop) Btnshop->setActive(false);
    if (a) a->setActive(true);
}

void ArenaArtHero::ButtonBullet() {
    // The same rule as in ButtonWave, with its own price.
    if (!owned() || !Money || Money->money <= kBulletBoostCost - 1) return;
    Money->money -= kBulletBoostCost;
    timer1Bullet = 1;
    if (BtnshopBullet) BtnshopBullet->setActive(false);
    if (b) b->setActive(true);
}

void ArenaArtHero::TakeDamage(int damage) {
    // A hero already down takes no more: its death is counted once.
    if (death) return;
    Moves::wound(*this, damage);
    // Read after wound has applied the blow, so the hit that brings health to 0 counts the death
    // in the same call.
    if (health <= 0) {
        die();
        SavedProgress(prefs()).remove(save_keys::kScore);
    }
}

HeroGauges ArenaArtHero::gauges() {
    // The last argument turns true from level 21 on, provided startJB is above 0; at level 20 it
    // is false.
    return Moves::gauges(*this, death, false, Level >= kJetBootsFrom && startJB > 0);
}

void ArenaArtHero::onTriggerEnter(Collider2D& other) {
    // Drops the stored score just as a death in TakeDamage does.
    if (fallInto(other)) SavedProgress(prefs()).remove(save_keys::kScore);
}

void ArenaArtHero::credit(int gain, int upTo) {
    // Both strike and Shoot come through here, with the same last level that still earns.
    ExperienceTable::art().chain().creditAndShow(engine(), {Level, newlevel, counters}, gain, upTo);
}

bool ArenaArtHero::closeCombat() const {
    return RB && RB->Repl;
}

bool ArenaArtHero::shotgunMode() const {
    // Close combat wins when both flags are set, so the two modes are never on together.
    return RB && !RB->Repl && RB->Repl1;
}

void ArenaArtHero::describe(TypeRegistry& r) {
    // The registry knows this class as ArtScr1, not by its C++ name.
    r.add<ArenaArtHero>("ArtScr1", [](TypeRegistry::Builder<ArenaArtHero>& b) {
        using A = ArenaArtHero;
        // The shared helpers add their own groups of fields and methods to the same builder; what
        // is listed by hand is the rest.
        describeNetHero(b);
        Moves::describeRounds(b);
        b.field("gunBtn", &A::gunBtn).field("btnWave", &A::btnWave).field("Wave1", &A::Wave1);
        Moves::describeShop(b);
        Moves::describeWeaponSounds(b);
        ArtStats<int>::describeStats(b);
        describeCounters(b, &A::counters, ExperienceTable::art());
        b.field("Level", &A::Level)
            .field("ShotgunPanel", &A::ShotgunPanel)
            .field("bullet", &A::bullet)
            .field("gun", &A::gun)
            .field("BL", &A::BL)
            .field("AudUltimate", &A::AudUltimate)
            .field("ScorEE", &A::ScorEE);
        Moves::describeJumps(b);
        Moves::describeFight(b);
        b.method("TakeDamage", &A::TakeDamage)
            .method("NewLvl", &A::NewLvl)
            .method("EnD1", &A::EnD1);
    });
}

} // namespace triada
