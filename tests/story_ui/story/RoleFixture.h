#pragma once

#include "support/GameFixture.h"

#include "enemies/ground/ArtGroundFighter.h"
#include "enemies/ground/FillGroundFighter.h"
#include "enemies/ground/KiraGroundFighter.h"
#include "enemies/roles/RoleOperations.h"
#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/core/Log.h"

#include <set>
#include <string>

namespace triada::testing {

// One chapter's fighter and hero, as scene data names them.
struct Chapter {
    const char* enemy;      // Enemy, Enemy1, Enemy3
    const char* hero;       // ArtScript, KiraScript, FillScript
    const char* levelField; // Level, Lev, Levelf
};
inline const Chapter kArt{"Enemy", "ArtScript", "Level"};
inline const Chapter kKira{"Enemy1", "KiraScript", "Lev"};
inline const Chapter kFill{"Enemy3", "FillScript", "Levelf"};

// A hero whose own behaviour is switched off (so only the foes touch its fields) and one foe at
// the origin facing +x, with its patrol point, strike point, gun and sight (a trigger on a child
// of the default layer: heroes and enemies do not touch). `foeFields` are extra scene
// fields of the foe ("\"Guardian\": true, ..."), `extra` more objects. The hero has no collider
// unless `heroBody`, so shots fly past it.
class RoleFixture : public GameFixture {
protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::setQuiet(false); }

    void build(const Chapter& c, float heroX, int heroLevel, const std::string& foeFields, bool heroBody = false,
               const std::string& extra = "", const std::string& foeComponents = "") {
        chapter = c;
        shots_.clear();
        std::string body = heroBody ? R"(, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [0.8, 1.4]})"
                                    : "";
        loadJson(R"({"objects": [
          {"name": "Hero", "tag": "Player", "layer": "Player", "position": [)" + std::to_string(heroX) +
                 R"(, 0], "components": [{"type": ")" + c.hero + R"(", "enabled": false, ")" + c.levelField +
                 "\": " + std::to_string(heroLevel) +
                 (std::string(c.hero) == "ArtScript" ? ", \"health\": 100, \"shield1\": 0}" : "}") + body + R"(]},
          {"name": "Point", "position": [0, 0]},
          {"name": "Home", "position": [-20, 0]},
          {"name": "Foe", "layer": "Enemy", "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": true},
            {"type": "CapsuleCollider2D", "size": [0.8, 1.4]},
            {"type": "Animator", "controller": ")" +
                 (foeFields.find("CloneKira") != std::string::npos ? "EnemyClone" : "Guardian") + R"("}, )" +
                 foeComponents + R"({"type": ")" + c.enemy + R"(", "flip": 0, "flip1": 180,
             "positionOfPatrol": 1, "point": {"ref": "Point"}, "stoppingDistance": 15,
             "attackPos": {"ref": "Foe/AttackPos"}, "attackRange": 1.2, "isPlayer": 256, "damage": 10,
             "health": 300, "a": 1.5, "bullet": {"template": "GuardianShot"},
             "firePoint": {"ref": "Foe/FirePoint"}, "appeal": {"template": "Snowball"},
             "appealPoint": {"ref": "Foe/FirePoint"}, "AndPoint": {"ref": "Home"}, "GoPoint": {"ref": "Home"})" +
                 (foeFields.empty() ? std::string() : ", " + foeFields) + R"(}],
           "children": [{"name": "AttackPos", "position": [0.9, 0]}, {"name": "FirePoint", "position": [0.8, 3]},
             {"name": "Sight", "components": [{"type": "BoxCollider2D", "size": [6, 2], "isTrigger": true}]}]},
          {"name": "healthBar", "components": [{"type": "Image"}]}
          )" + extra + R"(
        ]})");
    }
    GameObject* foe() { return obj("Foe"); }
    template <class T> T& foeAs() { return *foe()->getComponent<T>(); }
    void heroTo(float x) { obj("Hero")->transform().setPosition(Vec3(x, 0, 0)); }
    float foeX() { return foe()->transform().position().x; }
    // Distinct shots seen so far (each lives longer than the tests run).
    int shotsSeen() {
        for (auto& o : engine.world().objects())
            if (o->name().rfind("GuardianShot", 0) == 0) shots_.insert(o.get());
        return int(shots_.size());
    }
    int countNamed(const std::string& prefix) {
        int n = 0;
        for (auto& o : engine.world().objects())
            if (o->name().rfind(prefix, 0) == 0 && !o->pendingRemoval()) ++n;
        return n;
    }
    void seconds(double s) {
        for (int i = 0; i < int(s * 50 + 0.5); ++i) {
            frames(1);
            shotsSeen();
        }
    }

    Chapter chapter = kArt;

private:
    std::set<const GameObject*> shots_;
};

} // namespace triada::testing
