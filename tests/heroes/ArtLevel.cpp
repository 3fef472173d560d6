/*
 * Supplies the level in which the Art hero's tests run, with helpers that act on it. SetUp()
 * completes a JSON scene with the diamond shops the fixture asks for and loads it. After that,
 * hold() and lift() only move transforms, so their effect on the hero shows once a test runs
 * frames. roundTemplate() stands apart from the scene: it gives a test something for the hero to
 * shoot, since the scene sets no bullet.
 */
#include "ArtLevel.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

#include <string>

namespace triada::testing {

namespace {
// DIAMOND_SHOPS is a marker that SetUp() replaces, so this text is not valid JSON until then. The
// masks are layer bits: whatIsGround 1024 is 1 << 10 and isEnemy 512 is 1 << 9, as in the header's
// constants. The ground's top is at -1 + 0.5 = -0.5, exactly the height of Feet, so the hero
// starts grounded with its checkRadius of 0.2. Jump, Shot1 and Shot2 all refer to Art, which
// carries a single AudioSource, so stopping one stops the others.
const char* kScene = R"json({"objects": [
  {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -1],
   "components": [{"type": "BoxCollider2D", "size": [40, 1]}]},
  {"name": "Shops", "components": [{"type": "Shop"}, {"type": "Shop1"}, {"type": "Shop3"}, {"type": "Shop4"},
                                   {"type": "Amplification"}]},
  {"name": "Diam", "components": [DIAMOND_SHOPS{"type": "AllAbilites"}]},
  {"name": "Krip", "active": false},
  {"name": "AddHealth_0", "components": [{"type": "Animator"}]},
  {"name": "AddHealth(Audio)", "components": [{"type": "AudioSource"}]},
  {"name": "healthBar", "components": [{"type": "Image"}]},
  {"name": "SheildBar", "components": [{"type": "Image"}]},
  {"name": "JetBootsBar", "components": [{"type": "Image"}]},
  {"name": "LevelBar", "components": [{"type": "Image"}]},
  {"name": "Panel", "active": false},
  {"name": "PanelDeath", "active": false},
  {"name": "Countdown", "components": [{"type": "Text"}]},
  {"name": "Main Camera", "tag": "MainCamera",
   "components": [{"type": "Camera"},
                  {"type": "UIScript", "Panel": {"ref": "Panel"}, "PanelDeath": {"ref": "PanelDeath"},
                   "Text": {"ref": "Countdown"}, "Time1": 5}]},
  {"name": "Ads", "components": [{"type": "AdsManager"}]},
  {"name": "Joystick", "components": [{"type": "Image"}, {"type": "JoystickController"}]},
  {"name": "Mode", "components": [{"type": "ReplacementBtn"}]},
  {"name": "BtnShield", "position": [-5, -3]},
  {"name": "BtnAttack", "position": [-3, -3]},
  {"name": "GunBtn", "position": [3, -3]},
  {"name": "BtnUltimate", "position": [5, -3]},
  {"name": "BtnWave", "active": false},
  {"name": "Wave1", "active": false},
  {"name": "ShotgunPanel", "active": false},
  {"name": "Replbtn", "active": false},
  {"name": "JB2", "active": false},
  {"name": "PanelShop", "active": false},
  {"name": "Btnshop"}, {"name": "a", "active": false},
  {"name": "BtnshopBullet"}, {"name": "b", "active": false},
  {"name": "Texts", "children": [
    {"name": "BulletText", "components": [{"type": "Text"}]},
    {"name": "LevelText", "components": [{"type": "Text"}]},
    {"name": "ConHealth", "components": [{"type": "Text"}]},
    {"name": "ScoRE", "components": [{"type": "Text"}]}]},
  {"name": "Art", "tag": "Player", "layer": "Player", "position": [0, 0],
   "components": [
     {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": true},
     {"type": "BoxCollider2D", "size": [0.8, 0.8]},
     {"type": "Animator"},
     {"type": "SpriteRenderer", "sprite": "Art"},
     {"type": "Money", "money": 20},
     {"type": "AudioSource", "clip": "jump"},
     {"type": "ArtScript", "speed": 5, "jumpForce": 10, "health": 100, "JB": 14, "startJB": 14,
      "checkRadius": 0.2, "whatIsGround": 1024, "attackRange": 1, "isEnemy": 512, "da1mage": 10,
      "feetpos": {"ref": "Art/Feet"}, "attackPos": {"ref": "Art/AttackPos"}, "firePoint": {"ref": "Art/FirePoint"},
      "Jump": {"ref": "Art"}, "Shot1": {"ref": "Art"}, "Shot2": {"ref": "Art"},
      "shop": {"ref": "Shops"}, "shop1": {"ref": "Shops"}, "shop3": {"ref": "Shops"}, "shop4": {"ref": "Shops"},
      "Amplification": {"ref": "Shops"}, "joystick": {"ref": "Joystick"}, "AdsM": {"ref": "Ads"},
      "RB": {"ref": "Mode"}, "Money": {"ref": "Art"},
      "btnShield": {"ref": "BtnShield"}, "btnAttack": {"ref": "BtnAttack"}, "gunBtn": {"ref": "GunBtn"},
      "btnUltimate": {"ref": "BtnUltimate"}, "btnWave": {"ref": "BtnWave"}, "Wave1": {"ref": "Wave1"},
      "ShotgunPanel": {"ref": "ShotgunPanel"}, "Replbtn": {"ref": "Replbtn"}, "JB2": {"ref": "JB2"},
      "PanelShop": {"ref": "PanelShop"}, "Btnshop": {"ref": "Btnshop"}, "a": {"ref": "a"},
      "BtnshopBullet": {"ref": "BtnshopBullet"}, "b": {"ref": "b"},
      "bulletText": {"ref": "Texts/BulletText"}, "levelText": {"ref": "Texts/LevelText"},
      "ConHealth": {"ref": "Texts/ConHealth"}, "ScoRE": {"ref": "Texts/ScoRE"}}],
   "children": [
     {"name": "Feet", "position": [0, -0.5]},
     {"name": "AttackPos", "position": [0.8, 0]},
     {"name": "FirePoint", "position": [0.6, 0]}]}
]})json";
} // namespace

// Reads diamondShops when it runs, so a fixture has to fill the list before this call. A test may
// call it again to load the level afresh.
void ArtLevel::SetUp() {
    std::string scene = kScene;
    std::string shops;
    // Each entry ends in a comma because AllAbilites always follows the marker, so an empty list
    // also leaves valid JSON. The default gives {"type": "DiamondShop"}, {"type": "AllAbilites"}.
    for (const std::string& type : diamondShops)
        shops += R"({"type": ")" + type + R"("}, )";
    // Replaces the first occurrence only. If the marker were missing from the scene, find would
    // return npos and replace would throw std::out_of_range.
    scene.replace(scene.find("DIAMOND_SHOPS"), std::string("DIAMOND_SHOPS").size(), shops);
    loadJson(scene);
}

// The move is relative to where the button is now, so presses and releases must alternate:
// BtnAttack goes from -3 to 3 and back, but a second press in a row would take it to 9.
void ArtLevel::hold(const char* button, bool down) {
    Transform& t = obj(button)->transform();
    Vec3 p = t.position();
    t.setPosition(Vec3(p.x, p.y + (down ? 6.0f : -6.0f), p.z));
}

// Relative as well, and the velocity is left alone. lift(3) puts Feet at 2.5, far beyond the
// ground check's reach; the hero notices on the next frame.
void ArtLevel::lift(float height) {
    Transform& t = obj("Art")->transform();
    Vec3 p = t.position();
    t.setPosition(Vec3(p.x, p.y + height, p.z));
}

Template ArtLevel::roundTemplate() {
    // The builder captures nothing and works on the engine it is handed, so the template does not
    // depend on the fixture object. Each call creates a new round, owned by that engine's world,
    // and returns a reference to it.
    auto build = std::make_shared<const Template::Builder>([](Engine& e, Vec3 pos, Quat rot) -> GameObject& {
        GameObject& o = e.world().create("Round");
        o.transform().setPosition(pos);
        o.transform().setRotation(rot);
        // Layer 12 is bit 4096, outside the hero's ground mask (1024) and enemy mask (512), so a
        // round counts neither as ground nor as a melee target.
        o.setLayer(12);
        o.addComponent<Rigidbody2D>().setGravityScale(0);
        o.addComponent<BoxCollider2D>().setTrigger(true);
        o.addComponent<SpriteRenderer>();
        o.addComponent<ArtShotgunRound>();
        return o;
    });
    return Template("Round", build);
}

} // namespace triada::testing
