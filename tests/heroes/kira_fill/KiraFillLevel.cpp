/*
 * Builds a small level in code, with either Kira or Fill as its hero, and gives tests helpers to
 * press buttons, count objects and read texts and bars. buildKira() and buildFill() first run
 * buildLevel() for the shops, panels, bars and ground, then create the hero and wire its fields to
 * those objects, many of them found by name. The test's own setup callback comes last, so its
 * values win over the defaults. Shots, balls and clones are templates whose contents are made by a
 * function at each spawn.
 */
#include "heroes/kira_fill/KiraFillLevel.h"

#include "ads/AdsManager.h"
#include "economy/shops/ArtPermanentBoosts.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/FillUpgrades.h"
#include "economy/shops/KiraUpgrades.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RegenerationShop.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/controls/JoystickController.h"
#include "heroes/fill/FillBall.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/projectiles/KiraBullet.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"
#include "story_ui/GameLevelPanels.h"

namespace triada::testing {

// Wraps a function as a Template. The builder keeps its own copies of name and fill, since it runs
// long after this call has returned. The pose is set before fill, so components are added to an
// object already in place.
Template codeTemplate(const std::string& name, std::function<void(GameObject&)> fill) {
    auto build = std::make_shared<const Template::Builder>(
        [name, fill](Engine& engine, Vec3 position, Quat rotation) -> GameObject& {
            GameObject& o = engine.world().create(name);
            o.transform().setPosition(position);
            o.transform().setRotation(rotation);
            fill(o);
            return o;
        });
    return Template(name, build);
}

// The active state is set before the caller adds components, so they join an object already in its
// starting state.
GameObject& KiraFillLevel::make(const std::string& name, bool active) {
    GameObject& o = engine.world().create(name);
    o.setActive(active);
    return o;
}

GameObject& KiraFillLevel::button(const std::string& name, bool active) {
    return make(name, active);
}

// Imitates a finger going down by raising the button six units, with no pointer event sent.
// Nothing here lowers it again: a button at y 0 stands at 6 after one call and 12 after two.
void KiraFillLevel::press(GameObject& b) {
    Vec3 p = b.transform().position();
    b.transform().setPosition(Vec3(p.x, p.y + 6, p.z));
}

int KiraFillLevel::count(const std::string& name) {
    int n = 0;
    // An object marked for removal can still be in the world's list, so it is skipped, or
    // something just destroyed would be counted. Names must match exactly, and inactive objects
    // are not filtered out.
    for (auto& o : engine.world().objects())
        if (o->name() == name && !o->pendingRemoval()) ++n;
    return n;
}

std::string KiraFillLevel::text(const std::string& object) {
    // The object must exist and carry a Text, as neither lookup is checked; fill() below asks the
    // same of an Image.
    return obj(object)->getComponent<Text>()->text;
}

float KiraFillLevel::fill(const std::string& object) {
    return obj(object)->getComponent<Image>()->fillAmount;
}

void KiraFillLevel::removeGround() {
    // Switched off instead of destroyed, so the ground pointer stays usable. buildLevel() must
    // have set it before.
    ground->setActive(false);
}

void KiraFillLevel::buildLevel() {
    // Stays on after the build; nothing in these builders turns it off again.
    Log::setQuiet(true);
    make("Krip", false);
    make("ButtonClone", false);
    make("CountCloneText").addComponent<Text>();
    GameObject& diam = make("Diam");
    // Shops are attached by type name, so diamondShops has to be filled in before the level is
    // built, and each name must be registered because the lookup is used unchecked.
    for (const std::string& type : diamondShops)
        diam.attach(engine.types().find(type)->create());
    diam.addComponent<RegenerationShop>();
    make("AddHealth_0").addComponent<Animator>();
    make("AddHealth(Audio)").addComponent<AudioSource>().clip = "jump";
    // Each bar is an object of its own with an Image, which is what lets fill("LevelBar") read it
    // by name.
    for (const char* bar : {"healthBar", "SheildBar", "BtnStealth", "LevelBar", "FireBall", "IceBall",
                            "YadBall", "EnergyBall", "ReZeroBall"})
        make(bar).addComponent<Image>();
    // All the shops sit on one object. The hero builders fetch theirs from it by type, so both the
    // name and these components must be there before a hero is wired.
    GameObject& shops = make("Shops");
    shops.addComponent<BoostShop>();
    shops.addComponent<RoundsShop>();
    shops.addComponent<ArtPermanentBoosts>();
    shops.addComponent<PermanentShotBoosts>();
    shops.addComponent<KiraUpgrades>();
    shops.addComponent<FillUpgrades>();
    make("Ads").addComponent<AdsManager>();
    GameObject& camera = make("Main Camera");
    GameLevelPanels& ui = camera.addComponent<GameLevelPanels>();
    // The panels start inactive, so a test can tell when one has been opened.
    ui.Panel = &make("Panel", false);
    ui.PanelDeath = &make("PanelDeath", false);
    ui.PanelPause = &make("PanelPause", false);
    ui.Text = &make("ContinueText").addComponent<Text>();
    ui.Time1 = 5;

    ground = &make("Ground");
    ground->setTag("Ground");
    ground->setLayer(kGroundLayer);
    // The box is 1 high and centred at y -1, so its top is at -0.5. A hero at y 0 has its Feet
    // child at that same height, within the check radius of 0.3.
    ground->transform().setPosition(Vec3(0, -1, 0));
    ground->addComponent<BoxCollider2D>().setSize(Vec2(200, 1));
}

namespace {

// What both heroes carry: tag, body, animation, sprite, coins and the feet and fire points.
void heroBody(GameObject& h) {
    h.setTag("Player");
    Rigidbody2D& rb = h.addComponent<Rigidbody2D>();
    // Without gravity the hero stays at the height a test gives it and does not sink between
    // frames.
    rb.setGravityScale(0);
    h.addComponent<Animator>();
    h.addComponent<SpriteRenderer>();
    h.addComponent<CoinWallet>();
}

AudioSource& sound(GameObject& o) {
    // Adds a new source on each call, so Kira ends up with three on one object. Keep the returned
    // reference: a lookup by type can't tell them apart.
    AudioSource& a = o.addComponent<AudioSource>();
    a.clip = "jump";
    return a;
}

Transform& child(Engine& engine, GameObject& parent, const std::string& name, Vec3 local) {
    // The parent is given at creation and the offset set afterwards as a local position, so the
    // point follows the hero when it moves.
    GameObject& c = engine.world().create(name, &parent.transform());
    c.transform().setLocalPosition(local);
    return c.transform();
}

// Used by both the hero and its clones, each getting a template of its own.
Template kiraShot() {
    return codeTemplate("KiraShot", [](GameObject& o) {
        Rigidbody2D& rb = o.addComponent<Rigidbody2D>();
        rb.setGravityScale(0);
        o.addComponent<SpriteRenderer>();
        o.addComponent<KiraBullet>();
    });
}

} // namespace

KiraScript& KiraFillLevel::buildKira(const std::function<void(KiraScript&)>& setup) {
    // Has to come first: the hero's fields below look up Shops and Ads, which this creates.
    buildLevel();
    GameObject& joystick = make("Joystick");
    JoystickController& stick = joystick.addComponent<JoystickController>();
    hero = &make("Kira");
    heroBody(*hero);
    KiraScript& k = hero->addComponent<KiraScript>();
    k.speed = 8;
    k.jumpForce = 10;
    k.healthk = 100;
    k.StealthTimer = 15;
    k.checkRadius = 0.3f;
    // A layer mask, not a layer number: the single bit set must match the layer buildLevel() gives
    // the ground.
    k.whatIsGround = 1 << kGroundLayer;
    k.feetpos = &child(engine, *hero, "Feet", Vec3(0, -0.5f, 0));
    k.firePoint = &child(engine, *hero, "FirePoint", Vec3(1, 0, 0));
    k.joystick = &stick;
    k.Money = hero->getComponent<CoinWallet>();
    k.shop = obj("Shops")->getComponent<BoostShop>();
    k.shop1 = obj("Shops")->getComponent<RoundsShop>();
    k.shop3 = obj("Shops")->getComponent<ArtPermanentBoosts>();
    k.shop4 = obj("Shops")->getComponent<PermanentShotBoosts>();
    k.AdsM = obj("Ads")->getComponent<AdsManager>();
    k.gunBtn = &button("gunBtn");
    k.BtnSpeed = &button("BtnSpeed", false);
    k.btnSp = &button("btnSp");
    k.aa = &button("aa", false);
    k.BtnshopBullet1 = &button("BtnshopBullet1");
    k.bb = &button("bb", false);
    k.btnStealth = &button("btnStealth", false);
    k.levelText = &make("LevelText").addComponent<Text>();
    k.ConHealth = &make("ConHealth").addComponent<Text>();
    k.ScoRE = &make("ScoreText").addComponent<Text>();
    k.StealthTxT = &make("StealthTxT").addComponent<Text>();
    k.Attackk = &sound(*hero);
    k.AudioSpeed = &sound(*hero);
    k.Jump = &sound(*hero);
    k.bullet = kiraShot();
    k.KiraClone = codeTemplate("KiraClone", [](GameObject& o) {
        Rigidbody2D& rb = o.addComponent<Rigidbody2D>();
        rb.setGravityScale(0);
        o.addComponent<Animator>();
        o.addComponent<SpriteRenderer>();
        // The clone runs the same script as the hero, marked by CloneKira and with 60 health
        // instead of 100. It gets no joystick, shops, texts or feet point here, so code that a
        // clone reaches must not count on them.
        KiraScript& clone = o.addComponent<KiraScript>();
        clone.CloneKira = 1;
        clone.healthk = 60;
        clone.jumpForce = 10;
        clone.bullet = kiraShot();
        clone.Attackk = &sound(o);
        // The lambda captures nothing, so it reaches the world through the new object. Every clone
        // gets its own fire point, parented to it.
        GameObject& point = o.engine().world().create("CloneFirePoint", &o.transform());
        point.transform().setLocalPosition(Vec3(1, 0, 0));
        clone.firePoint = &point.transform();
    });
    // Runs after all the wiring and before any frame is played here, so a test can replace any
    // default. An empty function is skipped, as calling one would throw.
    if (setup) setup(k);
    return k;
}

FillScript& KiraFillLevel::buildFill(const std::function<void(FillScript&)>& setup) {
    buildLevel();
    GameObject& joystick = make("Joystick");
    JoystickController& stick = joystick.addComponent<JoystickController>();
    hero = &make("Fill");
    heroBody(*hero);
    FillScript& f = hero->addComponent<FillScript>();
    f.speed = 6;
    f.jumpForce = 10;
    f.healthf = 100;
    f.energy1f = 500;
    f.checkRadius = 0.3f;
    f.whatIsGround = 1 << kGroundLayer;
    f.feetpos = &child(engine, *hero, "Feet", Vec3(0, -0.5f, 0));
    f.firePoint = &child(engine, *hero, "FirePoint", Vec3(1, 0, 0));
    // The fire points are stacked one unit apart, from y 0 to y 4 above the hero, so a ball's
    // starting height tells which point it left from.
    f.firePoint1 = &child(engine, *hero, "FirePoint1", Vec3(1, 1, 0));
    f.firePoint2 = &child(engine, *hero, "FirePoint2", Vec3(1, 2, 0));
    f.firePoint3 = &child(engine, *hero, "FirePoint3", Vec3(1, 3, 0));
    f.firePoint4 = &child(engine, *hero, "FirePoint4", Vec3(1, 4, 0));
    // Fill's body and animator are handed over as fields, so heroBody() must already have added
    // them.
    f.rb = hero->getComponent<Rigidbody2D>();
    f.anim = hero->getComponent<Animator>();
    f.joystick = &stick;
    f.Money = hero->getComponent<CoinWallet>();
    f.shop = obj("Shops")->getComponent<BoostShop>();
    f.shop1 = obj("Shops")->getComponent<RoundsShop>();
    f.shop3 = obj("Shops")->getComponent<ArtPermanentBoosts>();
    f.shop4 = obj("Shops")->getComponent<PermanentShotBoosts>();
    f.AdsM = obj("Ads")->getComponent<AdsManager>();
    f.Tablet = &make("Tablet", false);
    f.gunBtn = &button("gunBtn");
    f.Fier = &button("Fier");
    f.Ice = &button("Ice", false);
    f.Yad = &button("Yad", false);
    f.Energy = &button("Energy", false);
    f.ReZero = &button("ReZero", false);
    f.levelText = &make("LevelText").addComponent<Text>();
    f.ConHealthf = &make("ConHealthf").addComponent<Text>();
    f.ScoRE = &make("ScoreText").addComponent<Text>();
    f.Attackk = &sound(*hero);
    f.Jump = &sound(*hero);
    // Each ball is the registered type its data name makes, as the level's templates name it.
    auto ball = [this](const std::string& name, const char* typeName) {
        // Captures the fixture for its engine, so these templates must not be used after the
        // fixture is gone. The type name is kept as a bare pointer, which is fine for the string
        // literals passed below.
        return codeTemplate(name, [this, typeName](GameObject& o) {
            o.addComponent<Rigidbody2D>().setGravityScale(0);
            // The cast is unchecked: the name must be registered and must make a type derived from
            // FillBall.
            auto& made = static_cast<FillBall&>(o.attach(engine.types().find(typeName)->create()));
            made.speed = 5;
        });
    };
    f.bullet = ball("FireBallShot", "Bullet31");
    f.bullet2 = ball("IceBallShot", "Bullet32");
    f.bullet3 = ball("YadBallShot", "Bullet33");
    f.bullet4 = ball("EnergyBallShot", "Bullet34");
    f.bullet5 = ball("ReZeroBallShot", "Bullet35");
    // As with Kira, the test's changes come last, so it can also swap a ball template or a button
    // set above.
    if (setup) setup(f);
    return f;
}

} // namespace triada::testing
