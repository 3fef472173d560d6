#include "support/GameFixture.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SpriteRenderer.h"

#include <set>
#include <string>

namespace triada::testing {
namespace {

class HeroFrames : public GameFixture {
protected:
    // The sprites the hero draws over `seconds` of holding the stick right.
    std::set<std::string> framesWhileRunning(const std::string& scene, const std::string& hero, double seconds) {
        loadScene(scene);
        frames(10); // the hero lands at the start
        std::set<std::string> seen;
        for (int i = 0; i < int(seconds / 0.02); ++i) {
            engine.input().overrideAxis("Horizontal", 1);
            frames(1);
            seen.insert(obj(hero)->getComponent<SpriteRenderer>()->sprite);
        }
        return seen;
    }
};

TEST_F(HeroFrames, EachHeroDrawsAtLeastSixRunFramesInASecond) {
    for (auto [scene, hero] : {std::pair{"Art 1", "Art"}, {"Kira 1", "Kira"}, {"Fill 1", "Fill"}}) {
        SCOPED_TRACE(scene);
        std::set<std::string> seen = framesWhileRunning(scene, hero, 1.0);
        int run = 0;
        for (const std::string& s : seen) run += s.rfind(std::string(hero) + "/run/", 0) == 0 ? 1 : 0;
        EXPECT_GE(run, 6) << "frames seen: " << seen.size();
    }
}

// The frames the game already signals pick the hero's pose: a fall after the jump's rise, a
// landing, the hurt pose while the hit flash shows, the death clip.
TEST_F(HeroFrames, FallLandHurtAndDeathFollowTheBodyAndTheFlash) {
    loadScene("Art 1");
    frames(10);
    GameObject* art = obj("Art");
    auto* anim = art->getComponent<Animator>();
    auto* sprite = art->getComponent<SpriteRenderer>();
    engine.input().overrideAxis("Horizontal", 0);
    art->transform().setPosition(art->transform().position() + Vec3{0, 3, 0});
    std::set<std::string> states;
    for (int i = 0; i < 80; ++i) {
        frames(1);
        states.insert(anim->currentState());
    }
    EXPECT_TRUE(states.count("Fall")) << "dropped from 3 units the hero falls";
    EXPECT_TRUE(states.count("Land"));
    EXPECT_EQ(anim->currentState(), "Idle");

    sprite->setMaterial(Material::load("Blink"));
    frames(1);
    EXPECT_EQ(sprite->sprite.rfind("Art/hurt/", 0), 0u) << sprite->sprite;
    sprite->setMaterial(Material::load("Default"));
    frames(1);
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->setTrigger("Death");
    frames(30);
    EXPECT_EQ(sprite->sprite, "Art/death/5");
}

} // namespace
} // namespace triada::testing
